#include "game/skills/active_skill.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <vector>

#include "engine/random/random.h"
#include "engine/runtime/time.h"
#include "game/battle/actors/actor_run_time_data.h"
#include "game/core/events/game_event_handler.h"
#include "tests/support/battle/battle_fixture.h"
#include "tests/support/battle/fake_performer.h"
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
        GameEventHandler::RegisterListener(EGameEvent::SKILL_ATTACK,
                                           GameEventCallback(GameEventCallback::Function([this](GameEventParam& p) {
                                               attacks.push_back(engine::Time::GetTime());
                                               EXPECT_EQ(dynamic_cast<EventSkillParam&>(p).Skill, skill.get());
                                           })));
    }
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
        asset.targetingParam.RadiusMax = 10.0f;
        return asset;
    }

    TestActor* owner = nullptr;
    std::unique_ptr<FakePerformer> performer;
    ActorRunTimeData data;
    std::unique_ptr<ActiveSkill> skill;
    std::vector<double> attacks;
};

TEST_F(ActiveSkillTest, CoolTimeCountsDownAndAChangedCoolTimeKeepsTheElapsedTime)
{
    Make(Asset(5.0f));
    EXPECT_EQ(skill->RunTimeCool(), 5.0f);
    EXPECT_FALSE(skill->UpdateCool(4.0f));
    EXPECT_EQ(skill->RemainingCoolTime(), 1.0f);
    EXPECT_FALSE(skill->UpdateCool(-1.5f));
    EXPECT_EQ(skill->RemainingCoolTime(), 2.5f);
    skill->UpdateCool(1.5f);
    skill->UpdateRunTimeCool(2.0f); // 4 s of the 5 had passed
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
    EXPECT_FALSE(skill->UpdateCool(10.0f));
    ASSERT_EQ(attacks.size(), 1u);
    skill->CompletePerform();
    skill->CompletePerform(); // the callback runs once
    EXPECT_EQ(completions, 1);
    EXPECT_FALSE(skill->IsPending());
    EXPECT_EQ(skill->RemainingCoolTime(), 3.0f);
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
    EXPECT_TRUE(skill->IsPending());
    StepSeconds(0.45);
    EXPECT_TRUE(attacks.empty());
    StepSeconds(0.1);
    ASSERT_EQ(attacks.size(), 1u);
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
    performer->condition = std::make_unique<ConditionExecutiveLifeRate>(&life, &dataset);
    SkillAsset asset = Asset(1.0f);
    asset.UseExecutionCondition = true;
    asset.TypeConditionExecutive = ETypeConditionExecutive::LIFE_RATE;
    Make(asset);
    EXPECT_FALSE(skill->AutoProcess(2.0f, nullptr));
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
    EXPECT_FALSE(skill->Trigger()->Triggered(nullptr));
}

TEST_F(ActiveSkillTest, ATargetIsLookedForOnlyWhenTheAssetNeedsOne)
{
    Make(Asset(0.0f, ETargetingType::TT_NONE));
    EXPECT_TRUE(skill->CanPerform());
    EXPECT_EQ(skill->Target(), nullptr);

    Make(Asset(0.0f, ETargetingType::TT_SINGLE));
    EXPECT_FALSE(skill->CanPerform());
    TestActor* enemy = testing::MakeActor("Enemy", {0.0f, 3.0f, 0.0f}, ETeam::TEAM_PLAYER);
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
    info.SetDamage(9, true);
    EXPECT_EQ(ownerless.GetDamage(info), 0);
    EXPECT_FALSE(info.IsCritical);
}

} // namespace
} // namespace korvane
