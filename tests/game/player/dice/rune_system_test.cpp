// The runes of a kind: activation, which upgrades a new rune once, the upgrade and its refusals.
#include <gtest/gtest.h>

#include "tests/game/player/dice/dice_fixture.h"

namespace korvane {
namespace {

using RuneSystemTest = testing::DiceTablesFixture;

TEST_F(RuneSystemTest, ActivatingANewRuneRaisesItToLevelOneAndLeavesOneActive)
{
    DiceInfo kind(Row(kRoyal), 1, {});
    RuneSystem& runes = kind.RuneSys();
    Rune& first = *runes.Runes()[0];
    Rune& second = *runes.Runes()[1];
    EXPECT_EQ(first.Level(), 0);
    EXPECT_FALSE(first.Activate());
    EXPECT_TRUE(first.Abilities().empty());

    EXPECT_TRUE(runes.TryRuneActivate());
    EXPECT_EQ(first.Row()->Key, "rune_a_1");
    EXPECT_EQ(first.Level(), 1);
    EXPECT_TRUE(runes.TryRuneActivate()); // once more: no second upgrade
    EXPECT_EQ(first.Level(), 1);

    EXPECT_TRUE(runes.TrySelectRune(second));
    EXPECT_EQ(runes.Selected(), &second);
    EXPECT_TRUE(runes.TryRuneActivate());
    EXPECT_FALSE(first.Activate());
    EXPECT_TRUE(second.Activate());
    // rune_b has no level-1 row: activation keeps it at level 0.
    EXPECT_EQ(second.Level(), 0);
    EXPECT_EQ(second.Row()->Key, "rune_b_0");
}

TEST_F(RuneSystemTest, AnUpgradeStopsAtTheLastLevel)
{
    DiceInfo kind(Row(kRoyal), 1, {});
    RuneSystem& runes = kind.RuneSys();
    int upgrades = 0;
    runes.onRuneUpgraded.Add([&](Rune&) { ++upgrades; });
    EXPECT_TRUE(runes.TryUpgradeRune());
    EXPECT_TRUE(runes.TryUpgradeRune());
    EXPECT_EQ(runes.Selected()->Row()->Key, "rune_a_2");
    EXPECT_TRUE(runes.Selected()->IsMaxLevel());
    EXPECT_FALSE(runes.TryUpgradeRune());
    EXPECT_EQ(runes.Selected()->Level(), 2);
    EXPECT_EQ(upgrades, 2);
}

TEST_F(RuneSystemTest, ASavedRuneGetsTheAbilitiesTheTableHolds)
{
    DiceInfo kind(Row(kRoyal), 1, {});
    RuneSystemData data;
    data.RuneDatas = {{"rune_a_1", 1, true}, {"no_such_rune", 3, true}, {"rune_a_2", 2, true}};
    kind.RuneSys().Load(data);
    const Rune& first = *kind.RuneSys().Runes()[0];
    ASSERT_EQ(first.Abilities().size(), 1u); // "sa_missing" is not a SkillAbility key
    EXPECT_EQ(first.Abilities()[0]->Key, "sa_one");
    EXPECT_TRUE(first.Activate());
    const Rune& second = *kind.RuneSys().Runes()[1];
    EXPECT_EQ(second.Row()->Key, "rune_b_0");
    EXPECT_FALSE(second.Activate());
    EXPECT_EQ(kind.RuneSys().Runes().size(), 2u);
}

} // namespace
} // namespace korvane
