/*
 * Checks the system that holds a player's five formations: selecting one, saving and loading them,
 * handing out royal effects and passing locks on. Each test builds a FormationSystem over the
 * fixture's dice, usually calls Initialize with them, then places dice straight into a formation
 * through Deploy. Where a record is restored, Load comes before Initialize, which supplies the
 * dice that the saved entries refer to. The effects come from cell set assets written by the
 * fixture, so they are worked out relative to the cell a royal stands on.
 */
#include "game/player/formation/formation_system.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "game/player/formation/coord_lock.h"
#include "game/tables/tables.h"
#include "tests/game/player/formation/formation_fixture.h"

namespace korvane {
namespace {

class FormationSystemTest : public testing::FormationFixture {
protected:
    void SetUp() override
    {
        FormationFixture::SetUp();
        // Both royals cover the cells beside them; the second kind with another ability.
        auto royal = testing::MakeDiceRow(kRoyal, EDiceType::ROYAL, 20);
        royal.FormationGridAddr = "DataAsset/Formation/sides.asset";
        royal.FormationAbilityValue = "fa_power";
        auto royalB = testing::MakeDiceRow(kRoyalB, EDiceType::ROYAL, 20);
        royalB.FormationGridAddr = "DataAsset/Formation/sides.asset";
        royalB.FormationAbilityValue = "fa_hp";
        // This list names three kinds, so the tests below work with kRoyal, kRoyalB and kNormal
        // and not with the tagged kinds of the base fixture.
        ASSERT_TRUE(
            Vessa::Tables::Dice().Load({royal, royalB, testing::MakeDiceRow(kNormal, EDiceType::NORMAL, 3)}).ok);
        Vessa::RowFormationAbility power;
        power.Key = "fa_power";
        power.StatType = EStat::POWER;
        Vessa::RowFormationAbility hp;
        hp.Key = "fa_hp";
        hp.StatType = EStat::HP;
        ASSERT_TRUE(Vessa::Tables::FormationAbility().Load({power, hp}).ok);
        // Cells count relative to the centre: {5, 6} and {7, 6} around {6, 6} are the offsets {-1,
        // 0} and {1, 0}. A royal on {2, 1} therefore covers {1, 1} and {3, 1}. The base SetUp must
        // have run, since it creates the content folder.
        WriteCells(royal.FormationGridAddr, R"({"center":{"h":6,"v":6},"coords":[{"h":5,"v":6},{"h":7,"v":6}]})");
    }
    void TearDown() override
    {
        EXPECT_TRUE(Vessa::Tables::FormationAbility().Load({}).ok);
        FormationFixture::TearDown();
    }

    FormationSystem MakeSystem()
    {
        // The system gets a callback and not a list, so a call sees the dice owned at that moment,
        // including those made after the system. The callback holds the fixture's this pointer, so
        // the system must not outlive the test.
        return FormationSystem(GridInfo(), [this] { return Owned(); });
    }
    static void Deploy(Formation& formation, DiceClass* dice, GridCoordinate cell)
    {
        // The entry lives only until Deploy returns, while the tests read the formation
        // afterwards, so they depend on OnDeploy not keeping this address.
        const DiceDeployedData entry(dice, cell);
        formation.OnDeploy(cell, &entry);
    }
};

TEST_F(FormationSystemTest, AFreshPlayerHasFiveEmptyFormations)
{
    FormationSystem system = MakeSystem();
    system.Load(nullptr);
    system.Initialize({});
    ASSERT_EQ(system.Formations().size(), 5u);
    for (const auto& formation : system.Formations()) {
        EXPECT_TRUE(formation->List().empty());
        EXPECT_EQ(formation->LimitRoyal, 1);
    }
    EXPECT_EQ(system.ActiveIndexRP().Value(), 0);
    system.IncreaseLimitRoyal(1);
    system.IncreaseLimitRoyal(1);
    // The limit starts at 1 and two increases of 1 give 3. Looking at the last formation shows
    // that the increase also reaches those that are not active.
    EXPECT_EQ(system.Formations()[4]->LimitRoyal, 3);
}

TEST_F(FormationSystemTest, TheLastCoveringRoyalIsAppliedAndTheFirstIsLookedUp)
{
    DiceClass* left = Own(kRoyal);
    DiceClass* right = Own(kRoyalB);
    DiceClass* middle = Own(kNormal);
    FormationSystem system = MakeSystem();
    system.Initialize(Owned());
    Formation& formation = system.ActiveFormation();
    // Both royals cover {3, 1}: the left one as {2, 1} plus one column, the right one as {4, 1}
    // minus one column. OnDeploy takes the second royal although the limit was not raised; the
    // limit shows in SimulateDeployment.
    Deploy(formation, left, {2, 1});
    Deploy(formation, right, {4, 1});
    Deploy(formation, middle, {3, 1});
    system.ApplyFormationEffect();
    ASSERT_NE(middle->FormationEffectApplied(), nullptr);
    // Applying goes through the royals and a later one overwrites an earlier one, which leaves
    // fa_hp. The lookup below stops at the first match and finds fa_power, so the two calls can't
    // stand in for each other.
    EXPECT_EQ(middle->FormationEffectApplied()->Key, "fa_hp");
    const FormationEffect* looked = system.GetFormationEffectApplied(*middle);
    ASSERT_NE(looked, nullptr);
    EXPECT_EQ(looked->RowAbility->Key, "fa_power");
    // The left royal stands on {2, 1}. The right one covers {3, 1} and {5, 1}, and the left one's
    // own cells are {1, 1} and {3, 1}, so nothing covers it.
    EXPECT_EQ(system.GetFormationEffectApplied(*left), nullptr);
}

TEST_F(FormationSystemTest, ARemovedDiceLeavesEveryFormation)
{
    DiceClass* dice = Own(kNormal);
    FormationSystem system = MakeSystem();
    system.Initialize(Owned());
    Deploy(*system.Formations()[0], dice, {0, 0});
    Deploy(*system.Formations()[3], dice, {1, 1});
    EXPECT_FALSE(system.DiceNotDeployed(*dice)) << "deployed in inactive formations";
    int updates = 0;
    for (const auto& formation : system.Formations())
        formation->onUpdated.Add([&](Formation&) { ++updates; });
    system.OnDiceRemoved(*dice);
    EXPECT_TRUE(system.DiceNotDeployed(*dice));
    // Two formations held the dice, yet the five of them report once each; listeners can't take an
    // update as proof that something was removed.
    EXPECT_EQ(updates, 5);
}

TEST_F(FormationSystemTest, SelectingAFormationAnnouncesItBeforeTheActiveIndexMoves)
{
    FormationSystem system = MakeSystem();
    system.Initialize(Owned());
    std::vector<std::string> seen;
    // The callback reads the active index while the selection is still under way, which makes the
    // order of the two steps visible: listeners still see the old index.
    system.onPresetSelected.Add([&](Formation& formation) {
        seen.push_back("selected " + std::to_string(formation.Index()) + " while active " +
                       std::to_string(system.ActiveIndexRP().Value()));
    });
    system.SelectFormation(2);
    // Selecting the active formation again is announced again. The indexes -1 and 5 lie just
    // outside 0..4 and are not announced.
    system.SelectFormation(2);
    system.SelectFormation(-1);
    system.SelectFormation(5);
    EXPECT_THAT(seen, ::testing::ElementsAre("selected 2 while active 0", "selected 2 while active 2"));
}

TEST_F(FormationSystemTest, ARecordRestoresTheSelectedFormationAndItsEntries)
{
    DiceClass* dice = Own(kRoyal);
    FormationSystem first = MakeSystem();
    first.Initialize(Owned());
    EXPECT_EQ(&first.SelectFormation(3), first.Formations()[3].get());
    EXPECT_EQ(&first.SelectFormation(7), first.Formations()[3].get()) << "outside 0..4 nothing changes";
    Deploy(first.ActiveFormation(), dice, {3, 1});

    FormationSystem second = MakeSystem();
    const FormationSystemData record = first.Save();
    second.Load(&record);
    second.Initialize(Owned());
    EXPECT_EQ(second.ActiveIndexRP().Value(), 3);
    // The royal was saved on {3, 1}, the centre of the default board, so a ready formation proves
    // that the entry came back and was matched to an owned dice.
    EXPECT_TRUE(second.ActiveFormation().IsReady());

    FormationSystemData bad = record;
    bad.activeIndex = 9;
    FormationSystem third = MakeSystem();
    third.Load(&bad);
    // A record's index outside 0..4 falls back to 0 and does not fail the load.
    EXPECT_EQ(third.ActiveIndexRP().Value(), 0);
}

TEST_F(FormationSystemTest, OnlyClosedLocksReachTheFormations)
{
    WriteCells("DataAsset/CoordLock/one.asset", R"({"coords":[{"h":0,"v":0}]})");
    // With the player at grade E5, the row asking for S1 yields a closed lock, while the EVENT row
    // below yields one that counts as open. Both name the same cell, so the cell count tells which
    // lock got through.
    const Vessa::RowCoordLock closedRow("closed", "t", "DataAsset/CoordLock/one.asset", ERequireCondition::PLAYERGRADE,
                                        "S1", "", "");
    const Vessa::RowCoordLock openRow("open", "t", "DataAsset/CoordLock/one.asset", ERequireCondition::EVENT, "", "",
                                      "");
    const CoordLock closed(closedRow, EUserGrade::E5, {});
    const CoordLock open(openRow, EUserGrade::E5, {});
    FormationSystem system = MakeSystem();
    system.ClearLocks();
    system.AddLocks({&open});
    system.UpdateFormationLocks();
    EXPECT_TRUE(system.Formations()[2]->Locks().empty());
    // Clearing first keeps the open lock from being listed twice, as the next call adds it again.
    system.ClearLocks();
    system.AddLocks({&open, &closed});
    system.UpdateFormationLocks();
    // The default board has 7 columns of 3 cells, 21 in all; the closed lock takes {0, 0} and
    // leaves 20. The formation checked is not the active one, so locks reach beyond the selection.
    EXPECT_EQ(system.Formations()[2]->GetEntryCoords().size(), 20u);
}

} // namespace
} // namespace korvane
