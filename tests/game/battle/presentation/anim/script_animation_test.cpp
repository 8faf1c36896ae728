// Script animations: the spin and the orbit, and the scale-down that an ending projectile plays:
// its completion, its restore when disabled, and the wait that keeps the first play's length.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/game_object.h"
#include "engine/runtime/time.h"
#include "game/battle/presentation/anim/custom_animation.h"
#include "game/battle/presentation/anim/script_animation.h"
#include "tests/support/battle/battle_fixture.h"

namespace korvane {
namespace {

constexpr float kFrame = 1.0f / 60.0f;

void ExpectNear(engine::Vector3 actual, engine::Vector3 expected, float tolerance = 1e-3f)
{
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

class ScriptAnimationTest : public testing::BattleFixture {};

TEST_F(ScriptAnimationTest, ARotationSpinsAtItsTorqueInItsOwnAxes)
{
    auto* spin = engine::GameObject::Create("Spin")->AddComponent<ScriptAnim_Rotate>();
    spin->torque = 90.0f;
    StepSeconds(1.0);
    EXPECT_NEAR(spin->GetTransform()->EulerAngles().z, 90.0f, 0.5f);
}

class OrbitTest : public ScriptAnimationTest {
protected:
    // An orbit of the object around a pivot at (1, 1, 0), set up inactive so that enabling it
    // places the object at its start offset.
    ScriptAnim_RotateAround* Orbit(engine::Vector3 initOffset, engine::Vector3 axis, float torque,
                                   engine::AnimationCurve curve)
    {
        pivot = engine::GameObject::Create("Pivot")->GetTransform();
        pivot->SetPosition({1, 1, 0});
        engine::GameObject* object = engine::GameObject::Create("Orbiter");
        object->SetActive(false);
        auto* orbit = object->AddComponent<ScriptAnim_RotateAround>();
        orbit->pivot = pivot;
        orbit->axis = axis;
        orbit->torque = torque;
        orbit->torqueCurve = std::move(curve);
        orbit->InitOffset = initOffset;
        object->SetActive(true);
        return orbit;
    }
    engine::Transform* pivot = nullptr;
};

TEST_F(OrbitTest, AnOrbitTurnsAboutThePivotAtItsDistance)
{
    ScriptAnim_RotateAround* orbit =
        Orbit({3, 1, 0}, {0, 0, 1}, 90.0f, engine::AnimationCurve::Constant(0.0f, 10.0f, 1.0f));
    StepSeconds(1.0);
    ExpectNear(orbit->GetTransform()->Position(), {1.0f, 1.5f, 0.0f}, 0.02f);
    EXPECT_NEAR(orbit->Elapsed(), 1.0f, kFrame);
}

TEST_F(OrbitTest, WhereTheCurveGivesNothingTheOrbitHoldsStillAtItsDistance)
{
    ScriptAnim_RotateAround* orbit =
        Orbit({3, 1, 0}, {0, 0, 1}, 90.0f, engine::AnimationCurve::Constant(0.0f, 10.0f, 0.0f));
    for (int frame = 0; frame < 30; ++frame) {
        runner->Step(1);
        ExpectNear(orbit->GetTransform()->Position(), {1.5f, 1.0f, 0.0f});
    }
}

// Of the axis's components x is tested first: (1, 1, 0) orbits about the pivot's right axis, which
// moves a point above the pivot out of the plane (about up it would not move, about forward it
// would move sideways).
TEST_F(OrbitTest, AnAxisWithSeveralComponentsTakesTheRightAxisFirst)
{
    ScriptAnim_RotateAround* orbit =
        Orbit({1, 3, 0}, {1, 1, 0}, 90.0f * 60.0f, engine::AnimationCurve::Constant(0.0f, 10.0f, 1.0f));
    runner->Step(1);
    const engine::Vector3 offset = orbit->GetTransform()->Position() - pivot->Position();
    EXPECT_NEAR(offset.x, 0.0f, 1e-3f);
    EXPECT_NEAR(offset.y, 0.0f, 1e-3f);
    EXPECT_NEAR(std::abs(offset.z), 0.5f, 1e-3f);
}

// A root over a plain object, as the projectile is one.
struct Root final : ICustomAnimRoot {
    explicit Root(engine::Transform* t) : transform(t) {}
    engine::Transform* GetTransform() const override { return transform; }
    engine::Vector3 GetPosition() const override { return transform->Position(); }
    engine::Vector3 GetScale() const override { return transform->LocalScale(); }
    engine::Quaternion GetRotation() const override { return transform->Rotation(); }
    engine::Transform* transform;
};

class ScaleDownTest : public ScriptAnimationTest {
protected:
    void SetUp() override
    {
        ScriptAnimationTest::SetUp();
        engine::GameObject* object = engine::GameObject::Create("Shrinking");
        object->GetTransform()->SetLocalScale({2, 2, 2});
        root = std::make_unique<Root>(object->GetTransform());
        anim = object->AddComponent<ScaleDownAnim>();
        anim->SetEnabled(false);
        anim->AnimDur = 0.5f;
    }
    void Play()
    {
        const double start = engine::Time::GetTime();
        anim->Play(root.get(), &time)->OnComplete([this, start] {
            completions.push_back(engine::Time::GetTime() - start);
        });
    }
    std::unique_ptr<Root> root;
    ScaleDownAnim* anim = nullptr;
    TimeController time;
    std::vector<double> completions;
};

TEST_F(ScaleDownTest, TheScaleShrinksOverTheDurationThenTheAnimationCompletesOnce)
{
    Play();
    EXPECT_TRUE(anim->Enabled());
    StepSeconds(0.25);
    const float halfway = root->transform->LocalScale().x;
    EXPECT_GT(halfway, 0.0f);
    EXPECT_LT(halfway, 2.0f);
    StepSeconds(0.3);
    ExpectNear(root->transform->LocalScale(), {0, 0, 0});
    ASSERT_EQ(completions.size(), 1u);
    EXPECT_NEAR(completions[0], 0.5, kFrame + 1e-6);
    StepSeconds(1.0);
    EXPECT_EQ(completions.size(), 1u);

    anim->SetEnabled(false); // as its object going back to a pool does
    ExpectNear(root->transform->LocalScale(), {2, 2, 2});
}

TEST_F(ScaleDownTest, DisabledInMidPlayItRestoresTheScaleAndNeverCompletes)
{
    Play();
    StepSeconds(0.25);
    root->transform->GetGameObject()->SetActive(false);
    ExpectNear(root->transform->LocalScale(), {2, 2, 2});
    root->transform->GetGameObject()->SetActive(true);
    StepSeconds(1.0);
    EXPECT_TRUE(completions.empty());
    ExpectNear(root->transform->LocalScale(), {2, 2, 2});
}

TEST_F(ScaleDownTest, ALaterDurationChangesTheShrinkButNotTheCompletionWait)
{
    Play();
    StepSeconds(0.6);
    anim->SetEnabled(false);
    completions.clear();
    anim->AnimDur = 2.0f;
    Play();
    StepSeconds(0.55);
    ASSERT_EQ(completions.size(), 1u);
    EXPECT_NEAR(completions[0], 0.5, kFrame + 1e-6);
    EXPECT_GT(root->transform->LocalScale().x, 0.5f) << "the shrink takes its two seconds";
    StepSeconds(1.5);
    ExpectNear(root->transform->LocalScale(), {0, 0, 0});
}

} // namespace
} // namespace korvane
