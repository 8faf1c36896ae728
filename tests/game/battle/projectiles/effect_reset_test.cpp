// An effect taken from its pool or hidden by it is reset: its trail loses its points, so a reused
// effect draws no line from where it was last placed, and its GPU effect stops.
#include <gtest/gtest.h>

#include "engine/core/game_object.h"
#include "engine/render/trail_renderer.h"
#include "engine/render/visual_effect.h"
#include "game/battle/projectiles/battle_skill_world.h"
#include "game/battle/projectiles/effect.h"
#include "game/services/assets/resource_controller.h"
#include "tests/support/battle/battle_fixture.h"

namespace korvane {
namespace {

constexpr const char* kTrailed = "Effect/test_trailed_effect.prefab";

class EffectResetTest : public testing::BattleFixture {
protected:
    void SetUp() override
    {
        BattleFixture::SetUp();
        RegisterSkillObjectTemplates(Store());
        if (!Store().IsTemplateRegistered(kTrailed))
            Store().RegisterTemplate(kTrailed, [] {
                engine::GameObject* root = engine::GameObject::Create("test_trailed_effect");
                auto* effect = root->AddComponent<Effect>();
                effect->Trail =
                    engine::GameObject::Create("trail", root->GetTransform())->AddComponent<engine::TrailRenderer>();
                effect->VF =
                    engine::GameObject::Create("vf", root->GetTransform())->AddComponent<engine::VisualEffect>();
                return root;
            });
    }
    void TearDown() override
    {
        ResourceController::instance()->ForceReleaseAll();
        ISkillWorld::SetCurrent(nullptr);
        BattleFixture::TearDown();
    }

    // A placement with no timed end, so only the test sends it back.
    static Effect* Place(engine::Vector3 at)
    {
        return Effect::SpawnEffect(kTrailed, at, 1.0f, engine::Quaternion::Identity(), 0.0f);
    }
};

TEST_F(EffectResetTest, ATakenOrHiddenEffectHasNoTrailPointsAndItsGpuEffectStopped)
{
    Effect* effect = Place({0, 0, 0});
    ASSERT_NE(effect, nullptr);
    engine::TrailRenderer* trail = effect->Trail.Get();
    engine::VisualEffect* vf = effect->VF.Get();
    ASSERT_TRUE(trail && vf);
    runner->Step(1);
    effect->SetW_Pos({1, 0, 0});
    runner->Step(1);
    ASSERT_EQ(trail->PositionCount(), 2);
    EXPECT_TRUE(vf->IsPlaying()) << "a new effect's GPU effect does not play";

    // Hidden while shown, as a pool does before it deactivates what it takes back.
    effect->ClearWhenHide();
    EXPECT_EQ(trail->PositionCount(), 0);
    EXPECT_FALSE(vf->IsPlaying());

    // Given out again without a frame between: nothing of the last placement is left.
    runner->Step(1);
    ASSERT_EQ(trail->PositionCount(), 1);
    Effect::ReleaseEffect(effect);
    Effect* reused = Place({5, 5, 0});
    ASSERT_EQ(reused, effect) << "the pool made a new effect instead of handing the released one back";
    EXPECT_EQ(trail->PositionCount(), 0);
    EXPECT_TRUE(vf->IsPlaying()) << "a GPU effect that plays on waking plays again";
    runner->Step(1);
    ASSERT_EQ(trail->PositionCount(), 1);
    EXPECT_EQ(trail->GetPosition(0), (engine::Vector3{5, 5, 0}));
}

} // namespace
} // namespace korvane
