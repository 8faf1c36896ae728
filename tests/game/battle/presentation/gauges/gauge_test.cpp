// Gauges: the ease toward a new value, the flash lengths, the full flag, the masked fill's axis,
// and the health bar that holds a gauge.
#include <gtest/gtest.h>

#include <memory>

#include "engine/core/game_object.h"
#include "engine/core/lifecycle.h"
#include "game/battle/presentation/gauges/hp_gauge.h"
#include "game/services/assets/resource_controller.h"
#include "tests/support/battle/battle_fixture.h"

namespace korvane {
namespace {

class GaugeTest : public testing::BattleFixture {
protected:
    // A one-layer material gauge over a fill whose shared material must stay untouched.
    OneLayerGaugeMaterialed* MaterialGaugeOnFill()
    {
        engine::ActivationBatch batch;
        engine::GameObject* root = engine::GameObject::Create("Gauge");
        fill = engine::GameObject::Create("Fill", root->GetTransform())->AddComponent<engine::SpriteRenderer>();
        shared = std::make_shared<engine::Material>("Korvane/Gauge", "gauge");
        fill->SetSharedMaterial(shared);
        auto* gauge = root->AddComponent<OneLayerGaugeMaterialed>();
        gauge->TopLayer = fill;
        return gauge;
    }
    float Value(const MaterialGauge* gauge, const char* name) { return gauge->GaugeMaterial()->GetFloat(name); }

    engine::SpriteRenderer* fill = nullptr;
    std::shared_ptr<engine::Material> shared;
};

TEST_F(GaugeTest, AMaterialGaugeEasesTowardTheValueInItsOwnMaterial)
{
    MaterialGauge* gauge = MaterialGaugeOnFill();
    EXPECT_NE(gauge->GaugeMaterial(), shared);
    EXPECT_FLOAT_EQ(Value(gauge, "_Amount"), 0.0f); // shows empty while it holds 1
    gauge->UpdateValue(0.5f);
    StepSeconds(0.1);
    EXPECT_GT(Value(gauge, "_Amount"), 0.5f);
    EXPECT_LT(Value(gauge, "_Amount"), 1.0f);
    StepSeconds(0.15);
    EXPECT_FLOAT_EQ(Value(gauge, "_Amount"), 0.5f);
    EXPECT_FLOAT_EQ(gauge->CurrentValue(), 0.5f);
    EXPECT_FALSE(shared->HasProperty("_Amount"));
}

TEST_F(GaugeTest, TheSameValueTwiceDoesNothing)
{
    MaterialGauge* gauge = MaterialGaugeOnFill();
    gauge->UpdateValue(0.0f); // the last value starts at 0
    EXPECT_FALSE(gauge->FlashTween().IsActive());
    gauge->UpdateValue(0.6f);
    StepSeconds(0.5);
    gauge->UpdateValue(0.6f);
    EXPECT_FALSE(gauge->FlashTween().IsActive());
    EXPECT_FLOAT_EQ(Value(gauge, "_FlashOpacity"), 0.0f);
}

TEST_F(GaugeTest, TheFlashIsShorterWhenTheValueShownIsLow)
{
    struct Case {
        float first, second;
        int framesStillFlashing, framesDone; // 1/60 s frames
    };
    // Shown 1 (above 0.4): 0.08 s. Shown 0.3: 0.04 s.
    const Case cases[] = {{0.0f, 0.0f, 4, 5}, {0.3f, 0.2f, 2, 3}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.first);
        MaterialGauge* gauge = MaterialGaugeOnFill();
        if (c.first > 0.0f) {
            gauge->UpdateValue(c.first);
            StepSeconds(0.5);
        }
        gauge->UpdateValue(c.second == 0.0f ? 0.7f : c.second);
        EXPECT_FLOAT_EQ(Value(gauge, "_FlashOpacity"), 0.0f); // not full
        runner->Step(c.framesStillFlashing);
        EXPECT_GT(Value(gauge, "_FlashOpacity"), 0.0f);
        runner->Step(c.framesDone - c.framesStillFlashing);
        EXPECT_FLOAT_EQ(Value(gauge, "_FlashOpacity"), 0.0f);
        EXPECT_FALSE(gauge->FlashTween().IsActive());
    }
}

TEST_F(GaugeTest, AFullValueSetsTheFullFlagAndTheFillStillFollowsIt)
{
    MaterialGauge* gauge = MaterialGaugeOnFill();
    gauge->UpdateValue(0.5f);
    StepSeconds(0.5);
    gauge->UpdateValue(1.2f);
    EXPECT_FLOAT_EQ(Value(gauge, "_IsFull"), 1.0f);
    StepSeconds(0.5);
    EXPECT_FLOAT_EQ(Value(gauge, "_Amount"), 1.2f);
    gauge->UpdateValue(0.9f);
    EXPECT_FLOAT_EQ(Value(gauge, "_IsFull"), 0.0f);
    gauge->Initialize(0.0f, 100.0f);
    EXPECT_FLOAT_EQ(Value(gauge, "_Amount"), 1.0f);
}

TEST_F(GaugeTest, TheMaskedGaugeScalesOnlyTheWidthOfItsFill)
{
    OneLayerGaugeMasked* gauge = nullptr;
    engine::Transform* fillLayer = nullptr;
    {
        engine::ActivationBatch batch;
        engine::GameObject* root = engine::GameObject::Create("Masked");
        fillLayer = engine::GameObject::Create("Fill", root->GetTransform())->GetTransform();
        fillLayer->SetLocalScale({2.0f, 0.5f, 1.0f});
        gauge = root->AddComponent<OneLayerGaugeMasked>();
        gauge->TopLayer = fillLayer;
    }
    gauge->UpdateValue(0.25f);
    StepSeconds(0.3);
    EXPECT_EQ(fillLayer->LocalScale(), (engine::Vector3{0.5f, 0.5f, 1.0f}));
    gauge->GetTransform()->SetLocalScale({3.0f, 3.0f, 3.0f});
    gauge->Initialize(0.0f, 1.0f);
    EXPECT_EQ(fillLayer->LocalScale(), (engine::Vector3{2.0f, 0.5f, 1.0f}));
    EXPECT_EQ(gauge->GetTransform()->LocalScale(), engine::Vector3::One());
    EXPECT_FLOAT_EQ(gauge->CurrentValue(), 1.0f);
}

TEST_F(GaugeTest, AnExperienceGaugeWritesItsRenderersBlock)
{
    auto* renderer = engine::GameObject::Create("Exp")->AddComponent<engine::SpriteRenderer>();
    auto* exp = renderer->GetGameObject()->AddComponent<ExpGauge>();
    engine::MaterialPropertyBlock block;
    exp->SetValue(0.25f, true);
    renderer->GetPropertyBlock(block);
    EXPECT_FLOAT_EQ(block.GetFloat("_Amount"), 0.25f);
    EXPECT_FLOAT_EQ(block.GetFloat("_IsFull"), 0.0f);
    exp->SetValue(1.0f, false);
    StepSeconds(0.3);
    renderer->GetPropertyBlock(block);
    EXPECT_FLOAT_EQ(block.GetFloat("_Amount"), 1.0f);
    EXPECT_FLOAT_EQ(block.GetFloat("_IsFull"), 1.0f);
    EXPECT_FLOAT_EQ(block.GetFloat("_FlashOpacity"), 0.0f); // the flash ran down
}

// The health bar fades in within 0.15 s of a change, stays, and has faded out 1.15 s after it; a
// rise or a drop starts the fill in its colour and eases it back to the default colour.
TEST_F(GaugeTest, TheHealthBarsFadeInOnAChangeAndFlashTheDirectionOfIt)
{
    RegisterGaugeTemplates(Store());
    for (std::string_view address : {HpGauge::kNormalAddress, HpGauge::kRoyalAddress}) {
        SCOPED_TRACE(address);
        auto* hp = ResourceController::instance()->Get<HpGauge>(address);
        ASSERT_NE(hp, nullptr);
        auto* gauge = dynamic_cast<MaterialGauge*>(hp->gauge.Get());
        ASSERT_NE(gauge, nullptr);
        engine::SpriteRenderer* fill = hp->FillRenderer.Get();
        ASSERT_NE(fill, nullptr);
        ASSERT_EQ(hp->Renderers().size(), 2u) << "the frame and the fill";
        for (const auto& renderer : hp->Renderers())
            EXPECT_FLOAT_EQ(renderer->GetColor().a, 0.0f) << "invisible until a change";

        // The first value only fades the bar in and out, in the default colour.
        hp->UpdateValue(1.0f);
        StepSeconds(0.3);
        EXPECT_EQ(fill->GetColor(), hp->DefaultColor);
        for (const auto& renderer : hp->Renderers())
            EXPECT_FLOAT_EQ(renderer->GetColor().a, 1.0f);
        StepSeconds(1.0);
        for (const auto& renderer : hp->Renderers())
            EXPECT_FLOAT_EQ(renderer->GetColor().a, 0.0f);

        // A drop flashes the negative colour, back to the default one 0.4 s later.
        hp->UpdateValue(0.5f);
        EXPECT_EQ(fill->GetColor().r, hp->NegativeColor.r);
        StepSeconds(0.1);
        EXPECT_EQ(fill->GetColor().r, hp->NegativeColor.r);
        StepSeconds(0.35);
        EXPECT_EQ(fill->GetColor(), hp->DefaultColor);
        EXPECT_FLOAT_EQ(gauge->CurrentValue(), 0.5f);

        // A rise flashes the positive colour.
        hp->UpdateValue(0.9f);
        EXPECT_EQ(fill->GetColor().g, hp->PositiveColor.g);
        StepSeconds(2.0);

        // Above 1 the bar fills without showing.
        hp->UpdateValue(1.5f);
        StepSeconds(0.3);
        EXPECT_FLOAT_EQ(gauge->CurrentValue(), 1.0f);
        for (const auto& renderer : hp->Renderers())
            EXPECT_FLOAT_EQ(renderer->GetColor().a, 0.0f);
        EXPECT_FLOAT_EQ(hp->LastValueNormal(), 1.5f);

        // Back from the pool it is as new: the next value is a first one.
        ResourceController::instance()->Release(hp);
        auto* again = ResourceController::instance()->Get<HpGauge>(address);
        ASSERT_EQ(again, hp);
        EXPECT_FLOAT_EQ(hp->LastValueNormal(), 0.0f);
        hp->UpdateValue(0.4f);
        StepSeconds(0.3);
        EXPECT_EQ(fill->GetColor(), hp->DefaultColor);
        ResourceController::instance()->Release(hp);
    }
}

} // namespace
} // namespace korvane
