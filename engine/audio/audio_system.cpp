#include "engine/audio/audio_system.h"

#include <algorithm>
#include <cstdint>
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
    // The copies a step walks, kept with their storage (the step is never re-entered).
    std::vector<AudioSource*> stepSources;
    std::vector<AudioMixer*> stepMixers;
    // Counts source removals: a step asks whether a source is still live only after one.
    std::uint64_t sourceRemovals = 0;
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
void AudioSystem::Remove(AudioSource* source)
{
    Erase(Live().sources, source);
    ++Live().sourceRemovals;
}
void AudioSystem::Add(AudioMixer* mixer) { Live().mixers.push_back(mixer); }
void AudioSystem::Remove(AudioMixer* mixer) { Erase(Live().mixers, mixer); }

void AudioSystem::Step(double unscaledSeconds, double scaledSeconds)
{
    // Copies: a step may end a source whose owner then destroys it.
    Registry& live = Live();
    live.stepMixers.assign(live.mixers.begin(), live.mixers.end());
    for (AudioMixer* mixer : live.stepMixers)
        mixer->Step(mixer->UpdateMode() == EAudioMixerUpdateMode::NORMAL ? scaledSeconds : unscaledSeconds);
    live.stepSources.assign(live.sources.begin(), live.sources.end());
    // Until a source goes away during the step every copied one is still live; only after a
    // removal is each asked for (a search of the whole list per source).
    const std::uint64_t removals = live.sourceRemovals;
    for (AudioSource* source : live.stepSources) {
        if (live.sourceRemovals == removals ||
            std::find(live.sources.begin(), live.sources.end(), source) != live.sources.end())
            source->Advance(unscaledSeconds);
    }
}

} // namespace engine::detail
