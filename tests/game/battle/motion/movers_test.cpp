/*
 * Steps each kind of mover by hand and compares the displacement it returns with where the owner
 * ends up. The fixture supplies the owner at the origin and a main camera for the screen limits,
 * and every test builds its own mover on that owner. The input mover is driven through the static
 * InputController::delta, which is set before a step and cleared in TearDown. UpdateMove gets its
 * time step as an argument, so the engine has to be stepped separately where a tween does the
 * moving.
 */
#include "game/battle/motion/movers.h"

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <memory>

#include "engine/core/game_object.h"
#include "engine/math/curve.h"
#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "game/core/input/input_controller.h"
#include "tests/support/battle/battle_fixture.h"
#include "tests/support/battle/test_actors.h"

namespace korvane {
namespace {

// The step handed to UpdateMove, so 60 calls stand for one second of movement.
constexpr float kDt = 1.0f / 60.0f;

class MoversTest : public testing::BattleFixture {
protected:
    void SetUp() override
    {
        BattleFixture::SetUp();
        owner = engine::GameObject::Create("Owner")->GetTransform();
        engine::GameObject* camera = engine::GameObject::Create("Main Camera");
        camera->SetTag(engine::Camera::kMainCameraTag);
        camera->GetTransform()->SetPosition({0.0f, 0.0f, -10.0f});
        camera->AddComponent<engine::Camera>(); // orthographic, 5 units up and down
    }
    void TearDown() override
    {
        // The drag is static and would otherwise still push the input mover of a later test.
        InputController::delta = {};
        BattleFixture::TearDown();
    }
    // Returns the sum of the steps. It calls the mover alone and does not advance the engine, so
    // tweens and other objects stand still meanwhile.
    engine::Vector3 Run(IControllableMove& mover, int steps)
    {
        engine::Vector3 sum;
        for (int i = 0; i < steps; ++i)
            sum += mover.UpdateMove(kDt);
        return sum;
    }

    engine::Transform* owner = nullptr;
};

// The leader's input mover. Speed 6 and one step of 1/60 s: a full drag moves 0.1 per axis.
struct InputCase {
    const char* name;
    // Is written to InputController::delta as it stands. The shortest one in the table, 0.015,
    // lies below the mover's threshold of 0.02.
    engine::Vector2 drag;
    engine::Vector3 start;
    // Switch the three limits one by one, so a case can show which of them stopped the step.
    bool restrictWidth, restrictHeight, inScreen;
    engine::Vector3 expectedStep;
};

// Joins the scene set-up with the parameter, so every row of the table gets a fresh owner and
// camera.
class InputMoverCases : public MoversTest, public ::testing::WithParamInterface<InputCase> {};

TEST_P(InputMoverCases, StepsInsideThePlayArea)
{
    const InputCase& c = GetParam();
    StageAreaInfo area;
    area.restrict_width = c.restrictWidth;
    area.width = 4.0f;
    // Half the width less the margin: 4 / 2 − 0.5 = 1.5. The height works the same way: 8 / 2 − 1
    // = 3.
    area.safeAreaWidth = 0.5f; // x in [-1.5, 1.5]
    area.restrict_height = c.restrictHeight;
    area.height = 8.0f;
    area.safeAreaHeight = 1.0f; // y in [-3, 3]
    area.restrictInScreen = c.inScreen;
    // The camera shows 10 units from bottom to top, so a rate of 0.2 covers 2 of them: from −5 up
    // to −3 here, and from 5 down to 3 at the top.
    area.areaBottomRate = 0.2f; // below y = -3 on screen
    area.areaTopRate = 0.2f;    // above y = 3 on screen
    owner->SetPosition(c.start);
    // The mover is given the area by address, so the area has to outlive it.
    InputControlMover mover(owner, 6.0f, 0.02f, &area);
    InputController::delta = c.drag;
    const engine::Vector3 step = mover.UpdateMove(kDt);
    EXPECT_NEAR(step.x, c.expectedStep.x, 1e-5f);
    EXPECT_NEAR(step.y, c.expectedStep.y, 1e-5f);
    // The returned step must be the movement really made, also when a limit has taken part of it
    // away.
    EXPECT_EQ(owner->Position(), c.start + step);
}

// A limit cancels its own axis and leaves the other. In the width case 1.45 + 0.1 = 1.55 passes
// 1.5, so x stays and y still moves 0.1; in the height case −2.95 − 0.1 = −3.05 passes −3. An
// owner already beyond a screen limit may still move back inside.
INSTANTIATE_TEST_SUITE_P(
    Table, InputMoverCases,
    ::testing::Values(
        InputCase{"ShortDragDoesNotMove", {0.015f, 0.0f}, {}, false, false, false, {}},
        InputCase{"FreeDrag", {1.0f, 1.0f}, {}, true, true, true, {0.1f, 0.1f, 0.0f}},
        InputCase{"WidthStopsOnlyTheHorizontalPart",
                  {1.0f, 1.0f},
                  {1.45f, 0.0f, 0.0f},
                  true,
                  false,
                  false,
                  {0.0f, 0.1f, 0.0f}},
        InputCase{"HeightStopsOnlyTheVerticalPart",
                  {1.0f, -1.0f},
                  {0.0f, -2.95f, 0.0f},
                  false,
                  true,
                  false,
                  {0.1f, 0.0f, 0.0f}},
        InputCase{"ScreenBottomRefusesDown", {0.0f, -1.0f}, {0.0f, -3.0f, 0.0f}, false, false, true, {}},
        InputCase{"ScreenBottomAllowsUp", {0.0f, 1.0f}, {0.0f, -3.5f, 0.0f}, false, false, true, {0.0f, 0.1f, 0.0f}},
        InputCase{"ScreenTopRefusesUp", {0.0f, 1.0f}, {0.0f, 3.0f, 0.0f}, false, false, true, {}},
        InputCase{"ScreenTopAllowsDown", {0.0f, -1.0f}, {0.0f, 3.5f, 0.0f}, false, false, true, {0.0f, -0.1f, 0.0f}}),
    [](const ::testing::TestParamInfo<InputCase>& info) { return info.param.name; });

TEST_F(MoversTest, AStraightMoverWhoseSpeedCurveFallsToZeroStopsWithoutEnding)
{
    // Runs from 1 at the start to 0 after one second, so a speed of 3 fades out.
    const engine::AnimationCurve curve = engine::AnimationCurve::Linear(0.0f, 1.0f, 1.0f, 0.0f);
    RigidbodyMover mover(owner, nullptr, {0.0f, 1.0f, 0.0f}, 3.0f, &curve, true);
    // Sixty separate steps give 1.525 or 1.475 depending on which end of the step the curve is
    // read at; the tolerance below admits both.
    const engine::Vector3 travelled = Run(mover, 60);
    EXPECT_NEAR(travelled.y, 1.5f, 0.05f); // the area under 3 × (1 − t) over one second
    EXPECT_EQ(Run(mover, 30), (engine::Vector3{}));
    EXPECT_EQ(owner->Position(), travelled);
}

TEST_F(MoversTest, ATargetSeekingMoverKeepsItsCourseWhenTheTargetGoes)
{
    // At (3, 4) the target is 5 away, so the direction is (0.6, 0.8).
    testing::TestActor* target = testing::MakeActor("Target", {3.0f, 4.0f, 0.0f});
    // The reference turns null once the target is destroyed, so the lambda then hands the mover
    // null instead of a dangling pointer.
    engine::Ref<testing::TestActor> held(target);
    TowardTargetMover mover(
        owner, 5.0f, [&]() -> IActorTargetable* { return held.Get(); }, {}, EBodyPointType::BODY, true);
    EXPECT_NEAR(mover.UpdateMove(kDt).x, 0.6f * 5.0f * kDt, 1e-5f);
    // From here on there is no target, and the next step has to reuse the last direction.
    engine::Object::Destroy(target->GetGameObject());
    const engine::Vector3 step = mover.UpdateMove(kDt);
    EXPECT_NEAR(step.x, 0.6f * 5.0f * kDt, 1e-5f);
    EXPECT_NEAR(step.y, 0.8f * 5.0f * kDt, 1e-5f);
}

TEST_F(MoversTest, ATargetSeekingMoverWithoutDirectionWaitsForATarget)
{
    IActorTargetable* target = nullptr;
    // The lambda reads the local variable by reference, so the target assigned further down is
    // seen by the next step.
    TowardTargetMover mover(
        owner, 5.0f, [&] { return target; }, {}, EBodyPointType::BODY, true);
    EXPECT_EQ(Run(mover, 10), (engine::Vector3{}));
    target = testing::MakeActor("Target", {0.0f, -2.0f, 0.0f});
    EXPECT_NEAR(mover.UpdateMove(kDt).y, -5.0f * kDt, 1e-5f);
}

// The position the mover hands back is the one a read of the owner gives, bit for bit, at root
// and under a turned, scaled parent; it is given only for the owner, and only after a step that
// moved it.
TEST_F(MoversTest, ATargetSeekingMoverHandsBackWhereItsStepLeftTheOwner)
{
    testing::TestActor* target = testing::MakeActor("Target", {3.0f, 4.0f, 0.0f});
    engine::Ref<testing::TestActor> held(target);
    TowardTargetMover mover(
        owner, 5.0f, [&]() -> IActorTargetable* { return held.Get(); }, {}, EBodyPointType::BODY, false);
    engine::Vector3 end;
    EXPECT_FALSE(mover.StepEndPosition(owner, end)); // no step yet

    engine::Transform* parent = engine::GameObject::Create("Parent")->GetTransform();
    parent->SetPosition({0.3f, -1.7f, 0.0f});
    // Turning and uneven scaling make the way from local to world space round differently, so a
    // position worked out by another route would show in the last bits.
    parent->SetLocalRotation(engine::Quaternion::Euler({0.0f, 0.0f, 33.0f}));
    parent->SetLocalScale({1.3f, 0.7f, 1.0f});
    for (engine::Transform* under : {static_cast<engine::Transform*>(nullptr), parent}) {
        // Keeps the world position, so changing the parent does not move the owner.
        owner->SetParent(under, true);
        for (int i = 0; i < 5; ++i) {
            mover.UpdateMove(kDt);
            ASSERT_TRUE(mover.StepEndPosition(owner, end));
            const engine::Vector3 read = owner->Position();
            // Compares bytes because float equality is too lenient here: 0 and −0 count as equal.
            EXPECT_EQ(std::memcmp(&end, &read, sizeof end), 0);
        }
    }
    EXPECT_FALSE(mover.StepEndPosition(parent, end));
    TowardTargetMover ownerless(
        nullptr, 5.0f, [&]() -> IActorTargetable* { return held.Get(); }, {}, EBodyPointType::BODY, false);
    // A mover without an owner must survive a step, and must not take a null query for a match
    // with its null owner.
    ownerless.UpdateMove(kDt);
    EXPECT_FALSE(ownerless.StepEndPosition(nullptr, end));
}

TEST_F(MoversTest, TheTweenMoverTakesDistanceOverSpeed)
{
    TweenMover mover(owner);
    // The distance of 11 at speed 5 takes 2.2 seconds, so the owner is still under way after 2.1
    // and has arrived after 2.22.
    mover.MoveTo({11.0f, 0.0f, 0.0f}, 5.0f);
    StepSeconds(2.1);
    EXPECT_LT(owner->Position().x, 11.0f);
    // The tween moves the owner by itself, so the mover has no step of its own to report.
    EXPECT_EQ(mover.UpdateMove(kDt), (engine::Vector3{}));
    StepSeconds(0.12);
    EXPECT_FLOAT_EQ(owner->Position().x, 11.0f);
}

TEST_F(MoversTest, TheFormationMoverReturnsTheDisplacementOfItsStep)
{
    engine::Transform* centre = engine::GameObject::Create("Centre")->GetTransform();
    centre->SetPosition({1.0f, 1.0f, 0.0f});
    owner->SetPosition({-2.0f, 0.0f, 0.0f});
    // The goal is the centre plus the coordinate times the spacing: 1 + 0.6 = 1.6 across and 1 −
    // 0.6 = 0.4 up.
    FormationMover mover(
        owner, [&] { return centre; }, GridCoordinate(1, -1), 0.1f, 0.6f);
    engine::Vector3 sum;
    for (int i = 0; i < 120; ++i) {
        // Read before the engine step, so the comparison also fails if anything other than the
        // mover shifts the owner.
        const engine::Vector3 before = owner->Position();
        runner->Step(1);
        const engine::Vector3 step = mover.UpdateMove(kDt);
        EXPECT_EQ(owner->Position() - before, step);
        sum += step;
    }
    EXPECT_NEAR(owner->Position().x, 1.6f, 1e-3f);
    EXPECT_NEAR(owner->Position().y, 0.4f, 1e-3f);
    EXPECT_EQ(sum, (owner->Position() - engine::Vector3{-2.0f, 0.0f, 0.0f}));
}

} // namespace
} // namespace korvane
