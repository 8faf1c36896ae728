/*
 * Checks how a body's renderers get their draw order from its height, and how an indicator is
 * placed, timed and cleared for its pool. The sorting tests build a body with a box collider, step
 * a frame and read the order back: the recorded order plus an offset, minus 1000 per unit of
 * height of the collider's bottom edge, or of its top edge when flipped. Height reaches the order
 * in the frame step, so a change needs a step before it shows. The indicator tests call Initialize
 * with a cast's parameters and a fake performer and read the results at once, without a frame
 * between.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/anim/animator.h"
#include "engine/core/game_object.h"
#include "engine/physics/collider2d.h"
#include "engine/render/sprite_renderer.h"
#include "game/battle/presentation/custom_sorting_layer.h"
#include "game/battle/presentation/indicator_2d.h"
#include "tests/support/battle/battle_fixture.h"
#include "tests/support/battle/fake_performer.h"
#include "tests/support/battle/test_actors.h"

namespace korvane {
namespace {

class SortingLayerTest : public testing::BattleFixture {
protected:
    // A body whose collider bottom lies at y = 1.5 (a box of height 1 around y = 2), with one
    // renderer at order 2 on a child.
    CustomSortingLayer* Body()
    {
        engine::GameObject* body = engine::GameObject::Create("Body");
        body->GetTransform()->SetPosition({0.0f, 2.0f, 0.0f});
        body->AddComponent<engine::BoxCollider2D>()->SetSize({1.0f, 1.0f});
        engine::GameObject* child = engine::GameObject::Create("Sprite", body->GetTransform());
        renderer = child->AddComponent<engine::SpriteRenderer>();
        renderer->SetSortingOrder(2);
        // Added last on purpose: the component records the renderers and their orders when it is
        // added, so the child with its order 2 must already be there.
        return body->AddComponent<CustomSortingLayer>();
    }
    // Set by Body(), and null until a test has called it.
    engine::SpriteRenderer* renderer = nullptr;
};

TEST_F(SortingLayerTest, ALowerBodyDrawsInFront)
{
    CustomSortingLayer* sorting = Body();
    EXPECT_EQ(renderer->SortingOrder(), 12); // recorded order + AddLayer
    runner->Step(1);
    // The box's bottom is at 2 - 0.5 = 1.5, which takes off 1500. A lower body loses less, so it
    // gets the higher order and is drawn in front.
    EXPECT_EQ(renderer->SortingOrder(), 2 + 10 - 1500);
    // Flipped, the top edge at 2.5 counts in place of the bottom one.
    sorting->FlipSortingY = true;
    runner->Step(1);
    EXPECT_EQ(renderer->SortingOrder(), 2 + 10 - 2500);
}

TEST_F(SortingLayerTest, TheSpawnIndexSetsTheOffsetFromTheAuthoredValueEveryTime)
{
    CustomSortingLayer* sorting = Body();
    // The offset is the index times the authored 10, so repeated calls keep giving 30. Were it
    // multiplied into the current value, the second call would give 90.
    for (int call = 0; call < 3; ++call) {
        sorting->UpdateLayer(3);
        EXPECT_EQ(sorting->AddLayer(), 30);
    }
    // Index 0 wipes the offset out, and the 20 expected after the next call shows that the
    // authored 10 is still remembered.
    sorting->UpdateLayer(0);
    EXPECT_EQ(sorting->AddLayer(), 0);
    sorting->UpdateLayer(2);
    runner->Step(1);
    EXPECT_EQ(renderer->SortingOrder(), 2 + 20 - 1500);
}

// The sort reuses the last bounds while nothing they are made from changed: a move of a parent,
// a new scale or a new collider size must each still reach the order.
TEST_F(SortingLayerTest, AParentsMoveOrScaleAndTheCollidersSizeReachTheOrderOfAStandingBody)
{
    CustomSortingLayer* sorting = Body();
    engine::GameObject* parent = engine::GameObject::Create("Parent");
    // The parent stands at the origin and the world position is kept, so the order stays as it
    // was. The second of the two frames runs with nothing changed, which is when the last bounds
    // are reused.
    sorting->GetTransform()->SetParent(parent->GetTransform(), true);
    runner->Step(2);
    EXPECT_EQ(renderer->SortingOrder(), 12 - 1500);

    // Only the parent moves; the body's local position stays at 2. The bottom edge is now at 2.5.
    parent->GetTransform()->SetPosition({0.0f, 1.0f, 0.0f}); // body at y 3
    runner->Step(1);
    EXPECT_EQ(renderer->SortingOrder(), 12 - 2500);

    // The scale stretches the body's local position as well as its box: 1 + 2 * 2 = 5, with the
    // bottom at 5 - 1 = 4.
    parent->GetTransform()->SetLocalScale({1.0f, 2.0f, 1.0f}); // body at y 5, box 2 high
    runner->Step(1);
    EXPECT_EQ(renderer->SortingOrder(), 12 - 4000);

    // The parent's scale doubles the new height of 4, so the bottom is at 5 - 4 = 1.
    sorting->GetComponent<engine::BoxCollider2D>()->SetSize({1.0f, 4.0f}); // box 8 high
    runner->Step(1);
    EXPECT_EQ(renderer->SortingOrder(), 12 - 1000);

    // Passing false keeps the local values instead of the world position, so the body drops to y 2
    // and loses the scale. Its bottom is then at 2 - 2 = 0.
    sorting->GetTransform()->SetParent(nullptr, false); // back at the root at y 2, box 4 high
    runner->Step(1);
    EXPECT_EQ(renderer->SortingOrder(), 12 - 0);
}

// A body's renderers are kept in the sorting layer itself up to a few, then in a list of their
// own: every count orders every renderer, and one destroyed is skipped.
TEST_F(SortingLayerTest, EveryRendererOfTheBodyIsOrderedWhateverTheirCount)
{
    for (int count = 1; count <= 4; ++count) {
        engine::GameObject* body = engine::GameObject::Create("Body");
        body->GetTransform()->SetPosition({0.0f, 2.0f, 0.0f});
        body->AddComponent<engine::BoxCollider2D>()->SetSize({1.0f, 1.0f});
        std::vector<engine::SpriteRenderer*> renderers;
        for (int i = 0; i < count; ++i) {
            renderers.push_back(
                engine::GameObject::Create("Sprite", body->GetTransform())->AddComponent<engine::SpriteRenderer>());
            // Different recorded orders show that each renderer keeps its own: the one with order
            // 2 must end at 2 + 10 - 1500 = -1488.
            renderers.back()->SetSortingOrder(i);
        }
        CustomSortingLayer* sorting = body->AddComponent<CustomSortingLayer>();
        ASSERT_EQ(sorting->SortingLayerDatas().size(), static_cast<std::size_t>(count));
        // Destroyed after the sorting layer has recorded it, so the step meets an entry whose
        // renderer is gone. With a count of 1 nothing is left to order, and the step only has to
        // get through.
        engine::Object::Destroy(renderers.front()->GetGameObject());
        runner->Step(1);
        for (int i = 1; i < count; ++i)
            EXPECT_EQ(renderers[static_cast<std::size_t>(i)]->SortingOrder(), i + 10 - 1500) << count << " renderers";
        engine::Object::Destroy(body);
        runner->Step(1);
    }
}

// The smallest indicator that can be built: it adds no shape and only counts calls of its hook, so
// what the tests see is the work of the base class.
class TestIndicator : public Indicator2D {
public:
    int initialized = 0;

protected:
    void OnInitialize(const CastingIndicatorParam&) override { ++initialized; }
};

class IndicatorTest : public testing::BattleFixture {
protected:
    void SetUp() override
    {
        BattleFixture::SetUp();
        caster = testing::MakeActor("Caster", {4.0f, 1.0f, 0.0f});
        performer = std::make_unique<testing::FakePerformer>(caster);
        engine::GameObject* object = engine::GameObject::Create("Indicator");
        animator = object->AddComponent<engine::Animator>();
        indicator = object->AddComponent<TestIndicator>();
        // Two seconds rather than one, so that the timer (2) and the animator's speed (1 / 2)
        // cannot be mistaken for each other.
        dataset.CastingDuration = 2.0f;
        dataset.IndicatorOffset = {0.0f, 0.5f, 0.0f};
    }
    testing::TestActor* caster = nullptr;
    std::unique_ptr<testing::FakePerformer> performer;
    engine::Animator* animator = nullptr;
    TestIndicator* indicator = nullptr;
    SkillActionDataset dataset;
};

TEST_F(IndicatorTest, AttachedToTheCasterAtItsOffsetWithTheCastsTiming)
{
    CastingIndicatorParam param(ERegionType::LINE, &dataset);
    param.angle = 30.0f;
    indicator->Initialize(param, performer.get());
    EXPECT_EQ(performer->indicator, indicator);
    EXPECT_EQ(indicator->GetTransform()->Parent(), caster->GetTransform());
    // While attached, the offset is local to the caster, so the caster's own position of (4, 1, 0)
    // does not show up in it.
    EXPECT_EQ(indicator->GetTransform()->LocalPosition(), (engine::Vector3{0.0f, 0.5f, 0.0f}));
    EXPECT_NEAR(indicator->GetTransform()->LocalEulerAngles().z, 30.0f, 1e-3f);
    EXPECT_FLOAT_EQ(indicator->Timer(), 2.0f);
    EXPECT_FLOAT_EQ(animator->Speed(), 0.5f);
    EXPECT_EQ(indicator->initialized, 1);
}

TEST_F(IndicatorTest, LooseAtThePerformerPositionAndTheDatasetAngleWins)
{
    dataset.IndicatorAttachToCaster = false;
    // An angle set in the dataset replaces the 30 given with the cast; the test above leaves it
    // unset, and there the 30 is used.
    dataset.IndicatorAngle = 90.0f;
    CastingIndicatorParam param(ERegionType::CIRCLE, &dataset);
    param.angle = 30.0f;
    indicator->Initialize(param, performer.get());
    EXPECT_EQ(indicator->GetTransform()->Parent(), nullptr);
    // Without a parent the offset is added to the performer's position in the world: 1 + 0.5 = 1.5
    // in y.
    EXPECT_EQ(indicator->GetTransform()->Position(), (engine::Vector3{4.0f, 1.5f, 0.0f}));
    EXPECT_NEAR(indicator->GetTransform()->LocalEulerAngles().z, 90.0f, 1e-3f);
}

TEST_F(IndicatorTest, PoolHooksShowHideAndForget)
{
    CastingIndicatorParam param(ERegionType::ARC, &dataset);
    indicator->Initialize(param, performer.get());
    // The hooks are called by hand in the order of a return to the pool: clear first, then
    // release, which hides the object. Owner and parameters must be gone afterwards, so that a
    // pooled indicator does not hold on to a finished cast.
    indicator->ClearWhenHide();
    indicator->OnReleaseFromPool();
    EXPECT_FALSE(indicator->GetGameObject()->ActiveSelf());
    EXPECT_EQ(indicator->Owner(), nullptr);
    EXPECT_FALSE(indicator->IndicatorParam().has_value());
    indicator->OnGetFromPool();
    EXPECT_TRUE(indicator->GetGameObject()->ActiveSelf());
}

} // namespace
} // namespace korvane
