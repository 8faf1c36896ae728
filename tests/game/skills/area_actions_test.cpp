// The kinds that act without projectiles (effects, damage, heal, cool time) and the kinds that
// reach into the world (summons, moving paths), on small scenes of test units.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/log/log.h"
#include "engine/routine/waits.h"
#include "engine/runtime/time.h"
#include "game/battle/motion/moving_path.h"
#include "game/core/events/game_event_param.h"
#include "game/skills/actions/effect_actions.h"
#include "game/skills/actions/world_actions.h"
#include "game/tables/tables.h"
#include "tests/support/battle/battle_fixture.h"
#include "tests/support/battle/fake_performer.h"
#include "tests/support/battle/fake_skill_world.h"
#include "tests/support/battle/test_actors.h"

namespace korvane {
namespace {

// A performer whose casting waits its duration, and that can carry a moving path.
class CastingPerformer : public testing::FakePerformer, public IActionMovingPathController {
public:
    using FakePerformer::FakePerformer;
    // Notes the region before waiting, with LINE standing in when there is no parameter. Without a
    // data set the casting ends at once.
    engine::Routine PerformCastingTime(const CastingIndicatorParam* param) override
    {
        castings.push_back(param ? param->regionType : ERegionType::LINE);
        if (param && param->dataSet)
            co_await engine::WaitForSeconds(param->dataSet->CastingDuration);
    }
    MovingPath* ActiveMovingPath() const override { return path; }
    void SetActiveMovingPath(MovingPath* value) override { path = value; }
    // Does nothing while no path is set. The result of ResetPoints is dropped on purpose, since an
    // empty text is a valid case here that leaves the points as they were.
    void UpdateMovingPathData(const std::string& text, bool loop, EMovingPathUpdateType type) override
    {
        if (path)
            (void)path->ResetPoints(text, loop, type == EMovingPathUpdateType::ADD);
    }

    std::vector<ERegionType> castings;
    // Not owned. It stays null except in the moving path test, which lends it a component and
    // takes it back before the end.
    MovingPath* path = nullptr;
};

// A unit that takes hits, heals up to its maximum and cool-time records, noting when.
struct Unit {
    // The handlers capture this, so a Unit has to stay where it was built and must live as long as
    // its body can still be hit or healed.
    Unit(const char* name, engine::Vector3 at, ETeam team)
    {
        body = testing::MakeActor(name, at, team);
        Actor::onActorPossessed().Invoke(body); // joins the registry, as a controller's possession does
        body->onTakeDamage.Add([this](SDamageInfo info) {
            hits.push_back(engine::Time::GetTime());
            damage += info.Dam;
        });
        body->onTakeHeal.Add([this](SHealInfo info) { hp = std::min(maxHp, hp + info.Amount); });
        body->onControlCoolTime.Add([this](SControlCoolTimeInfo info) { coolTimes.push_back(info); });
    }
    testing::TestActor* body = nullptr;
    std::vector<double> hits;
    std::int64_t damage = 0;
    // Starts 20 below the maximum, so a heal of 50 runs into the cap and a unit that was passed
    // over can be told apart by its 980.
    std::int64_t hp = 980, maxHp = 1000;
    std::vector<SControlCoolTimeInfo> coolTimes;
};

// Sets up a player-team caster at the origin. Actions report through a shared completion list that
// holds game times, so tests that perform several actions clear it in between.
class AreaActionsTest : public testing::BattleFixture {
protected:
    void SetUp() override
    {
        BattleFixture::SetUp();
        caster = std::make_unique<Unit>("Caster", engine::Vector3{0, 0, 0}, ETeam::TEAM_PLAYER);
        performer = std::make_unique<CastingPerformer>(caster->body);
    }

    // Copies the data into its own data set, so the caller may change or drop its struct
    // afterwards. Data set and completion type are set before Initialize. With the default
    // PERFORM_FINISH an action reports when its perform ends, even if a casting it started is
    // still running.
    template <class TAction, class TData>
    std::shared_ptr<TAction> Make(const TData& data, EActionFinishType complete = EActionFinishType::PERFORM_FINISH)
    {
        auto action = std::make_shared<TAction>();
        action->Dataset = DatasetPtr<TData>(std::make_shared<TData>(data));
        action->CompleteType = complete;
        action->Initialize(
            performer.get(), caster->body, nullptr,
            [this](ISkillActionable&) { completions.push_back(engine::Time::GetTime()); }, nullptr);
        return action;
    }

    static SkillTargetingParam Area(float radius, EUnitTargetTeam team)
    {
        SkillTargetingParam targeting;
        targeting.RadiusMax = radius;
        targeting.TargetTeam = team;
        return targeting;
    }

    // Declared first and so destroyed last, after the caster and the performer that act in it. The
    // performer in turn goes before the caster whose body it was given.
    testing::FakeSkillWorld world;
    std::unique_ptr<Unit> caster;
    std::unique_ptr<CastingPerformer> performer;
    std::vector<double> completions;
};

TEST_F(AreaActionsTest, DamageHitsLandAtTheirOwnDelaysAndCastingPushesAHitBack)
{
    // Near stands at distance 1 inside the radius of 2 and Far at 5 outside it. The caster is
    // inside as well but is no enemy, so it must stay unhurt.
    Unit near("Near", {1, 0, 0}, ETeam::TEAM_ALIEN);
    Unit far("Far", {5, 0, 0}, ETeam::TEAM_ALIEN);
    DamageDataSet data;
    for (float delay : {0.2f, 0.5f}) {
        ActionDamageData hit;
        hit.Damage = 10;
        hit.Delay = delay;
        hit.TargetingParam = Area(2.0f, EUnitTargetTeam::UNIT_TARGET_TEAM_ENEMY);
        hit.AttachEffectData.PrefabAddr = "Effect/eff_boss_quake_hit.prefab";
        data.Damages.push_back(hit);
    }
    data.Damages[1].CastingDuration = 1.0f; // lands 1 s after its delay
    auto action = Make<ActionDamage>(data);
    action->PerformAction(nullptr);
    // Just past the last landing at 0.5 + 1.0 = 1.5 s, so both hits are in when the checks run.
    StepSeconds(1.6);

    ASSERT_EQ(near.hits.size(), 2u);
    EXPECT_NEAR(near.hits[0], 0.2, 1e-6);
    EXPECT_NEAR(near.hits[1], 1.5, 1e-6);
    EXPECT_EQ(near.damage, 20);
    EXPECT_TRUE(far.hits.empty());
    EXPECT_TRUE(caster->hits.empty());
    ASSERT_EQ(completions.size(), 1u);
    // Completion follows the last delay and doesn't wait for the casting, so it comes a full
    // second before the second hit lands.
    EXPECT_NEAR(completions[0], 0.5, 1e-6); // before the cast hit
    // One entry only: the hit without a casting duration never asks the performer to cast.
    EXPECT_EQ(performer->castings, std::vector<ERegionType>{ERegionType::CIRCLE});
    ASSERT_EQ(world.effects.size(), 2u); // one per hit, at the hit's origin
    EXPECT_EQ(world.effects[0]->position, engine::Vector3{});
}

TEST_F(AreaActionsTest, AnAttachedEffectGoesWhereItsTargetAndAttachTypeSay)
{
    Unit hit("Hit", {3, 1, 0}, ETeam::TEAM_ALIEN);
    // Moved off the origin so that the caster's position, the hit unit's and the world origin give
    // different results.
    caster->body->GetTransform()->SetPosition({-1, 0, 0});
    struct Case {
        const char* name;
        ETargetDescription target;
        EEffectAttachType attach;
        bool withTargetSlot;
        bool follows;
        engine::Vector3 position;
    };
    const engine::Vector3 offset{0, 0.5f, 0};
    // Standing effects are placed in world space, unit plus offset: the hit unit at (3, 1, 0)
    // gives (3, 1.5, 0). A following effect is parented to the unit, so its position is the bare
    // offset.
    const std::vector<Case> cases = {
        {"on the caster", ETargetDescription::CASTER, EEffectAttachType::WORLD_ORIGIN, false, false, {-1, 0.5f, 0}},
        {"a target without a slot: at the owner",
         ETargetDescription::TARGET,
         EEffectAttachType::ORIGIN,
         false,
         false,
         {-1, 0.5f, 0}},
        {"at the hit unit", ETargetDescription::TARGET, EEffectAttachType::ORIGIN, true, false, {3, 1.5f, 0}},
        {"following the hit unit", ETargetDescription::TARGET, EEffectAttachType::FOLLOW_ORIGIN, true, true, offset},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Cleared for each case so that index 0 is the effect this case made.
        world.effects.clear();
        AttachEffectDataset data;
        data.PrefabAddr = "Effect/eff_mordan_hammer_boom.prefab";
        data.EffectTarget = c.target;
        data.AttachType = c.attach;
        data.Offset = offset;
        data.LifeTime = 2.0f;
        auto action = Make<ActionAttachEffect>(data);
        // Built for every case but passed only where withTargetSlot is set. The second case gets
        // null and so falls back to the owner although it asks for TARGET.
        EventParamSkillProjectileOnHit param(EGameEvent::SKILL_PROJECTILE_HIT_UNIT, nullptr, nullptr, hit.body);
        action->PerformAction(c.withTargetSlot ? &param : nullptr);
        ASSERT_EQ(world.effects.size(), 1u);
        const testing::FakeEffect& effect = *world.effects[0];
        EXPECT_EQ(effect.parent, c.follows ? hit.body->CachedTransform() : nullptr);
        EXPECT_NEAR(effect.position.x, c.position.x, 1e-5);
        EXPECT_NEAR(effect.position.y, c.position.y, 1e-5);
        EXPECT_EQ(effect.lifeScale, 2.0f);
    }
}

TEST_F(AreaActionsTest, AnEffectEndGoesBackToThePoolAndCompletesAnActionThatCountsIt)
{
    AttachEffectDataset data;
    data.PrefabAddr = "Effect/eff_void_orb_burst.prefab";
    // With this completion type the action waits for its effect to end, so nothing is reported
    // until End is called below.
    auto action = Make<ActionAttachEffect>(data, EActionFinishType::ACTION_DURATION_TIME);
    action->PerformAction(nullptr);
    StepSeconds(0.1);
    EXPECT_TRUE(completions.empty());
    world.effects[0]->End();
    world.effects[0]->End(); // dropped: the pool took its handlers
    EXPECT_EQ(completions.size(), 1u);
    // Exactly one release: giving the effect back twice would let the pool hand the same object to
    // two users.
    EXPECT_EQ(world.effectReleases[world.effects[0].get()], 1);
}

TEST_F(AreaActionsTest, HealAndCoolTimeReachTheUnitsInTheAreaAndCompleteOnce)
{
    Unit friendUnit("Friend", {1, 0, 0}, ETeam::TEAM_PLAYER);
    // At a distance of about 1.41 it is well within the radius of 3, so only its team keeps it
    // from being healed.
    Unit enemy("Enemy", {1, 1, 0}, ETeam::TEAM_ALIEN);
    ActionHealDataSet heal;
    heal.HealAmount = 50;
    heal.CastingDuration = 0.5f;
    heal.TargetingParam = Area(3.0f, EUnitTargetTeam::UNIT_TARGET_TEAM_FRIENDLY);
    auto healer = Make<ActionHeal>(heal);
    healer->PerformAction(nullptr);
    // Past the 0.5 s of casting, after which the heal is applied.
    StepSeconds(0.7);
    EXPECT_EQ(friendUnit.hp, 1000); // 980 + 50, up to the maximum
    // The caster counts as a friendly unit in its own area and is healed too, from 980 to the cap.
    EXPECT_EQ(caster->hp, 1000);
    EXPECT_EQ(enemy.hp, 980);
    ASSERT_EQ(completions.size(), 1u); // the base's report only, when the routine ended
    // Reported at the start, not after the cast: the heal itself arrives half a second later.
    EXPECT_NEAR(completions[0], 0.0, 1e-6);

    completions.clear();
    ActionControlCoolTimeDataSet cool;
    cool.OpValueType = EControlValueType::RATE;
    cool.Value = -0.5f;
    cool.TargetingParam = heal.TargetingParam;
    auto control = Make<ActionControlCoolTime>(cool);
    control->PerformAction(nullptr);
    StepSeconds(0.1);
    ASSERT_EQ(friendUnit.coolTimes.size(), 1u);
    EXPECT_EQ(friendUnit.coolTimes[0].ControlValueType, EControlValueType::RATE);
    EXPECT_EQ(friendUnit.coolTimes[0].Value, -0.5f);
    // The action only passes type and value on, with itself as the instigator; what the unit does
    // with the rate is not its concern.
    EXPECT_EQ(friendUnit.coolTimes[0].Instigator, control.get());
    EXPECT_TRUE(enemy.coolTimes.empty());
    EXPECT_EQ(completions.size(), 1u);
}

// The spawn controller as a summoning action sees it.
struct RecordingSpawner : ISpawnSeqPerformer {
    // Registers itself as the current spawner for as long as it lives, so a test needs just one at
    // a time, created before the action performs.
    RecordingSpawner() { ISpawnSeqPerformer::SetCurrent(this); }
    ~RecordingSpawner() override { ISpawnSeqPerformer::SetCurrent(nullptr); }
    // Records the call and spawns nothing. Keeping the address of the sequence lets a test check
    // that two runs used the same object.
    void PerformSpawnSeq(SkillSpawnSequence& sequence, engine::Transform* parent) override
    {
        runs.push_back({&sequence, parent});
    }
    std::vector<std::pair<SkillSpawnSequence*, engine::Transform*>> runs;
};

TEST_F(AreaActionsTest, ASummonHandsItsOneSequenceToTheSpawnerAndCompletesAFrameLater)
{
    Vessa::RowSpawnSeq row;
    row.Key = "boss_minions";
    ASSERT_TRUE(Vessa::Tables::SpawnSeq().Load({row}).ok);
    RecordingSpawner spawner;
    for (bool follow : {true, false}) {
        SCOPED_TRACE(follow);
        spawner.runs.clear();
        completions.clear();
        SpawnActorDataset data;
        data.SpawnKey = "boss_minions";
        data.FollowCaster = follow;
        auto action = Make<ActionSpawnActor>(data);
        // Game time runs on from case to case, so the completion is measured from here.
        const double start = engine::Time::GetTime();
        action->PerformAction(nullptr);
        // Performed twice within one frame. Both runs reach the spawner, but the second stops the
        // first before it can report, which leaves a single completion one frame later.
        action->PerformAction(nullptr);
        StepSeconds(0.05);
        ASSERT_EQ(spawner.runs.size(), 2u);
        EXPECT_EQ(spawner.runs[0].first, spawner.runs[1].first); // the same sequence again
        EXPECT_EQ(spawner.runs[0].second, follow ? caster->body->CachedTransform() : nullptr);
        ASSERT_EQ(completions.size(), 1u); // the first run was stopped by the second
        EXPECT_NEAR(completions[0] - start, 1.0 / 60.0, 1e-6);
    }
    // Empties the static table again, so the row doesn't leak into other tests.
    Vessa::Tables::SpawnSeq().Load({});

    engine::ScopedLogCapture log;
    SpawnActorDataset missing;
    missing.SpawnKey = "boss_minions_nowhere";
    completions.clear();
    auto action = Make<ActionSpawnActor>(missing);
    action->PerformAction(nullptr);
    StepSeconds(0.05);
    // Still the two runs of the last case: a key without a row never reaches the spawner, yet the
    // action completes, so whoever waits for it isn't left hanging.
    EXPECT_TRUE(spawner.runs.size() == 2u);
    EXPECT_EQ(completions.size(), 1u);
}

TEST_F(AreaActionsTest, AMovingPathLastsAsLongAsTheWholePathTakes)
{
    // Two waypoints of 0.5 s staying and 1 s moving each make 3 s before any case runs.
    MovingPath& path = *engine::GameObject::Create("Path")->AddComponent<MovingPath>();
    ASSERT_EQ(path.ResetPoints(R"({"position": {"x": 0, "y": 0, "z": 0}, "StayDur": 0.5, "MovingDur": 1}|)"
                               R"({"position": {"x": 1, "y": 0, "z": 0}, "StayDur": 0.5, "MovingDur": 1})",
                               false, false),
              EResult::SUCCESS);
    performer->path = &path;
    struct Case {
        const char* name;
        const char* text;
        double seconds;
    };
    // The cases build on each other through the shared path, so their order matters. The first
    // adds 2 s to the 3 s, giving 5; the second adds nothing, and the path still takes 5.
    const std::vector<Case> cases = {
        {"one waypoint added", R"({"position": {"x": 2, "y": 0, "z": 0}, "StayDur": 0, "MovingDur": 2})", 5.0},
        {"an empty text keeps the path", "", 5.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        completions.clear();
        ActionMovingPathDataset data;
        data.PathData = c.text;
        data.UpdateType = EMovingPathUpdateType::ADD;
        auto action = Make<ActionMovingPath>(data);
        const double start = engine::Time::GetTime();
        action->PerformAction(nullptr);
        // Slightly longer than the path, so a completion at the expected time is seen and a late
        // one fails the count.
        StepSeconds(c.seconds + 0.1);
        ASSERT_EQ(completions.size(), 1u);
        EXPECT_NEAR(completions[0] - start, c.seconds, 1.0 / 60.0 + 1e-6);
    }

    // A performer without a path completes at once.
    performer->path = nullptr;
    // A plain FakePerformer doesn't implement the moving path interface at all, unlike the
    // fixture's performer with a null path.
    testing::FakePerformer plain(caster->body);
    completions.clear();
    auto action = std::make_shared<ActionMovingPath>();
    action->Initialize(
        &plain, caster->body, nullptr, [this](ISkillActionable&) { completions.push_back(0); }, nullptr);
    engine::ScopedLogCapture log;
    action->PerformAction(nullptr);
    // No time is stepped after PerformAction, so the completion must come from within the call.
    // Only the count matters; the time pushed is a dummy 0.
    EXPECT_EQ(completions.size(), 1u);
}

} // namespace
} // namespace korvane
