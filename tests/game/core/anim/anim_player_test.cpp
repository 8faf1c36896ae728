/*
 * Runs AnimPlayer's play and wait routines against an animator built from a small JSON state
 * table, with frames stepped by hand. Each test starts a routine on an owner component, steps the
 * runner a counted number of frames and asks the handle whether the wait is over. Waits are
 * measured in game time, so the time scale as well as the frame count decides when they end. At
 * 1/60 s a frame, the step counts sit just on either side of the expected length.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/anim/animator.h"
#include "engine/core/behaviour.h"
#include "engine/core/game_object.h"
#include "engine/log/log.h"
#include "engine/runtime/headless_runner.h"
#include "engine/runtime/time.h"
#include "game/core/anim/anim_player.h"

namespace korvane {
namespace {

// Only stage_change names a next state, which lets a wait for idle end without a second play call.
// The casting state takes its speed from cast_speed, whose default of 1 leaves its length at 1 s.
const char* kTable = R"({
  "defaultState": "idle",
  "parameters": [{"name": "cast_speed", "type": "float", "default": 1}],
  "states": [
    {"name": "idle", "length": 1.0, "loop": true},
    {"name": "death", "length": 0.5},
    {"name": "casting", "length": 1.0, "speedParameter": "cast_speed"},
    {"name": "stage_change", "length": 0.25, "next": "idle"}
  ]})";

// Hosts the routines. It is a component apart from the animator, so the animator can be destroyed
// while the routine's owner lives on.
class Owner : public engine::Behaviour {};

class AnimPlayerTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        engine::codec::JsonReadError error;
        auto controller = engine::AnimatorController::FromJsonText("unit", kTable, error);
        // A table that fails to parse ends the setup here, and the test body is then not run with
        // a half-built unit.
        ASSERT_TRUE(controller) << error.Describe();
        engine::GameObject* object = engine::GameObject::Create("Unit");
        owner = object->AddComponent<Owner>();
        animator = object->AddComponent<engine::Animator>();
        animator->SetRuntimeAnimatorController(controller);
        runner.Step(1);
    }

    engine::HeadlessRunner runner;
    Owner* owner = nullptr;
    engine::Animator* animator = nullptr;
};

TEST_F(AnimPlayerTest, PlayAndWaitCompleteWithoutWaitEndsInItsFirstStep)
{
    auto handle = owner->StartRoutine(AnimPlayer::PlayAndWaitComplete(animator, "death", false));
    // No frame has been stepped since the start: the routine runs its first step inside
    // StartRoutine, and without the wait that step is also its last.
    EXPECT_FALSE(handle.IsRunning());
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("death"));
}

TEST_F(AnimPlayerTest, WaitsEndAfterTheStateLengthInGameTimeAndFreezeAtTimeScaleZero)
{
    auto handle = owner->StartRoutine(AnimPlayer::PlayAndWaitComplete(animator, "death", true));
    // 29 frames are about 0.483 s, short of death's 0.5 s; two more make about 0.517 s and pass
    // it.
    runner.Step(29);
    EXPECT_TRUE(handle.IsRunning());
    runner.Step(2);
    EXPECT_FALSE(handle.IsRunning()) << "0.5 s of game time";

    // The length includes the speed parameter: casting at 0.25 s lasts 0.25 s.
    AnimPlayer::PlayWithDuration(animator, "casting", "cast_speed", 0.25f);
    // The speed is the state's length over the wanted duration: 1.0 / 0.25 = 4.
    EXPECT_FLOAT_EQ(animator->GetFloat("cast_speed"), 4.0f);
    handle = owner->StartRoutine(AnimPlayer::PlayAndWaitComplete(animator, "casting", true));
    // The scale drops to zero before any frame has run, so the 120 frames add nothing to the wait.
    // The full 0.25 s is still to go afterwards, and 16 frames give about 0.267 s.
    engine::Time::SetTimeScale(0.0f);
    runner.Step(120);
    EXPECT_TRUE(handle.IsRunning()) << "frozen while game time stands still";
    engine::Time::SetTimeScale(1.0f);
    runner.Step(16);
    EXPECT_FALSE(handle.IsRunning());
}

TEST_F(AnimPlayerTest, PlayAndWaitChangeStateEndsWhenTheStateIsReached)
{
    auto handle = owner->StartRoutine(AnimPlayer::PlayAndWaitChangeState(animator, "stage_change", "idle"));
    EXPECT_TRUE(handle.IsRunning());
    // 14 frames are about 0.233 s, so stage_change with its 0.25 s is still playing. The four
    // frames after that carry it over into idle.
    runner.Step(14);
    EXPECT_TRUE(handle.IsRunning());
    runner.Step(4);
    EXPECT_FALSE(handle.IsRunning());
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("idle"));

    handle = owner->StartRoutine(AnimPlayer::PlayAndWaitChangeState(animator, "death", "death"));
    EXPECT_FALSE(handle.IsRunning()) << "ends in the first step when already there";
}

TEST_F(AnimPlayerTest, AnUnknownStateIsLoggedAndItsWaitRunsUntilStopped)
{
    engine::ScopedLogCapture capture;
    auto handle = owner->StartRoutine(AnimPlayer::PlayAndWaitComplete(animator, "jump", true));
    // An unknown name gives the wait no length to count down, so even 5 s of frames do not end it;
    // the caller has to stop it.
    runner.Step(300);
    EXPECT_TRUE(handle.IsRunning());
    EXPECT_TRUE(capture.Contains("no state \"jump\""));
    owner->StopRoutine(handle);
    EXPECT_FALSE(handle.IsRunning());

    // The animator going away ends the wait.
    handle = owner->StartRoutine(AnimPlayer::PlayAndWaitComplete(animator, "jump", true));
    engine::Object::Destroy(animator);
    runner.Step(2);
    EXPECT_FALSE(handle.IsRunning());
}

TEST_F(AnimPlayerTest, CallbacksAreAddedOncePerClip)
{
    AnimPlayer::PlayWitCallback(animator, "death", EAnimCallbackType::END, "OnAnimEnd");
    // The second identical call must add nothing, or the size check below would find two events in
    // each state.
    AnimPlayer::PlayWitCallback(animator, "death", EAnimCallbackType::END, "OnAnimEnd");
    const auto& controller = animator->RuntimeAnimatorController();
    // One call for death puts the event on every state of the controller, not just on death. Each
    // copy sits at its own state's end and carries that state's name as its argument.
    for (const auto& state : controller->States()) {
        ASSERT_EQ(state.events.size(), 1u) << state.name;
        EXPECT_FLOAT_EQ(state.events[0].time, state.length);
        EXPECT_EQ(state.events[0].stringParameter, state.name);
    }
    AnimPlayer::PlayWitCallback(animator, "idle", EAnimCallbackType::START, "OnAnimStart");
    EXPECT_EQ(controller->FindState("idle")->events.size(), 2u);
    // The start event is appended after the end event, so index 1 holds it although its time, 0,
    // is the earlier one.
    EXPECT_FLOAT_EQ(controller->FindState("idle")->events[1].time, 0.0f);
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("idle"));
}

} // namespace
} // namespace korvane
