/*
 * Tracks what a source plays without producing sound. The calls that start, pause or stop playback
 * change the state and log an event, while Advance, called by the audio system each frame, moves
 * the clip position and counts down the one-shots. Playing and paused are never both set, and
 * one-shots run independently of either.
 */
#include "engine/audio/audio_source.h"

#include <algorithm>

#include "engine/audio/audio_log.h"
#include "engine/audio/audio_system.h"
#include "engine/core/game_object.h"
#include "engine/runtime/time.h"

namespace engine {

AudioSource::AudioSource() { detail::AudioSystem::Add(this); }

AudioSource::~AudioSource() { detail::AudioSystem::Remove(this); }

void AudioSource::SetClip(AssetPtr<AudioClip> clip)
{
    // Stopping before the swap makes the STOP entry name the old clip.
    if (m_playing || m_paused)
        Stop();
    m_clip = std::move(clip);
}

void AudioSource::SetVolume(float volume) { m_volume = std::clamp(volume, 0.0f, 1.0f); }

void AudioSource::Play()
{
    if (!m_clip)
        return;
    m_time = 0.0;
    m_playing = true;
    m_paused = false;
    Record(EAudioEvent::PLAY, m_clip.get(), m_volume);
}

void AudioSource::PlayOneShot(AssetPtr<AudioClip> clip, float volumeScale)
{
    if (!clip)
        return;
    Record(EAudioEvent::ONE_SHOT, clip.get(), m_volume * volumeScale);
    // The length is read before the clip is moved into the list, which leaves the pointer empty.
    const double length = clip->length;
    m_oneShots.push_back({std::move(clip), length});
}

void AudioSource::Pause()
{
    if (!m_playing)
        return;
    m_playing = false;
    m_paused = true;
    Record(EAudioEvent::PAUSE, m_clip.get(), m_volume);
}

void AudioSource::UnPause()
{
    if (!m_paused)
        return;
    m_paused = false;
    m_playing = true;
    Record(EAudioEvent::UNPAUSE, m_clip.get(), m_volume);
}

void AudioSource::Stop()
{
    // Taken before the state is cleared, so that stopping or disabling a silent source logs
    // nothing.
    const bool sounded = m_playing || m_paused || !m_oneShots.empty();
    m_playing = false;
    m_paused = false;
    m_time = 0.0;
    m_oneShots.clear();
    if (sounded)
        Record(EAudioEvent::STOP, m_clip.get(), m_volume);
}

bool AudioSource::IsPlaying() const { return m_playing || !m_oneShots.empty(); }

// A volume of 0.5 into a group at -20 dB gives 0.05.
float AudioSource::EffectiveVolume() const { return m_volume * (m_group ? DecibelToLinear(m_group->LevelDb()) : 1.0f); }

void AudioSource::Advance(double seconds)
{
    // One-shots count down even while the clip is paused, hence their place before the early
    // return.
    for (auto& shot : m_oneShots)
        shot.left -= seconds;
    m_oneShots.erase(
        std::remove_if(m_oneShots.begin(), m_oneShots.end(), [](const OneShot& shot) { return shot.left <= 0.0; }),
        m_oneShots.end());
    if (!m_playing || !m_clip)
        return;
    m_time += seconds;
    const double length = m_clip->length;
    if (m_time < length)
        return;
    // A zero length would make the loop below endless. With length 2, a position of 4.5 wraps to
    // 0.5.
    if (m_loop && length > 0.0) {
        while (m_time >= length)
            m_time -= length;
    } else {
        // The clip ran out: the source is no longer playing (no stop was asked, so none is logged).
        m_playing = false;
        m_time = 0.0;
    }
}

void AudioSource::OnDisable() { Stop(); }

void AudioSource::Record(EAudioEvent event, const AudioClip* clip, float volume) const
{
    AudioLogEntry entry;
    entry.event = event;
    entry.source = GetGameObject() ? GetGameObject()->Name() : std::string();
    entry.clip = clip ? clip->address : std::string();
    entry.group = m_group ? m_group->Path() : std::string();
    entry.volume = volume;
    entry.frame = Time::FrameCount();
    AudioLog::Add(std::move(entry));
}

} // namespace engine
