// Helpers over engine rendering and UI pieces: the world-to-anchored conversion through a camera,
// sorting-group changes, and the UI slot particle effect's data.
#include <gtest/gtest.h>

#include "engine/core/game_object.h"
#include "engine/log/log.h"
#include "engine/render/camera.h"
#include "engine/render/particle_system.h"
#include "engine/render/renderer.h"
#include "engine/render/screen.h"
#include "engine/render/sorting_layer.h"
#include "engine/runtime/headless_runner.h"
#include "engine/ui/rect_transform.h"
#include "game/core/math/math_util.h"
#include "game/core/scene/layer_tool.h"
#include "game/core/scene/ui_slot_particle_effect.h"

using korvane::LayerTool;
using korvane::MathUtil;

namespace {

class RenderAndUiHelpersTest : public ::testing::Test {
protected:
    RenderAndUiHelpersTest() { engine::Screen::Reset(); }
    ~RenderAndUiHelpersTest() override { engine::Screen::Reset(); }

    engine::HeadlessRunner runner;
};

TEST_F(RenderAndUiHelpersTest, ConvertWorldToAnchoredTakesTheScreenPointIntoTheTargetsSpace)
{
    engine::Camera* camera = engine::GameObject::Create("Camera")->AddComponent<engine::Camera>();
    camera->GetTransform()->SetPosition({10.0f, 5.0f, -10.0f});
    camera->SetOrthographicSize(9.6f); // 100 px per unit on the 1920 px high screen

    // A target at world (12, 3) under a parent scaled by 2.
    engine::GameObject* parent = engine::GameObject::Create("Panel");
    parent->GetTransform()->SetPosition({2.0f, 1.0f, 0.0f});
    parent->GetTransform()->SetLocalScale({2.0f, 2.0f, 1.0f});
    engine::GameObject* child = engine::GameObject::Create("Target", parent->GetTransform());
    engine::RectTransform* target = engine::RectTransform::Of(child);
    target->SetLocalPosition({5.0f, 1.0f, 0.0f});

    // World (12, 3) is screen (740, 760); back in the target's space: ((740 - 12) / 2, (760 - 3) / 2).
    const engine::Vector2 anchored = MathUtil::ConvertWorldToAnchored(camera, target);
    EXPECT_NEAR(anchored.x, 364.0f, 1e-3f);
    EXPECT_NEAR(anchored.y, 378.5f, 1e-3f);

    // The screen point's z is dropped: a target off the z = 0 plane gives the same x and y.
    parent->GetTransform()->SetPosition({2.0f, 1.0f, 4.0f});
    const engine::Vector2 offPlane = MathUtil::ConvertWorldToAnchored(camera, target);
    EXPECT_NEAR(offPlane.x, 364.0f, 1e-3f);
    EXPECT_NEAR(offPlane.y, 378.5f, 1e-3f);

    // Without a camera world units are read as pixels, so the target's own position maps to its origin.
    EXPECT_EQ(MathUtil::ConvertWorldToAnchored(nullptr, target), engine::Vector2::Zero());
    EXPECT_EQ(MathUtil::ConvertWorldToAnchored(camera, nullptr), engine::Vector2::Zero());
}

TEST_F(RenderAndUiHelpersTest, ChangeSortingGroupSetsLayerAndOrderOfTheTargetsGroupOnly)
{
    engine::GameObject* target = engine::GameObject::Create("Unit");
    auto* group = target->AddComponent<engine::SortingGroup>();
    engine::GameObject* child = engine::GameObject::Create("Body", target->GetTransform());
    auto* childGroup = child->AddComponent<engine::SortingGroup>();

    LayerTool::ChangeSortingGroup(target, engine::SortingLayer::NameToID("UiActor"), 7);
    EXPECT_EQ(group->SortingLayerName(), "UiActor");
    EXPECT_EQ(group->SortingOrder(), 7);
    LayerTool::ChangeSortingGroup(target, "Actor", -3);
    EXPECT_EQ(group->SortingLayerName(), "Actor");
    EXPECT_EQ(group->SortingOrder(), -3);
    EXPECT_EQ(childGroup->SortingLayerID(), engine::SortingLayer::kDefaultId);
    EXPECT_EQ(childGroup->SortingOrder(), 0);

    {
        // An unknown layer keeps the group's layer; the order is still set.
        engine::ScopedLogCapture log;
        LayerTool::ChangeSortingGroup(target, "NoSuchLayer", 2);
        LayerTool::ChangeSortingGroup(target, 999, 4);
        EXPECT_EQ(group->SortingLayerName(), "Actor");
        EXPECT_EQ(group->SortingOrder(), 4);
        EXPECT_TRUE(log.Contains("NoSuchLayer"));
    }

    // Objects without a sorting group (or none at all) are left alone.
    engine::GameObject* plain = engine::GameObject::Create("Plain");
    LayerTool::ChangeSortingGroup(plain, "Actor", 5);
    LayerTool::ChangeSortingGroup(nullptr, "Actor", 5);
    LayerTool::ChangeSortingGroup(nullptr, 0, 5);
    EXPECT_EQ(plain->GetComponent<engine::SortingGroup>(), nullptr);
}

TEST_F(RenderAndUiHelpersTest, UiSlotParticleEffectHoldsItsSystemAsAHandle)
{
    auto* effect = engine::GameObject::Create("Slot")->AddComponent<korvane::UiSlotParticleEffect>();
    engine::GameObject* sparks = engine::GameObject::Create("Sparks");
    effect->particleSystem = sparks->AddComponent<engine::ParticleSystem>();
    effect->colorOverLifeTime.resize(2);
    effect->colorOverLifeTime[1].SetKeys({{engine::Color::Red(), 0.0f}}, {{0.5f, 0.0f}});
    EXPECT_TRUE(effect->particleSystem);

    engine::Object::Destroy(sparks);
    runner.Step();
    EXPECT_FALSE(effect->particleSystem);
    ASSERT_EQ(effect->colorOverLifeTime.size(), 2u);
    EXPECT_FLOAT_EQ(effect->colorOverLifeTime[1].Evaluate(1.0f).a, 0.5f);
}

} // namespace
