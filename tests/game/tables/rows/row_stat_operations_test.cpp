// The stat operations that the rows yield: order, stat, kind, value and source text.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/skills/stats/stat_system.h"
#include "game/tables/rows/row_dice.h"
#include "game/tables/rows/row_dice_rank.h"
#include "game/tables/rows/row_dice_stat_modifier.h"
#include "game/tables/rows/row_formation_ability.h"
#include "game/tables/rows/row_monster.h"
#include "game/tables/rows/row_spawn.h"
#include "game/tables/rows/row_stat.h"
#include "game/tables/rows/row_stat_ability.h"

namespace Vessa {
namespace {

using korvane::EStat;
using korvane::EStatOperate;

// One operation a row must yield. Its position in the expected list counts too, because the test
// compares index by index.
struct ExpectedOperation {
    EStat stat;
    EStatOperate operate;
    double value;
    const char* description;
};

// The operations of one row next to the expected ones; row only labels failures.
struct OrderCase {
    const char* row;
    korvane::StatOperationList operations;
    std::vector<ExpectedOperation> expected;
};

// Builds the filled rows and collects their operations. The rows are locals and are gone when the
// test reads the operations, so an operation has to carry its own values and can't refer back to
// its row.
std::vector<OrderCase> Cases()
{
    RowDice dice;
    dice.MoveSpeed = 1.5f;
    dice.Hp = 200;
    dice.Power = 30;
    dice.Armor = 4;
    dice.CriRate = 0.25f;
    dice.CriDamMultiplier = 1.75f;

    RowDiceRank rank;
    rank.StatOp = EStatOperate::ABSOLUTE; // ignored: the rank bonus is always PERCENTAGE
    rank.HpScale = 0.5f;
    rank.PowerScale = 0.25f;
    rank.ArmorScale = 0.75f;

    RowDiceStatModifier modifier;
    modifier.HpScale = 0.1;
    modifier.PowerScale = 0.2;
    modifier.ArmorScale = 0.3;

    RowFormationAbility formation;
    formation.StatType = EStat::CRIRATE;
    formation.StatOp = EStatOperate::PERCENTAGE; // display form only
    // As a double, 0.05f is about 0.0500000007, too far from 0.05 for EXPECT_DOUBLE_EQ. The
    // expected 0.05 therefore also checks that the stored value is rounded to decimals.
    formation.DefaultValue = 0.05f;

    RowMonster monster;
    monster.MoveSpeed = 2.5f;
    monster.DefaultPower = 12;
    monster.Shield = 3;
    // The energy of a monster comes out as its HP operation, the last of the four.
    monster.DefaultEnergy = 1000;

    RowSpawn spawn;
    // EnergyScale yields an ABSOLUTE HP operation, while the other three spawn values become
    // PERCENTAGE.
    spawn.EnergyScale = 50;
    spawn.MovingSpeed = 0.5f;
    spawn.ShieldScale = 0.25f;
    spawn.PowerScale = 1.5f;

    RowStatAbility ability;
    ability.StatType = EStat::BOSSDAM;
    ability.StatOp = EStatOperate::MULTIPLY;
    ability.Value = 0.125f; // stored 0.12: halves to even at two decimals

    return {
        {"Dice",
         dice.GetStatOperations(),
         {{EStat::MOVESPEED, EStatOperate::ABSOLUTE, 1.5, "Table:RowDice"},
          {EStat::HP, EStatOperate::ABSOLUTE, 200, "Table:RowDice"},
          {EStat::POWER, EStatOperate::ABSOLUTE, 30, "Table:RowDice"},
          {EStat::ARMOR, EStatOperate::ABSOLUTE, 4, "Table:RowDice"},
          {EStat::CRIRATE, EStatOperate::ABSOLUTE, 0.25, "Table:RowDice"},
          {EStat::CRIDAM, EStatOperate::ABSOLUTE, 1.75, "Table:RowDice"}}},
        {"DiceRank",
         rank.GetStatOperations(),
         {{EStat::HP, EStatOperate::PERCENTAGE, 0.5, "Table:RowDiceRank"},
          {EStat::ARMOR, EStatOperate::PERCENTAGE, 0.75, "Table:RowDiceRank"},
          {EStat::POWER, EStatOperate::PERCENTAGE, 0.25, "Table:RowDiceRank"}}},
        {"DiceStatModifier",
         modifier.GetStatOperations(),
         {{EStat::HP, EStatOperate::MULTIPLY, 0.1, "Hp_Per_Lv"},
          {EStat::POWER, EStatOperate::MULTIPLY, 0.2, "Power_Per_Lv"},
          {EStat::ARMOR, EStatOperate::MULTIPLY, 0.3, "Armor_Per_Lv"}}},
        {"FormationAbility",
         formation.GetStatOperations(),
         {{EStat::CRIRATE, EStatOperate::ABSOLUTE, 0.05, "Table:RowFormationEffect"}}},
        {"Monster",
         monster.GetStatOperations(),
         {{EStat::MOVESPEED, EStatOperate::ABSOLUTE, 2.5, "Table:RowMonster"},
          {EStat::POWER, EStatOperate::ABSOLUTE, 12, "Table:RowMonster"},
          {EStat::SHIELD, EStatOperate::ABSOLUTE, 3, "Table:RowMonster"},
          {EStat::HP, EStatOperate::ABSOLUTE, 1000, "Table:RowMonster"}}},
        {"Spawn",
         spawn.GetStatOperations(),
         {{EStat::HP, EStatOperate::ABSOLUTE, 50, "Table:RowSpawn"},
          {EStat::MOVESPEED, EStatOperate::PERCENTAGE, 0.5, "Table:RowSpawn"},
          {EStat::SHIELD, EStatOperate::PERCENTAGE, 0.25, "Table:RowSpawn"},
          {EStat::POWER, EStatOperate::PERCENTAGE, 1.5, "Table:RowSpawn"}}},
        {"StatAbility",
         ability.GetStatOperations(),
         {{EStat::BOSSDAM, EStatOperate::MULTIPLY, 0.12, "Table:RowStatAbility"}}},
    };
}

TEST(RowStatOperations, OrdersKindsValuesAndSources)
{
    for (const OrderCase& c : Cases()) {
        SCOPED_TRACE(c.row);
        // Must stop on a different count, since the loop indexes both lists.
        ASSERT_EQ(c.operations.size(), c.expected.size());
        for (std::size_t i = 0; i < c.expected.size(); ++i) {
            SCOPED_TRACE(i);
            const korvane::StatOperation& operation = *c.operations[i];
            EXPECT_EQ(operation.Type(), c.expected[i].stat);
            EXPECT_EQ(operation.Operate(), c.expected[i].operate);
            EXPECT_DOUBLE_EQ(operation.Value(), c.expected[i].value);
            EXPECT_EQ(operation.Description(), c.expected[i].description);
            EXPECT_FALSE(operation.IsBuffStat());
            // An operation taken straight from a table row belongs to nobody and is no buff.
            EXPECT_EQ(operation.Owner(), nullptr);
        }
    }
}

// Two calls on the same row must not share operation objects. The handles are compared, not the
// values, which are the same in both lists.
TEST(RowStatOperations, EveryCallMakesNewOperations)
{
    RowDice dice;
    const auto first = dice.GetStatOperations();
    const auto second = dice.GetStatOperations();
    ASSERT_EQ(first.size(), second.size());
    for (std::size_t i = 0; i < first.size(); ++i)
        EXPECT_NE(first[i], second[i]);
}

// Adds the same monster to two stat systems, one of them with a spawn whose scales are all 0, and
// expects equal final values for each stat. A zero percentage must not wipe out a stat, and the
// spawn's ABSOLUTE HP of 0 must not replace the monster's 100.
TEST(RowStatOperations, SpawnWithZeroScalesLeavesMonsterStats)
{
    RowMonster monster;
    monster.MoveSpeed = 2;
    monster.DefaultPower = 10;
    monster.Shield = 5;
    monster.DefaultEnergy = 100;
    RowSpawn spawn; // every scale 0

    // A minimal stat table with one row per stat, so the test needs no loaded table. It is
    // declared before the two stat systems that are given it and so outlives them.
    class Table final : public korvane::IStatRowSource {
    public:
        Table()
        {
            for (int k = 0; k < korvane::kStatCount; ++k) {
                // The key equals the array index, which Get relies on when it turns a stat into a
                // position.
                rows[k].Key = static_cast<EStat>(k);
                rows[k].MinValue = "MIN";
                rows[k].MaxValue = "MAX";
            }
        }
        int Count() const override { return korvane::kStatCount; }
        // Valid for stats from 0 to kStatCount - 1 only; there is no range check and no null
        // result.
        const korvane::IStatRow* Get(EStat key) const override { return &rows[static_cast<int>(key)]; }
        RowStat rows[korvane::kStatCount];
    } table;

    korvane::StatSystem withSpawn(table);
    withSpawn.AddStats(monster);
    withSpawn.AddStats(spawn);
    korvane::StatSystem monsterOnly(table);
    monsterOnly.AddStats(monster);
    // Walks through all stats, not just the four the monster sets, so a spawn operation on an
    // unexpected stat is noticed.
    for (int k = 0; k < korvane::kStatCount; ++k) {
        EXPECT_DOUBLE_EQ(withSpawn[static_cast<EStat>(k)].Final(), monsterOnly[static_cast<EStat>(k)].Final()) << k;
    }
    // Equal results alone would also hold if both systems had ignored the monster; the fixed 100
    // rules that out for HP.
    EXPECT_DOUBLE_EQ(withSpawn[EStat::HP].Final(), 100);
}

} // namespace
} // namespace Vessa
