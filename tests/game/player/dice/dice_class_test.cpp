// An owned dice: its level range, the level operations of the DiceStatModifier chain, the stats
// its kind gives it, level changes and their events, and the formation effect it carries.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/skills/stats/stat_system.h"
#include "tests/game/player/dice/dice_fixture.h"

namespace korvane {
namespace {

using DiceClassTest = testing::DiceTablesFixture;

// The level-step operations by source, as "description:value".
std::vector<std::string> LevelOps(const DiceClass& dice)
{
    std::vector<std::string> ops;
    // A level step adds one operation for each of HP, POWER and ARMOR, so keeping HP alone gives
    // one entry per step. std::to_string prints six decimals, hence texts such as "0.100000".
    for (const StatOperationPtr& op : dice.StatOpsByLevel())
        if (op->Type() == EStat::HP)
            ops.push_back(std::string(op->Description()) + ":" + std::to_string(op->Value()));
    return ops;
}

TEST_F(DiceClassTest, ALevelIsKeptWithinOneAndTheKindsMaximum)
{
    struct Case {
        int made;
        int level;
        bool isMax;
    };
    // The royal kind's LevelMax is 20, so 99 becomes 20 and counts as maximum, while 0 and -3 both
    // become 1.
    for (const Case c :
         {Case{0, 1, false}, Case{-3, 1, false}, Case{7, 7, false}, Case{20, 20, true}, Case{99, 20, true}}) {
        SCOPED_TRACE(c.made);
        DiceClass dice(kRoyal, c.made, 0, 4);
        EXPECT_EQ(dice.Level(), c.level);
        EXPECT_EQ(dice.IsLevelMax(), c.isMax);
        EXPECT_EQ(dice.Save().Level, c.level);
        // The same request through UpdateLevel must meet the same limits as the constructor.
        dice.UpdateLevel(c.made, true);
        EXPECT_EQ(dice.Level(), c.level);
    }
}

TEST_F(DiceClassTest, LevelStepsFollowTheChainThatSplitsAtMaxLevelTen)
{
    struct Case {
        int lv;
        const char* row;
    };
    DiceClass dice(kRoyal, 1, 0, 0);
    // mod_low covers steps up to 10 and mod_high is the last row of the chain. It also answers for
    // steps past its own 15, as 40 shows, so a lookup beyond the chain's end still finds a row.
    for (const Case c :
         {Case{1, "mod_low"}, Case{10, "mod_low"}, Case{11, "mod_high"}, Case{15, "mod_high"}, Case{40, "mod_high"}}) {
        SCOPED_TRACE(c.lv);
        ASSERT_NE(dice.GetRowStatModifier(c.lv), nullptr);
        EXPECT_EQ(dice.GetRowStatModifier(c.lv)->Key, c.row);
    }
    dice.UpdateLevel(12, true); // steps 1 … 11: ten of the first band, one of the second
    EXPECT_EQ(dice.StatOpsByLevel().size(), 11u * 3u);
    // Steps add up and do not compound: 1 + 10 × 0.1 + 0.2 = 2.2.
    EXPECT_DOUBLE_EQ(dice.Stats()->Item(EStat::HP).Multiply(), 1.0 + 10 * 0.1 + 0.2);
}

TEST_F(DiceClassTest, RaisingAddsEveryStepBelowTheLevelAndLoweringTakesThemAway)
{
    DiceClass dice(kRoyal, 1, 0, 0);
    // Level n carries the steps 1 … n - 1, so level 1 has none.
    EXPECT_TRUE(dice.StatOpsByLevel().empty());
    dice.UpdateLevel(4, true);
    EXPECT_EQ(LevelOps(dice),
              (std::vector<std::string>{"Hp_Per_Lv:0.100000", "Hp_Per_Lv:0.100000", "Hp_Per_Lv:0.100000"}));
    EXPECT_DOUBLE_EQ(Final(*dice.Stats(), EStat::HP), 1000 * 1.3);
    // Going from 4 to 2 leaves only step 1. The whole system then holds the 6 operations that do
    // not come from levels plus the 3 of that step.
    dice.UpdateLevel(2, true);
    EXPECT_EQ(LevelOps(dice), (std::vector<std::string>{"Hp_Per_Lv:0.100000"}));
    EXPECT_DOUBLE_EQ(Final(*dice.Stats(), EStat::HP), 1000 * 1.1);
    // The operations that left are out of the stat system too.
    EXPECT_EQ(dice.Stats()->Operations().size(), 6u + 3u);
    ASSERT_NE(dice.DiceSkillRow(), nullptr);
    EXPECT_EQ(dice.SkillLevel(), 2);
}

TEST_F(DiceClassTest, HpAtLevelThreeAndRankThreeIsTheProductOfTheThreeTotals)
{
    // The dice is declared before the kind that points to it, so it outlives the kind.
    DiceClass dice(kRoyal, 3, 0, 0);
    DiceInfo kind(Row(kRoyal), 3, {&dice});
    // (Hp + ABSOLUTE) × (1 + two level steps) × (1 + rank 3's HpScale + the cube's HP side at step 1).
    const double expected = 1000.0 * (1.0 + 0.1 + 0.1) * (1.0 + 0.2 + 0.02);
    // The level steps and the kind's bonuses are summed separately and then multiplied: 1000 × 1.2
    // × 1.22 = 1464. One common sum would give 1420.
    EXPECT_NEAR(Final(*dice.Stats(), EStat::HP), expected, 1e-6);
    EXPECT_NEAR(dice.RunTimeData()->MaxHp, expected, 1e-6);
    EXPECT_EQ(dice.Rank(), 3);
}

TEST_F(DiceClassTest, AnImmediateLevelChangeRaisesMergedThenLevelUpEvenWhenUnchanged)
{
    DiceClass dice(kRoyal, 2, 0, 0);
    std::vector<std::string> events;
    dice.onMerged.Add([&](DiceClass& d) { events.push_back("merged " + std::to_string(d.Level())); });
    // onLevelUp is shared by all dice and needs a scoped connection; onMerged belongs to this dice
    // and ends with it.
    engine::ScopedConnection levelUp =
        DiceClass::onLevelUp().Add([&](DiceClass& d) { events.push_back("levelUp " + std::to_string(d.Level())); });
    // With false only the level number changes. Operations, skill level and events wait for an
    // immediate call, so until then the stats are those of level 2.
    dice.UpdateLevel(5, false);
    EXPECT_EQ(dice.Level(), 5);
    EXPECT_EQ(dice.StatOpsByLevel().size(), 3u); // still level 2's
    EXPECT_EQ(dice.SkillLevel(), 2);
    EXPECT_TRUE(events.empty());
    dice.UpdateLevel(5, true);
    // The second call finds level 5 already applied and still raises both events, so a listener
    // cannot take an event as proof that the level changed.
    dice.UpdateLevel(5, true);
    EXPECT_EQ(events, (std::vector<std::string>{"merged 5", "levelUp 5", "merged 5", "levelUp 5"}));
}

TEST_F(DiceClassTest, InitialiseAgainKeepsOneStatSystemAndClearDropsIt)
{
    DiceClass dice(kRoyal, 1, 0, 0);
    const StatSystem* stats = dice.Stats();
    const std::size_t operations = stats->Operations().size();
    dice.Initialize();
    dice.Initialize();
    // Comparing addresses shows that the system is reused, and the equal operation count shows
    // that a repeated Initialize does not add the base operations twice.
    EXPECT_EQ(dice.Stats(), stats);
    EXPECT_EQ(dice.Stats()->Operations().size(), operations);
    EXPECT_EQ(dice.SkillRows().size(), dice.Row()->ActiveSkills.size());
    dice.Clear();
    EXPECT_EQ(dice.Stats(), nullptr);
}

TEST_F(DiceClassTest, ASecondFormationEffectReplacesTheFirstAndAResetRemovesIt)
{
    Vessa::RowFormationAbility power;
    power.Key = "fa_power";
    power.StatType = EStat::POWER;
    power.DefaultValue = 20;
    Vessa::RowFormationAbility armor;
    armor.Key = "fa_armor";
    armor.StatType = EStat::ARMOR;
    armor.DefaultValue = 5;
    // Declared after both rows because the dice keeps a pointer to the applied one, as the address
    // check below shows; a row must live as long as its effect is applied.
    DiceClass dice(kNormal, 1, 0, 0);
    dice.ApplyFormationEffect(power);
    EXPECT_DOUBLE_EQ(Final(*dice.Stats(), EStat::POWER), 120);
    dice.ApplyFormationEffect(armor);
    EXPECT_DOUBLE_EQ(Final(*dice.Stats(), EStat::POWER), 100);
    // An effect value is a flat amount: 5 on an ARMOR of 10 gives 15, where five percent would
    // give 10.5.
    EXPECT_DOUBLE_EQ(Final(*dice.Stats(), EStat::ARMOR), 15);
    EXPECT_EQ(dice.FormationEffectApplied(), &armor);
    // Reset takes off the formation effect but keeps the stat system, unlike Clear in the test
    // above.
    dice.Reset();
    EXPECT_DOUBLE_EQ(Final(*dice.Stats(), EStat::ARMOR), 10);
    EXPECT_EQ(dice.FormationEffectApplied(), nullptr);
    EXPECT_NE(dice.Stats(), nullptr);
}

} // namespace
} // namespace korvane
