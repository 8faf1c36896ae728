/*
 * Checks the conditions that decide whether a skill may trigger. Life rate and caster death keep
 * no state and ask the unit at each call, so their answer can change back. Specific death instead
 * listens to death events from its construction until its destruction and remembers a match. A
 * trigger combines a condition with a skill and needs both.
 */
#include "game/skills/performer/skill_condition.h"

#include <gtest/gtest.h>

#include <memory>

#include "game/core/events/game_event_handler.h"
#include "game/skills/skill_trigger_conditional.h"
#include "tests/support/battle/battle_fixture.h"

namespace korvane {
namespace {

// Answers both delegates from plain fields, so a test can change the unit between two calls on the
// same condition.
struct Unit : IConditionActorDeathDelegate, IConditionLifeRateDelegate {
    bool dead = false;
    float life = 1.0f;
    bool CheckActorDeath() override { return dead; }
    float LifeRate() override { return life; }
};

class SkillConditionTest : public testing::BattleFixture {
protected:
    // Raises a death that carries nothing but the key, which is all the specific death condition
    // compares.
    static void RaiseDeath(const std::string& key)
    {
        EventActorDeath death(EGameEvent::ACTOR_DEATH, nullptr, key, nullptr, nullptr);
        GameEventHandler::RaiseEvent(death);
    }
    Unit unit;
};

TEST_F(SkillConditionTest, LifeRateComparesStrictlyOrExactly)
{
    struct Case {
        EComparison comparison;
        float threshold, life;
        bool satisfied;
    };
    // At exactly 0.3, UNDER and OVER both fail and only EQUAL holds. EQUAL has no tolerance, so
    // 0.30001 already fails. A value outside the enum is never satisfied, not even when life and
    // threshold match.
    const Case cases[] = {
        {EComparison::UNDER, 0.3f, 0.3f, false},          {EComparison::UNDER, 0.3f, 0.299f, true},
        {EComparison::OVER, 0.3f, 0.3f, false},           {EComparison::OVER, 0.3f, 0.31f, true},
        {EComparison::EQUAL, 0.3f, 0.3f, true},           {EComparison::EQUAL, 0.3f, 0.30001f, false},
        {static_cast<EComparison>(7), 0.3f, 0.3f, false},
    };
    for (const Case& c : cases) {
        ConditionDatasetLifeRate dataset;
        dataset.Comparison = c.comparison;
        dataset.ThresholdRate = c.threshold;
        unit.life = c.life;
        ConditionExecutiveLifeRate condition(&unit, &dataset);
        EXPECT_EQ(condition.Satisfied(), c.satisfied) << static_cast<int>(c.comparison) << " " << c.life;
    }
    // Without a dataset there is no threshold to compare with, and the answer is false.
    ConditionExecutiveLifeRate withoutData(&unit, nullptr);
    EXPECT_FALSE(withoutData.Satisfied());
}

TEST_F(SkillConditionTest, CasterDeathAsksTheUnit)
{
    ConditionExecutiveCasterDeath condition(&unit, nullptr);
    EXPECT_FALSE(condition.Satisfied());
    unit.dead = true;
    EXPECT_TRUE(condition.Satisfied());
    EXPECT_EQ(condition.ConditionType(), ETypeConditionExecutive::CASTER_DEATH);
}

TEST_F(SkillConditionTest, SpecificDeathLatchesOnADeathAfterItWasMade)
{
    ConditionDatasetSpecificDeath dataset;
    dataset.TargetKey = "boss_golem";
    // This death comes before the condition exists and must not count.
    RaiseDeath("boss_golem");
    ConditionExecutiveSpecificDeath condition(&dataset);
    EXPECT_FALSE(condition.Satisfied());
    RaiseDeath("mon_slime");
    EXPECT_FALSE(condition.Satisfied());
    RaiseDeath("boss_golem");
    EXPECT_TRUE(condition.Satisfied());
    // Another unit's death does not undo the match.
    RaiseDeath("mon_slime");
    EXPECT_TRUE(condition.Satisfied());
}

TEST_F(SkillConditionTest, ASpecificDeathConditionThatIsGoneHearsNothing)
{
    ConditionDatasetSpecificDeath dataset;
    dataset.TargetKey = "boss_golem";
    auto condition = std::make_unique<ConditionExecutiveSpecificDeath>(&dataset);
    condition.reset();
    RaiseDeath("boss_golem"); // would reach a freed condition if it were still listening
    SUCCEED();
}

TEST_F(SkillConditionTest, ATriggerWithoutASkillNeverFires)
{
    ConditionExecutiveCasterDeath condition(&unit, nullptr);
    // The condition itself now holds, so the missing skill is the only thing that keeps the
    // trigger from firing. It does not latch either.
    unit.dead = true;
    SkillTriggerConditional trigger(&condition, nullptr);
    EXPECT_FALSE(trigger.Triggered(nullptr));
    EXPECT_FALSE(trigger.Latched());
}

} // namespace
} // namespace korvane
