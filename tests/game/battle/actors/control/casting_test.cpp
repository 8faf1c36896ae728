// The casting routine of the controller: the casting state for the casting duration, and with an
// indicator address a pooled indicator shown for exactly that long in game time.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "engine/anim/animator_controller.h"
#include "engine/routine/waits.h"
#include "engine/runtime/time.h"
#include "game/battle/presentation/indicator_2d.h"
#include "game/services/assets/resource_controller.h"
#include "tests/game/battle/actors/control/test_controller.h"
#include "tests/support/battle/battle_fixture.h"
#include "tests/support/battle/test_action.h"

namespace korvane {
namespace {

using testing::MakeActor;
using testing::TestActor;
using testing::TestClass;
using testing::TestController;

constexpr const char* kIndicator = "Effect/test_indicator.prefab";

// Counts its initializations, so a test can see that showing the indicator initialized it exactly
// once.
class TestIndicator : public Indicator2D {
public:
    int initialized = 0;

protected:
    void OnInitialize(const CastingIndicatorParam&) override { ++initialized; }
};

// The parameter is taken by value and so lives in the coroutine frame: the pointer passed on stays
// valid across the wait, after the caller's own copy is gone. endedAt is written only when the
// wait completes, so a stopped cast leaves it empty.
engine::Routine Cast(ISkillActionPerformable* performer, CastingIndicatorParam param, bool withParam,
                     std::optional<double>* endedAt)
{
    co_await performer->PerformCastingTime(withParam ? &param : nullptr);
    *endedAt = engine::Time::GetTime();
}

class CastingTest : public testing::BattleFixture {
protected:
    void SetUp() override
    {
        BattleFixture::SetUp();
        // Indicators for this address are built from this template, so it has to be registered
        // before the first cast that asks for one.
        Store().RegisterTemplate(kIndicator, [] {
            engine::GameObject* root = engine::GameObject::Create("indicator");
            root->AddComponent<TestIndicator>();
            return root;
        });
        record = std::make_unique<TestClass>("caster", 10.0);
        controller = engine::GameObject::Create("Controller")->AddComponent<TestController>();
        controller->Initialize(record.get());
        body = MakeActor("Body", {2, 3, 0});
        animator = body->GetGameObject()->AddComponent<engine::Animator>();
        // The animator is set up and handed to the body before Possess, so the controller takes
        // over a body that can already play its states.
        animator->SetRuntimeAnimatorController(
            engine::AnimatorController::Load(Store(), "Animator/monster.controller"));
        body->SetAnim(animator);
        controller->Possess(body);
        dataset.CastingDuration = 0.5f;
    }
    // The routine is started on the body and not on the controller, so stopping the body's
    // routines ends the cast. It runs up to its first real wait inside this call, which lets tests
    // check the result without stepping a frame.
    void StartCast(bool withParam = true)
    {
        // The parameter points at the fixture's dataset, so a test sets the dataset's fields
        // before it calls StartCast.
        CastingIndicatorParam param(ERegionType::CIRCLE, &dataset);
        body->StartRoutine(Cast(controller, param, withParam, &endedAt));
    }

    std::unique_ptr<TestClass> record;
    TestController* controller = nullptr;
    TestActor* body = nullptr;
    engine::Animator* animator = nullptr;
    SkillActionDataset dataset;
    std::optional<double> endedAt;
};

TEST_F(CastingTest, NoParameterEndsAtOnce)
{
    StartCast(false);
    // Compares an optional with a number: it must hold a value, and that value is the start time,
    // as no frame has run.
    EXPECT_EQ(endedAt, 0.0);
    EXPECT_FALSE(controller->PendingCasting());
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("idle"));
}

TEST_F(CastingTest, WithoutAnIndicatorTheCastingStatePlaysAndNothingIsWaited)
{
    dataset.CastingDuration = 2.0f;
    StartCast();
    // The duration is 2 s, yet the routine is over at time 0: without an indicator the duration
    // only shapes the animation.
    EXPECT_EQ(endedAt, 0.0);
    EXPECT_FALSE(controller->PendingCasting());
    const engine::AnimatorStateInfo info = animator->GetCurrentAnimatorStateInfo(0);
    EXPECT_TRUE(info.IsName("casting"));
    // The speed of 0.5 and the length of 2 s belong together: the state is slowed until it fills
    // the casting duration.
    EXPECT_FLOAT_EQ(animator->GetFloat("cast_speed"), 0.5f);
    EXPECT_FLOAT_EQ(info.length, 2.0f);

    // A clip name in the dataset selects the state to play in place of the casting state.
    dataset.CastingAnimClipName = "attack";
    StartCast();
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("attack"));
}

TEST_F(CastingTest, AnIndicatorIsShownForTheCastingDurationInGameTime)
{
    dataset.IndicatorPrefab = kIndicator;
    StartCast();
    EXPECT_TRUE(controller->PendingCasting());
    auto* indicator = dynamic_cast<TestIndicator*>(controller->GetIndicator2D());
    ASSERT_NE(indicator, nullptr);
    EXPECT_EQ(indicator->initialized, 1);
    EXPECT_EQ(indicator->Owner(), controller);

    // Ten frames use up about a third of the half second. The 60 frames that follow would be more
    // than enough to end the cast if it did not run on game time.
    runner->Step(10);
    TimeSystem::SetTimeScale(0.0f);
    runner->Step(60); // stopped time stops the cast
    EXPECT_FALSE(endedAt.has_value());
    TimeSystem::SetTimeScale(1.0f);
    runner->StepUntil([&] { return endedAt.has_value(); }, 100);
    ASSERT_TRUE(endedAt.has_value());
    // Game time was 0 at the start and stood still during the stop, so the end time equals the
    // casting duration.
    EXPECT_NEAR(*endedAt, 0.5, 1e-6);
    EXPECT_FALSE(controller->PendingCasting());
    EXPECT_EQ(controller->GetIndicator2D(), nullptr);
    // The indicator is switched off and returned to its pool, not destroyed, which is why the
    // pointer can still be read here.
    EXPECT_FALSE(indicator->GetGameObject()->ActiveSelf());
    EXPECT_EQ(ResourceController::instance()->FindPool(kIndicator)->CountInactive(), 1);
}

TEST_F(CastingTest, StoppingTheBodyRoutinesStopsTheCast)
{
    dataset.IndicatorPrefab = kIndicator;
    StartCast();
    runner->Step(5);
    body->StopRoutines();
    // Far more frames than the half second needs, so an empty endedAt means the routine was
    // stopped and is not merely late.
    runner->Step(60);
    EXPECT_FALSE(endedAt.has_value());
}

TEST_F(CastingTest, AnActionsTwoSecondCastWaitsOnlyWithAnIndicator)
{
    for (const bool withIndicator : {false, true}) {
        SCOPED_TRACE(withIndicator);
        auto authored = testing::MakeTestAction([&](testing::TestActionDataset& d) {
            d.CastingDuration = 2.0f;
            d.WithIndicator = true;
            d.IndicatorPrefab = withIndicator ? kIndicator : "";
        });
        // The clone performs the action, but its calls are read from the log of the authored
        // action, so both write to one log. The authored action is also passed to Initialize and
        // is kept alive for the whole pass.
        auto clone = authored->Clone();
        int completions = 0;
        clone->Initialize(
            controller, body, nullptr, [&](ISkillActionable&) { ++completions; }, authored.get());
        const double start = engine::Time::GetTime();
        clone->PerformAction(nullptr);
        const auto& log = *authored->Data().Log;
        if (!withIndicator) {
            EXPECT_EQ(log.Count("act"), 1); // the casting state plays, and the action acts at once
            EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("casting"));
            EXPECT_EQ(completions, 1);
            continue;
        }
        EXPECT_EQ(log.Count("act"), 0);
        EXPECT_TRUE(controller->PendingCasting());
        runner->StepUntil([&] { return log.Count("act") > 0; }, 200);
        ASSERT_EQ(log.Count("act"), 1);
        // The action may act on the first frame after the 2 s are over, so one and a half frames
        // of 1/60 s, or 0.025 s, are allowed.
        EXPECT_NEAR(log.Times("act")[0] - start, 2.0, 1.5 / 60.0);
        EXPECT_EQ(completions, 1);
        clone->Dispose();
    }
}

} // namespace
} // namespace korvane
