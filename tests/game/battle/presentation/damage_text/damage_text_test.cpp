// Damage numbers driven by the event bus: growth by step, colours, the minus sign, the return to
// the pool after their life, and the switch that shows none.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/game_object.h"
#include "game/battle/presentation/anim/script_animation.h"
#include "game/battle/presentation/damage_text/damage_text.h"
#include "game/core/events/game_event_handler.h"
#include "game/services/assets/resource_controller.h"
#include "tests/support/battle/battle_fixture.h"

namespace korvane {
namespace {

// Raises damage and heal events on the bus and inspects the number that appears under the
// controller. The number exists as soon as RaiseEvent returns, so the helpers can hand it straight
// to the test, which then steps time to follow its growth, its rise and its return to the pool.
// Numbers are pooled, so one test can meet an instance that an earlier event used. The last test
// calls ShowText instead, which bypasses the controller and leaves the number out of the pool's
// cycle.
class DamageTextTest : public testing::BattleFixture {
protected:
    void SetUp() override
    {
        BattleFixture::SetUp();
        RegisterDamageTextTemplate(Store());
        pools = ResourceController::instance();
        controller = DamageTextController::instance();
    }
    DamageText* Damage(std::int64_t dam, engine::Vector3 pos, int step)
    {
        // The pointer arguments can stay null: the number needs only the amount, the position and
        // the step.
        EventActorTakeDamage event(EGameEvent::ACTOR_TAKEDAMAGE, nullptr, nullptr, nullptr, dam, pos, step);
        GameEventHandler::RaiseEvent(event);
        return Newest();
    }
    DamageText* Heal(std::int64_t amount, engine::Vector3 pos)
    {
        EventActorTakeHeal event(EGameEvent::ACTOR_TAKEHEAL, nullptr, nullptr, amount, pos);
        GameEventHandler::RaiseEvent(event);
        return Newest();
    }
    // The number placed last under the controller.
    DamageText* Newest() const
    {
        engine::Transform* root = controller->GetTransform();
        // Null when the controller has no children, which is the case while bShow is off.
        return root->ChildCount() ? root->GetChild(root->ChildCount() - 1)->GetComponent<DamageText>() : nullptr;
    }

    ResourceController* pools = nullptr;
    DamageTextController* controller = nullptr;
};

TEST_F(DamageTextTest, ACriticalGrowsOnePointFourTimesAndAHealKeepsItsSize)
{
    struct Case {
        const char* name;
        int step;
        float endScale;
        int colour;
    };
    // The colour is an index into StepColor. Only the critical grows, from 1 to 1.4.
    const Case cases[] = {{"plain", 0, 1.0f, 0}, {"critical", 1, 1.4f, 1}, {"heal", DamageText::kHealStep, 1.0f, 3}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        DamageText* text =
            c.step == DamageText::kHealStep ? Heal(40, {1.0f, 2.0f, 0.0f}) : Damage(40, {1.0f, 2.0f, 0.0f}, c.step);
        ASSERT_NE(text, nullptr);
        EXPECT_EQ(text->GetTransform()->Parent(), controller->GetTransform());
        EXPECT_EQ(text->Text->Text(), "40");
        EXPECT_EQ(text->Text->GetColor(), text->StepColor[static_cast<std::size_t>(c.colour)]);
        EXPECT_EQ(text->GetTransform()->Position(), (engine::Vector3{1.0f, 2.0f, 0.0f}));
        // At the end of AnimDur the scale and the rise have reached their final values.
        StepSeconds(text->AnimDur);
        EXPECT_NEAR(text->GetTransform()->LocalScale().x, c.endScale, 0.01f);
        EXPECT_NEAR(text->GetTransform()->Position().y, 2.0f + text->AnimPosOffset.y, 0.02f);
        // Another 0.1 s takes the number past its life, so the next case starts without it on
        // screen.
        StepSeconds(0.1);
    }
}

TEST_F(DamageTextTest, NegativeAmountsKeepTheirMinusSign)
{
    EXPECT_EQ(Damage(-15, {}, 0)->Text->Text(), "-15");
    EXPECT_EQ(Heal(-7, {})->Text->Text(), "-7");
    EXPECT_EQ(Damage(1234567, {}, 0)->Text->Text(), "1234567"); // no grouping
}

TEST_F(DamageTextTest, ANumberGoesBackToThePoolAfterItsLife)
{
    DamageText* text = Damage(5, {}, 0);
    ASSERT_NE(text, nullptr);
    EXPECT_TRUE(pools->IsSpawned(text->GetGameObject()));
    // The two steps straddle the end of the life: 0.05 s before it the number is still active,
    // 0.05 s after it the number is back in the pool.
    StepSeconds(text->AnimDur - 0.05f);
    EXPECT_TRUE(text->GetGameObject()->ActiveSelf());
    StepSeconds(0.1);
    EXPECT_FALSE(pools->IsSpawned(text->GetGameObject()));
    EXPECT_FALSE(text->GetGameObject()->ActiveSelf());
    // The next number reuses it.
    EXPECT_EQ(Damage(6, {}, 1), text);
    // The clock has to restart on reuse; with the old elapsed time the number would vanish at
    // once.
    EXPECT_FLOAT_EQ(text->Elapsed(), 0.0f);
}

TEST_F(DamageTextTest, WithShowOffNothingIsTakenFromThePool)
{
    controller->bShow = false;
    // The count is compared before and after, so that a number taken and left anywhere in the
    // scene would be noticed, not just one under the controller.
    const std::size_t before = pools->SpawnedCount();
    Damage(5, {}, 0);
    Heal(5, {});
    EXPECT_EQ(pools->SpawnedCount(), before);
    EXPECT_EQ(controller->GetTransform()->ChildCount(), 0u);
}

TEST_F(DamageTextTest, AStepWithoutAColourTakesTheLastOne)
{
    // With four colours the valid indexes are 0 to 3. Step 7 lies above them and -1 below, and
    // both fall back to the last colour.
    DamageText* text = Damage(9, {}, 7);
    EXPECT_EQ(text->Text->GetColor(), text->StepColor.back());
    EXPECT_EQ(text->EndScale(), engine::Vector3::One()); // steps above 2 do not grow
    text = Damage(9, {}, -1);
    EXPECT_EQ(text->Text->GetColor(), text->StepColor.back());
}

TEST_F(DamageTextTest, TheTemplateHoldsFourColoursAndTheBillboard)
{
    // Looks at the template in the store itself, not at a number taken from the pool.
    auto* text = Store().LoadComponent<DamageText>(DamageText::kAddress);
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->StepColor.size(), 4u);
    EXPECT_NE(text->GetGameObject()->GetComponent<BillBoard>(), nullptr);
    EXPECT_NE(text->Text.Get(), nullptr);
}

TEST_F(DamageTextTest, AStaticNumberStaysAtItsEndAndIsNeverHandedBack)
{
    DamageText* text = DamageText::ShowText("12", {0.0f, 1.0f, 0.0f}, 0);
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->GetTransform()->Parent(), nullptr);
    // A full second past the life, when a number shown through an event would long be back in the
    // pool, this one is still spawned and rests at its end position.
    StepSeconds(text->AnimDur + 1.0);
    EXPECT_TRUE(pools->IsSpawned(text->GetGameObject()));
    EXPECT_NEAR(text->GetTransform()->Position().y, 1.0f + text->AnimPosOffset.y, 0.02f);
}

} // namespace
} // namespace korvane
