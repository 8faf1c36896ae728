/*
 * Checks which dice AutoDeployFormation puts on which cells. Each test fills the fixture's list of
 * owned dice, closes cells beforehand if it needs to, and passes formation, dice and effect cells
 * to the call. The order of the result matters as much as its content: the master on the centre
 * cell {3, 1} comes first, then dice placed on effect cells, then the rest by distance from the
 * centre.
 */
#include "game/player/formation/auto_deploy.h"

#include <gtest/gtest.h>

#include "game/player/formation/coord_lock.h"
#include "tests/game/player/formation/formation_fixture.h"

namespace korvane {
namespace {

using Cells = std::vector<GridCoordinate>;

class AutoDeployTest : public testing::FormationFixture {
protected:
    static Cells CellsOf(const std::vector<DiceDeployedData>& result)
    {
        Cells cells;
        for (const auto& entry : result)
            cells.push_back(entry.Coord);
        return cells;
    }
    static std::vector<DiceClass*> DiceOf(const std::vector<DiceDeployedData>& result)
    {
        std::vector<DiceClass*> dice;
        for (const auto& entry : result)
            dice.push_back(entry.Dice);
        return dice;
    }
    // Closes the given cells by way of a real lock read from an asset. UpdateLocks receives a bare
    // pointer, so row and lock are kept as fixture members and outlive this call.
    void Lock(Formation& formation, const std::string& cells)
    {
        WriteCells("DataAsset/CoordLock/auto.asset", R"({"coords":)" + cells + "}");
        row = std::make_unique<Vessa::RowCoordLock>("l", "t", "DataAsset/CoordLock/auto.asset",
                                                    ERequireCondition::EVENT, "", "", "");
        lock = std::make_unique<CoordLock>(*row, EUserGrade::E5, ClearStageQuery{});
        formation.UpdateLocks({lock.get()});
    }

    Formation formation{0, GridInfo(), 0.6f};
    std::unique_ptr<Vessa::RowCoordLock> row;
    std::unique_ptr<CoordLock> lock;
};

TEST_F(AutoDeployTest, TheRoyalTakesTheCentreAndNormalsTheNearestCellsInOrder)
{
    DiceClass* royal = Own(kRoyal);
    Own(kRoyalB); // the epic royal outranks it; the other royal stays out under the limit of one
    // The levels come out as 1, 2, 3, 1, deliberately out of order, so the level 3 dice can only
    // be first among the normals through sorting. The four cells they take all lie one step from
    // the centre and are filled by h, then by v.
    for (int i = 0; i < 4; ++i)
        Own(kNormal, 1 + i % 3);
    const auto result = AutoDeployFormation(formation, Owned(), {});
    ASSERT_EQ(result.size(), 5u);
    EXPECT_EQ(result[0].Dice->Row()->Key, kRoyalB) << "the epic royal ranks first";
    EXPECT_EQ(CellsOf(result), (Cells{{3, 1}, {2, 1}, {3, 0}, {3, 2}, {4, 1}}));
    // Normals by level, highest first.
    EXPECT_EQ(result[1].Dice->Level(), 3);
    EXPECT_EQ(result[4].Dice->Level(), 1);
    EXPECT_NE(result[0].Dice, royal);
}

TEST_F(AutoDeployTest, ARoyalSuitingTheCentreEffectBecomesMasterAndEffectCellsGetSuitedDice)
{
    DiceClass* plain = Own(kRoyal);
    DiceClass* suited = Own(kRoyalB);
    DiceClass* pierce = Own(kPierce);
    Own(kNormal, 3);
    // Room for two royals, so the one that does not become master can still be placed, though only
    // after the normal dice.
    formation.LimitRoyal = 2;
    const std::vector<AutoDeployEffect> effects{
        {1, static_cast<std::int32_t>(ESkillAttributeTag::PIERCING), {{6, 2}}},
        {5, static_cast<std::int32_t>(ESkillAttributeTag::PIERCING), {{3, 1}}},
    };
    const auto result = AutoDeployFormation(formation, Owned(), effects);
    ASSERT_EQ(result.size(), 4u);
    EXPECT_EQ(result[0].Dice, suited) << "the higher tier's cell on the centre picks the master";
    EXPECT_EQ(result[1].Dice, pierce);
    EXPECT_EQ(result[1].Coord, GridCoordinate(6, 2));
    EXPECT_EQ(result[2].Coord, GridCoordinate(2, 1));
    EXPECT_EQ(result[3].Dice, plain) << "the budget left admits the other royal";
    EXPECT_EQ(result[3].Coord, GridCoordinate(3, 0));
}

TEST_F(AutoDeployTest, MoreDiceThanCellsAndFewer)
{
    Own(kRoyal);
    for (int i = 0; i < 25; ++i)
        Own(kNormal);
    // 26 dice meet a grid of 21 cells, so five stay out. With three dice left, the same fill order
    // simply ends early.
    EXPECT_EQ(AutoDeployFormation(formation, Owned(), {}).size(), 21u);
    owned.resize(3);
    const auto few = AutoDeployFormation(formation, Owned(), {});
    EXPECT_EQ(CellsOf(few), (Cells{{3, 1}, {2, 1}, {3, 0}}));
}

TEST_F(AutoDeployTest, ClosedCellsAreNeverFilled)
{
    Own(kRoyal);
    DiceClass* pierce = Own(kPierce);
    for (int i = 0; i < 25; ++i)
        Own(kNormal);
    // Closes the nearest cell to the centre and the only effect cell. That leaves 21 - 2 = 19
    // cells for 27 dice, and the piercing dice falls back to {3, 0}, the next in order of
    // distance.
    Lock(formation, R"([{"h":2,"v":1},{"h":6,"v":2}])");
    const std::vector<AutoDeployEffect> effects{{1, 8, {{6, 2}}}};
    const auto result = AutoDeployFormation(formation, Owned(), effects);
    EXPECT_EQ(result.size(), 19u);
    for (const GridCoordinate cell : CellsOf(result)) {
        EXPECT_NE(cell, GridCoordinate(2, 1));
        EXPECT_NE(cell, GridCoordinate(6, 2));
    }
    EXPECT_EQ(DiceOf(result)[1], pierce) << "the closed effect cell is skipped; the dice goes by distance";
    EXPECT_EQ(result[1].Coord, GridCoordinate(3, 0));
}

TEST_F(AutoDeployTest, WithoutAMasterThereIsNoDeployment)
{
    for (int i = 0; i < 3; ++i)
        Own(kNormal);
    EXPECT_TRUE(AutoDeployFormation(formation, Owned(), {}).empty()) << "no royal";
    Own(kRoyal);
    // Now there is a royal, but the centre is closed. The master is not moved to another cell: the
    // whole deployment comes back empty.
    Lock(formation, R"([{"h":3,"v":1}])");
    EXPECT_TRUE(AutoDeployFormation(formation, Owned(), {}).empty()) << "the centre closed";
}

} // namespace
} // namespace korvane
