// The runes of a kind: activation, which upgrades a new rune once, the upgrade and its refusals,
// and what each level step costs.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "tests/game/player/dice/dice_fixture.h"

namespace korvane {
namespace {

using RuneSystemTest = testing::DiceTablesFixture;

// TryRuneActivate takes no rune: it acts on the selected one, which is the first rune until
// TrySelectRune picks another. A new kind therefore starts with rune_a at level 0, selected but
// not active.
TEST_F(RuneSystemTest, ActivatingANewRuneRaisesItToLevelOneAndLeavesOneActive)
{
    DiceInfo kind(Row(kRoyal), 1, {});
    RuneSystem& runes = kind.RuneSys();
    Rune& first = *runes.Runes()[0];
    Rune& second = *runes.Runes()[1];
    EXPECT_EQ(first.Level(), 0);
    EXPECT_FALSE(first.Activate());
    EXPECT_TRUE(first.Abilities().empty());

    EXPECT_EQ(runes.TryRuneActivate(), EResult::SUCCESS);
    EXPECT_EQ(first.Row()->Key, "rune_a_1");
    EXPECT_EQ(first.Level(), 1);
    // Only an activation at level 0 brings the upgrade with it. The rune now stands at level 1, so
    // a repeated activation still answers SUCCESS but leaves the level alone.
    EXPECT_EQ(runes.TryRuneActivate(), EResult::SUCCESS); // once more: no second upgrade
    EXPECT_EQ(first.Level(), 1);

    EXPECT_TRUE(runes.TrySelectRune(second));
    EXPECT_EQ(runes.Selected(), &second);
    // Selecting moved only the target. It is this call that switches the active flag from the
    // first rune to the second, so the two are not active together.
    EXPECT_EQ(runes.TryRuneActivate(), EResult::SUCCESS);
    EXPECT_FALSE(first.Activate());
    EXPECT_TRUE(second.Activate());
    // rune_b has no level-1 row: activation keeps it at level 0.
    EXPECT_EQ(second.Level(), 0);
    EXPECT_EQ(second.Row()->Key, "rune_b_0");
}

// Counts the steps from level 0: rune_a_0 to rune_a_1 to rune_a_2 are two upgrades, and the third
// call finds no further row. The refusal must change neither the level nor the count of
// onRuneUpgraded, which is why the counter is read after it.
TEST_F(RuneSystemTest, AnUpgradeStopsAtTheLastLevel)
{
    DiceInfo kind(Row(kRoyal), 1, {});
    RuneSystem& runes = kind.RuneSys();
    int upgrades = 0;
    runes.onRuneUpgraded.Add([&](Rune&) { ++upgrades; });
    EXPECT_EQ(runes.TryUpgradeRune(), EResult::SUCCESS);
    EXPECT_EQ(runes.TryUpgradeRune(), EResult::SUCCESS);
    EXPECT_EQ(runes.Selected()->Row()->Key, "rune_a_2");
    EXPECT_TRUE(runes.Selected()->IsMaxLevel());
    EXPECT_EQ(runes.TryUpgradeRune(), EResult::FAILURE);
    EXPECT_EQ(runes.Selected()->Level(), 2);
    EXPECT_EQ(upgrades, 2);
}

TEST_F(RuneSystemTest, ASavedRuneGetsTheAbilitiesTheTableHolds)
{
    DiceInfo kind(Row(kRoyal), 1, {});
    RuneSystemData data;
    // Three saved records must still leave the kind's two runes. The unknown key is dropped, and
    // the second rune_a record adds no rune of its own. rune_b has no record at all, so it comes
    // up as its level 0 row and inactive.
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

// The rows of the small tables with a price on every step: rune_a costs 5 gold to reach level 1
// and 20 gold with 2 dia to reach level 2; rune_b costs 5 gold but has no level 1.
Vessa::RowDiceRune PricedRuneRow(std::string key, bool upgradeCheck, std::vector<std::string> types,
                                 std::vector<std::int32_t> values)
{
    Vessa::RowDiceRune row = testing::MakeRuneRow(std::move(key), upgradeCheck);
    row.CostTypes = std::move(types);
    row.CostValues = std::move(values);
    return row;
}

// Must stay a void function, because ASSERT_TRUE returns without a value on failure. The tests
// call it before they build a DiceInfo or start a player, so that the runes are made from the
// priced rows.
void LoadPricedRunes()
{
    ASSERT_TRUE(Vessa::Tables::DiceRune()
                    .Load({PricedRuneRow("rune_a_0", true, {"gold"}, {5}),
                           PricedRuneRow("rune_a_1", true, {"gold", "dia"}, {20, 2}),
                           PricedRuneRow("rune_a_2", false, {}, {}), PricedRuneRow("rune_b_0", true, {"gold"}, {5})})
                    .ok);
}

// Reads the wallet anew on each call, so a result is a snapshot and has to be taken after the step
// under test. Indexing it with a name other than these two would give 0 instead of an error.
std::map<std::string, std::int64_t> Stocks()
{
    return {{"gold", DiceWallet::Stock("gold")}, {"dia", DiceWallet::Stock("dia")}};
}

// A step's price stands on the row the rune leaves, not on the one it reaches. Going from level 0
// to 1 is paid from rune_a_0 (5 gold), and from 1 to 2 from rune_a_1 (20 gold and 2 dia).
TEST_F(RuneSystemTest, EachLevelStepPaysTheRowItLeavesAllOrNothing)
{
    LoadPricedRunes();
    DiceInfo kind(Row(kRoyal), 1, {});
    RuneSystem& runes = kind.RuneSys();
    Rune& first = *runes.Runes()[0];

    // One gold short of the 5 asked. The refused payment must also hold back the activation, so
    // flag, level and stock all stay as they were.
    GiveStock("gold", 4);
    EXPECT_EQ(runes.TryRuneActivate(), EResult::FAIL_NOT_ENOUGH_CURRENCY);
    EXPECT_FALSE(first.Activate());
    EXPECT_EQ(first.Level(), 0);
    EXPECT_EQ(Stocks()["gold"], 4);

    // GiveStock sets the amount and does not add to it: 25 less the 5 paid leaves the 20 expected
    // below, where adding to the 4 from before would leave 24.
    GiveStock("gold", 25);
    GiveStock("dia", 1);
    EXPECT_EQ(runes.TryRuneActivate(), EResult::SUCCESS);
    EXPECT_EQ(first.Level(), 1);
    EXPECT_EQ(Stocks(), (std::map<std::string, std::int64_t>{{"gold", 20}, {"dia", 1}}));
    EXPECT_EQ(runes.TryRuneActivate(), EResult::SUCCESS); // already past level 0: free
    EXPECT_EQ(Stocks()["gold"], 20);

    // The gold is there, the dia is not: neither is taken.
    EXPECT_EQ(runes.TryUpgradeRune(), EResult::FAIL_NOT_ENOUGH_CURRENCY);
    EXPECT_EQ(first.Level(), 1);
    EXPECT_EQ(Stocks(), (std::map<std::string, std::int64_t>{{"gold", 20}, {"dia", 1}}));

    // The stock now equals the price exactly, 20 gold and 2 dia, which is enough and brings both
    // to 0.
    GiveStock("dia", 2);
    EXPECT_EQ(runes.TryUpgradeRune(), EResult::SUCCESS);
    EXPECT_EQ(first.Row()->Key, "rune_a_2");
    EXPECT_EQ(Stocks(), (std::map<std::string, std::int64_t>{{"gold", 0}, {"dia", 0}}));
    // Plenty of gold shows that the next refusal comes from the missing row and not from the
    // price, hence FAILURE and not FAIL_NOT_ENOUGH_CURRENCY.
    GiveStock("gold", 100);
    EXPECT_EQ(runes.TryUpgradeRune(), EResult::FAILURE); // the last level
    EXPECT_EQ(Stocks()["gold"], 100);

    // A rune without a level-1 row is activated at level 0 and takes nothing; switching back to
    // the first rune takes nothing either.
    ASSERT_TRUE(runes.TrySelectRune(*runes.Runes()[1]));
    EXPECT_EQ(runes.TryRuneActivate(), EResult::SUCCESS);
    ASSERT_TRUE(runes.TrySelectRune(first));
    EXPECT_EQ(runes.TryRuneActivate(), EResult::SUCCESS);
    EXPECT_TRUE(first.Activate());
    EXPECT_EQ(Stocks()["gold"], 100);
}

// The price lists gold twice at 30, so 60 is due. A stock of 50 covers either entry taken alone,
// and only a check against the sum refuses it before anything is taken. With 60 the step succeeds
// and leaves 0.
TEST_F(RuneSystemTest, ACostNamingOneCurrencyTwiceNeedsTheirSum)
{
    ASSERT_TRUE(Vessa::Tables::DiceRune()
                    .Load({PricedRuneRow("rune_a_0", true, {"gold", "gold"}, {30, 30}),
                           PricedRuneRow("rune_a_1", false, {}, {}), PricedRuneRow("rune_b_0", false, {}, {})})
                    .ok);
    DiceInfo kind(Row(kRoyal), 1, {});
    GiveStock("gold", 50);
    EXPECT_EQ(kind.RuneSys().TryRuneActivate(), EResult::FAIL_NOT_ENOUGH_CURRENCY);
    EXPECT_EQ(Stocks()["gold"], 50);
    GiveStock("gold", 60);
    EXPECT_EQ(kind.RuneSys().TryRuneActivate(), EResult::SUCCESS);
    EXPECT_EQ(Stocks()["gold"], 0);
}

using RuneSavingTest = testing::DicePlayerFixture;

// Takes both paid steps and then starts again over the same store, so that the level and the stock
// must both have been written. The expected amounts are 30 - 5 - 20 = 5 gold and 2 - 2 = 0 dia.
TEST_F(RuneSavingTest, APaidStepIsStoredWithTheStockItTook)
{
    LoadPricedRunes();
    Start();
    GiveStock("gold", 30);
    GiveStock("dia", 2);
    RuneSystem& runes = Kind(kRoyal).RuneSys();
    ASSERT_EQ(runes.TryRuneActivate(), EResult::SUCCESS);
    ASSERT_EQ(runes.TryUpgradeRune(), EResult::SUCCESS);
    // The stored text is read only after this frame has run. Should there be no inventory at all,
    // value_or gives an empty text and the searches below fail instead of throwing.
    runner->Step();
    const std::string inventory = store.OnDisk("Inventory").value_or("");
    // Searches the raw JSON, so it relies on Amount directly following Key with no spaces between
    // them.
    EXPECT_NE(inventory.find(R"("Key":"gold","Amount":5)"), std::string::npos) << inventory;
    EXPECT_NE(inventory.find(R"("Key":"dia","Amount":0)"), std::string::npos) << inventory;

    Start();
    const Rune& first = *Kind(kRoyal).RuneSys().Runes()[0];
    EXPECT_EQ(first.Row()->Key, "rune_a_2");
    EXPECT_EQ(first.Level(), 2);
    EXPECT_TRUE(first.Activate());
}

} // namespace
} // namespace korvane
