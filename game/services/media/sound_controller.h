// SoundController: plays all music and sound effects and applies the player's sound options.
// Music plays on a ring of music sources and changes by cross-fading from one to the next;
// effects play as one-shots on the effect sources or on an Sfx's own source; the in-game mixer
// carries the master, music and effect volumes ("MasterVol", "BgmVol", "SfxVol", in dB) and the
// snapshots "Default", "Fade_In", "Fade_Out", "GamePlaying" and "GameEnd". Clips are loaded by
// address and cached. Fades run on game time, so they halt while the time scale is 0.
//
// Music and effect sources and the mixer are scene data; a controller that has none when it
// initialises makes two looping music sources and three effect sources under itself and loads
// the mixer from "Sound/ingame_mixer.asset".
#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/audio_mixer.h"
#include "engine/audio/audio_source.h"
#include "engine/core/ref.h"
#include "engine/reactive/disposable.h"
#include "engine/reactive/reactive_property.h"
#include "engine/routine/routine.h"
#include "game/core/singleton/singleton.h"
#include "game/services/media/sfx.h"
#include "game/services/media/sound_asset.h"
#include "game/services/scenes/i_scene_change_receiver.h"

namespace korvane {

class SoundController : public SceneSingleton<SoundController>, public ISceneChangeReceiver {
public:
    static constexpr std::string_view kSoundAssetAddress = "Sound/sound_asset.asset";
    static constexpr std::string_view kMixerAddress = "Sound/ingame_mixer.asset";
    static constexpr float kFadeEndVolume = 0.98f;
    static constexpr float kSilentVolume = 0.0001f;

    // ---- scene data ----
    std::shared_ptr<engine::AudioMixer> InGameMixer;
    std::vector<engine::Ref<engine::AudioSource>> BgmAudioSrcs;
    std::vector<engine::Ref<engine::AudioSource>> SfxAudioSrcs;
    float BgmFadeTime = 1.0f; // seconds of every music fade and snapshot transition
    float MinVol = -80.0f;    // dB
    float MaxVol = 0.0f;      // dB
    bool UseClickSfx = false;
    std::string AddrClickSfx = "Sound/fx_battle_shoot_0.wav";
    // The music of a stage that waits for its formation.
    std::string ReadyStageBgmAddr = "Sound/bgm_lobby_1.mp3";

    // ---- options ----
    bool Mute = false;
    bool BgmOff = false; // written by the game settings; applied on the next frame
    bool SfxOff = false;
    engine::ReactiveProperty<bool> bMute{false};
    engine::ReactiveProperty<bool> bBgmOff{false};
    engine::ReactiveProperty<bool> bSfxOff{false};
    engine::ReactiveProperty<float> BgmVolume{1.0f}; // 0..1, applied at once
    engine::ReactiveProperty<float> SfxVolume{1.0f};

    // ---- run-time state ----
    std::map<std::string, engine::AssetPtr<engine::AudioClip>, std::less<>> CachedClips;
    engine::AssetPtr<SoundAsset> m_asset;
    std::vector<engine::Ref<Sfx>> m_registerd;
    std::map<std::string, std::shared_ptr<engine::AudioMixerGroup>, std::less<>> _InGameMixerGroup;
    engine::AudioMixerSnapshot* DefaultSnap = nullptr;
    engine::AudioMixerSnapshot* FadeInSnap = nullptr;
    engine::AudioMixerSnapshot* FadeOutSnap = nullptr;
    engine::AudioMixerSnapshot* GamePlayingSnap = nullptr;
    engine::AudioMixerSnapshot* GameEndSnap = nullptr;
    engine::AudioMixerSnapshot* LastStateSnap = nullptr;
    std::vector<engine::Ref<Sfx>> PlayingSfx;
    int ActiveBgmSrcIndex = 0;
    bool bInternalInit = false;

    // Runs once; later calls do nothing.
    void Initialize();

    void PlaySfx(std::string_view address);
    void PlaySfx(Sfx* sfx, bool enableSkip);
    // From the cache, else loaded and cached when something loaded.
    engine::AssetPtr<engine::AudioClip> GetClip(std::string_view address);

    void PlayBgm(std::string_view address) { PlayBgmCrossFade(address); }
    void PlayBgmCrossFade(std::string_view address);
    void PlayBgmFadeIn(std::string_view address);
    void PlayBgmFade(std::string_view address);
    void StopBgmFade();
    void SnapTransition(engine::AudioMixerSnapshot* snapshot, float duration);
    void Register(Sfx* sfx);
    float ConvertVolume(float volume) const;
    // Fades an exposed parameter to a linear level (0.0001..1) over duration seconds of game time.
    engine::Routine MixerParameterFade(std::string parameter, float duration, float target);

    // Scene changes need nothing here (the scene controller fades to "Default" before a load).
    void OnActiveSceneChange(engine::Scene previous, engine::Scene next) override
    {
        (void)previous;
        (void)next;
    }

    bool IsPlaying(const Sfx* sfx) const;
    engine::AudioSource* LastEffectSource() const { return m_lastSrc.Get(); }

protected:
    void Awake() override;
    void InternalInit() override { Initialize(); }
    void Update() override;
    void OnDestroy() override;

private:
    void MakeDefaultSources();
    engine::AudioSource* NextSfxSource();
    engine::Routine PlayFx(engine::Ref<Sfx> sfx, engine::AssetPtr<engine::AudioClip> clip);
    engine::Routine CrossFade(engine::Ref<engine::AudioSource> from, engine::Ref<engine::AudioSource> to,
                              float duration, float endVolume);
    engine::Routine FadeIn(engine::Ref<engine::AudioSource> source, float duration, float target);
    // Stops the running music fade; its old source, unless kept, ends silent and stopped.
    void EndRunningFade(const engine::AudioSource* keepA, const engine::AudioSource* keepB);
    void SetParameter(std::string_view name, float valueDb);
    void ApplySfxVolume();
    static void Silence(engine::AudioSource* source);

    engine::Ref<engine::AudioSource> m_lastSrc;
    std::vector<engine::Disposable> m_subscriptions;
    engine::RoutineHandle m_fade;
    engine::Ref<engine::AudioSource> m_fadeFrom;
};

} // namespace korvane
