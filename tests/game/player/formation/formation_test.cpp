/*
 * Exercises a single formation without the system around it: which dice may be placed, what a cell
 * holds, which cells are closed and what survives a load. SimulateDeployment asks whether a dice
 * may be placed and reports the answer to listeners, whereas OnDeploy does the placing. Locks are
 * handed over directly with UpdateLocks, so the filtering of open locks done by the system plays
 * no part here.
 */
#include "game/player/formation/formation.h"

#include <gtest/gtest.h>

#include "game/player/formation/coord_lock.h"
#include "tests/game/player/formation/formation_fixture.h"

namespace korvane {
namespace {

using FormationTest = testing::FormationFixture;
using Cells = std::vector<GridCoordinate>;

TEST_F(FormationTest, TheCentreIsTheMiddleCellOfItsBoard)
{
    // Whole-number halves of the board's size give the centre: 7 / 2 = 3 and 3 / 2 = 1 on the
    // default board, 5 / 2 = 2 both ways on the square one.
    EXPECT_EQ(Formation(0, GridInfo(), 0.6f).CenterCoord(), GridCoordinate(3, 1));
    EXPECT_EQ(Formation(0, GridInfo(5, 5), 0.6f).CenterCoord(), GridCoordinate(2, 2));
}

TEST_F(FormationTest, ASecondRoyalIsRefusedButMovingTheDeployedOneIsAllowed)
{
    Formation formation(0, GridInfo(), 0.6f);
    std::vector<bool> answers;
    formation.onTryDeployment.Add([&](bool allowed) { answers.push_back(allowed); });
    DiceClass* royal = Own(kRoyal);
    DiceClass* second = Own(kRoyalB);
    ASSERT_TRUE(formation.SimulateDeployment(*royal));
    const DiceDeployedData entry(royal, {3, 1});
    // Asking does not place the dice; the royal counts against the limit from this call on.
    formation.OnDeploy({3, 1}, &entry);

    EXPECT_FALSE(formation.SimulateDeployment(*second));
    EXPECT_TRUE(formation.SimulateDeployment(*royal)) << "a move of the deployed royal";
    for (int i = 0; i < 3; ++i)
        EXPECT_TRUE(formation.SimulateDeployment(*Own(kNormal)));
    // One answer for each SimulateDeployment call, in order: the first royal, the second royal,
    // the move, then three normal dice, which the royal limit does not touch.
    EXPECT_EQ(answers, (std::vector<bool>{true, false, true, true, true}));
    EXPECT_EQ(formation.CountRoyalDiceDeployed(), 1);
}

TEST_F(FormationTest, DeployingReplacesOrEmptiesACellAndClosedCellsStayAsTheyAre)
{
    Formation formation(0, GridInfo(), 0.6f);
    int updates = 0;
    formation.onUpdated.Add([&](Formation&) { ++updates; });
    DiceClass* first = Own(kNormal);
    DiceClass* second = Own(kNormal);
    const DiceDeployedData a(first, {0, 0});
    const DiceDeployedData b(second, {0, 0});
    formation.OnDeploy({0, 0}, &a);
    formation.OnDeploy({0, 0}, &b);
    ASSERT_EQ(formation.List().size(), 1u);
    EXPECT_EQ(formation.List()[0].Dice, second);
    // A null entry empties the cell.
    formation.OnDeploy({0, 0}, nullptr);
    EXPECT_TRUE(formation.List().empty());
    formation.Remove(*first);
    // The four updates are the first placing, the replacement, the emptying and the removal,
    // though by then the first dice was no longer on the board.
    EXPECT_EQ(updates, 4) << "a removal of a dice not deployed still reports";

    WriteCells("DataAsset/CoordLock/corners.asset", R"({"coords":[{"h":0,"v":0},{"h":3,"v":1}]})");
    Vessa::RowCoordLock row("lock", "board", "DataAsset/CoordLock/corners.asset", ERequireCondition::PLAYERGRADE, "D5",
                            "desc", "");
    const CoordLock lock(row, EUserGrade::E5, {});
    formation.UpdateLocks({&lock});
    // The entry carries {0, 0} and the call names {3, 1}. Both cells are closed, and the refusal
    // raises no update, so the count stays at 4.
    formation.OnDeploy({3, 1}, &a);
    EXPECT_TRUE(formation.List().empty());
    EXPECT_EQ(updates, 4);
    // The answer is the very lock object passed in, so the formation works with the caller's lock
    // and needs it to stay alive while it is set.
    EXPECT_EQ(formation.GetCoordLockIn({3, 1}), &lock);
    EXPECT_EQ(formation.GetCoordLockIn({2, 1}), nullptr);
}

TEST_F(FormationTest, EntryCellsRunColumnByColumnAroundTheClosedOnes)
{
    Formation formation(0, GridInfo(), 0.6f);
    Cells cells = formation.GetEntryCoords();
    ASSERT_EQ(cells.size(), 21u);
    // The row index v runs fastest: three cells of column 0, then the first of column 1.
    EXPECT_EQ(Cells(cells.begin(), cells.begin() + 4), (Cells{{0, 0}, {0, 1}, {0, 2}, {1, 0}}));

    WriteCells("DataAsset/CoordLock/two.asset", R"({"coords":[{"h":0,"v":0},{"h":3,"v":1}]})");
    Vessa::RowCoordLock row("lock", "board", "DataAsset/CoordLock/two.asset", ERequireCondition::EVENT, "", "", "");
    // This lock comes from an EVENT row and still closes its cells, since a formation closes the
    // cells of whatever lock it is given.
    const CoordLock lock(row, EUserGrade::E5, {});
    formation.UpdateLocks({&lock});
    cells = formation.GetEntryCoords();
    EXPECT_EQ(cells.size(), 19u);
    // With {0, 0} and {3, 1} closed, 21 - 2 = 19 cells remain and the list starts at the next cell
    // of column 0.
    EXPECT_EQ(cells.front(), GridCoordinate(0, 1));
    formation.ClearLocks();
    EXPECT_EQ(formation.GetEntryCoords().size(), 21u);
}

TEST_F(FormationTest, ReadyOnlyWithADiceOnTheCentre)
{
    Formation formation(0, GridInfo(), 0.6f);
    EXPECT_FALSE(formation.IsReady());
    // A royal one column beside the centre is not enough, while a normal dice on the centre is:
    // the cell decides, not the kind of dice.
    const DiceDeployedData off(Own(kRoyal), {2, 1});
    formation.OnDeploy(off.Coord, &off);
    EXPECT_FALSE(formation.IsReady());
    const DiceDeployedData centre(Own(kNormal), {3, 1});
    formation.OnDeploy(centre.Coord, &centre);
    EXPECT_TRUE(formation.IsReady());
}

TEST_F(FormationTest, LoadKeepsOnlySoundEntriesOfOwnedDice)
{
    Own(kRoyal);  // uid 0
    Own(kNormal); // uid 1
    Own(kNormal); // uid 2
    FormationData data;
    data.Index = 2;
    // Entries are taken in order and the first sound one wins. Uid 2 loses {3, 1} to uid 0, which
    // came earlier. Column 7 is off a board with columns 0..6, but that dropped entry does not use
    // up uid 1, so its later entry at {2, 2} is kept.
    data.DeployedDatas = {
        {0, {3, 1}}, // kept
        {9, {0, 0}}, // no longer owned
        {1, {7, 1}}, // off the board
        {2, {3, 1}}, // a taken cell
        {0, {1, 1}}, // the same dice again
        {1, {2, 2}}, // kept
    };
    Formation formation(0, GridInfo(), 0.6f);
    formation.Load(data, Owned());
    // The index comes from the record and replaces the 0 given to the constructor.
    EXPECT_EQ(formation.Index(), 2);
    const FormationData saved = formation.Save();
    ASSERT_EQ(saved.DeployedDatas.size(), 2u);
    EXPECT_EQ(saved.DeployedDatas[0].Uid, 0);
    EXPECT_EQ(saved.DeployedDatas[1].Coord, GridCoordinate(2, 2));
}

} // namespace
} // namespace korvane
