// The stage controller: the countdown, the scroll switch and the leap-frogging backdrop.
#include "game/battle/waves/stage_controller.h"

#include <gtest/gtest.h>

#include "engine/core/game_object.h"
#include "tests/support/battle/battle_fixture.h"

namespace korvane {
namespace {

// Each test starts with a controller wired to a scroller on separate objects, one frame already
// run, so the bodies see components that have been through a first step. The map pieces are not
// part of the setup, because only the leap-frog test needs them.
class StageControllerTest : public testing::BattleFixture {
protected:
    void SetUp() override
    {
        BattleFixture::SetUp();
        controller = engine::GameObject::Create("StageController")->AddComponent<StageController>();
        scroller = engine::GameObject::Create("StageScroller")->AddComponent<StageScroller>();
        // The controller drives this same scroller, so a test can watch the effect of UpdateState
        // on the scroller directly.
        controller->Scroller = scroller;
        runner->Step(1);
    }
    // A map part without a tilemap: it scrolls by its local scale's height.
    MapPart* Part(float height)
    {
        auto* part = engine::GameObject::Create("MapPart")->AddComponent<MapPart>();
        part->GetTransform()->SetLocalScale({1.0f, height, 1.0f});
        return part;
    }

    StageController* controller = nullptr;
    StageScroller* scroller = nullptr;
};

TEST_F(StageControllerTest, TheCountdownRunsBetweenStartAndEnd)
{
    controller->StartTimer(2.0f);
    StepSeconds(1.0);
    EXPECT_NEAR(controller->Timer.Value(), 1.0f, 0.02f);
    controller->EndTimer();
    StepSeconds(1.0);
    EXPECT_NEAR(controller->Timer.Value(), 1.0f, 0.02f) << "the value stays once ended";
}

TEST_F(StageControllerTest, ACountdownStartedAtZeroOrBelowNeverChanges)
{
    // The start value is stored as given, even -1, and no tick moves it afterwards; that is why
    // the comparison is exact here.
    for (float start : {0.0f, -1.0f}) {
        controller->StartTimer(start);
        StepSeconds(0.5);
        EXPECT_EQ(controller->Timer.Value(), start);
    }
}

TEST_F(StageControllerTest, UpdateStateTouchesTheScrollerOnlyOnAChange)
{
    controller->IsAutoScroll = true;
    // Stopping the scroller behind the controller's back makes a needless restart visible: the
    // flag is already true, so UpdateState(true) must leave it stopped. Going through false and
    // back to true is a real change and starts it.
    scroller->Stop();
    controller->UpdateState(true);
    EXPECT_FALSE(scroller->Enabled()) << "the value was set already";
    controller->UpdateState(false);
    controller->UpdateState(true);
    EXPECT_TRUE(scroller->Enabled());
}

TEST_F(StageControllerTest, ThePieceBelowMovesOnTopOnceStrictlyPastItsHeight)
{
    MapPart* first = Part(2.0f);
    MapPart* second = Part(2.0f);
    // UpdateMap stacks the second piece on the first, so it lands at the first one's height, y =
    // 2.
    scroller->UpdateMap(first, second);
    EXPECT_EQ(second->GetTransform()->LocalPosition().y, 2.0f);
    scroller->ScrollSpeed = {0.0f, -60.0f}; // one unit per frame
    runner->Step(2);
    EXPECT_FLOAT_EQ(first->GetTransform()->LocalPosition().y, -2.0f);
    EXPECT_EQ(scroller->CurPart(), first) << "exactly its height below: not moved yet";
    // The third frame takes first to -3, below its limit of -2, so it jumps on top of second: -1 +
    // 2 = 1. The piece now lowest, second, becomes the current one.
    runner->Step(1);
    EXPECT_EQ(scroller->CurPart(), second);
    EXPECT_FLOAT_EQ(first->GetTransform()->LocalPosition().y, 1.0f);
    EXPECT_FLOAT_EQ(second->GetTransform()->LocalPosition().y, -1.0f);
}

} // namespace
} // namespace korvane
