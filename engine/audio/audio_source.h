// AudioSource: plays clips into a mixer group. Headless it keeps the state (clip, volume,
// playing, paused, play position in seconds of real time) and logs what it played (AudioLog).
// A non-looping clip ends after its length; one-shots overlap and never change the clip.
// Setting a clip stops what the source played; disabling the source stops it.
#pragma once

#include <memory>
#include <vector>

#include "engine/assets/asset_types.h"
#include "engine/audio/audio_log.h"
#include "engine/audio/audio_mixer.h"
#include "engine/core/behaviour.h"

namespace engine {

class AudioSource final : public Behaviour {
public:
    AudioSource();
    ~AudioSource() override;

    const AssetPtr<AudioClip>& Clip() const { return m_clip; }
    void SetClip(AssetPtr<AudioClip> clip);
    // 0..1.
    float Volume() const { return m_volume; }
    void SetVolume(float volume);
    bool Loop() const { return m_loop; }
    void SetLoop(bool loop) { m_loop = loop; }
    const std::shared_ptr<AudioMixerGroup>& OutputAudioMixerGroup() const { return m_group; }
    void SetOutputAudioMixerGroup(std::shared_ptr<AudioMixerGroup> group) { m_group = std::move(group); }

    // Plays the clip from the start (nothing without a clip).
    void Play();
    void PlayOneShot(AssetPtr<AudioClip> clip, float volumeScale = 1.0f);
    void Pause();
    void UnPause();
    void Stop();
    // The clip plays (not paused), or a one-shot still sounds.
    bool IsPlaying() const;
    bool IsPaused() const { return m_paused; }
    // The clip itself plays (one-shots aside).
    bool IsClipPlaying() const { return m_playing; }
    // Seconds into the clip.
    double PlayTime() const { return m_time; }
    int ActiveOneShots() const { return static_cast<int>(m_oneShots.size()); }
    // The volume as heard: Volume() times the output group's level (1 without a group).
    float EffectiveVolume() const;

    // Advances playback by seconds of real time (the audio step calls it once per frame).
    void Advance(double seconds);

protected:
    void OnDisable() override;

private:
    void Record(EAudioEvent event, const AudioClip* clip, float volume) const;

    struct OneShot {
        AssetPtr<AudioClip> clip;
        double left = 0.0;
    };
    AssetPtr<AudioClip> m_clip;
    std::shared_ptr<AudioMixerGroup> m_group;
    std::vector<OneShot> m_oneShots;
    double m_time = 0.0;
    float m_volume = 1.0f;
    bool m_loop = false;
    bool m_playing = false;
    bool m_paused = false;
};

} // namespace engine
