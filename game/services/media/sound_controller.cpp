/*
 * Runs music, effects and mixer volumes from one scene object. Initialize gathers sources, mixer,
 * groups and snapshots, then subscribes to the options; from then on Update copies the plain
 * option flags into the reactive ones, whose subscribers write to the mixer and the music sources.
 * An effect request picks a source and plays a one-shot. A music request puts a clip on a source
 * and starts a routine that moves its volume over several frames. m_fade holds the current music
 * fade, which a new request ends first.
 */
#include "game/services/media/sound_controller.h"

#include <algorithm>
#include <cmath>

#include "engine/codec/json_record.h"
#include "engine/core/game_object.h"
#include "engine/input/input.h"
#include "engine/input/key_code.h"
#include "engine/log/log.h"
#include "engine/math/mathf.h"
#include "engine/routine/waits.h"
#include "engine/runtime/time.h"
#include "game/services/assets/asset_loader.h"

namespace korvane {

void SoundController::Awake() { DestroyIfDuplicate(); }

void SoundController::OnDestroy()
{
    for (auto& subscription : m_subscriptions)
        subscription.Dispose();
    m_subscriptions.clear();
    bMute.Dispose();
}

void SoundController::MakeDefaultSources()
{
    auto make = [this](const char* name, bool loop) {
        engine::GameObject* object = engine::GameObject::Create(name, GetTransform());
        auto* source = object->AddComponent<engine::AudioSource>();
        source->SetLoop(loop);
        return engine::Ref<engine::AudioSource>(source);
    };
    if (BgmAudioSrcs.empty())
        BgmAudioSrcs = {make("Bgm0", true), make("Bgm1", true)};
    if (SfxAudioSrcs.empty())
        SfxAudioSrcs = {make("Sfx0", false), make("Sfx1", false), make("Sfx2", false)};
}

void SoundController::Initialize()
{
    if (bInternalInit)
        return;
    // 1. Every Sfx of the loaded scenes, inactive ones included.
    m_registerd.clear();
    for (Sfx* sfx : engine::Object::FindObjectsOfType<Sfx>(true))
        Register(sfx);
    // 2. Clips and the sound list.
    CachedClips.clear();
    m_asset = AssetLoader::Load<SoundAsset>(kSoundAssetAddress);
    // Sources and mixer must be in place before the options are subscribed: the first delivery
    // already sets mixer parameters and, with music on, starts the leading source.
    MakeDefaultSources();
    if (!InGameMixer)
        InGameMixer = engine::AudioMixer::Load(AssetLoader::Store(), kMixerAddress);
    // 3. Groups, 4. snapshots.
    if (_InGameMixerGroup.empty() && InGameMixer)
        for (const auto& group : InGameMixer->FindMatchingGroups("Master"))
            _InGameMixerGroup[group->Name()] = group;
    if (InGameMixer) {
        DefaultSnap = InGameMixer->FindSnapshot("Default");
        FadeInSnap = InGameMixer->FindSnapshot("Fade_In");
        FadeOutSnap = InGameMixer->FindSnapshot("Fade_Out");
        GamePlayingSnap = InGameMixer->FindSnapshot("GamePlaying");
        GameEndSnap = InGameMixer->FindSnapshot("GameEnd");
    }
    // 5. The options; each delivers its current value at once.
    m_subscriptions.push_back(bMute.Subscribe([this](bool muted) {
        SetParameter("MasterVol", muted ? MinVol : MaxVol);
        for (auto& sfx : m_registerd)
            if (sfx)
                sfx->SetState(muted);
    }));
    m_subscriptions.push_back(bBgmOff.Subscribe([this](bool off) {
        if (BgmAudioSrcs.empty())
            return;
        // A playing source is paused, so switching music on again continues the leading one; if
        // that was not paused, it is started instead.
        if (off) {
            for (auto& source : BgmAudioSrcs) {
                if (!source)
                    continue;
                if (source->IsPlaying())
                    source->Pause();
                else
                    source->Stop();
            }
        } else if (ActiveBgmSrcIndex < static_cast<int>(BgmAudioSrcs.size())) {
            if (auto& leading = BgmAudioSrcs[static_cast<std::size_t>(ActiveBgmSrcIndex)]) {
                if (leading->IsPaused())
                    leading->UnPause();
                else
                    leading->Play();
            }
        }
    }));
    m_subscriptions.push_back(bSfxOff.Subscribe([this](bool off) {
        ApplySfxVolume();
        for (auto& sfx : PlayingSfx)
            if (sfx)
                sfx->SetState(off);
    }));
    m_subscriptions.push_back(
        BgmVolume.Subscribe([this](float volume) { SetParameter("BgmVol", ConvertVolume(volume)); }));
    m_subscriptions.push_back(SfxVolume.Subscribe([this](float) { ApplySfxVolume(); }));
    bInternalInit = true;
}

// Both the effects switch and the volume option come through here, so moving the volume while
// effects are off leaves them at MinVol.
void SoundController::ApplySfxVolume()
{
    // Effects off silences them at the mixer; on again, the volume option applies.
    SetParameter("SfxVol", bSfxOff.Value() ? MinVol : ConvertVolume(SfxVolume.Value()));
}

void SoundController::SetParameter(std::string_view name, float valueDb)
{
    if (InGameMixer)
        InGameMixer->SetFloat(name, valueDb);
}

// The plain flags win: a value set directly on bMute, bBgmOff or bSfxOff is overwritten by its
// flag at the next Update.
void SoundController::Update()
{
    bMute.SetValue(Mute);
    bBgmOff.SetValue(BgmOff);
    bSfxOff.SetValue(SfxOff);
    if (UseClickSfx && engine::Input::GetKeyDown(engine::EKeyCode::MOUSE0))
        PlaySfx(AddrClickSfx);
}

// With the default range the factor is 80 * -0.4 = -32 dB, so volume 1 gives 0 dB, 0.5 gives -16
// dB and 0.25 gives -24 dB. The line itself would end at -32 dB, so zero is a case of its own that
// gives MinVol.
float SoundController::ConvertVolume(float volume) const
{
    if (engine::Mathf::Approximately(volume, 0.0f))
        return MinVol;
    return (1.0f - volume) * ((MaxVol - MinVol) * -0.4f);
}

void SoundController::Register(Sfx* sfx)
{
    if (!sfx)
        return;
    for (const auto& known : m_registerd)
        if (known.Get() == sfx)
            return;
    m_registerd.emplace_back(sfx);
}

engine::AssetPtr<engine::AudioClip> SoundController::GetClip(std::string_view address)
{
    if (auto it = CachedClips.find(address); it != CachedClips.end())
        return it->second;
    auto clip = AssetLoader::Load<engine::AudioClip>(address);
    if (clip)
        CachedClips.emplace(std::string(address), clip);
    return clip;
}

// Skipping m_lastSrc puts two effects in a row on different sources. With a single source the loop
// finds nothing the second time, and the fallback returns that source again.
engine::AudioSource* SoundController::NextSfxSource()
{
    for (auto& source : SfxAudioSrcs) {
        if (!source || source == m_lastSrc)
            continue;
        m_lastSrc = source;
        return source.Get();
    }
    return SfxAudioSrcs.empty() ? nullptr : SfxAudioSrcs.front().Get();
}

void SoundController::PlaySfx(std::string_view address)
{
    auto clip = GetClip(address);
    engine::AudioSource* source = NextSfxSource();
    if (clip && source)
        source->PlayOneShot(clip);
}

bool SoundController::IsPlaying(const Sfx* sfx) const
{
    return std::any_of(PlayingSfx.begin(), PlayingSfx.end(),
                       [sfx](const engine::Ref<Sfx>& playing) { return playing.Get() == sfx; });
}

void SoundController::PlaySfx(Sfx* sfx, bool enableSkip)
{
    if (!sfx)
        return;
    // This only spares the routing and the clip lookup; PlayFx refuses an Sfx that is in
    // PlayingSfx whatever enableSkip says.
    if (enableSkip && IsPlaying(sfx))
        return;
    if (engine::AudioSource* source = sfx->Source()) {
        auto group = _InGameMixerGroup.find(sfx->Type == ESoundType::BGM ? "Bgm" : "Fx");
        if (group != _InGameMixerGroup.end())
            source->SetOutputAudioMixerGroup(group->second);
    }
    StartRoutine(PlayFx(engine::Ref<Sfx>(sfx), GetClip(sfx->PlayAddress())));
}

engine::Routine SoundController::PlayFx(engine::Ref<Sfx> sfx, engine::AssetPtr<engine::AudioClip> clip)
{
    if (!sfx || IsPlaying(sfx.Get()) || !clip)
        co_return;
    engine::AudioSource* source = sfx->Source();
    if (!source)
        source = NextSfxSource();
    if (source)
        source->PlayOneShot(clip);
    // The entry lasts until the next frame, not for the clip's length, so repeated starts of the
    // same Sfx within a frame play once.
    PlayingSfx.push_back(sfx);
    if (clip->length > 0.0)
        co_await engine::NextFrame();
    PlayingSfx.erase(std::remove_if(PlayingSfx.begin(), PlayingSfx.end(),
                                    [&sfx](const engine::Ref<Sfx>& playing) { return !playing || playing == sfx; }),
                     PlayingSfx.end());
}

void SoundController::Silence(engine::AudioSource* source)
{
    if (!source)
        return;
    source->SetClip(nullptr);
    source->SetVolume(kSilentVolume);
    source->Stop();
}

// A stopped CrossFade does not reach its own clean-up, so the source it was fading out is silenced
// here, unless the new fade uses it. With three sources and a fade from 0 to 1 running, the next
// request uses 1 and 2, and 0 is silenced; with two sources it uses 1 and 0, and 0 is kept.
void SoundController::EndRunningFade(const engine::AudioSource* keepA, const engine::AudioSource* keepB)
{
    if (!m_fade)
        return;
    StopRoutine(m_fade);
    m_fade = {};
    engine::AudioSource* from = m_fadeFrom.Get();
    if (from && from != keepA && from != keepB)
        Silence(from);
    m_fadeFrom.Reset();
}

void SoundController::PlayBgmCrossFade(std::string_view address)
{
    if (BgmAudioSrcs.empty())
        return;
    const int count = static_cast<int>(BgmAudioSrcs.size());
    if (ActiveBgmSrcIndex < 0 || ActiveBgmSrcIndex >= count)
        ActiveBgmSrcIndex = 0;
    const int next = ActiveBgmSrcIndex + 1 < count ? ActiveBgmSrcIndex + 1 : 0;
    engine::Ref<engine::AudioSource> from = BgmAudioSrcs[static_cast<std::size_t>(ActiveBgmSrcIndex)];
    engine::Ref<engine::AudioSource> to = BgmAudioSrcs[static_cast<std::size_t>(next)];
    if (!to)
        return;
    // Must come before the new clip and volume are set, or the old routine would go on writing
    // volumes to the same sources.
    EndRunningFade(from.Get(), to.Get());
    auto clip = GetClip(address);
    if (from == to) {
        // A single music source: the new clip fades in on it instead of being faded out.
        to->SetClip(clip);
        to->SetVolume(0.0f);
        to->Play();
        m_fade = StartRoutine(FadeIn(to, BgmFadeTime, kFadeEndVolume));
    } else {
        to->SetClip(clip);
        if (!to->IsPlaying())
            to->Play();
        m_fadeFrom = from;
        m_fade = StartRoutine(CrossFade(from, to, BgmFadeTime, kFadeEndVolume));
    }
    // Advanced at once rather than when the fade ends, so a request or a music switch during the
    // fade already treats the incoming source as the leading one.
    ActiveBgmSrcIndex = next;
}

// Both volumes are scaled by the level the old source had at the start: from 0.98 over 1 second,
// each is at about 0.49 after 0.5 seconds. A duration of 0 skips the loop, so nothing is divided
// by it.
engine::Routine SoundController::CrossFade(engine::Ref<engine::AudioSource> from, engine::Ref<engine::AudioSource> to,
                                           float duration, float endVolume)
{
    const float start = from ? from->Volume() : 0.0f;
    float elapsed = 0.0f;
    while (elapsed < duration) {
        const float t = std::clamp(elapsed / duration, 0.0f, 1.0f);
        if (from)
            from->SetVolume(start + t * (kSilentVolume - start));
        if (to)
            to->SetVolume(t * start);
        elapsed += engine::Time::DeltaTime();
        co_await engine::NextFrame();
    }
    if (to)
        to->SetVolume(endVolume);
    Silence(from.Get());
    m_fadeFrom.Reset();
}

void SoundController::PlayBgmFadeIn(std::string_view address)
{
    PlayBgmCrossFade(address);
    SnapTransition(FadeInSnap, BgmFadeTime);
}

// Changes the clip on the leading source without moving the ring on. If a cross-fade is running,
// its incoming source is the one kept and its old one is silenced. The target is full volume, not
// kFadeEndVolume.
void SoundController::PlayBgmFade(std::string_view address)
{
    if (BgmAudioSrcs.empty())
        return;
    if (ActiveBgmSrcIndex < 0 || ActiveBgmSrcIndex >= static_cast<int>(BgmAudioSrcs.size()))
        ActiveBgmSrcIndex = 0;
    engine::Ref<engine::AudioSource> source = BgmAudioSrcs[static_cast<std::size_t>(ActiveBgmSrcIndex)];
    if (!source)
        return;
    EndRunningFade(source.Get(), nullptr);
    source->SetClip(GetClip(address));
    m_fade = StartRoutine(FadeIn(source, BgmFadeTime, 1.0f));
}

engine::Routine SoundController::FadeIn(engine::Ref<engine::AudioSource> source, float duration, float target)
{
    SnapTransition(FadeInSnap, BgmFadeTime);
    if (source && !source->IsPlaying())
        source->Play();
    float time = 0.0f;
    while (time < duration) {
        time += engine::Time::DeltaTime();
        if (source)
            source->SetVolume(std::clamp(time / duration, 0.0f, 1.0f) * target);
        co_await engine::NextFrame();
    }
    if (source)
        source->SetVolume(target);
}

// Blends the mixer back to the default snapshot; a routine held in m_fade runs on and the sources
// keep playing.
void SoundController::StopBgmFade() { SnapTransition(DefaultSnap, BgmFadeTime); }

void SoundController::SnapTransition(engine::AudioMixerSnapshot* snapshot, float duration)
{
    if (!snapshot)
        return;
    snapshot->TransitionTo(duration);
    LastStateSnap = snapshot;
}

engine::Routine SoundController::MixerParameterFade(std::string parameter, float duration, float target)
{
    float current = 0.0f;
    if (!InGameMixer || !InGameMixer->GetFloat(parameter, current))
        co_return;
    // The mixer value is in dB, but the fade runs on linear levels: -20 dB becomes 0.1, and
    // halfway to a goal of 1 the level is 0.55, written back as about -5.2 dB. The goal's floor of
    // 0.0001 equals -80 dB and keeps log10 away from zero.
    const float level = std::pow(10.0f, current / 20.0f);
    const float goal = std::clamp(target, 0.0001f, 1.0f);
    float time = 0.0f;
    while (true) {
        time += engine::Time::DeltaTime();
        if (time >= duration)
            break;
        const float value = level + std::clamp(time / duration, 0.0f, 1.0f) * (goal - level);
        InGameMixer->SetFloat(parameter, 20.0f * std::log10(value));
        co_await engine::NextFrame();
    }
}

} // namespace korvane
