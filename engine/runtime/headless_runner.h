// The headless runner: owns the engine's global state for its lifetime and steps whole frames
// with a fixed delta, so "step 150 frames" is exactly 2.5 seconds of game time at time scale 1.
// One runner at a time (tests make one per test; the app makes one for the run).
//
// One frame, in order:
//   1 advance Time (and the runner's device clock); 2 INPUT systems; 3 pending scene activation;
//   4 Start; 5 fixed steps: FixedUpdate, FIXED_STEP systems (physics, contacts); 6 Update;
//   7 routines resume; 8 ANIMATION systems (tweens, animators); 9 LateUpdate, AFTER_LATE_UPDATE
//   systems; 10 PRESENT systems; 11 end-of-frame routines, END_OF_FRAME systems (layouts), deferred
//   frees. A quit request ends the run after its frame, with OnApplicationQuit, unless a quit hold
//   keeps it going (see Application::Quit).
#pragma once

#include <chrono>
#include <functional>

#include "engine/runtime/device_clock.h"

namespace engine {

struct RunnerOptions {
    double frameDeltaSeconds = 1.0 / 60.0;
    // Start of the runner's device clock: 2026-01-01 00:00 UTC, local time = UTC.
    UtcTime clockStart = UtcTime(std::chrono::sys_days(std::chrono::year(2026) / 1 / 1));
    std::chrono::minutes utcOffset{0};
    // Whether the device clock moves with the frames (by each frame's real delta).
    bool clockFollowsFrames = true;
};

class HeadlessRunner {
public:
    explicit HeadlessRunner(RunnerOptions options = {});
    ~HeadlessRunner();
    HeadlessRunner(const HeadlessRunner&) = delete;
    HeadlessRunner& operator=(const HeadlessRunner&) = delete;

    // Steps up to frames frames; returns how many ran (fewer once the application quit; 0 when
    // called from inside a frame, which is refused).
    int Step(int frames = 1);
    // Steps the frames that cover seconds of real time (rounded up to whole frames).
    int StepSeconds(double seconds);
    // Steps until condition() holds after a frame, at most maxFrames; returns the frames
    // stepped (0 when it holds already). Check the condition again to tell success from running out.
    int StepUntil(const std::function<bool()>& condition, int maxFrames);
    // True once a quit request ended the run.
    bool HasQuit() const { return m_quit; }

    double FrameDelta() const { return m_options.frameDeltaSeconds; }
    ManualDeviceClock& Clock() { return m_clock; }

    // Sends OnApplicationQuit (unless the run quit already) and destroys every object.
    void Shutdown();

private:
    void StepFrame();
    void ResetEngine();

    RunnerOptions m_options;
    ManualDeviceClock m_clock;
    const IDeviceClock* m_previousClock = nullptr;
    double m_clockCarry = 0.0; // nanoseconds not yet moved onto the clock
    bool m_quit = false;
    bool m_shutDown = false;
    bool m_inFrame = false;
};

} // namespace engine
