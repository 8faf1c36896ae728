/*
 * Drives the static game clock frame by frame and checks its server offset, its timers, its
 * stopwatches and its pause behaviour. Each test starts a headless runner with a chosen device
 * time, calls Initialize with the server's time, and then steps frames; each frame refreshes Now
 * and walks the timers that are due. Factories only compute a timer's moment, and AddTimer puts it
 * on the clock. The state is static and outlives a runner, so the fixture resets it before and
 * after each test. Error codes arrive through a handler that collects them.
 */
#include "game/core/time/time_manager.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/log/log.h"
#include "engine/runtime/application.h"
#include "engine/runtime/headless_runner.h"
#include "engine/runtime/time.h"
#include "game/core/results/error_route.h"

using engine::DateTime;
using engine::TimeSpan;
using korvane::TimeManager;
using korvane::Timer;

namespace {

// Converts game ticks of 100 ns since the engine's zero date into the nanoseconds since 1970 that
// the device clock uses. DeviceNow does the reverse.
engine::UtcTime ToUtc(DateTime time)
{
    const std::int64_t ticks = time.Ticks() - DateTime::UnixEpochTicks;
    return engine::UtcTime(std::chrono::nanoseconds(ticks * 100));
}

class TimeManagerTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        TimeManager::ResetForTests();
        // The handler captures the fixture, so it must be replaced before the fixture is
        // destroyed; TearDown puts back the one saved here.
        previousHandler = korvane::ErrorRoute::SetHandler([this](int code) { reported.push_back(code); });
    }
    void TearDown() override
    {
        // Done while the handler and the runner still exist, since the runner is a member and is
        // destroyed later.
        TimeManager::ResetForTests();
        korvane::ErrorRoute::SetHandler(previousHandler);
    }

    // A runner whose device clock starts at `start` (UTC) and, when `follow`, moves with frames.
    void Start(DateTime start, bool follow = true)
    {
        engine::RunnerOptions options;
        options.clockStart = ToUtc(start);
        // With follow off, the device clock stands still until SetDevice moves it, so frames can
        // be stepped without time passing.
        options.clockFollowsFrames = follow;
        runner = std::make_unique<engine::HeadlessRunner>(options);
    }
    DateTime DeviceNow() const
    {
        // Read from the runner's clock and not from TimeManager, so the expected values do not
        // depend on the code being checked. Nanoseconds below a tick are cut off.
        const auto ns = runner->Clock().UtcNow().time_since_epoch().count();
        return DateTime(DateTime::UnixEpochTicks + ns / 100);
    }
    void SetDevice(DateTime time) { runner->Clock().SetUtcNow(ToUtc(time)); }

    std::unique_ptr<engine::HeadlessRunner> runner;
    std::vector<int> reported;
    korvane::ErrorRoute::Handler previousHandler;
};

TEST_F(TimeManagerTest, NowIsDeviceUtcPlusTheServerOffset)
{
    Start(DateTime(2026, 3, 10, 12, 0, 0), false);
    // The server is five minutes ahead, and that difference becomes the offset.
    TimeManager::Initialize(DeviceNow() + TimeSpan(0, 5, 0));
    ASSERT_NE(TimeManager::instance(), nullptr);
    EXPECT_EQ(TimeManager::instance()->GetGameObject()->Name(), "[TimeManager]");
    EXPECT_TRUE(TimeManager::IsRunning());
    EXPECT_EQ(TimeManager::Offset(), TimeSpan(0, 5, 0));
    EXPECT_EQ(TimeManager::Now(), DateTime(2026, 3, 10, 12, 5, 0));

    // Now stays put within a frame and follows the device clock from frame to frame.
    SetDevice(DateTime(2026, 3, 10, 12, 0, 30));
    EXPECT_EQ(TimeManager::Now(), DateTime(2026, 3, 10, 12, 5, 0));
    // Only a new frame picks up the 30 seconds; until then Now keeps the value that all code in
    // the frame has seen.
    runner->Step();
    EXPECT_EQ(TimeManager::Now(), DateTime(2026, 3, 10, 12, 5, 30));
    EXPECT_EQ(TimeManager::UnitTimeNow(), DateTime(2026, 3, 10, 12, 5, 30).ToUnixTimeSeconds());
    EXPECT_TRUE(reported.empty());
}

// Both offsets are server time minus device time; reported tells whether the later one is too far
// from the first.
struct CorrectionCase {
    TimeSpan firstOffset;
    TimeSpan laterOffset;
    bool reported;
};

class ClockCheckTest : public TimeManagerTest, public ::testing::WithParamInterface<CorrectionCase> {};

TEST_P(ClockCheckTest, LaterCorrectionsAreComparedWithTheFirst)
{
    Start(DateTime(2026, 3, 10, 12, 0, 0), false);
    TimeManager::Initialize(DeviceNow() + GetParam().firstOffset);
    // The device clock stands still here, so the offset set is exactly the case's value.
    TimeManager::SetTime(DeviceNow() + GetParam().laterOffset);
    EXPECT_EQ(reported.size(), GetParam().reported ? 1u : 0u);
    if (GetParam().reported) {
        EXPECT_EQ(reported[0], -1008);
    }
    // The new offset is in effect either way; the reference stays the first.
    EXPECT_EQ(TimeManager::Offset(), GetParam().laterOffset);
    EXPECT_EQ(TimeManager::CachedOffset(), GetParam().firstOffset);
}

// The limit is ten minutes in either direction and is itself allowed: 10:00 passes and 10:01 is
// reported. What counts is the distance from the first offset, not from zero, so 2:09 against 2:00
// passes while 1:49 is 11 minutes off. With four arguments TimeSpan starts at days, so the fifth
// case is 10 minutes and 1 second.
INSTANTIATE_TEST_SUITE_P(Cases, ClockCheckTest,
                         ::testing::Values(CorrectionCase{TimeSpan(0, 0, 0), TimeSpan(0, 9, 0), false},
                                           CorrectionCase{TimeSpan(0, 0, 0), TimeSpan(0, 11, 0),
                                                          true}, // a zero first offset counts
                                           CorrectionCase{TimeSpan(0, 0, 0), TimeSpan(0, -11, 0), true},
                                           CorrectionCase{TimeSpan(0, 0, 0), TimeSpan(0, 10, 0), false},
                                           CorrectionCase{TimeSpan(0, 0, 0), TimeSpan(0, 0, 10, 1), true},
                                           CorrectionCase{TimeSpan(2, 0, 0), TimeSpan(2, 9, 0), false},
                                           CorrectionCase{TimeSpan(2, 0, 0), TimeSpan(1, 49, 0), true},
                                           // A server running in another zone than the first reply said trips it.
                                           CorrectionCase{TimeSpan(0, 0, 0), TimeSpan(9, 0, 0), true}));

TEST_F(TimeManagerTest, CorrectionsWithoutAClockChangeNothing)
{
    Start(DateTime(2026, 3, 10, 12, 0, 0), false);
    // Without Initialize there is no clock yet, so this neither sets an offset nor becomes the
    // reference for later checks.
    TimeManager::SetTime(DeviceNow() + TimeSpan(3, 0, 0));
    EXPECT_FALSE(TimeManager::HasReferenceOffset());
    EXPECT_EQ(TimeManager::Offset(), TimeSpan());

    TimeManager::Initialize(DeviceNow() + TimeSpan(0, 1, 0));
    EXPECT_EQ(TimeManager::CachedOffset(), TimeSpan(0, 1, 0));
    // Seven minutes from the reference of 1, so within the limit.
    TimeManager::SetTime(DeviceNow() + TimeSpan(0, 8, 0));
    EXPECT_TRUE(reported.empty());

    // After Dispose corrections are ignored; a new Initialize is compared with the first offset.
    TimeManager::Dispose();
    TimeManager::SetTime(DeviceNow() + TimeSpan(5, 0, 0));
    EXPECT_TRUE(reported.empty());
    // The reference survives Dispose: 12 minutes against the first 1 is 11 and is reported.
    // Against the last correction of 8 it would be only 4.
    TimeManager::Initialize(DeviceNow() + TimeSpan(0, 12, 0));
    EXPECT_EQ(reported, std::vector<int>{-1008});
}

TEST_F(TimeManagerTest, ErrorGoesToTheLogWithoutAHandler)
{
    korvane::ErrorRoute::SetHandler(nullptr);
    // Created before the correction so that it catches the line written when no handler takes the
    // code.
    engine::ScopedLogCapture log;
    Start(DateTime(2026, 3, 10, 12, 0, 0), false);
    TimeManager::Initialize(DeviceNow());
    TimeManager::SetTime(DeviceNow() + TimeSpan(1, 0, 0));
    EXPECT_TRUE(log.Contains("-1008"));
}

// One table serves all three factories; kind picks the factory and day is read according to it.
struct FactoryCase {
    const char* name;
    DateTime now;
    int kind; // 0 daily, 1 weekly, 2 monthly
    // Offset from midnight; it may be negative or longer than a day.
    TimeSpan time;
    int day; // weekday (weekly) or day of month (monthly)
    DateTime expected;
};

class TimerFactoryTest : public TimeManagerTest, public ::testing::WithParamInterface<FactoryCase> {};

TEST_P(TimerFactoryTest, ComputesTheNextMoment)
{
    const FactoryCase& c = GetParam();
    Start(c.now, false);
    // Gives a zero offset, so the factories see exactly the case's now.
    TimeManager::Initialize(DeviceNow());
    std::shared_ptr<Timer> timer;
    if (c.kind == 0)
        timer = Timer::CreateDailyReserve(c.time, nullptr);
    else if (c.kind == 1)
        timer = Timer::CreateWeeklyReset(c.time, nullptr, static_cast<engine::EDayOfWeek>(c.day));
    else
        timer = Timer::CreateMonthlyReset(c.time, nullptr, c.day);
    // Ends the test here on null, since the next lines read the timer.
    ASSERT_NE(timer, nullptr);
    EXPECT_EQ(timer->time, c.expected) << c.name << ": got " << timer->time.ToString("s");
    EXPECT_EQ(timer->RemainTime(), c.expected - c.now);
}

// Nine hours before midnight is 15:00 UTC of the previous day.
const TimeSpan kReset(-9, 0, 0);
// The table keeps the day as an int, so the weekday is converted here and back again in the test
// body.
constexpr int kMonday = static_cast<int>(engine::EDayOfWeek::MONDAY);

// A daily moment equal to now counts as passed: at 15:00 the next one is tomorrow, and 30 hours is
// the same as 06:00. A weekly moment equal to now is kept, so Monday 00:00 gives the same Monday
// and 00:01 the next. For day 31, April 1 goes on to May 31 because April has no such day, but
// once January 31 has passed the next month is taken and its day is limited, giving February 28.
INSTANTIATE_TEST_SUITE_P(
    Cases, TimerFactoryTest,
    ::testing::Values(
        FactoryCase{"daily 14:59", DateTime(2026, 3, 10, 14, 59, 0), 0, kReset, 0, DateTime(2026, 3, 10, 15, 0, 0)},
        FactoryCase{"daily at 15:00", DateTime(2026, 3, 10, 15, 0, 0), 0, kReset, 0, DateTime(2026, 3, 11, 15, 0, 0)},
        FactoryCase{"daily 23:00", DateTime(2026, 3, 10, 23, 0, 0), 0, kReset, 0, DateTime(2026, 3, 11, 15, 0, 0)},
        FactoryCase{"daily across the year", DateTime(2026, 12, 31, 16, 0, 0), 0, kReset, 0,
                    DateTime(2027, 1, 1, 15, 0, 0)},
        FactoryCase{"daily 30 h", DateTime(2026, 3, 10, 1, 0, 0), 0, TimeSpan(30, 0, 0), 0,
                    DateTime(2026, 3, 10, 6, 0, 0)},
        FactoryCase{"daily midnight", DateTime(2026, 3, 10, 0, 0, 0), 0, TimeSpan(), 0, DateTime(2026, 3, 11)},
        // 2026-03-09 is a Monday.
        FactoryCase{"weekly Monday 00:00 exactly", DateTime(2026, 3, 9), 1, TimeSpan(), kMonday, DateTime(2026, 3, 9)},
        FactoryCase{"weekly Monday 00:01", DateTime(2026, 3, 9, 0, 1, 0), 1, TimeSpan(), kMonday,
                    DateTime(2026, 3, 16)},
        FactoryCase{"weekly from Thursday", DateTime(2026, 3, 12, 8, 0, 0), 1, TimeSpan(6, 0, 0), kMonday,
                    DateTime(2026, 3, 16, 6, 0, 0)},
        FactoryCase{"monthly 1st after its time", DateTime(2026, 3, 1, 10, 0, 0), 2, TimeSpan(6, 0, 0), 1,
                    DateTime(2026, 4, 1, 6, 0, 0)},
        FactoryCase{"monthly 1st before its time", DateTime(2026, 3, 1, 5, 0, 0), 2, TimeSpan(6, 0, 0), 1,
                    DateTime(2026, 3, 1, 6, 0, 0)},
        FactoryCase{"monthly across the month end", DateTime(2026, 1, 31, 23, 59, 59), 2, TimeSpan(), 1,
                    DateTime(2026, 2, 1)},
        FactoryCase{"monthly across the year end", DateTime(2026, 12, 15), 2, TimeSpan(), 1, DateTime(2027, 1, 1)},
        FactoryCase{"monthly 31st skips short months", DateTime(2026, 4, 1), 2, TimeSpan(), 31, DateTime(2026, 5, 31)},
        FactoryCase{"monthly 31st passed clamps to February", DateTime(2026, 1, 31, 10, 0, 0), 2, TimeSpan(), 31,
                    DateTime(2026, 2, 28)},
        FactoryCase{"monthly 29th in a leap February", DateTime(2028, 2, 1), 2, TimeSpan(), 29,
                    DateTime(2028, 2, 29)}));

TEST_F(TimeManagerTest, MonthlyResetRefusesDaysOutsideTheMonth)
{
    Start(DateTime(2026, 3, 10), false);
    TimeManager::Initialize(DeviceNow());
    // Opened after Initialize, so the count covers only the two refused days, one error each. 0
    // and 32 lie just outside the valid range.
    engine::ScopedLogCapture log;
    EXPECT_EQ(Timer::CreateMonthlyReset(TimeSpan(), nullptr, 0), nullptr);
    EXPECT_EQ(Timer::CreateMonthlyReset(TimeSpan(), nullptr, 32), nullptr);
    EXPECT_EQ(log.Count(engine::ELogLevel::ERROR), 2);
}

TEST_F(TimeManagerTest, DailyResetFiresAt1500UtcAndRearms)
{
    Start(DateTime(2026, 3, 10, 14, 59, 58));
    int days = 0;
    // Connected before Initialize, so no reset can be missed. The scoped connection ends with the
    // test, before the counter it refers to goes away.
    engine::ScopedConnection connection = TimeManager::onUpdateDay().Connect([&] { ++days; });
    TimeManager::Initialize(DeviceNow());
    // Initialize itself adds this timer; nothing was added by hand.
    ASSERT_EQ(TimeManager::Timers().size(), 1u);
    EXPECT_EQ(TimeManager::Timers()[0]->time, DateTime(2026, 3, 10, 15, 0, 0));

    // Reaches 14:59:59.5, and the second after it goes to 15:00:00.5, past the reset.
    runner->StepSeconds(1.5);
    EXPECT_EQ(days, 0);
    runner->StepSeconds(1.0);
    EXPECT_EQ(days, 1);
    // The count stays at one because the reset replaces itself with the next day's timer.
    ASSERT_EQ(TimeManager::Timers().size(), 1u);
    EXPECT_EQ(TimeManager::Timers()[0]->time, DateTime(2026, 3, 11, 15, 0, 0));

    // The next day, a frame past 15:00.
    SetDevice(DateTime(2026, 3, 11, 15, 0, 0));
    runner->Step();
    EXPECT_EQ(days, 2);
    EXPECT_EQ(TimeManager::Timers()[0]->time, DateTime(2026, 3, 12, 15, 0, 0));
}

TEST_F(TimeManagerTest, TimersFireAtTheirMomentsAcrossDayAndMonthEnds)
{
    // One second before both the day and the month end, so the three moments follow at one-second
    // intervals.
    Start(DateTime(2026, 1, 31, 23, 59, 59));
    TimeManager::Initialize(DeviceNow());
    std::vector<std::string> fired;
    auto daily =
        Timer::CreateDailyReserve(TimeSpan(), [&] { fired.push_back("midnight " + TimeManager::Now().ToString("s")); });
    auto monthly = Timer::CreateMonthlyReset(
        TimeSpan(0, 0, 1), [&] { fired.push_back("month " + TimeManager::Now().ToString("s")); }, 1);
    // Takes an absolute moment, whereas the other two work theirs out from Now.
    auto end = Timer::CreateEndTimeReserve(DateTime(2026, 2, 1, 0, 0, 2), [&] { fired.push_back("end"); });
    TimeManager::AddTimer(daily);
    TimeManager::AddTimer(monthly);
    TimeManager::AddTimer(end);

    // Stops just short of midnight, so the single frame after it is the one that reaches the
    // moment.
    runner->StepSeconds(0.99);
    EXPECT_TRUE(fired.empty());
    runner->Step();
    ASSERT_EQ(fired.size(), 1u);
    EXPECT_EQ(fired[0], "midnight 2026-02-01T00:00:00");
    runner->StepSeconds(1.0);
    ASSERT_EQ(fired.size(), 2u);
    EXPECT_EQ(fired[1], "month 2026-02-01T00:00:01");
    runner->StepSeconds(1.0);
    EXPECT_EQ(fired.size(), 3u);
    // A timer from CreateDailyReserve fires once and leaves the list like the others; it does not
    // repeat by itself.
    EXPECT_EQ(TimeManager::Timers().size(), 1u); // only the daily reset is left
}

TEST_F(TimeManagerTest, CallbacksMayRemoveAndAddTimersDuringTheWalk)
{
    Start(DateTime(2026, 3, 10, 12, 0, 0), false);
    TimeManager::Initialize(DeviceNow());
    std::vector<std::string> fired;
    // Already due, so the next pass fires it although the device clock stands still.
    const DateTime past = DeviceNow() - TimeSpan(0, 0, 1);
    // Declared together first because the callback of c refers to the others.
    std::shared_ptr<Timer> a, b, c, d, later;
    a = Timer::CreateEndTimeReserve(past, [&] { fired.push_back("a"); });
    b = Timer::CreateEndTimeReserve(past, [&] { fired.push_back("b"); });
    later = Timer::CreateEndTimeReserve(DeviceNow() + TimeSpan(1, 0, 0), [&] { fired.push_back("later"); });
    d = Timer::CreateEndTimeReserve(past, [&] { fired.push_back("d"); });
    c = Timer::CreateEndTimeReserve(past, [&] {
        fired.push_back("c");
        TimeManager::RemoveTimer(b);     // not yet visited: skipped
        TimeManager::RemoveTimer(later); // not due: gone
        TimeManager::AddTimer(d);        // due, but waits for the next pass
    });
    TimeManager::AddTimer(a);
    TimeManager::AddTimer(b);
    TimeManager::AddTimer(later);
    TimeManager::AddTimer(c);

    runner->Step();
    // The walk goes from the newest timer to the oldest. The list is reset, a, b, later, c, so c
    // comes first, takes out b and later, and then a is reached. Timer d was added during the walk
    // and therefore has to wait.
    EXPECT_EQ(fired, (std::vector<std::string>{"c", "a"}));
    runner->Step();
    EXPECT_EQ(fired, (std::vector<std::string>{"c", "a", "d"}));
    // A third frame shows that d, once fired, does not come back.
    runner->Step();
    EXPECT_EQ(fired.size(), 3u);
    EXPECT_EQ(TimeManager::Timers().size(), 1u); // the daily reset
}

TEST_F(TimeManagerTest, ATimerRemovingEveryTimerStaysInRange)
{
    Start(DateTime(2026, 3, 10, 12, 0, 0), false);
    TimeManager::Initialize(DeviceNow());
    int calls = 0;
    const DateTime past = DeviceNow() - TimeSpan(0, 0, 1);
    for (int i = 0; i < 4; ++i) {
        TimeManager::AddTimer(Timer::CreateEndTimeReserve(past, [&] {
            ++calls;
            // Empties the list while it is being walked, the clock's own reset included. The walk
            // has to check the size again after each callback, or its next index would lie past
            // the end.
            while (!TimeManager::Timers().empty())
                TimeManager::RemoveTimer(TimeManager::Timers().back());
        }));
    }
    runner->Step();
    // The other three were due as well, but were removed before the walk came to them.
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(TimeManager::Timers().empty());
}

TEST_F(TimeManagerTest, StoppedClockStandsStillAndCatchesUpOnResume)
{
    Start(DateTime(2026, 3, 10, 12, 0, 0));
    TimeManager::Initialize(DeviceNow());
    int fired = 0;
    TimeManager::AddTimer(Timer::CreateEndTimeReserve(DeviceNow() + TimeSpan(0, 0, 1), [&] { ++fired; }));

    TimeManager::SetRunning(false);
    // Taken after stopping, so it is the value that must not change while frames go on.
    const DateTime frozen = TimeManager::Now();
    runner->StepSeconds(3.0);
    EXPECT_EQ(TimeManager::Now(), frozen);
    EXPECT_EQ(fired, 0);

    // Resuming does not refresh Now, so nothing fires inside this call.
    TimeManager::SetRunning(true); // against the last value of Now: not due yet
    EXPECT_EQ(fired, 0);
    // This frame reads the device clock, by now three seconds on, and so passes the one-second
    // timer. Time spent stopped is caught up, not lost.
    runner->Step();
    EXPECT_EQ(fired, 1);
}

TEST_F(TimeManagerTest, ApplicationPauseStopsTheClock)
{
    Start(DateTime(2026, 3, 10, 12, 0, 0));
    TimeManager::Initialize(DeviceNow());
    // The clock stops through the application's pause state, without a direct call to SetRunning.
    engine::Application::SetPaused(true);
    EXPECT_FALSE(TimeManager::IsRunning());
    engine::Application::SetPaused(false);
    EXPECT_TRUE(TimeManager::IsRunning());
}

TEST_F(TimeManagerTest, EngineTimeScaleIsNeverLeftAboveOne)
{
    Start(DateTime(2026, 3, 10, 12, 0, 0));
    TimeManager::Initialize(DeviceNow());
    engine::Time::SetTimeScale(3.0f);
    // The scale is limited during a frame, so a value of 3 is brought down to 1 only after a step.
    // Slowing down stays allowed, as 0.5 shows.
    runner->Step();
    EXPECT_EQ(engine::Time::TimeScale(), 1.0f);
    engine::Time::SetTimeScale(0.5f);
    runner->Step();
    EXPECT_EQ(engine::Time::TimeScale(), 0.5f);
}

TEST_F(TimeManagerTest, StopWatchFiresTheFrameAfterItsTimeIsReached)
{
    Start(DateTime(2026, 3, 10, 12, 0, 0));
    TimeManager::Initialize(DeviceNow());
    int fired = 0;
    auto watch = std::make_shared<korvane::TimeStopWatchEvent>([&] { ++fired; }, 0.05f);
    // Adds 100 rather than 1, so a wrong firing could not be mistaken for the expected one.
    auto removedByFirst = std::make_shared<korvane::TimeStopWatchEvent>([&] { fired += 100; }, 0.0f);
    auto first =
        std::make_shared<korvane::TimeStopWatchEvent>([&] { TimeManager::RemoveStopWatchEvent(removedByFirst); }, 0.0f);
    // The order of adding matters: first comes up before removedByFirst and removes it in time,
    // although both have a limit of zero.
    TimeManager::AddStopWatchEvent(first);
    TimeManager::AddStopWatchEvent(removedByFirst);
    TimeManager::AddStopWatchEvent(watch);

    runner->Step(3); // 3/60 s = 0.05 s of running time
    EXPECT_EQ(fired, 0);
    EXPECT_FALSE(first->IsActivate);
    // The time was reached at the end of the third frame, and the callback follows in the fourth.
    runner->Step();
    EXPECT_EQ(fired, 1);
    EXPECT_FALSE(watch->IsActivate);
    // More frames show that a stopwatch fires once and then stays inactive.
    runner->Step(5);
    EXPECT_EQ(fired, 1);
}

TEST_F(TimeManagerTest, PeriodsHaveOpenEnds)
{
    Start(DateTime(2026, 3, 10, 12, 0, 0), false);
    TimeManager::Initialize(DeviceNow());
    // A default DateTime stands for "no limit" on either side.
    const DateTime unset;
    const DateTime before(2026, 3, 1), after(2026, 4, 1);
    EXPECT_TRUE(TimeManager::IsInPeriod(unset, unset));
    EXPECT_TRUE(TimeManager::IsInPeriod(before, unset));
    EXPECT_FALSE(TimeManager::IsInPeriod(after, unset));
    EXPECT_TRUE(TimeManager::IsInPeriod(before, after));
    // The start has passed, but so has the end, so the period is over.
    EXPECT_FALSE(TimeManager::IsInPeriod(before, before));
    EXPECT_TRUE(TimeManager::IsInPeriod(unset, after));
    // The fraction is kept: one second and 500 milliseconds after the epoch is 1.5.
    EXPECT_DOUBLE_EQ(TimeManager::TimeToSeconds(DateTime(1970, 1, 1, 0, 0, 1, 500)), 1.5);
}

} // namespace
