/*
 * Checks how one engine-wide time scale reaches the controllers that read it, and how several
 * scale controllers combine into it. Scale changes show up at once, without a frame in between,
 * except for the game clock's own limit, which takes a runner step. The scale is shared by the
 * whole process, so the fixture puts it back to 1 around each test.
 */
#include "game/core/time/time_system.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/runtime/headless_runner.h"
#include "engine/runtime/time.h"
#include "game/core/time/time_manager.h"

using korvane::TimeController;
using korvane::TimeScaleController;
using korvane::TimeSystem;

namespace {

class TimeScaleTest : public ::testing::Test {
protected:
    void SetUp() override { TimeSystem::SetTimeScale(1.0f); }
    void TearDown() override
    {
        TimeSystem::SetTimeScale(1.0f);
        // One test initializes the game clock, which lowers scales above 1 on a step; the reset
        // keeps it out of the tests that follow.
        korvane::TimeManager::ResetForTests();
    }

    engine::HeadlessRunner runner;
};

TEST_F(TimeScaleTest, ControllersFollowTheGlobalScaleInTheSameFrame)
{
    TimeController a, b;
    runner.Step();
    const float frame = engine::Time::DeltaTime();
    ASSERT_GT(frame, 0.0f);
    EXPECT_FLOAT_EQ(a.deltaTime(), frame);

    TimeSystem::SetTimeScale(0.0f);
    EXPECT_EQ(engine::Time::TimeScale(), 0.0f);
    EXPECT_EQ(a.deltaTime(), 0.0f);
    EXPECT_EQ(b.deltaTime(), 0.0f);

    TimeSystem::SetTimeScale(1.0f);
    // No step has run since the pause, so the frame delta is still the old one and the controller
    // must return to exactly that value.
    EXPECT_FLOAT_EQ(a.deltaTime(), frame);
    runner.Step();
    EXPECT_FLOAT_EQ(b.deltaTime(), engine::Time::DeltaTime());
}

TEST_F(TimeScaleTest, AControllerMadeWhilePausedStartsPaused)
{
    TimeSystem::SetTimeScale(0.0f);
    TimeController controller;
    EXPECT_EQ(controller.timeScale.Value(), 0.0f);
    TimeSystem::SetTimeScale(1.0f);
    EXPECT_EQ(controller.timeScale.Value(), 1.0f);
}

TEST_F(TimeScaleTest, AnUnscaledControllerGivesTheFrameDelta)
{
    TimeController controller;
    controller.isUnscaled = true;
    runner.Step();
    TimeSystem::SetTimeScale(0.0f);
    EXPECT_EQ(controller.timeScale.Value(), 1.0f); // values are skipped while unscaled
    EXPECT_FLOAT_EQ(controller.deltaTime(), engine::Time::DeltaTime());
}

TEST_F(TimeScaleTest, ScaleControllersMultiplyAndClamp)
{
    std::vector<bool> running;
    engine::ScopedConnection connection =
        TimeScaleController::onUpdateTimeScale().Connect([&](bool above) { running.push_back(above); });
    {
        TimeScaleController a;
        a.Update(-1.0f);
        EXPECT_EQ(a.Scale(), 0.0f);
        a.Update(250.0f);
        EXPECT_EQ(a.Scale(), 100.0f);
        a.Update(0.5f);
        TimeScaleController b;
        b.Update(4.0f);
        EXPECT_FLOAT_EQ(engine::Time::TimeScale(), 2.0f);
        b.Pause();
        EXPECT_EQ(engine::Time::TimeScale(), 0.0f);
        b.Resume();
        b.Dispose();
        EXPECT_FLOAT_EQ(engine::Time::TimeScale(), 0.5f);
    }
    EXPECT_EQ(engine::Time::TimeScale(), 1.0f); // none left
    // One entry per change, true when the product is above zero: 0, 100, 0.5, then 0.5 * 4 = 2, 0
    // on pause, 2 on resume, 0.5 after b is disposed, and 1 once a is destroyed.
    EXPECT_EQ(running, (std::vector<bool>{false, true, true, true, false, true, true, true}));
}

TEST_F(TimeScaleTest, TheGameClockLowersAScaleAboveOne)
{
    korvane::TimeManager::Initialize(korvane::TimeManager::Now());
    TimeScaleController a, b;
    a.Update(0.5f);
    b.Update(4.0f);
    // The product 0.5 * 4 = 2 stands until the next step, where the initialized clock brings it
    // down to 1.
    EXPECT_FLOAT_EQ(engine::Time::TimeScale(), 2.0f);
    runner.Step();
    EXPECT_EQ(engine::Time::TimeScale(), 1.0f);
}

} // namespace
