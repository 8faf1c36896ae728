/*
 * Drives the engine through a headless runner at 1/60 s a frame and checks the order of work in a
 * frame, the clocks, quitting, pausing and the device clock. Probe turns engine callbacks into
 * entries in g_events, and callbacks registered with FrameSystems can append to the same list, so
 * one list shows the whole order. The fixture empties the list around each test and drops the
 * registered systems before its runner is destroyed.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/frame_systems.h"
#include "engine/log/log.h"
#include "engine/routine/waits.h"
#include "engine/runtime/application.h"
#include "engine/runtime/headless_runner.h"
#include "engine/runtime/time.h"
#include "engine/scene/scene_manager.h"

using engine::Application;
using engine::EFramePhase;
using engine::FrameSystems;
using engine::Time;
using ::testing::ElementsAre;

namespace {

std::vector<std::string> g_events;

class Probe : public engine::Behaviour {
public:
    int fixedSteps = 0;
    float fixedDelta = 0.0f;
    // Switched on after AddComponent and still in time for Start, which runs in the next step.
    // Quit, pause and focus are recorded regardless.
    bool record = false;

protected:
    void Start() override
    {
        if (record)
            g_events.push_back("Start");
    }
    void FixedUpdate() override
    {
        ++fixedSteps;
        fixedDelta = Time::DeltaTime();
        if (record)
            g_events.push_back("FixedUpdate");
    }
    void Update() override
    {
        if (record)
            g_events.push_back("Update");
    }
    void LateUpdate() override
    {
        if (record)
            g_events.push_back("LateUpdate");
    }
    void OnApplicationQuit() override { g_events.push_back("Quit"); }
    void OnApplicationPause(bool paused) override { g_events.push_back(paused ? "Pause" : "Resume"); }
    void OnApplicationFocus(bool focused) override { g_events.push_back(focused ? "Focus" : "Blur"); }
};

class RuntimeTest : public ::testing::Test {
protected:
    void SetUp() override { g_events.clear(); }
    void TearDown() override
    {
        // Registered callbacks may hold references to locals of the test body, which are gone by
        // now, while the runner member is destroyed only after this.
        FrameSystems::Clear();
        g_events.clear();
    }
    Probe* MakeProbe() { return engine::GameObject::Create("Probe")->AddComponent<Probe>(); }

    engine::HeadlessRunner runner;
};

TEST_F(RuntimeTest, TheFrameRunsItsStepsInOrder)
{
    Probe* probe = MakeProbe();
    probe->record = true;
    auto mark = [](const char* name) { return [name] { g_events.push_back(name); }; };
    // The phase decides first, and the number orders systems within a phase: physics with 0 runs
    // before contacts with 1 although it is registered later.
    FrameSystems::Register(EFramePhase::PRESENT, 0, "present", mark("present"));
    FrameSystems::Register(EFramePhase::INPUT, 0, "input", mark("input"));
    FrameSystems::Register(EFramePhase::FIXED_STEP, 1, "contacts", mark("contacts"));
    FrameSystems::Register(EFramePhase::FIXED_STEP, 0, "physics", mark("physics"));
    FrameSystems::Register(EFramePhase::ANIMATION, 0, "tweens", mark("tweens"));
    FrameSystems::Register(EFramePhase::AFTER_LATE_UPDATE, 0, "cameras", mark("cameras"));
    FrameSystems::Register(EFramePhase::END_OF_FRAME, 0, "layout", mark("layout"));
    engine::SceneManager::RegisterScene("Level", [] { g_events.push_back("scene"); });
    engine::SceneManager::LoadSceneAsync("Level");
    // The scene load happens inside the stepped frame; this call keeps the probe and its routine
    // alive through it.
    engine::Object::DontDestroyOnLoad(probe);
    // NextFrame resumes after Update and before the tweens. The end-of-frame wait resumes after
    // present, yet before the END_OF_FRAME systems.
    probe->StartRoutine([]() -> engine::Routine {
        for (;;) {
            co_await engine::NextFrame();
            g_events.push_back("routine");
            co_await engine::WaitForEndOfFrame();
            g_events.push_back("end-of-frame routine");
        }
    }());
    runner.Step(1);
    EXPECT_THAT(g_events,
                ElementsAre("input", "scene", "Start", "FixedUpdate", "physics", "contacts", "Update", "routine",
                            "tweens", "LateUpdate", "cameras", "present", "end-of-frame routine", "layout"));
}

TEST_F(RuntimeTest, FrameSystemsUnregisterAndSurviveExceptions)
{
    engine::ScopedLogCapture log;
    int calls = 0;
    int selfId = 0;
    // selfId is captured by reference because its value exists only once Register has returned.
    // The system removes itself while it runs, so the second frame does not call it.
    selfId = FrameSystems::Register(EFramePhase::PRESENT, 0, "once", [&] {
        ++calls;
        FrameSystems::Unregister(selfId);
    });
    FrameSystems::Register(EFramePhase::PRESENT, 1, "thrower", [] { throw std::runtime_error("draw failed"); });
    int after = 0;
    {
        // Order 2 puts it behind the thrower, so it is counted only if the exception does not stop
        // the phase. It unregisters at the closing brace, and the third frame leaves after at 2.
        engine::ScopedFrameSystem scoped(EFramePhase::PRESENT, 2, "scoped", [&] { ++after; });
        runner.Step(2);
    }
    runner.Step(1);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(after, 2);
    EXPECT_TRUE(log.Contains("frame system thrower: draw failed"));
}

TEST_F(RuntimeTest, ClocksAdvanceByTheFixedDelta)
{
    runner.Step(150);
    EXPECT_EQ(Time::FrameCount(), 150);
    EXPECT_NEAR(Time::GetTime(), 2.5, 1e-9);
    EXPECT_NEAR(Time::UnscaledTime(), 2.5, 1e-9);
    EXPECT_NEAR(Time::RealtimeSinceStartup(), 2.5, 1e-9);
    EXPECT_FLOAT_EQ(Time::DeltaTime(), 1.0f / 60.0f);
    EXPECT_FLOAT_EQ(Time::SmoothDeltaTime(), 1.0f / 60.0f);
    EXPECT_FLOAT_EQ(Time::FixedDeltaTime(), 1.0f / 60.0f);

    // The next 60 frames add 0.5 s of scaled time to the 2.5 s so far, but a whole second of
    // unscaled time, giving 3.0 and 3.5.
    Time::SetTimeScale(0.5f);
    runner.Step(60);
    EXPECT_FLOAT_EQ(Time::DeltaTime(), 1.0f / 120.0f);
    EXPECT_FLOAT_EQ(Time::UnscaledDeltaTime(), 1.0f / 60.0f);
    EXPECT_NEAR(Time::GetTime(), 3.0, 1e-9);
    EXPECT_NEAR(Time::UnscaledTime(), 3.5, 1e-9);

    engine::ScopedLogCapture log;
    Time::SetTimeScale(-1.0f);
    EXPECT_FLOAT_EQ(Time::TimeScale(), 0.5f);
    EXPECT_EQ(log.Count(engine::ELogLevel::ERROR), 1);
    // Counts unscaled time: 0.5 s is 30 frames even at half scale.
    EXPECT_EQ(runner.StepSeconds(0.5), 30);
    const std::int64_t frame = Time::FrameCount();
    // Returns the number of frames run. The condition is tested before the first frame, so one
    // that already holds gives 0, and one that never does stops at the limit.
    EXPECT_EQ(runner.StepUntil([frame] { return Time::FrameCount() >= frame + 7; }, 100), 7);
    EXPECT_EQ(runner.StepUntil([] { return false; }, 3), 3);
    EXPECT_EQ(runner.StepUntil([] { return true; }, 3), 0);
}

struct FixedCase {
    float timeScale;
    int frames;
    int fixedSteps;
};

class FixedSteps : public RuntimeTest, public ::testing::WithParamInterface<FixedCase> {};

TEST_P(FixedSteps, FollowScaledTime)
{
    Probe* probe = MakeProbe();
    runner.Step(1); // Start
    probe->fixedSteps = 0;
    Time::SetTimeScale(GetParam().timeScale);
    runner.Step(GetParam().frames);
    EXPECT_EQ(probe->fixedSteps, GetParam().fixedSteps);
    if (probe->fixedSteps > 0) {
        EXPECT_FLOAT_EQ(probe->fixedDelta, 1.0f / 60.0f); // DeltaTime inside FixedUpdate
    }
}

// Scale 2 gives two fixed steps a frame, and scale 0.5 averages one in two frames. Scale 20 would
// need 20 a frame, but the expected 80 steps in 10 frames allow only 8 each.
INSTANTIATE_TEST_SUITE_P(Table, FixedSteps,
                         ::testing::Values(FixedCase{1.0f, 600, 600}, FixedCase{0.0f, 60, 0}, FixedCase{2.0f, 60, 120},
                                           FixedCase{0.5f, 60, 30}, FixedCase{20.0f, 10, 80}));

TEST_F(RuntimeTest, QuitEndsTheRunAfterTheFrameWithOnApplicationQuit)
{
    Probe* probe = MakeProbe();
    probe->record = true;
    runner.Step(1);
    g_events.clear();
    // Only sets the request: the next frame still runs in full, and Quit comes after its
    // LateUpdate. Step therefore returns 1 of the 10 frames, and later calls return 0.
    Application::Quit();
    EXPECT_TRUE(Application::IsQuitRequested());
    EXPECT_EQ(runner.Step(10), 1);
    EXPECT_THAT(g_events, ElementsAre("FixedUpdate", "Update", "LateUpdate", "Quit"));
    EXPECT_TRUE(runner.HasQuit());
    EXPECT_EQ(runner.Step(1), 0);
    runner.Shutdown();
    EXPECT_THAT(g_events, ElementsAre("FixedUpdate", "Update", "LateUpdate", "Quit")); // no second quit
}

TEST_F(RuntimeTest, AQuitHoldKeepsFramesRunningUntilReleasedOrTheLimit)
{
    int told = 0;
    int hold = 0;
    // The listener is told inside the Quit call and takes a hold there, before a frame can end the
    // run. While it is held all 30 frames run; after the release one more frame finishes the run.
    Application::AddQuitListener([&] {
        ++told;
        hold = Application::HoldQuit();
    });
    const int removed = Application::AddQuitListener([&] { ADD_FAILURE() << "a removed listener was told"; });
    Application::RemoveQuitListener(removed);
    Application::Quit();
    Application::Quit(); // a second request tells nobody again
    EXPECT_EQ(told, 1);
    EXPECT_EQ(runner.Step(30), 30);
    EXPECT_FALSE(runner.HasQuit());
    Application::ReleaseQuit(hold);
    EXPECT_EQ(runner.Step(30), 1);
    EXPECT_TRUE(runner.HasQuit());
}

TEST_F(RuntimeTest, AQuitHoldEndsAfterTheLimitOfRealTime)
{
    Application::HoldQuit(); // never released
    Application::Quit();
    // The large count is only a ceiling. A hold nobody releases lapses after the limit, which at
    // 60 frames a second is the limit times 60 frames, give or take one.
    const int frames = runner.Step(100000);
    EXPECT_TRUE(runner.HasQuit());
    EXPECT_NEAR(frames, Application::kQuitHoldLimitSeconds * 60.0, 1.0);
}

TEST_F(RuntimeTest, SteppingFromInsideAFrameIsRefused)
{
    engine::ScopedLogCapture log;
    // Starts at -1, so the 0 must come from the refused inner call. The outer step goes on and
    // counts one frame.
    int nested = -1;
    FrameSystems::Register(EFramePhase::PRESENT, 0, "nested", [&] { nested = runner.Step(1); });
    EXPECT_EQ(runner.Step(1), 1);
    EXPECT_EQ(nested, 0);
    EXPECT_EQ(Time::FrameCount(), 1);
    EXPECT_TRUE(log.Contains("inside a frame"));
}

// A setter dispatches at once, with no frame stepped, and only when the state changes: the second
// SetPaused(true) adds nothing.
TEST_F(RuntimeTest, PauseAndFocusChangesAreDispatchedOnce)
{
    MakeProbe();
    Application::SetPaused(true);
    Application::SetPaused(true);
    Application::SetFocused(false);
    Application::SetFocused(true);
    Application::SetPaused(false);
    EXPECT_THAT(g_events, ElementsAre("Pause", "Blur", "Focus", "Resume"));
    EXPECT_FALSE(Application::IsPaused());
    EXPECT_TRUE(Application::IsFocused());
}

TEST_F(RuntimeTest, ApplicationFactsAreSettableForTests)
{
    EXPECT_EQ(Application::Version(), "0.1.0");
    EXPECT_EQ(Application::Platform(), engine::EPlatformKind::DESKTOP);
    EXPECT_FALSE(Application::IsMobilePlatform());
    // Cast to int so that the numeric values are pinned too: KOREAN, set below, has to stay 23.
    EXPECT_EQ(static_cast<int>(Application::SystemLanguage()), 10);
    Application::SetPlatform(engine::EPlatformKind::ANDROID);
    Application::SetSystemLanguage(engine::ESystemLanguage::KOREAN);
    Application::SetTargetFrameRate(60);
    Application::SetVersion("1.2.3");
    EXPECT_TRUE(Application::IsMobilePlatform());
    EXPECT_EQ(static_cast<int>(Application::SystemLanguage()), 23);
    EXPECT_EQ(Application::TargetFrameRate(), 60);
    EXPECT_EQ(Application::Version(), "1.2.3");
}

TEST_F(RuntimeTest, TheDeviceClockMovesWithFramesAndCanBeSet)
{
    using namespace std::chrono;
    const engine::UtcTime start = engine::DeviceClock::UtcNow();
    EXPECT_EQ(start, engine::UtcTime(sys_days(year(2026) / 1 / 1)));
    EXPECT_EQ(engine::DeviceClock::UtcNowUnixMilliseconds(), 1767225600000);
    EXPECT_EQ(engine::DeviceClock::UtcNowTicks(), 639'028'224'000'000'000); // 2026-01-01 in 100-ns ticks
    runner.Step(60);
    EXPECT_NEAR(duration<double>(engine::DeviceClock::UtcNow() - start).count(), 1.0, 1e-6);

    // 14:59 UTC plus nine hours is 23:59 local time on 1 June, so the one minute added below moves
    // the local date to 2 June while the UTC day stays.
    runner.Clock().SetUtcNow(engine::UtcTime(sys_days(year(2030) / 6 / 1) + hours(14) + minutes(59)));
    runner.Clock().SetUtcOffset(hours(9));
    const auto local = engine::DeviceClock::LocalNow();
    const auto day = floor<days>(local);
    EXPECT_EQ(year_month_day(day), year(2030) / 6 / 1);
    EXPECT_EQ(hh_mm_ss(local - day).hours(), hours(23));
    runner.Clock().Advance(minutes(1));
    EXPECT_EQ(year_month_day(floor<days>(engine::DeviceClock::LocalNow())), year(2030) / 6 / 2);
}

TEST(DeviceClock, TheSystemClockIsUsedWithoutARunner)
{
    using namespace std::chrono;
    const auto before = system_clock::now();
    const engine::UtcTime now = engine::DeviceClock::UtcNow();
    EXPECT_GE(now, time_point_cast<nanoseconds>(before) - seconds(1));
    // The difference of the two distances from the epoch is the UTC offset. Real offsets lie
    // between -12 and +14 hours, which leaves the bound of 15 some room for the two separate clock
    // readings.
    const auto offset = engine::DeviceClock::LocalNow().time_since_epoch() - now.time_since_epoch();
    EXPECT_LE(abs(duration_cast<hours>(offset)).count(), 15);
}

} // namespace
