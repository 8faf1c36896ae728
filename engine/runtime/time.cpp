/*
 * Keeps the game's clocks, which advance when BeginFrame is given a delta; no host clock is read.
 * BeginFrame also turns scaled time into a number of fixed steps, which the caller runs with
 * SetInFixedStep set around each. Calls that can change the current delta end in StoreDeltaTime,
 * which refreshes the copy in s_deltaTime.
 */
#include "engine/runtime/time.h"

#include "engine/log/log.h"

namespace engine {
namespace {

constexpr int kMaxFixedStepsPerFrame = 8;
constexpr double kFixedSlack = 1e-6; // seconds of rounding tolerated when a frame meets the fixed step
constexpr float kSmoothing = 0.2f;   // weight of the newest delta in SmoothDeltaTime

struct TimeState {
    double time = 0.0;
    double unscaledTime = 0.0;
    double realtime = 0.0;
    double fixedAccumulator = 0.0;
    std::int64_t frameCount = 0;
    float deltaTime = 0.0f;
    float unscaledDeltaTime = 0.0f;
    float smoothDeltaTime = 0.0f;
    float timeScale = 1.0f;
    double fixedDeltaTime = 1.0 / 60.0;
    bool inFixedStep = false;
};

TimeState& S()
{
    static TimeState state;
    return state;
}

} // namespace

void Time::StoreDeltaTime() { s_deltaTime = S().inFixedStep ? static_cast<float>(S().fixedDeltaTime) : S().deltaTime; }
float Time::UnscaledDeltaTime() { return S().unscaledDeltaTime; }
float Time::SmoothDeltaTime() { return S().smoothDeltaTime; }
double Time::GetTime() { return S().time; }
double Time::UnscaledTime() { return S().unscaledTime; }
double Time::RealtimeSinceStartup() { return S().realtime; }
std::int64_t Time::FrameCount() { return S().frameCount; }
float Time::TimeScale() { return S().timeScale; }
float Time::FixedDeltaTime() { return static_cast<float>(S().fixedDeltaTime); }

void Time::SetTimeScale(float scale)
{
    // The negated test also rejects NaN, which would otherwise spread into the scaled time and
    // stay there.
    if (!(scale >= 0.0f)) {
        Log::Error("time scale must be 0 or more; keeping the current one");
        return;
    }
    S().timeScale = scale;
}

void Time::SetFixedDeltaTime(double seconds)
{
    if (!(seconds > 0.0)) {
        Log::Error("the fixed delta must be above 0; keeping the current one");
        return;
    }
    S().fixedDeltaTime = seconds;
    // Refreshes the stored delta, so a change made inside a fixed step is visible at once.
    StoreDeltaTime();
}

int Time::BeginFrame(double unscaledDelta)
{
    TimeState& s = S();
    ++s.frameCount;
    const double scaledDelta = unscaledDelta * s.timeScale;
    s.unscaledDeltaTime = static_cast<float>(unscaledDelta);
    s.deltaTime = static_cast<float>(scaledDelta);
    // The first frame has no history and takes its delta as it is. Later ones move a fifth of the
    // way: from 0.016 with a new delta of 0.036 the result is 0.020.
    s.smoothDeltaTime =
        s.frameCount == 1 ? s.deltaTime : s.smoothDeltaTime + (s.deltaTime - s.smoothDeltaTime) * kSmoothing;
    s.time += scaledDelta;
    s.unscaledTime += unscaledDelta;
    s.realtime += unscaledDelta;

    s.fixedAccumulator += scaledDelta;
    int steps = 0;
    // Time left over stays for later frames. With a fixed delta of 1/60 s, a 0.05 s frame yields 3
    // steps; the slack keeps rounding from losing the third. At time scale 0 nothing is added.
    while (s.fixedAccumulator + kFixedSlack >= s.fixedDeltaTime && steps < kMaxFixedStepsPerFrame) {
        s.fixedAccumulator -= s.fixedDeltaTime;
        ++steps;
    }
    // Drops the backlog once the cap is hit, so one long frame does not burden the next ones: 0.5
    // s at 1/60 s owes 30 steps, runs 8 and forgets the rest.
    if (steps == kMaxFixedStepsPerFrame && s.fixedAccumulator >= s.fixedDeltaTime)
        s.fixedAccumulator = 0.0;
    StoreDeltaTime();
    return steps;
}

void Time::SetInFixedStep(bool inFixedStep)
{
    S().inFixedStep = inFixedStep;
    StoreDeltaTime();
}

void Time::Reset()
{
    S() = TimeState{};
    StoreDeltaTime();
}

} // namespace engine
