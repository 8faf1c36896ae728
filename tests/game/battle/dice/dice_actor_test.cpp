/*
 * Checks a dice body and its shield directly, without a unit controller to drive them. Bodies come
 * out of the ResourceController pool by the row's address and are bound to a dice that the
 * fixture's list owns. The body tests cover the level dots, repeated binding, the UI view and the
 * facing that the move state writes to BodyRoot. The shield tests hang a shield on the BodyRoot of
 * a pooled body and step the runner to watch its radius go back to rest.
 */
#include "game/battle/dice/dice_actor.h"

#include <gtest/gtest.h>

#include "engine/core/layer_mask.h"
#include "game/battle/dice/dice_states.h"
#include "game/battle/dice/shield.h"
#include "game/services/assets/resource_controller.h"
#include "tests/game/battle/dice/dice_fixture.h"

namespace korvane {
namespace {

class DiceActorTest : public testing::DiceFixture {
protected:
    // Sets the level on the dice before Initialize, which is where the body picks it up. The dice
    // goes into the fixture's list because the body is given only a plain pointer.
    DiceActor* Body(int level)
    {
        dice.push_back(std::make_unique<DiceClass>(row.Key, 1, 0, 0));
        dice.back()->UpdateRewardLevel(level);
        DiceActor* body = ResourceController::instance()->Get<DiceActor>(row.PrefabAddr);
        body->Initialize(dice.back().get(), true);
        return body;
    }
};

TEST_F(DiceActorTest, TheLevelDotsStayWithinOneAndTheRowsMaximum)
{
    // The fixture's row has LevelMax 7, so 99 shows 7 dots; 0 and -2 are raised to 1, and 3 is
    // shown as it is.
    for (const auto& [level, dots] : {std::pair{0, 1}, std::pair{-2, 1}, std::pair{3, 3}, std::pair{99, 7}}) {
        DiceActor* body = Body(level);
        EXPECT_EQ(body->DotsRenderer->SpriteAddress(),
                  "Atlas/dice_common.spriteatlas[dots_" + std::to_string(dots) + "]")
            << "level " << level;
    }
}

TEST_F(DiceActorTest, AReusedBodyKnowsEachColliderOnceAndLeavesTheUiViewOnTheDefaultLayer)
{
    DiceActor* body = Body(1);
    // Binding the same body a second time stands for reuse from the pool. Appending without a
    // check would leave two entries for its one collider.
    body->Initialize(dice.back().get(), true);
    EXPECT_EQ(body->Colliders().size(), 1u);

    engine::GameObject* slot = engine::GameObject::Create("slot");
    body->SetUiMode(slot->GetTransform(), engine::ESpriteMaskInteraction::VISIBLE_INSIDE_MASK, {}, {2, 2, 2}, false,
                    true);
    // A layer set after the first UI view stays: the second call does not change layers again.
    body->GetGameObject()->SetLayer(engine::LayerMask::NameToLayer("Dice"));
    body->SetUiMode(slot->GetTransform(), engine::ESpriteMaskInteraction::VISIBLE_INSIDE_MASK, {}, {2, 2, 2}, false,
                    true);
    EXPECT_EQ(body->GetGameObject()->Layer(), engine::LayerMask::NameToLayer("Dice"));
    EXPECT_EQ(body->ViewState(), EDiceViewState::UI);

    // Release must undo the UI view: the layer, the view state and the parent go back, or the next
    // user of the pooled body would inherit them. The body can still be read here because the pool
    // keeps it.
    ResourceController::instance()->Release(body);
    EXPECT_EQ(body->GetGameObject()->Layer(), engine::LayerMask::NameToLayer("Default"));
    EXPECT_EQ(body->ViewState(), EDiceViewState::DEFAULT);
    EXPECT_NE(body->GetTransform()->Parent(), slot->GetTransform());
}

TEST_F(DiceActorTest, AnInactiveUiViewKeepsItsPlaceButIsHidden)
{
    DiceActor* body = Body(1);
    engine::GameObject* slot = engine::GameObject::Create("slot");
    // The last argument decides whether the view is shown. With false the parent and position are
    // still applied, while both the body and its root are switched off.
    body->SetUiMode(slot->GetTransform(), engine::ESpriteMaskInteraction::NONE, {1, 2, 0}, {1, 1, 1}, false, false);
    EXPECT_EQ(body->GetTransform()->Parent(), slot->GetTransform());
    EXPECT_EQ(body->GetTransform()->LocalPosition(), (engine::Vector3{1, 2, 0}));
    EXPECT_FALSE(body->GetGameObject()->ActiveSelf());
    EXPECT_FALSE(body->BodyRoot->GetGameObject()->ActiveSelf());
}

// A mover that reports a fixed displacement.
class FixedMove final : public IControllableMove {
public:
    explicit FixedMove(engine::Vector3 delta) : m_delta(delta) {}
    // Ignores the time, so the displacement does not depend on the frame length.
    engine::Vector3 UpdateMove(float) override { return m_delta; }

private:
    engine::Vector3 m_delta;
};

TEST_F(DiceActorTest, TheMoveStateFacesTheWayTheBodyMovedAndKeepsItWhileStill)
{
    DiceActor* body = Body(1);
    struct Case {
        engine::Vector3 move;
        float scaleX; // BodyRoot's x scale afterwards, from a body facing right (-1)
    };
    // Right is -1 and left is 1. A step of 0.5 in x keeps -1, a step of -0.5 gives 1, a purely
    // vertical step also gives 1, and no movement leaves the old facing.
    for (const Case c :
         {Case{{0.5f, 0, 0}, -1.0f}, Case{{0, 0.5f, 0}, 1.0f}, Case{{-0.5f, 0.2f, 0}, 1.0f}, Case{{0, 0, 0}, -1.0f}}) {
        // Every case starts facing right, so one case cannot pass on the facing that the case
        // before it left behind.
        body->UpdateDirection(EDirection::DIR_RIGHT);
        FixedMove mover(c.move);
        // The state is built by hand and updated once, outside a state machine, so the mover alone
        // decides the result.
        DiceStateMove state(body, nullptr, &mover);
        state.OnStateUpdate();
        EXPECT_EQ(body->BodyRoot->LocalScale().x, c.scaleX) << c.move.x << "," << c.move.y;
    }
}

class ShieldTest : public testing::DiceFixture {
protected:
    // The owner is only taken from the pool, not bound to a dice; the shield gets its body root as
    // the place to hang on.
    Shield* Make(double amount)
    {
        DiceActor* owner = ResourceController::instance()->Get<DiceActor>(row.PrefabAddr);
        Shield* shield = ResourceController::instance()->Get<Shield>(Shield::kAddress);
        shield->Initialize(owner, owner->BodyRoot.Get(), amount, {0, 0.15f, 0}, {1, 1, 1});
        return shield;
    }
};

TEST_F(ShieldTest, ARippleRunsFromTheHitRadiusToRestOverOneSecondOfTheOwnersTime)
{
    Shield* shield = Make(100);
    EXPECT_FLOAT_EQ(shield->CurrentRadius(), -1.0f);
    shield->TakeDamage({0, 0, 0}, 10);
    EXPECT_FLOAT_EQ(shield->CurrentRadius(), -0.6f);
    StepSeconds(0.5);
    // A hit sets the radius to -0.6 and rest is -1. Halfway through the second it stands at -0.6 -
    // 0.4 * 0.5 = -0.8; after 1.1 s it must stop at -1 and not run past it.
    EXPECT_NEAR(shield->CurrentRadius(), -0.8f, 0.02f);
    StepSeconds(0.6);
    EXPECT_FLOAT_EQ(shield->CurrentRadius(), -1.0f);

    // Hits every frame hold the radius where a hit puts it.
    for (int frame = 0; frame < 30; ++frame) {
        shield->TakeDamage({0, 0, 0}, 1);
        runner->Step();
    }
    shield->TakeDamage({0, 0, 0}, 1);
    EXPECT_FLOAT_EQ(shield->CurrentRadius(), -0.6f);
    // The hits add up to 10 + 30 + 1 = 41 of 100, so 59 are left, which does not count as low.
    EXPECT_FALSE(shield->bLowAmount);
}

TEST_F(ShieldTest, AHitBeyondTheAmountLeavesItNegativeAndLow)
{
    Shield* shield = Make(30);
    shield->TakeDamage({0, 0, 0}, 50);
    // 30 - 50 is kept as -20 instead of being cut to 0; removing a broken shield is left to the
    // unit controller.
    EXPECT_EQ(shield->Amount(), -20.0);
    EXPECT_TRUE(shield->bLowAmount);
    EXPECT_TRUE(shield->GetGameObject()->ActiveSelf()) << "the shield never removes itself";
}

} // namespace
} // namespace korvane
