/*
 * Drives an ActiveSkill through its cycle of cooling down, performing, staying pending and
 * completing, and checks its targeting, triggers and damage. The base fixture binds a skill built
 * straight from an asset to a fake performer and records the game time of each SKILL_ATTACK event,
 * so a test can tell when an attack was raised as well as whether the skill is pending. A second
 * fixture builds skills from a table row and a level instead, which adds the key lookup and the
 * level's own cool time and damage factor. Time moves only when a test passes a delta to
 * UpdateCool or AutoProcess, or steps the fixture's runner.
 */
#include "game/skills/active_skill.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <vector>

#include "engine/log/log.h"
#include "engine/random/random.h"
#include "engine/runtime/time.h"
#include "game/core/events/game_event_handler.h"
#include "game/skills/stats/actor_run_time_data.h"
#include "game/tables/tables.h"
#include "tests/support/battle/battle_fixture.h"
#include "tests/support/battle/fake_performer.h"
#include "tests/support/battle/test_action.h"
#include "tests/support/battle/test_actors.h"

namespace korvane {
namespace {

using testing::FakePerformer;
using testing::TestActor;

class ActiveSkillTest : public testing::BattleFixture {
protected:
    void SetUp() override
    {
        BattleFixture::SetUp();
        owner = testing::MakeActor("Owner", {}, ETeam::TEAM_ALIEN);
        performer = std::make_unique<FakePerformer>(owner);
        data.Power = 100.0;
        data.CriticalDam = 2.0f;
        // Also checks the sender: the event must carry the skill currently held in the member, so
        // a test that binds a skill elsewhere must not let it raise an attack.
        GameEventHandler::RegisterListener(EGameEvent::SKILL_ATTACK,
                                           GameEventCallback(GameEventCallback::Function([this](GameEventParam& p) {
                                               attacks.push_back(engine::Time::GetTime());
                                               EXPECT_EQ(dynamic_cast<EventSkillParam&>(p).Skill, skill.get());
                                           })));
    }
    // The asset goes in before ApplyTo binds the skill to performer, owner and stats. Tests that
    // need a condition put it on the performer before calling this. A second call in one test
    // replaces the earlier skill and starts from a fresh cool time.
    void Make(SkillAsset asset)
    {
        skill = std::make_unique<ActiveSkill>(nullptr, 1);
        skill->ApplyAsset(std::make_shared<SkillAsset>(std::move(asset)));
        skill->ApplyTo(performer.get(), owner, &data, nullptr);
    }
    static SkillAsset Asset(float coolTime, ETargetingType targeting = ETargetingType::TT_NONE)
    {
        SkillAsset asset;
        asset.CoolTime = coolTime;
        asset.TargetingType = targeting;
        // Wide enough to reach the enemy that the targeting test places 3 units from the owner.
        asset.targetingParam.RadiusMax = 10.0f;
        return asset;
    }

    TestActor* owner = nullptr;
    std::unique_ptr<FakePerformer> performer;
    // Handed to the skill by address, so a test can change CriticalRate after binding and the next
    // GetDamage uses the new value.
    ActorRunTimeData data;
    // Declared after performer and data, both of which it is given as raw pointers, so it is
    // destroyed before them.
    std::unique_ptr<ActiveSkill> skill;
    std::vector<double> attacks;
};

TEST_F(ActiveSkillTest, CoolTimeCountsDownAndAChangedCoolTimeKeepsTheElapsedTime)
{
    Make(Asset(5.0f));
    EXPECT_EQ(skill->RunTimeCool(), 5.0f);
    EXPECT_FALSE(skill->UpdateCool(4.0f));
    EXPECT_EQ(skill->RemainingCoolTime(), 1.0f);
    // A negative delta gives time back: 1.0 left becomes 2.5. The next call takes 1.5 off again,
    // which leaves 4 s elapsed for the change of cool time below.
    EXPECT_FALSE(skill->UpdateCool(-1.5f));
    EXPECT_EQ(skill->RemainingCoolTime(), 2.5f);
    skill->UpdateCool(1.5f);
    skill->UpdateRunTimeCool(2.0f); // 4 s of the 5 had passed
    // The new remainder is the new cool time less the elapsed time, 2 - 4 = -2. It is not clamped
    // at zero here, and a negative remainder counts as cooled.
    EXPECT_EQ(skill->RemainingCoolTime(), -2.0f);
    EXPECT_EQ(skill->RunTimeCool(), 2.0f);
    EXPECT_TRUE(skill->CanPerform());
    EXPECT_TRUE(skill->UpdateCool(0.0f));
}

TEST_F(ActiveSkillTest, PerformingIsPendingUntilCompletedAndThenCoolsDownAgain)
{
    Make(Asset(3.0f));
    skill->UpdateCool(3.0f);
    int completions = 0;
    skill->Perform([&](Skill&) { ++completions; });
    EXPECT_TRUE(skill->IsPending());
    EXPECT_FALSE(skill->CanPerform());
    // Time that passes while pending is not counted: after these 10 s the skill still needs its
    // full 3 s once it completes.
    EXPECT_FALSE(skill->UpdateCool(10.0f));
    ASSERT_EQ(attacks.size(), 1u);
    skill->CompletePerform();
    skill->CompletePerform(); // the callback runs once
    EXPECT_EQ(completions, 1);
    EXPECT_FALSE(skill->IsPending());
    EXPECT_EQ(skill->RemainingCoolTime(), 3.0f);
    // Skipping a skill that is already cooling neither changes the remainder nor raises an attack.
    skill->Skipped();
    EXPECT_EQ(skill->RemainingCoolTime(), 3.0f);
    EXPECT_EQ(attacks.size(), 1u);
}

TEST_F(ActiveSkillTest, APerformDelayHoldsTheAttackInGameTime)
{
    SkillAsset asset = Asset(0.0f);
    asset.PerformDelay = 0.5f;
    Make(asset);
    skill->Perform(nullptr);
    // Pending starts with Perform, not with the attack, so the skill is already busy during the
    // delay.
    EXPECT_TRUE(skill->IsPending());
    StepSeconds(0.45);
    EXPECT_TRUE(attacks.empty());
    StepSeconds(0.1);
    ASSERT_EQ(attacks.size(), 1u);
    // Compared as an absolute time, which works because the test's clock stands at 0 when Perform
    // is called.
    EXPECT_NEAR(attacks[0], 0.5, 1e-6);
}

TEST_F(ActiveSkillTest, AutoProcessPerformsWhenCooledAndTheConditionHolds)
{
    ConditionDatasetLifeRate dataset;
    dataset.Comparison = EComparison::UNDER;
    dataset.ThresholdRate = 0.5f;
    struct Life : IConditionLifeRateDelegate {
        float rate = 1.0f;
        float LifeRate() override { return rate; }
    } life;
    // The condition reads life through a pointer, so changing life.rate later in the test changes
    // its answer without rebuilding the skill.
    performer->condition = std::make_unique<ConditionExecutiveLifeRate>(&life, &dataset);
    SkillAsset asset = Asset(1.0f);
    asset.UseExecutionCondition = true;
    asset.TypeConditionExecutive = ETypeConditionExecutive::LIFE_RATE;
    Make(asset);
    EXPECT_FALSE(skill->AutoProcess(2.0f, nullptr));
    // The cool time runs down even while the condition fails, and stops at 0 although 2 s were
    // passed for a cool time of 1 s. That is why a delta of 0 is enough once the rate drops to
    // 0.4.
    EXPECT_EQ(skill->RemainingCoolTime(), 0.0f);
    EXPECT_TRUE(attacks.empty());
    life.rate = 0.4f;
    EXPECT_TRUE(skill->AutoProcess(0.0f, nullptr));
    EXPECT_EQ(attacks.size(), 1u);
}

TEST_F(ActiveSkillTest, AnImmediateConditionBuildsATriggerThatFiresOnce)
{
    struct Death : IConditionActorDeathDelegate {
        bool dead = false;
        bool CheckActorDeath() override { return dead; }
    } death;
    performer->condition = std::make_unique<ConditionExecutiveCasterDeath>(&death, nullptr);
    // Long enough that the cool time can't explain the perform below: no time passes, so all 30 s
    // are still left when the trigger fires.
    SkillAsset asset = Asset(30.0f);
    asset.UseExecutionCondition = true;
    asset.ExecutionImmediately = true;
    asset.TypeConditionExecutive = ETypeConditionExecutive::CASTER_DEATH;
    Make(asset);
    ASSERT_NE(skill->Trigger(), nullptr);
    EXPECT_FALSE(skill->AutoProcess(0.0f, nullptr));
    death.dead = true;
    int completions = 0;
    EXPECT_TRUE(skill->AutoProcess(0.0f, [&](Skill&) { ++completions; }));
    EXPECT_TRUE(skill->IsPending());
    EXPECT_TRUE(attacks.empty()); // a trigger forces the actions, it raises no attack
    skill->CompletePerform();
    EXPECT_EQ(completions, 1);
    // The caster is still dead at this point, so the false comes from the trigger being spent and
    // not from its condition.
    EXPECT_FALSE(skill->Trigger()->Triggered(nullptr));
}

TEST_F(ActiveSkillTest, ALifeRateTriggerFiresOnceAndThenTheSkillPerformsOnItsCoolTime)
{
    ConditionDatasetLifeRate dataset;
    dataset.Comparison = EComparison::UNDER;
    dataset.ThresholdRate = 0.5f;
    struct Life : IConditionLifeRateDelegate {
        float rate = 1.0f;
        float LifeRate() override { return rate; }
    } life;
    performer->condition = std::make_unique<ConditionExecutiveLifeRate>(&life, &dataset);
    SkillAsset asset = Asset(1.0f);
    asset.UseExecutionCondition = true;
    asset.ExecutionImmediately = true;
    asset.TypeConditionExecutive = ETypeConditionExecutive::LIFE_RATE;
    Make(asset);
    EXPECT_FALSE(skill->AutoProcess(0.25f, nullptr));
    life.rate = 0.4f;
    EXPECT_TRUE(skill->AutoProcess(0.25f, nullptr)); // fired from the middle of the cool time
    EXPECT_TRUE(skill->Trigger()->Latched());
    // Completing restarts the whole 1 s, although the trigger fired with 0.5 s of it gone. The two
    // steps of 0.5 s below therefore end exactly on the next perform, with the rate still at 0.4.
    skill->CompletePerform();
    EXPECT_TRUE(attacks.empty());
    EXPECT_FALSE(skill->AutoProcess(0.5f, nullptr)); // the full cool time runs again
    EXPECT_TRUE(skill->AutoProcess(0.5f, nullptr));  // and now it performs as any skill would
    EXPECT_EQ(attacks.size(), 1u);
    skill->CompletePerform();
    // Still under the threshold of 0.5, so the condition holds and only the latch keeps the
    // trigger from firing.
    life.rate = 0.2f;
    EXPECT_FALSE(skill->Trigger()->Triggered(nullptr)); // the trigger stays spent
    EXPECT_FALSE(skill->IsPending());
}

TEST_F(ActiveSkillTest, ATargetIsLookedForOnlyWhenTheAssetNeedsOne)
{
    Make(Asset(0.0f, ETargetingType::TT_NONE));
    EXPECT_TRUE(skill->CanPerform());
    EXPECT_EQ(skill->Target(), nullptr);

    Make(Asset(0.0f, ETargetingType::TT_SINGLE));
    // CanPerform does the search, so it comes before each look at Target. With no enemy registered
    // yet, a skill that needs a target can't perform.
    EXPECT_FALSE(skill->CanPerform());
    TestActor* enemy = testing::MakeActor("Enemy", {0.0f, 3.0f, 0.0f}, ETeam::TEAM_PLAYER);
    // Raised by hand because no controller possesses the actor here; until then the search doesn't
    // find it.
    Actor::onActorPossessed().Invoke(enemy);
    EXPECT_TRUE(skill->CanPerform());
    EXPECT_EQ(skill->Target(), enemy);
    skill->Release();
    EXPECT_EQ(skill->Target(), nullptr);
}

TEST_F(ActiveSkillTest, DamageIsTheOwnersPowerWithTheCriticalRoll)
{
    struct Case {
        float criticalRate;
        std::int64_t damage;
        bool critical;
    };
    Make(Asset(1.0f));
    // Rates at the two ends make the roll predictable: 100 power stays 100, or becomes 100 * 2.0 =
    // 200. The repeats would expose a result that still varied with the draw.
    for (const Case c : {Case{0.0f, 100, false}, Case{1.0f, 200, true}}) {
        data.CriticalRate = c.criticalRate;
        for (int i = 0; i < 20; ++i) {
            SDamageInfo info;
            EXPECT_EQ(skill->GetDamage(info), c.damage);
            EXPECT_EQ(info.Dam, c.damage);
            EXPECT_EQ(info.IsCritical, c.critical);
        }
    }
    ActiveSkill ownerless(nullptr, 1);
    SDamageInfo info;
    // Filled with a critical hit first, to show that a skill without an owner clears the flag as
    // well as returning 0.
    info.SetDamage(9, true);
    EXPECT_EQ(ownerless.GetDamage(info), 0);
    EXPECT_FALSE(info.IsCritical);
}

TEST_F(ActiveSkillTest, ACoolTimeOfThreeGivesTheFirstPerformAtThreeAndTheNextThreeAfterEachCompletion)
{
    Make(Asset(3.0f));
    // The skill's master finishes one second after it acts.
    skill->AddCloneModifier(testing::MakeModifierAsset(
        {testing::MakeHandler(EGameEvent::SKILL_ATTACK, {testing::MakeTestAction(true, 1.0f)})}));
    std::vector<double> completions;
    // Twelve seconds at 60 frames a second. A cycle is 3 s of cooling plus 1 s of acting, so
    // attacks are due at 3, 7 and 11 s. The tolerances widen by one frame per cycle because each
    // hand-over can slip to the next frame.
    for (int frame = 0; frame < 60 * 12; ++frame) {
        runner->Step(1);
        skill->AutoProcess(engine::Time::DeltaTime(), [&](Skill&) { completions.push_back(engine::Time::GetTime()); });
    }
    ASSERT_EQ(attacks.size(), 3u);
    const double frame = 1.0 / 60.0;
    EXPECT_NEAR(attacks[0], 3.0, 1.5 * frame);
    EXPECT_NEAR(attacks[1], 7.0, 2.5 * frame);
    EXPECT_NEAR(attacks[2], 11.0, 3.5 * frame);
    // The third completion is due at about 12 s, right where the loop ends, so only two are
    // certain.
    ASSERT_GE(completions.size(), 2u);
    EXPECT_NEAR(completions[0], 4.0, 1.5 * frame);
}

class ActiveSkillLevelTest : public ActiveSkillTest {
protected:
    void SetUp() override
    {
        ActiveSkillTest::SetUp();
        // The cool time of 9 differs from all those in the rows, so a skill that took the asset's
        // value would be noticed.
        Write("Skill/bolt.asset", R"({"Key": "bolt", "TargetingType": "TT_NONE", "CoolTime": 9})");
        auto level = [](std::string key, float cool, float dam, std::string address = "Skill/bolt.asset") {
            return Vessa::RowActiveSkillModifier(std::move(key), "", std::move(address), cool, dam, 0, "", 0, "", 0);
        };
        // The first three rows share one asset and differ in cool time and damage factor. The last
        // points at an address that is never written, for the failed load.
        ASSERT_TRUE(Vessa::Tables::ActiveSkillModifier()
                        .Load({level("bolt_1", 3.0f, 1.5f), level("bolt_2", 2.0f, 2.0f), level("bolt_3", 1.0f, 2.5f),
                               level("lost_1", 1.0f, 1.0f, "Skill/nowhere.asset")})
                        .ok);
    }
    void TearDown() override
    {
        // The table is reached through a static call and outlasts the fixture, so it is emptied
        // here to keep the rows out of later tests.
        Vessa::Tables::ActiveSkillModifier().Load({});
        ActiveSkillTest::TearDown();
    }
    static Vessa::RowSkill Row(std::string key, std::vector<std::string> levels)
    {
        return Vessa::RowSkill(std::move(key), "", "", "", std::move(levels), {ESkillAttributeTag::TARGETING}, {},
                               false, 3);
    }
    // A skill over the row at the level, bound to the test's owner.
    std::unique_ptr<ActiveSkill> Bind(const Vessa::RowSkill& row, int level)
    {
        // Takes the row by address, so callers keep it in a variable that outlives the skill.
        auto bound = std::make_unique<ActiveSkill>(&row, level);
        bound->ApplyTo(performer.get(), owner, &data, nullptr);
        return bound;
    }
};

TEST_F(ActiveSkillLevelTest, TheLevelPicksItsKeyClampedToTheKeysThereAre)
{
    const Vessa::RowSkill row = Row("bolt", {"bolt_1", "bolt_2", "bolt_3"});
    struct Case {
        int level;
        const char* key;
        float coolTime;
    };
    // Levels count from 1: level 3 takes the third key, 0 is raised to the first and 9 is lowered
    // to the last.
    for (const Case c :
         {Case{0, "bolt_1", 3.0f}, Case{1, "bolt_1", 3.0f}, Case{3, "bolt_3", 1.0f}, Case{9, "bolt_3", 1.0f}}) {
        SCOPED_TRACE(c.level);
        auto bound = Bind(row, c.level);
        ASSERT_NE(bound->RowActiveSkillModifier(), nullptr);
        EXPECT_EQ(bound->RowActiveSkillModifier()->Key, c.key);
        EXPECT_EQ(bound->RunTimeCool(), c.coolTime); // the row's cool time, not the asset's
        EXPECT_EQ(bound->Key(), "bolt");
        EXPECT_EQ(bound->SkillAttributeTag(), static_cast<std::int32_t>(ESkillAttributeTag::TARGETING));
    }
}

TEST_F(ActiveSkillLevelTest, ALevelWithoutAKeyARowOrAnAssetIsToldOnceAndNeverPerforms)
{
    struct Case {
        const char* name;
        Vessa::RowSkill row;
        const char* told;
    };
    const std::vector<Case> cases = {
        {"no keys", Row("empty", {}), "no ActiveSkillModifierKey"},
        {"a key without its row", Row("dangling", {"bolt_9"}), "no ActiveSkillModifier row \"bolt_9\""},
        {"an address that loads nothing", Row("lost", {"lost_1"}), "no skill asset at \"Skill/nowhere.asset\""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Opened before both binds, so a message repeated by the second skill would be counted
        // too.
        engine::ScopedLogCapture logs;
        auto first = Bind(c.row, 1);
        auto second = Bind(c.row, 1);
        int told = 0;
        for (const auto& entry : logs.Entries())
            told += entry.message.find(c.told) != std::string::npos ? 1 : 0;
        EXPECT_EQ(told, 1);
        EXPECT_FALSE(first->CanPerform());
        // 100 s is far beyond the cool times in the table, so waiting longer would not make the
        // skill ready.
        EXPECT_FALSE(first->AutoProcess(100.0f, nullptr));
        first->Perform(nullptr);
        EXPECT_FALSE(first->IsPending());
    }
    EXPECT_TRUE(attacks.empty());
}

// Scripted draws: every random number is the lowest of its range.
class LowestDraws : public engine::RandomGenerator {
public:
    std::uint64_t NextUInt64() override { return 0; }
};

TEST_F(ActiveSkillLevelTest, DamageIsPowerTimesTheLevelsFactorWithTheCriticalRoll)
{
    const Vessa::RowSkill row = Row("bolt", {"bolt_1", "bolt_2", "bolt_3"});
    auto bound = Bind(row, 1);
    struct Case {
        float criticalRate;
        std::int64_t damage;
        bool critical;
    };
    // The row bolt_1 has the factor 1.5: 100 * 1.5 = 150, and a critical hit doubles it to 300.
    for (const Case c : {Case{0.0f, 150, false}, Case{1.0f, 300, true}}) {
        data.CriticalRate = c.criticalRate;
        for (int i = 0; i < 50; ++i) {
            SDamageInfo info;
            EXPECT_EQ(bound->GetDamage(info), c.damage);
            EXPECT_EQ(info.IsCritical, c.critical);
        }
    }
    // As written: a draw of exactly 0 is at most a rate of 0, so it is critical.
    LowestDraws lowest;
    // The generator is a local, so it has to be uninstalled before the test returns. The checks in
    // between are EXPECTs, which don't leave the function early.
    engine::Random::Install(&lowest);
    data.CriticalRate = 0.0f;
    SDamageInfo info;
    EXPECT_EQ(bound->GetDamage(info), 300);
    EXPECT_TRUE(info.IsCritical);
    engine::Random::Install(nullptr);
}

} // namespace
} // namespace korvane
