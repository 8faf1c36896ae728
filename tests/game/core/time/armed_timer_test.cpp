// An owner's one timer on the game clock: armed, re-armed, cleared, fired and re-armed from its
// own callback, and taken off when the owner goes.
#include "game/core/time/armed_timer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <optional>

#include "engine/runtime/headless_runner.h"
#include "game/core/time/time_manager.h"

using engine::DateTime;
using engine::TimeSpan;
using korvane::ArmedTimer;
using korvane::TimeManager;
using korvane::Timer;

namespace {

// Runs the game clock on a device clock that moves with the frames, so StepSeconds decides exactly
// when a timer is due. The start at 12:00 keeps the clock's daily reset, which falls at 15:00, out
// of these few seconds.
class ArmedTimerTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        TimeManager::ResetForTests();
        engine::RunnerOptions options;
        // A tick is 100 ns. Taking off the epoch's ticks first gives the time since 1970 that
        // UtcTime counts.
        const std::int64_t ticks = DateTime(2026, 3, 10, 12, 0, 0).Ticks() - DateTime::UnixEpochTicks;
        options.clockStart = engine::UtcTime(std::chrono::nanoseconds(ticks * 100));
        options.clockFollowsFrames = true;
        runner = std::make_unique<engine::HeadlessRunner>(options);
        // The server time equals the device start, so the offset is zero.
        TimeManager::Initialize(DateTime(2026, 3, 10, 12, 0, 0));
        // Must be read after Initialize, which adds that timer; the tests then count relative to
        // it.
        baseTimers = TimeManager::Timers().size(); // the clock's own daily reset
    }
    void TearDown() override
    {
        // The test's own ArmedTimer objects are already gone here, since they are locals of the
        // test body.
        runner.reset();
        TimeManager::ResetForTests();
    }

    // Compares by moment, not by identity, so it would also match another timer due at the same
    // time.
    static bool Listed(const ArmedTimer& timer)
    {
        const auto& timers = TimeManager::Timers();
        return std::any_of(timers.begin(), timers.end(),
                           [&](const std::shared_ptr<Timer>& listed) { return listed->time == timer.Time(); });
    }
    std::shared_ptr<Timer> In(double seconds, Timer::Callback onTime) const
    {
        // Counted from the clock's Now, which stays the same within a frame, so timers made in one
        // frame share a base.
        return Timer::CreateEndTimeReserve(TimeManager::Now() + TimeSpan::FromSeconds(seconds), std::move(onTime));
    }

    std::unique_ptr<engine::HeadlessRunner> runner;
    std::size_t baseTimers = 0;
};

TEST_F(ArmedTimerTest, ArmingAgainReplacesTheTimerOnTheClock)
{
    ArmedTimer timer;
    EXPECT_FALSE(timer.IsArmed());
    EXPECT_EQ(timer.Time(), DateTime());
    int first = 0, second = 0;
    timer.Arm(In(1.0, [&] { ++first; }));
    timer.Arm(In(2.0, [&] { ++second; }));
    EXPECT_TRUE(timer.IsArmed());
    EXPECT_EQ(TimeManager::Timers().size(), baseTimers + 1);
    EXPECT_TRUE(Listed(timer));
    // 2.5 seconds pass both moments, so the replaced timer would have fired at 1.0 had it still
    // been listed.
    runner->StepSeconds(2.5);
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 1);
    EXPECT_FALSE(timer.IsArmed());
    EXPECT_EQ(TimeManager::Timers().size(), baseTimers);
}

TEST_F(ArmedTimerTest, ItReadsUnarmedInItsCallbackAndMayArmAgainThere)
{
    ArmedTimer timer;
    int fired = 0;
    // Empty until the callback runs, which tells "never called" apart from "called while unarmed".
    std::optional<bool> armedInCallback;
    // The function refers to itself by reference to arm the next timer, so it must outlive all
    // three firings.
    std::function<void()> onTime = [&] {
        armedInCallback = timer.IsArmed();
        if (++fired < 3)
            timer.Arm(In(1.0, onTime));
    };
    timer.Arm(In(1.0, onTime));
    runner->StepSeconds(1.5);
    EXPECT_EQ(fired, 1);
    EXPECT_EQ(armedInCallback, false);
    EXPECT_TRUE(timer.IsArmed());
    // Firings fall near 1, 2 and 3 seconds. The third does not arm again, so the list returns to
    // its base size.
    runner->StepSeconds(3.0);
    EXPECT_EQ(fired, 3);
    EXPECT_FALSE(timer.IsArmed());
    EXPECT_EQ(TimeManager::Timers().size(), baseTimers);
}

TEST_F(ArmedTimerTest, ClearingAndTheOwnersEndTakeItOffTheClock)
{
    int fired = 0;
    {
        ArmedTimer timer;
        timer.Arm(In(1.0, [&] { ++fired; }));
        timer.Clear();
        EXPECT_FALSE(timer.IsArmed());
        EXPECT_EQ(TimeManager::Timers().size(), baseTimers);
        // Left armed on purpose: the end of this scope must take it off the clock through the
        // destructor.
        timer.Arm(In(1.0, [&] { ++fired; }));
        EXPECT_EQ(TimeManager::Timers().size(), baseTimers + 1);
    }
    EXPECT_EQ(TimeManager::Timers().size(), baseTimers);
    // Goes past both moments to show that neither callback was merely delayed.
    runner->StepSeconds(2.0);
    EXPECT_EQ(fired, 0);
}

TEST_F(ArmedTimerTest, ARefusedTimerLeavesNoneArmed)
{
    ArmedTimer timer;
    timer.Arm(In(1.0, [] {}));
    // Day 40 makes the factory return null. Arming with null still drops the timer set just
    // before, so the owner ends up unarmed instead of keeping the old one.
    timer.Arm(Timer::CreateMonthlyReset(
        TimeSpan(), [] {}, 40)); // refused: null
    EXPECT_FALSE(timer.IsArmed());
    EXPECT_EQ(TimeManager::Timers().size(), baseTimers);
}

} // namespace
