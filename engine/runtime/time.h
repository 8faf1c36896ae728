// Time: the clocks of the current frame, in seconds. Game time (GetTime, DeltaTime) follows the
// time scale; unscaled and real time do not. The frame loop advances them at the frame's start.
#pragma once

#include <cstdint>

namespace engine {

class Time {
public:
    // Scaled frame delta (unscaled delta × time scale); inside FixedUpdate, the fixed delta.
    static float DeltaTime() { return s_deltaTime; }
    static float UnscaledDeltaTime();
    // The scaled delta smoothed over recent frames.
    static float SmoothDeltaTime();
    // Scaled seconds since start-up, at the start of this frame.
    static double GetTime();
    static double UnscaledTime();
    // Real seconds since start-up (simulated by the headless runner: the sum of its frame deltas).
    static double RealtimeSinceStartup();
    // Frames begun since start-up; 1 during the first frame.
    static std::int64_t FrameCount();

    // Multiplies the flow of game time; 0 freezes it (scaled waits never end, no fixed steps).
    // Negative values are refused.
    static float TimeScale();
    static void SetTimeScale(float scale);

    // The fixed step, 1/60 s by default (one fixed step per frame at 60 frames per second).
    static float FixedDeltaTime();
    static void SetFixedDeltaTime(double seconds);

    // For the frame loop: starts a frame of the given real length; returns the number of fixed
    // steps the frame owes (at most 8; a longer backlog is dropped).
    static int BeginFrame(double unscaledDelta);
    static void SetInFixedStep(bool inFixedStep);
    static void Reset();

private:
    // What DeltaTime answers, stored whenever a frame or fixed step begins or the fixed delta
    // changes: per-object code reads it many times a frame.
    static inline float s_deltaTime = 0.0f;
    static void StoreDeltaTime();
};

} // namespace engine
