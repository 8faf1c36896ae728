// The projectile kinds in play: when their shots leave, where and which way they point, how the
// fired projectiles come back, and what a skill ability changes about them.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

#include "engine/log/log.h"
#include "engine/runtime/time.h"
#include "game/skills/actions/projectile_actions.h"
#include "game/skills/active_skill.h"
#include "game/skills/skill_ability_system.h"
#include "game/skills/stats/actor_run_time_data.h"
#include "tests/support/battle/battle_fixture.h"
#include "tests/support/battle/fake_performer.h"
#include "tests/support/battle/fake_skill_world.h"
#include "tests/support/battle/test_actors.h"

namespace korvane {
namespace {

using testing::FakeProjectile;

constexpr float kPi = 3.14159265358979f;

// Takes the angle in the x-y plane, in degrees from the x axis, positive towards y and between
// -180 and 180. The z component is ignored, so tests that care about it check it on their own. {0,
// 1, 0} gives 90.
float AngleOf(engine::Vector3 v) { return std::atan2(v.y, v.x) * 180.0f / kPi; }

// Binds each action under test to one caster and notes when it completes. The tests drive time by
// hand with StepSeconds and read the launches back from the fake world.
class ProjectileActionsTest : public testing::BattleFixture {
protected:
    void SetUp() override
    {
        BattleFixture::SetUp();
        // The caster stands off the origin, at (1, 2), so a shot that ignored the caster's
        // position would miss the expected values.
        body = testing::MakeActor("Caster", {1.0f, 2.0f, 0.0f}, ETeam::TEAM_PLAYER);
        performer = std::make_unique<testing::FakePerformer>(body);
    }

    // Builds an action over its own copy of data, so changing data afterwards does not reach it.
    // The completion callback writes into this fixture, which therefore has to outlive the
    // action's routine.
    template <class TAction, class TData> std::shared_ptr<TAction> Make(const TData& data, EActionFinishType complete)
    {
        auto action = std::make_shared<TAction>();
        action->Dataset = DatasetPtr<TData>(std::make_shared<TData>(data));
        action->CompleteType = complete;
        action->Initialize(
            performer.get(), body, nullptr,
            [this](ISkillActionable&) { completions.push_back(engine::Time::GetTime()); }, nullptr);
        return action;
    }

    testing::FakeSkillWorld world;
    testing::TestActor* body = nullptr;
    std::unique_ptr<testing::FakePerformer> performer;
    // Game time of each completion, in order. The size tells how often an action completed and the
    // values tell when.
    std::vector<double> completions;
};

TEST_F(ProjectileActionsTest, ShotsLeaveOneIntervalApartEachTurnedAndShiftedOneStepFurther)
{
    SpawnProjectileDataset data;
    // The shots are due at 0.5, 0.7 and 0.9 s, at 0, 10 and 20 degrees, with y at 2.0, 2.1 and
    // 2.2.
    data.MaxCount = 3;
    data.Delay = 0.5f;
    data.ShootInterval = 0.2f;
    data.IntervalAngle = 10.0f;
    data.IntervalSpacing = {0.0f, 0.1f, 0.0f};
    data.ProjectileParam.FixedDirection = {1.0f, 0.0f, 0.0f};
    auto action = Make<ActionSpawnProjectile>(data, EActionFinishType::PERFORM_FINISH);
    action->PerformAction(nullptr);
    StepSeconds(1.2);

    const auto shots = world.Launched();
    ASSERT_EQ(shots.size(), 3u);
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        EXPECT_NEAR(shots[i]->launchedAt, 0.5 + 0.2 * i, 1e-6);
        EXPECT_NEAR(AngleOf(shots[i]->launch.direction), 10.0f * i, 1e-4);
        EXPECT_EQ(shots[i]->launch.direction.z, 0.0f);
        EXPECT_NEAR(shots[i]->launch.position.y, 2.0f + 0.1f * i, 1e-5);
        EXPECT_EQ(shots[i]->launch.caster, body);
        // The shot carries the action's runtime dataset, the one that abilities change, and not
        // the authored data built above.
        EXPECT_EQ(shots[i]->launch.runtime, action->RuntimeDataset());
    }
    ASSERT_EQ(completions.size(), 1u);
    // The interval is also waited out after the last shot: 0.5 + 3 × 0.2 = 1.1 s, not 0.9 s.
    EXPECT_NEAR(completions[0], 1.1, 1e-6);
}

TEST_F(ProjectileActionsTest, AVolleyLinesUpSideBySideOrFansOverItsArc)
{
    // One volley and what it must look like. Both angles at zero select the side-by-side layout;
    // otherwise the volley fans out from a single point.
    struct Case {
        const char* name;
        float angleMin, angleMax;
        int count;
        // Left at zero, the shots follow the performer's attack direction instead.
        engine::Vector3 fixed;
        std::vector<engine::Vector3> positions; // offsets from the caster
        // Absolute degrees as AngleOf returns them, not relative to the fixed direction, which is
        // why a volley fired along y expects 90.
        std::vector<float> angles;
    };
    // Side by side, neighbours are 0.15 apart and the row is centred on the caster: three sit at
    // -0.15, 0 and 0.15, two at -0.075 and 0.075. The arc runs from +30 down to -30, so three
    // projectiles are 30 degrees apart. A single one has no step to take and stays at the first
    // edge instead of the middle.
    const std::vector<Case> cases = {
        {"side by side across the attack direction",
         0,
         0,
         3,
         {},
         {{0, -0.15f, 0}, {0, 0, 0}, {0, 0.15f, 0}},
         {0, 0, 0}},
        {"side by side along x with a fixed direction",
         0,
         0,
         2,
         {0, 1, 0},
         {{-0.075f, 0, 0}, {0.075f, 0, 0}},
         {90, 90}},
        {"an arc of three", 30, 30, 3, {1, 0, 0}, {{0, 0, 0}, {0, 0, 0}, {0, 0, 0}}, {30, 0, -30}},
        {"one projectile in an arc starts at the arc's edge", 30, 30, 1, {1, 0, 0}, {{0, 0, 0}}, {30}},
    };
    // Matters to the first case alone, since the others set a fixed direction.
    performer->attackDirection = {1.0f, 0.0f, 0.0f};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Drops the previous case's launches, so the count below covers this volley only.
        world.projectiles.clear();
        SpreadProjectileDataset data;
        // With a single volley and no delay, everything has left by the time PerformAction
        // returns, and the shots can be read without stepping time.
        data.ShootCount = 1;
        data.CountPerOnce = c.count;
        data.AngleMin = c.angleMin;
        data.AngleMax = c.angleMax;
        data.ProjectileParam.FixedDirection = c.fixed;
        auto action = Make<ActionSpreadProjectile>(data, EActionFinishType::PERFORM_FINISH);
        action->PerformAction(nullptr);
        const auto shots = world.Launched();
        ASSERT_EQ(shots.size(), c.positions.size());
        for (std::size_t i = 0; i < shots.size(); ++i) {
            SCOPED_TRACE(i);
            EXPECT_NEAR(shots[i]->launch.position.x - 1.0f, c.positions[i].x, 1e-5);
            EXPECT_NEAR(shots[i]->launch.position.y - 2.0f, c.positions[i].y, 1e-5);
            EXPECT_NEAR(AngleOf(shots[i]->launch.direction), c.angles[i], 1e-3);
        }
        // Lets the volley's interval of 0.2 s run out, so this routine has ended before the next
        // case starts its own.
        StepSeconds(0.3);
    }
}

TEST_F(ProjectileActionsTest, TenVolleysTakeTwoSecondsAndAllProjectilesOfAVolleyLeaveInOneFrame)
{
    SpreadProjectileDataset data; // 10 volleys of 3, 0.2 s apart
    auto action = Make<ActionSpreadProjectile>(data, EActionFinishType::PERFORM_FINISH);
    action->PerformAction(nullptr);
    StepSeconds(2.1);
    const auto shots = world.Launched();
    ASSERT_EQ(shots.size(), 30u);
    // The integer division gives the volley's index: shots 0 to 2 are due at 0 s, 3 to 5 at 0.2 s
    // and 27 to 29 at 1.8 s. The last interval then brings the completion to 2.0 s.
    for (std::size_t i = 0; i < shots.size(); ++i)
        EXPECT_NEAR(shots[i]->launchedAt, 0.2 * static_cast<double>(i / 3), 1e-6) << i;
    ASSERT_EQ(completions.size(), 1u);
    EXPECT_NEAR(completions[0], 2.0, 1e-6);
}

TEST_F(ProjectileActionsTest, EachDestroyedProjectileCompletesOnceAndGoesBackToItsPoolOnce)
{
    SpawnProjectileDataset data;
    data.MaxCount = 2;
    data.ShootInterval = 0.1f;
    auto action = Make<ActionSpawnProjectile>(data, EActionFinishType::PROJECTILE_DESTROYED);
    action->PerformAction(nullptr);
    // Long enough for both shots, at 0 and 0.1 s, and for the routine's own end at 0.2 s.
    StepSeconds(0.25);
    auto shots = world.Launched();
    ASSERT_EQ(shots.size(), 2u);
    EXPECT_TRUE(completions.empty()); // the routine's end counts for nothing here
    shots[0]->Destroy();
    shots[0]->Destroy(); // a second report from the same launch finds no handler
    EXPECT_EQ(completions.size(), 1u);
    EXPECT_EQ(world.projectileReleases[shots[0]], 1);
    // Fired lists the projectiles still out, so the destroyed one has been taken off and the other
    // remains.
    EXPECT_EQ(action->Volley().Fired().size(), 1u);

    // Fired projectiles outlive their action; one destroyed afterwards still goes back.
    action->Dispose();
    action.reset();
    shots[1]->Destroy();
    EXPECT_EQ(world.projectileReleases[shots[1]], 1);
    // The late projectile went back to its pool without a report, because its action was already
    // gone.
    EXPECT_EQ(completions.size(), 1u);
}

// A projectile names its action by a table slot that a later action reuses: the projectile of an
// action that is gone still goes straight back to its pool and reaches nothing of the new action.
TEST_F(ProjectileActionsTest, AProjectileOfAGoneActionDoesNotReachTheActionThatTookItsSlot)
{
    SpawnProjectileDataset data;
    data.MaxCount = 1;
    data.ShootInterval = 0.1f;
    auto first = Make<ActionSpawnProjectile>(data, EActionFinishType::PROJECTILE_DESTROYED);
    first->PerformAction(nullptr);
    // Half an interval: the shot has left, but the routine has not ended when the action is
    // disposed.
    StepSeconds(0.05);
    ASSERT_EQ(world.Launched().size(), 1u);
    FakeProjectile* old = world.Launched().back();
    first->Dispose();
    first.reset();

    auto second = Make<ActionSpawnProjectile>(data, EActionFinishType::PROJECTILE_DESTROYED);
    second->PerformAction(nullptr);
    StepSeconds(0.05);
    ASSERT_EQ(world.Launched().size(), 2u);
    // Both launches are listed in order, so the last is the second action's.
    FakeProjectile* fresh = world.Launched().back();
    // If the slot alone were compared, this would complete the second action and take a projectile
    // off its list. Neither may happen, while the pool must still get the old projectile back.
    old->Destroy();
    EXPECT_TRUE(completions.empty());
    EXPECT_EQ(world.projectileReleases[old], 1);
    EXPECT_EQ(second->Volley().Fired().size(), 1u);
    fresh->Destroy();
    EXPECT_EQ(completions.size(), 1u);
    EXPECT_TRUE(second->Volley().Fired().empty());
    EXPECT_EQ(world.projectileReleases[fresh], 1);
}

TEST_F(ProjectileActionsTest, AMasterThatCanFireNothingStillCompletesWhenItsRoutineEnds)
{
    SpawnProjectileDataset data;
    data.PrefabAddr = "Projectile/missing.prefab";
    data.MaxCount = 2;
    // Makes the fake world turn down launches of this address, so both shots fail.
    world.refused.insert(data.PrefabAddr);
    engine::ScopedLogCapture log;
    auto action = Make<ActionSpawnProjectile>(data, EActionFinishType::PROJECTILE_DESTROYED);
    action->PerformAction(nullptr);
    StepSeconds(0.5);
    EXPECT_TRUE(world.Launched().empty());
    ASSERT_EQ(completions.size(), 1u);
    // The action was to complete by destroyed projectiles, but none exists to report, so the
    // routine's end has to count or the skill would stay pending. The time shows that failed shots
    // still wait out their intervals.
    EXPECT_NEAR(completions[0], 0.4, 1e-6);

    // An inactive owner fires nothing and completes at once.
    completions.clear();
    world.refused.clear();
    body->SetEnabled(false);
    action->PerformAction(nullptr);
    // Shorter than the 0.4 s the routine took above, so the completion counted here cannot come
    // from a routine running to its end.
    StepSeconds(0.1);
    EXPECT_TRUE(world.Launched().empty());
    EXPECT_EQ(completions.size(), 1u);
}

TEST_F(ProjectileActionsTest, ASkillAbilityAddsShotsAndSwapsInItsProjectileWithItsEffect)
{
    // (2 + 2 + 1) × 1 shots, a template of the ability's own with its trail effect.
    SkillAbilitySystem abilities;
    // Types, operations and values are matched by index. "2" adds two shots and "0.5" adds half of
    // the authored 2, so the total is 5; half of the already raised 4 would give 6.
    abilities.Add(SkillAbility(Vessa::RowSkillAbility(
        "multi", {EModifyType::INCREASE_SHOOT_COUNT, EModifyType::INCREASE_SHOOT_COUNT},
        {EModifyOperate::ABSOLUTE, EModifyOperate::PERCENTAGE}, {"2", "0.5"}, "Projectile/prj_rune_echo_shard.prefab",
        "Effect/eff_rune_echo_trail.prefab", "", EBodyPointType::TRAIL)));
    SpawnProjectileDataset data;
    data.PrefabAddr = "Projectile/prj_ember_bolt.prefab";
    data.MaxCount = 2;
    data.ShootInterval = 0.1f;
    auto asset = std::make_shared<SkillAsset>();
    asset->Key = "rune_skill";
    asset->TargetingType = ETargetingType::TT_NONE;
    ActiveSkill skill(nullptr, 1);
    skill.ApplyAsset(asset);
    ActorRunTimeData runTime;
    skill.ApplyTo(performer.get(), body, &runTime, &abilities);
    auto action = Make<ActionSpawnProjectile>(data, EActionFinishType::PERFORM_FINISH);
    // Make bound the action without a skill. Binding it again hands it the skill through which it
    // finds the abilities, this time with no completion callback.
    action->Initialize(performer.get(), body, &skill, nullptr, nullptr);
    // A group's operations go over in one call, because an update starts again from the authored
    // value and a later call for the same type would discard the earlier one.
    for (const auto& group : abilities.Groups())
        action->UpdateAbility(group.Type, group.Operations);
    action->PerformAction(nullptr);
    // Five shots 0.1 s apart: the last leaves at 0.4 s.
    StepSeconds(0.6);
    const auto shots = world.Launched();
    ASSERT_EQ(shots.size(), 5u);
    for (FakeProjectile* shot : shots) {
        EXPECT_EQ(shot->address, "Projectile/prj_rune_echo_shard.prefab");
        ASSERT_NE(shot->effect, nullptr);
        EXPECT_EQ(shot->effect->AttachPointType(), EBodyPointType::TRAIL);
    }
}

} // namespace
} // namespace korvane
