// A monster's skills are the real active skills over the assets its row names: the monster's skill
// step performs them on their assets' cool times and their masters complete them; a death-triggered
// skill runs once, at the death; and monsters leave the event bus as they found it.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/runtime/time.h"
#include "game/core/events/game_event_handler.h"
#include "tests/game/battle/actors/monster/monster_fixture.h"
#include "tests/support/battle/test_action.h"

namespace korvane {
namespace {

std::size_t BusListeners()
{
    std::size_t count = 0;
    for (const auto& [type, event] : GameEventHandler::instance()->Events())
        count += event.ListenerCount();
    return count;
}

class MonsterSkillTest : public testing::MonsterFixture {
protected:
    void SetUp() override
    {
        MonsterFixture::SetUp();
        GameEventHandler::RegisterListener(EGameEvent::SKILL_ATTACK,
                                           GameEventCallback(GameEventCallback::Function([this](GameEventParam&) {
                                               attackTimes.push_back(engine::Time::GetTime());
                                           })));
    }
    // Gives the monster's first skill a SKILL_ATTACK handler with the action as its master.
    static void Arm(MonsterController* monster, std::shared_ptr<testing::TestAction> action)
    {
        monster->Skills()[0]->AddCloneModifier(
            testing::MakeModifierAsset({testing::MakeHandler(EGameEvent::SKILL_ATTACK, {std::move(action)})}));
    }

    std::vector<double> attackTimes;
};

TEST_F(MonsterSkillTest, ASkillFromItsAssetFilesPerformsOnTheAssetsCoolTimeAndItsMasterCompletesIt)
{
    Write("Skill/Modifier/mod_mend.asset", R"({"Key": "mod_mend", "Context": {"EventHandledAction": [
        {"TargetEvent": "SKILL_ATTACK", "Actions": [{"ActionType": "HEAL", "Dataset": {"HealAmount": 0}}]}]}})");
    AddSkill("mend", R"({"Key": "mend", "TargetingType": "TT_NONE", "CoolTime": 2,
                         "modifierAsset": ["Skill/Modifier/mod_mend.asset"]})");
    MonsterController* monster = Spawn();
    auto* skill = dynamic_cast<ActiveSkill*>(monster->Skills()[0].get());
    ASSERT_NE(skill, nullptr);
    EXPECT_EQ(skill->Row(), nullptr);
    EXPECT_EQ(skill->RunTimeCool(), 2.0f); // the asset's cool time: a monster's skill has no level row
    ASSERT_EQ(skill->Modifiers().size(), 1u);

    StepSeconds(6.5);
    const double frame = 1.0 / 60.0;
    ASSERT_EQ(attackTimes.size(), 3u);
    for (std::size_t i = 0; i < attackTimes.size(); ++i)
        EXPECT_NEAR(attackTimes[i], 2.0 * static_cast<double>(i + 1), (static_cast<double>(i) + 1.5) * frame);
    EXPECT_EQ(monster->PendingSkill(), nullptr); // the heal completed the skill in its frame
}

TEST_F(MonsterSkillTest, ItsSkillIsPendingUntilItsMasterActionEnds)
{
    AddSkill("swing", R"({"Key": "swing", "TargetingType": "TT_NONE", "CoolTime": 1})");
    MonsterController* monster = Spawn();
    auto swing = testing::MakeTestAction(true, 0.5f);
    Arm(monster, swing);
    const auto& log = *swing->Data().Log;
    StepSeconds(1.1);
    ASSERT_EQ(log.Count("act"), 1);
    EXPECT_EQ(monster->PendingSkill(), monster->Skills()[0].get());
    StepSeconds(0.5);
    EXPECT_EQ(log.Count("end"), 1);
    EXPECT_EQ(monster->PendingSkill(), nullptr);
    StepSeconds(1.0); // the cool time restarts at the completion
    EXPECT_EQ(log.Count("act"), 2);
    const std::vector<double> acts = log.Times("act");
    EXPECT_NEAR(acts[1] - acts[0], 1.5, 2.5 / 60.0);
}

// The step reaches every skill however many the monster has (a few are held apart from the rest):
// the last skill, the only one with a short cool time, is the one that becomes pending.
TEST_F(MonsterSkillTest, TheStepReachesEverySkillWhateverTheirNumber)
{
    for (const std::size_t count : {1u, 3u, 4u, 6u}) {
        monsterRow.SkillAddrs.clear();
        for (std::size_t i = 0; i < count; ++i) {
            const std::string name = "many" + std::to_string(count) + "_" + std::to_string(i);
            AddSkill(name,
                     R"({"Key": ")" + name + R"(", "TargetingType": "TT_NONE", "CoolTime": )" +
                         (i + 1 == count ? "1" : "5") + "}");
        }
        MonsterController* monster = Spawn();
        ASSERT_EQ(monster->Skills().size(), count);
        StepSeconds(1.5);
        EXPECT_EQ(monster->PendingSkill(), monster->Skills().back().get()) << count << " skills";
    }
}

TEST_F(MonsterSkillTest, ACasterDeathSkillThatExecutesImmediatelyPerformsExactlyOnceAtTheDeath)
{
    AddSkill("last_words", R"({"Key": "last_words", "TargetingType": "TT_NONE", "CoolTime": 0.5,
                                "UseExecutionCondition": true, "ExecutionImmediately": true,
                                "TypeConditionExecutive": "CASTER_DEATH",
                                "ConditionDataset": {"Type": "ConditionDatasetCasterDeath"}})");
    std::vector<Actor*> deaths;
    Actor::onDeath().Add([&](Actor* body) { deaths.push_back(body); });
    MonsterController* monster = Spawn();
    auto words = testing::MakeTestAction(true, 0.8f);
    Arm(monster, words);
    const auto& log = *words->Data().Log;
    StepSeconds(3.0); // cooled down long ago, but the caster lives
    EXPECT_EQ(log.Count("act"), 0);

    MonsterActor* body = monster->OwnActor();
    const double diedAt = engine::Time::GetTime();
    body->TakeDamage(Hit(1000));
    ASSERT_EQ(log.Count("act"), 1);
    EXPECT_NEAR(log.Times("act")[0], diedAt, 1e-9);
    body->TakeDamage(Hit(1000)); // a hit on the dying monster asks nothing more
    StepSeconds(0.6);
    EXPECT_TRUE(deaths.empty()); // the death waits for the skill
    StepSeconds(1.5);
    EXPECT_EQ(deaths.size(), 1u);
    EXPECT_EQ(log.Count("act"), 1);
    EXPECT_TRUE(attackTimes.empty()); // a trigger performs without an attack event
}

TEST_F(MonsterSkillTest, TenThousandMonstersThatSpawnAndDieLeaveTheBusAsTheyFoundIt)
{
    AddSkill("swing", R"({"Key": "swing", "TargetingType": "TT_NONE", "CoolTime": 0.2})");
    AddSkill("avenge", R"({"Key": "avenge", "TargetingType": "TT_NONE", "CoolTime": 1,
                           "UseExecutionCondition": true, "TypeConditionExecutive": "SPECIFIC_DEATH",
                           "ConditionDataset": {"Type": "ConditionDatasetSpecificDeath", "TargetKey": "mon_slime"}})");
    auto swing = testing::MakeTestAction(true, 0.0f);
    const std::size_t before = BusListeners();
    constexpr int kRounds = 20;
    constexpr int kPerRound = 500;
    std::size_t alive = 0;
    for (int round = 0; round < kRounds; ++round) {
        std::vector<MonsterController*> monsters;
        for (int i = 0; i < kPerRound; ++i) {
            MonsterController* monster = Spawn({static_cast<float>(i % 25), static_cast<float>(i / 25), 0.0f});
            Arm(monster, swing);
            monsters.push_back(monster);
        }
        alive = BusListeners();
        runner->Step(15); // they perform
        for (MonsterController* monster : monsters)
            monster->OwnActor()->TakeDamage(Hit(1000));
        StepSeconds(0.8); // and finish dying
    }
    EXPECT_GE(alive, before + 2 * kPerRound); // each live monster's handler and condition listen
    EXPECT_GT(swing->Data().Log->Count("act"), 0);
    EXPECT_EQ(BusListeners(), before);
}

} // namespace
} // namespace korvane
