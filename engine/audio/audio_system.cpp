#include "engine/audio/audio_system.h"

#include <algorithm>
#include <vector>

#include "engine/audio/audio_mixer.h"
#include "engine/audio/audio_source.h"
#include "engine/core/frame_systems.h"
#include "engine/runtime/time.h"

namespace engine::detail {
namespace {

struct Registry {
    std::vector<AudioSource*> sources;
    std::vector<AudioMixer*> mixers;
};

Registry& Live()
{
    static auto* registry = new Registry();
    // Registered once for the program; after the tweens (order 0) of the same phase.
    static const int step = FrameSystems::Register(
        EFramePhase::ANIMATION, 20, "audio", [] { AudioSystem::Step(Time::UnscaledDeltaTime(), Time::DeltaTime()); });
    (void)step;
    return *registry;
}

template <class T> void Erase(std::vector<T*>& list, T* item)
{
    list.erase(std::remove(list.begin(), list.end(), item), list.end());
}

} // namespace

void AudioSystem::Add(AudioSource* source) { Live().sources.push_back(source); }
void AudioSystem::Remove(AudioSource* source) { Erase(Live().sources, source); }
void AudioSystem::Add(AudioMixer* mixer) { Live().mixers.push_back(mixer); }
void AudioSystem::Remove(AudioMixer* mixer) { Erase(Live().mixers, mixer); }

void AudioSystem::Step(double unscaledSeconds, double scaledSeconds)
{
    // Copies: a step may end a source whose owner then destroys it.
    const auto mixers = Live().mixers;
    for (AudioMixer* mixer : mixers)
        mixer->Step(mixer->UpdateMode() == EAudioMixerUpdateMode::NORMAL ? scaledSeconds : unscaledSeconds);
    const auto sources = Live().sources;
    for (AudioSource* source : sources) {
        if (std::find(Live().sources.begin(), Live().sources.end(), source) != Live().sources.end())
            source->Advance(unscaledSeconds);
    }
}

} // namespace engine::detail
