// Internal: the live sources and mixers, stepped once per frame in the animation phase.
#pragma once

namespace engine {
class AudioSource;
class AudioMixer;
} // namespace engine

namespace engine::detail {

class AudioSystem {
public:
    static void Add(AudioSource* source);
    static void Remove(AudioSource* source);
    static void Add(AudioMixer* mixer);
    static void Remove(AudioMixer* mixer);
    // Sources advance by real time; mixers by their own clock.
    static void Step(double unscaledSeconds, double scaledSeconds);
};

} // namespace engine::detail
