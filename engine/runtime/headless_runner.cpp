/*
 * Drives the engine's static subsystems through whole frames in a fixed order and resets them when
 * a runner is made and destroyed. Step is the single gate to StepFrame; StepSeconds and StepUntil
 * both go through it, so its checks for re-entry, quit and shut-down hold for them too. m_quit
 * links the frame loop with Shutdown, so the application quit is dispatched by one of them and not
 * by both.
 */
#include "engine/runtime/headless_runner.h"

#include <cmath>

#include "engine/core/frame_profile.h"
#include "engine/core/frame_systems.h"
#include "engine/core/lifecycle.h"
#include "engine/log/log.h"
#include "engine/routine/routine_scheduler.h"
#include "engine/runtime/application.h"
#include "engine/runtime/time.h"
#include "engine/scene/scene_manager.h"

namespace engine {
namespace {

bool g_runnerAlive = false;

} // namespace

HeadlessRunner::HeadlessRunner(RunnerOptions options) :
      m_options(options),
      m_clock(options.clockStart, options.utcOffset)
{
    if (g_runnerAlive)
        Log::Error("a second HeadlessRunner shares the engine's state with the first");
    g_runnerAlive = true;
    // Written as a negation so that NaN falls back to 1/60 s along with zero and negative deltas.
    if (!(m_options.frameDeltaSeconds > 0.0))
        m_options.frameDeltaSeconds = 1.0 / 60.0;
    ResetEngine();
    m_previousClock = DeviceClock::Set(&m_clock);
}

// Shutdown comes first, so quit callbacks still see the runner's clock and the engine's state. The
// earlier clock must be back before the members die, because the installed pointer refers to
// m_clock.
HeadlessRunner::~HeadlessRunner()
{
    Shutdown();
    ResetEngine();
    DeviceClock::Set(m_previousClock);
    g_runnerAlive = false;
}

void HeadlessRunner::ResetEngine()
{
    Lifecycle::Reset();
    RoutineScheduler::Reset();
    SceneManager::Reset();
    Time::Reset();
    Application::Reset();
}

int HeadlessRunner::Step(int frames)
{
    if (m_inFrame) {
        Log::Error("HeadlessRunner::Step called from inside a frame; refused");
        return 0;
    }
    int ran = 0;
    // The quit flag is checked before each frame, so the frame that sets it is still counted: a
    // quit in the third of ten frames returns 3.
    for (; ran < frames && !m_quit && !m_shutDown; ++ran)
        StepFrame();
    return ran;
}

int HeadlessRunner::StepSeconds(double seconds)
{
    // The small subtraction absorbs rounding: a quotient that lands a hair above 150 would
    // otherwise be rounded up to 151 frames.
    const double frames = std::ceil(seconds / m_options.frameDeltaSeconds - 1e-9);
    return Step(frames > 0 ? static_cast<int>(frames) : 0);
}

int HeadlessRunner::StepUntil(const std::function<bool()>& condition, int maxFrames)
{
    int ran = 0;
    while (ran < maxFrames && !condition()) {
        // Zero means the frame was refused or the run is over; without the break the loop would
        // count frames that never ran.
        if (Step(1) == 0)
            break;
        ++ran;
    }
    return ran;
}

void HeadlessRunner::StepFrame()
{
    const double delta = m_options.frameDeltaSeconds;
    m_inFrame = true;
    Lifecycle::SetFrameInProgress(true);

    // 1. clocks
    const int fixedSteps = Time::BeginFrame(delta);
    if (m_options.clockFollowsFrames) {
        // The clock takes whole nanoseconds, so the fraction is carried over. At 1/60 s a frame is
        // worth 16,666,666.67 ns: the first moves 16,666,666 and carries 0.67, the second moves
        // 16,666,667.
        m_clockCarry += delta * 1e9;
        const double whole = std::floor(m_clockCarry);
        m_clock.Advance(std::chrono::nanoseconds(static_cast<std::int64_t>(whole)));
        m_clockCarry -= whole;
    }
    // Must follow BeginFrame, so that waits are measured against this frame's number and times.
    RoutineScheduler::SetClock(static_cast<std::uint64_t>(Time::FrameCount()), Time::GetTime(),
                               Time::RealtimeSinceStartup());
    // 2. input
    FrameSystems::Run(EFramePhase::INPUT);
    // 3. scene activation
    SceneManager::ProcessFrame();
    // 4. Start
    Lifecycle::RunStart();
    // 5. fixed steps
    static const int kUpdates = FrameProfile::Slot("updates");
    static const int kContacts = FrameProfile::Slot("contacts");
    for (int i = 0; i < fixedSteps; ++i) {
        // While this is set the delta time reads as the fixed delta; it is cleared after each step
        // so that Update gets the frame's own delta.
        Time::SetInFixedStep(true);
        {
            ProfileScope scope(kUpdates);
            Lifecycle::RunFixedUpdate();
        }
        {
            ProfileScope scope(kContacts);
            FrameSystems::Run(EFramePhase::FIXED_STEP);
        }
        Time::SetInFixedStep(false);
    }
    // 6. Update; 7. routines
    {
        ProfileScope scope(kUpdates);
        Lifecycle::RunUpdate();
        RoutineScheduler::ResumeFrameWaits();
    }
    // 8. tweens and animators
    static const int kAnimation = FrameProfile::Slot("tweens and animators");
    {
        ProfileScope scope(kAnimation);
        FrameSystems::Run(EFramePhase::ANIMATION);
    }
    // 9. LateUpdate
    {
        ProfileScope scope(kUpdates);
        Lifecycle::RunLateUpdate();
    }
    FrameSystems::Run(EFramePhase::AFTER_LATE_UPDATE);
    // 10. present
    static const int kPresent = FrameProfile::Slot("present");
    {
        ProfileScope scope(kPresent);
        FrameSystems::Run(EFramePhase::PRESENT);
    }
    // 11. end of frame
    static const int kEndOfFrame = FrameProfile::Slot("end of frame and frees");
    ProfileScope endOfFrame(kEndOfFrame);
    RoutineScheduler::ResumeEndOfFrameWaits();
    FrameSystems::Run(EFramePhase::END_OF_FRAME);
    // Checked after the end-of-frame routines and systems, so a quit requested by them, or a hold
    // they release, already counts in this frame.
    if (Application::ShouldEndRun()) {
        Lifecycle::DispatchApplicationQuit();
        m_quit = true;
    }
    // Frees while the frame still counts as in progress, so a DestroyImmediate from the code the
    // reap runs waits for it instead of freeing underneath it.
    Lifecycle::ReapDestroyed();
    Lifecycle::SetFrameInProgress(false);
    m_inFrame = false;
}

void HeadlessRunner::Shutdown()
{
    if (m_shutDown)
        return;
    // Set before the dispatch, so a quit callback that calls Shutdown again returns at once.
    m_shutDown = true;
    if (!m_quit)
        Lifecycle::DispatchApplicationQuit();
    Lifecycle::Reset();
    RoutineScheduler::Reset();
}

} // namespace engine
