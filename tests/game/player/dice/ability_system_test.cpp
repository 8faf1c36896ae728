// The abilities of a kind: which slots the rank opens, the re-roll cost and its locks, what a
// re-roll changes and draws, and when the unique ability and the kind's stats follow.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/skills/stats/stat_system.h"
#include "tests/game/player/dice/dice_fixture.h"

namespace korvane {
namespace {

class AbilitySystemTest : public testing::DiceTablesFixture {
protected:
    // Lists the open state of the slots in slot order, so one comparison covers both how many are
    // open and which.
    static std::vector<bool> Active(const AbilitySystem& abilities)
    {
        std::vector<bool> active;
        for (const DiceAbility& slot : abilities.Abilities())
            active.push_back(slot.Active());
        return active;
    }
    // Sets known abilities through the normal load path in place of the drawn ones. Each gets the
    // value 0.15, and slots beyond the given keys keep what they had.
    static void Give(AbilitySystem& abilities, std::vector<std::string> keys, std::vector<bool> locks = {})
    {
        AbilitySystemData data;
        // The lock list may be shorter than the keys; slots past its end are unlocked.
        for (std::size_t i = 0; i < keys.size(); ++i)
            data.Abilities.push_back({keys[i], i < locks.size() && locks[i], 0.15});
        abilities.Load(data);
        abilities.Info().UpdateGroupStat(); // as the kind's own load does
    }
};

TEST_F(AbilitySystemTest, TheRankOpensSlotsAndTheirStatsApplyAtOnce)
{
    DiceInfo kind(Row(kRoyal), 1, {});
    AbilitySystem& abilities = kind.AbilitySys();
    EXPECT_EQ(Active(abilities), (std::vector<bool>{true, false, false, false}));
    for (const DiceAbility& slot : abilities.Abilities())
        EXPECT_EQ(slot.Row()->Key, "abil_power");
    // Closed slots hold a row and a drawn value too; the rank decides only whether they count. All
    // share one ability here, yet the values of the first two differ because each is drawn on its
    // own.
    EXPECT_NE(abilities.Abilities()[0].Value(), abilities.Abilities()[1].Value());
    const double oneSlot = kind.GetStatValue(EStat::POWER);

    int updates = 0;
    abilities.onUpdated.Add([&](AbilitySystem&) { ++updates; });
    // Experience and gold are both supplied first; the single RankUp then goes from rank 1 to 5.
    kind.AddExp(100);
    GiveStock("gold", 100000);
    ASSERT_EQ(kind.RankUp(false), EResult::SUCCESS);
    ASSERT_EQ(kind.Rank(), 5);
    EXPECT_EQ(Active(abilities), (std::vector<bool>{true, true, true, false}));
    EXPECT_GE(updates, 1);
    // Rank 5's PowerScale, the cube's POWER side at step 1 and the three open slots.
    double slots = 0;
    // Only the three open slots are summed. The closed fourth has a value as well, and counting it
    // would break the equality below.
    for (int i = 0; i < 3; ++i)
        slots += abilities.Abilities()[static_cast<std::size_t>(i)].StatOp()->Value();
    // The shares are added before they multiply the base of 100. If the three slots held 0.15
    // each, the result would be 100 × (1.21 + 0.45) = 166.
    EXPECT_NEAR(kind.GetStatValue(EStat::POWER), 100.0 * (1.0 + 0.2 + 0.01 + slots), 1e-6);
    EXPECT_GT(kind.GetStatValue(EStat::POWER), oneSlot);
}

TEST_F(AbilitySystemTest, ALockedActiveSlotAddsItsLockCostAndEveryRecomputationNotifies)
{
    DiceInfo kind(Row(kRoyal), 3, {}); // slots 0 and 1 open
    AbilitySystem& abilities = kind.AbilitySys();
    Give(abilities, {"abil_hp", "abil_crit", "abil_power", "abil_hp"});
    std::vector<std::int64_t> costs;
    engine::Disposable heard = abilities.CostChangeAbility().Subscribe([&](std::int64_t c) { costs.push_back(c); });
    abilities.Abilities()[2].ToggleLock(); // inactive: no change of the cost, but it is told
    abilities.Abilities()[0].ToggleLock();
    abilities.Abilities()[1].ToggleLock();
    abilities.Abilities()[0].ToggleLock();
    // The first 100 arrives on subscribing and the second from the inactive slot. Locking slot 0
    // adds 30 (130), locking slot 1 adds 40 (170), and unlocking slot 0 takes its 30 off again
    // (140).
    EXPECT_EQ(costs, (std::vector<std::int64_t>{100, 100, 130, 170, 140}));
    EXPECT_FALSE(abilities.EnoughStock());
}

TEST_F(AbilitySystemTest, AReRollDrawsOnlyOpenUnlockedSlotsAndAFailedPaymentChangesNothing)
{
    DiceInfo kind(Row(kRoyal), 3, {});
    AbilitySystem& abilities = kind.AbilitySys();
    // Rank 3 opens slots 0 and 1, and slot 0 is locked, so slot 1 is the only one a re-roll may
    // change.
    Give(abilities, {"abil_hp", "abil_hp", "abil_hp", "abil_hp"}, {true, false, false, false});
    const auto before = abilities.Save();
    int rerolls = 0;
    engine::ScopedConnection counted = AbilitySystem::onAbilityChanged().Add([&] { ++rerolls; });

    // One short of the cost: the payment must be refused whole, with the 129 left untouched.
    GiveStock("gold", 129); // the lock makes it 130
    EXPECT_FALSE(abilities.ChangeAbilities());
    EXPECT_EQ(DiceWallet::Stock("gold"), 129);
    abilities.Abilities()[1].ToggleLock(); // every open slot locked: 100 + 30 + 30
    // GiveStock sets the amount rather than adding to it, as the 1000 read back shows. It is far
    // above the cost of 160, so the refusal comes from having no slot to draw and not from the
    // price.
    GiveStock("gold", 1000);
    EXPECT_FALSE(abilities.ChangeAbilities());
    EXPECT_EQ(DiceWallet::Stock("gold"), 1000);
    EXPECT_EQ(rerolls, 0);
    abilities.Abilities()[1].ToggleLock();

    EXPECT_TRUE(abilities.ChangeAbilities());
    // With slot 1 unlocked again the cost is back to 100 + 30, paid once: 870 remain.
    EXPECT_EQ(DiceWallet::Stock("gold"), 1000 - 130);
    EXPECT_EQ(rerolls, 1);
    const auto after = abilities.Save();
    EXPECT_EQ(after.Abilities[0].Key, before.Abilities[0].Key); // locked
    EXPECT_EQ(after.Abilities[0].Value, before.Abilities[0].Value);
    EXPECT_NE(after.Abilities[1].Value, before.Abilities[1].Value); // drawn
    for (std::size_t i : {2u, 3u}) {                                // closed
        EXPECT_EQ(after.Abilities[i].Key, before.Abilities[i].Key);
        EXPECT_EQ(after.Abilities[i].Value, before.Abilities[i].Value);
    }
}

TEST_F(AbilitySystemTest, WeightsOneOneAndTwoPickTheThirdAboutHalfTheTime)
{
    DiceInfo kind(Row(kRoyal), 1, {});
    AbilitySystem& abilities = kind.AbilitySys();
    // Without locks a re-roll costs 100, so this pays for exactly the 10000 draws of the loop.
    GiveStock("gold", 100 * 10000);
    int third = 0;
    for (int i = 0; i < 10000; ++i) {
        ASSERT_TRUE(abilities.ChangeAbilities());
        third += abilities.Abilities()[0].Row()->Key == "abil_crit" ? 1 : 0;
    }
    // The expected share is 2 of 4, or 5000 hits. The standard deviation is the root of 10000 ×
    // 0.5 × 0.5, which is 50, so the tolerance is three deviations.
    EXPECT_NEAR(third, 5000, 150);
}

TEST_F(AbilitySystemTest, TheUniqueAbilitySwitchesWhenTheChangeIsFinalised)
{
    DiceInfo kind(Row(kRoyal), 3, {}); // two open slots
    AbilitySystem& abilities = kind.AbilitySys();
    // An open POWER and an open HP slot together activate the unique ability. The lock on slot 0
    // holds POWER in place, so only the HP half can be lost in the draws below.
    Give(abilities, {"abil_power", "abil_hp"}, {true, false});
    EXPECT_TRUE(abilities.UniqueAbilities().Activate());
    // (Armor + the cube's ARMOR side + the unique ability) × (1 + rank 3's ArmorScale).
    EXPECT_NEAR(kind.GetStatValue(EStat::ARMOR), (10 + 1 + 50) * 1.04, 1e-6);

    GiveStock("gold", 100000);
    // Draw until the open HP slot turns into something else.
    for (int i = 0; i < 50 && abilities.Abilities()[1].Row()->StatType == EStat::HP; ++i)
        ASSERT_TRUE(abilities.ChangeAbilities());
    // The loop above gives up after 50 draws. This stops the test if HP is still there, since the
    // checks that follow would then mean nothing.
    ASSERT_NE(abilities.Abilities()[1].Row()->StatType, EStat::HP);
    EXPECT_TRUE(abilities.UniqueAbilities().Activate());
    EXPECT_NEAR(kind.GetStatValue(EStat::ARMOR), (10 + 1 + 50) * 1.04, 1e-6); // still the old abilities
    // Until this call the armor stays at 61 × 1.04 = 63.44, although the HP slot is gone.
    // Finalising evaluates the slots again and drops the 50 of the unique ability, leaving 11 ×
    // 1.04 = 11.44.
    abilities.FinalizeAbilityChange();
    EXPECT_FALSE(abilities.UniqueAbilities().Activate());
    EXPECT_NEAR(kind.GetStatValue(EStat::ARMOR), (10 + 1) * 1.04, 1e-6);
}

TEST_F(AbilitySystemTest, ALoadKeepsSlotsItCannotReadAndIgnoresExtraElements)
{
    DiceInfo kind(Row(kRoyal), 1, {});
    AbilitySystem& abilities = kind.AbilitySys();
    // The values a new kind starts with are drawn, so they are saved here to have something to
    // compare the kept slot with.
    const auto built = abilities.Save();
    AbilitySystemData data;
    // Five elements for four slots. The unknown key leaves slot 1 as built and does not shift the
    // later ones: element 2 still goes to slot 2, element 3 to slot 3, and the fifth is ignored.
    data.Abilities = {{"abil_hp", true, 0.125},
                      {"no_such_ability", false, 9.0},
                      {"abil_crit", false, 0.5},
                      {"abil_crit", false, 0.5},
                      {"abil_hp", false, 0.3}};
    abilities.Load(data);
    const auto loaded = abilities.Save();
    ASSERT_EQ(loaded.Abilities.size(), 4u);
    EXPECT_EQ(loaded.Abilities[0].Key, "abil_hp");
    EXPECT_TRUE(loaded.Abilities[0].Lock);
    EXPECT_EQ(loaded.Abilities[1].Key, built.Abilities[1].Key);
    EXPECT_EQ(loaded.Abilities[1].Value, built.Abilities[1].Value);
    // Slot 3 is closed at rank 1 and is loaded all the same, so its ability is not lost before the
    // rank opens it.
    EXPECT_EQ(loaded.Abilities[3].Key, "abil_crit");
    EXPECT_EQ(abilities.Abilities()[0].StatOp()->Description(), "DiceAbility_Loaded");
}

} // namespace
} // namespace korvane
