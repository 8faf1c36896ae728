// The material-driven effect components: the direction marker's turn, the grid cell's scrolling
// gradient in its own material, and the dissolve through the renderers' property blocks.
#include <gtest/gtest.h>

#include <memory>

#include "engine/core/game_object.h"
#include "engine/render/material.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/image.h"
#include "game/battle/presentation/direction_indicator.h"
#include "game/battle/presentation/dissolve_effect.h"
#include "game/battle/presentation/gradient_material_effect.h"
#include "game/skills/performer/i_skill_action_performable.h"
#include "tests/support/battle/battle_fixture.h"

namespace korvane {
namespace {

// A performer that is a scene component, so the marker can hold it by handle.
class AimingPerformer final : public engine::Behaviour, public ISkillActionPerformable {
public:
    engine::Transform* PerformerTrans() const override { return GetTransform(); }
    engine::Routine PerformCastingTime(const CastingIndicatorParam*) override { return {}; }
    // The interface asks for a mutable component from a const method, hence the const_cast.
    engine::Behaviour* Behaviour() const override { return const_cast<AimingPerformer*>(this); }
    engine::Vector3 PerformerAttackDir() const override { return direction; }
    engine::Vector3 PerformerPos() const override { return GetTransform()->Position(); }
    Indicator2D* GetIndicator2D() const override { return nullptr; }
    void SetIndicator2D(Indicator2D*) override {}
    std::unique_ptr<Condition> ConstructSkillCondition(ETypeConditionExecutive, const ConditionDataset*) override
    {
        return nullptr;
    }
    // Points along x, a quarter turn away from the up direction of a new marker.
    engine::Vector3 direction{1.0f, 0.0f, 0.0f};
};

class EffectComponentsTest : public testing::BattleFixture {};

// The marker points with its up axis, so 0 degrees means that it is aligned with the direction.
float UpAngleTo(const engine::Transform* t, engine::Vector3 direction)
{
    return engine::Vector3::Angle(t->Up(), direction);
}

TEST_F(EffectComponentsTest, TheDirectionMarkerTurnsAtItsSpeedUntilItPointsAlongTheAttack)
{
    auto* marker = engine::GameObject::Create("Marker")->AddComponent<DirectionIndicator>();
    StepSeconds(0.2);
    EXPECT_NEAR(UpAngleTo(marker->GetTransform(), {0, 1, 0}), 0.0f, 1e-3f) << "no performer, no turn";

    auto* performer = engine::GameObject::Create("Performer")->AddComponent<AimingPerformer>();
    marker->Target = performer;
    // At 90 degrees per second, half a second covers 45 of the 90 degrees. The tolerance of 1.6
    // leaves room for one frame, which turns 1.5 degrees at 60 frames per second.
    marker->RotationSpeed = 90.0f;
    StepSeconds(0.5);
    EXPECT_NEAR(UpAngleTo(marker->GetTransform(), {1, 0, 0}), 45.0f, 1.6f);
    // The direction stays the same: the marker still turns the rest of the way.
    StepSeconds(0.6);
    // The remaining 45 degrees need 0.5 s, so 0.6 s also shows that the marker stops at the
    // direction and does not swing past it.
    EXPECT_NEAR(UpAngleTo(marker->GetTransform(), {1, 0, 0}), 0.0f, 1e-2f);
    // The forward axis still points along z: the marker turned within the plane and did not flip
    // over.
    EXPECT_NEAR(marker->GetTransform()->Forward().z, 1.0f, 1e-4f);
    EXPECT_EQ(marker->LastDirection(), (engine::Vector3{1, 0, 0}));

    // The marker keeps its Target after the performer is destroyed, and its next updates have to
    // cope with that.
    engine::Object::Destroy(performer->GetGameObject());
    StepSeconds(0.1); // a performer that is gone shows nothing
}

TEST_F(EffectComponentsTest, TheGradientScrollsInItsOwnMaterialWrappedIntoTheGrid)
{
    auto source = std::make_shared<engine::Material>("UI/Gradient", "cell_gradient");
    engine::GameObject* cell = engine::GameObject::Create("Cell");
    // The cell stays inactive until the material and the speed are set, so that the effect finds
    // both when it is enabled.
    cell->SetActive(false);
    auto* image = cell->AddComponent<engine::Image>();
    auto* gradient = cell->AddComponent<GradientMaterialEffect>();
    gradient->material = source;
    gradient->colorSpeed = {1.0f, 0.5f};
    cell->SetActive(true);
    // A grid of 3 by 2 cells, with this cell's gradient starting at (1, 1).
    gradient->Initialize({3.0f, 2.0f}, {1.0f, 1.0f});
    runner->Step(1);
    engine::Material* own = gradient->MaterialForRender();
    ASSERT_NE(own, nullptr);
    // The image has to draw with the effect's own copy, or the values written below would not
    // reach the screen.
    EXPECT_EQ(image->Material(), own);
    EXPECT_EQ(own->GetFloat("_GradientBlender"), 0.0f) << "EffectStep 0 shows no gradient";
    EXPECT_EQ(own->GetVector("_GridSize"), (engine::Vector4{3, 2, 0, 0}));

    gradient->EffectStep = 1;
    StepSeconds(2.5);
    // 1 + 2.5 wraps into 0..3 at 0.5; 1 + 1.25 into 0..2 at 0.25 (within a frame of movement).
    EXPECT_NEAR(gradient->StepCoord().x, 0.5f, 1.0f / 60.0f + 1e-4f);
    EXPECT_NEAR(gradient->StepCoord().y, 0.25f, 0.5f / 60.0f + 1e-4f);
    EXPECT_EQ(own->GetVector("_Coord"), (engine::Vector4{gradient->StepCoord().x, gradient->StepCoord().y, 0, 0}));
    EXPECT_EQ(own->GetFloat("_GradientBlender"), 1.0f);
    EXPECT_GT(own->GetFloat("_UnscaledTime"), 0.0f);
    EXPECT_FALSE(source->HasProperty("_Coord")) << "the shared material stays untouched";

    // Switching the step back hides the gradient on the next frame, in the same material.
    gradient->EffectStep = 0;
    runner->Step(1);
    EXPECT_EQ(own->GetFloat("_GradientBlender"), 0.0f);
}

// Two child renderers share one material, so a test can tell amounts written per renderer from a
// change to the material itself. SetUp leaves the object inactive: the dissolve starts when the
// test activates it.
class DissolveTest : public EffectComponentsTest {
protected:
    void SetUp() override
    {
        EffectComponentsTest::SetUp();
        shared = std::make_shared<engine::Material>("Sprites/Dissolve", "dissolve");
        object = engine::GameObject::Create("Dissolving");
        object->SetActive(false);
        for (const char* name : {"A", "B"}) {
            auto* renderer =
                engine::GameObject::Create(name, object->GetTransform())->AddComponent<engine::SpriteRenderer>();
            renderer->SetSharedMaterial(shared);
            renderers.push_back(renderer);
        }
        dissolve = object->AddComponent<DissolveEffect>();
    }
    // Reads the amount back from the renderer's own property block, which is where the effect has
    // to put it for each child.
    float BlockAmount(int index) const
    {
        engine::MaterialPropertyBlock block;
        renderers[index]->GetPropertyBlock(block);
        return block.GetFloat("_Amount");
    }
    std::shared_ptr<engine::Material> shared;
    engine::GameObject* object = nullptr;
    std::vector<engine::SpriteRenderer*> renderers;
    DissolveEffect* dissolve = nullptr;
};

TEST_F(DissolveTest, EnablingDissolvesOutOverTheDurationThenSnapsBackWhole)
{
    object->SetActive(true);
    // 0.4 s falls within the dissolve and the total of 0.85 s lies beyond its end.
    StepSeconds(0.4);
    const float midway = dissolve->Amount();
    EXPECT_GT(midway, 0.0f);
    EXPECT_LT(midway, 1.0f);
    EXPECT_EQ(BlockAmount(0), midway);
    EXPECT_EQ(BlockAmount(1), midway);
    EXPECT_FALSE(shared->HasProperty("_Amount")) << "the shared material stays untouched";
    StepSeconds(0.45);
    // The amount does not stay at its dissolved end: once the time is up it returns to 0 and the
    // sprites are whole again.
    EXPECT_EQ(dissolve->Amount(), 0.0f);
    EXPECT_EQ(BlockAmount(0), 0.0f);
}

TEST_F(DissolveTest, AFadeInEndsWithItsCallbackAndTheAmountAtZero)
{
    object->SetActive(true);
    // The fade below is requested while the dissolve from enabling is still under way, and the
    // callback must still come exactly once.
    StepSeconds(0.4);
    int called = 0;
    // -1 lies outside the range of amounts, so the check on it fails if the callback does not run.
    float amountAtCallback = -1.0f;
    // The callback writes to locals by reference, so the fade has to finish within this test; the
    // 0.9 s step sees to that.
    dissolve->Fade(true, [&] {
        ++called;
        amountAtCallback = dissolve->Amount();
    });
    StepSeconds(0.9);
    EXPECT_EQ(called, 1);
    EXPECT_NEAR(amountAtCallback, 0.0f, 1e-6f);
    EXPECT_EQ(dissolve->Amount(), 0.0f);
    EXPECT_EQ(BlockAmount(1), 0.0f);

    // A fade out also ends at 0, because the amount snaps back after dissolving, just as it does
    // on enabling. An empty callback has to be accepted at that point.
    dissolve->Fade(false, nullptr); // no callback
    StepSeconds(0.9);
    EXPECT_EQ(dissolve->Amount(), 0.0f);
}

} // namespace
} // namespace korvane
