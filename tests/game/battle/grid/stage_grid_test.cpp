// The stage grid: its cells, the searches for free cells and the moves, and cells outside it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/log/log.h"
#include "engine/ui/event_data.h"
#include "game/battle/grid/stage_grid.h"
#include "tests/support/battle/battle_fixture.h"
#include "tests/support/battle/test_actors.h"

namespace korvane {
namespace {

// Reduces cells to coordinates so that whole search results, including their order, can be
// compared at once. Every cell in the list is dereferenced, so it must not contain null.
std::vector<GridCoordinate> Coords(const std::vector<GridUnit*>& cells)
{
    std::vector<GridCoordinate> out;
    for (const GridUnit* cell : cells)
        out.push_back(cell->coord);
    return out;
}

class StageGridTest : public testing::BattleFixture {
protected:
    StageGrid* Grid(GridInfo info = {})
    {
        // The templates have to be registered before InternalInit, which builds the cells.
        RegisterGridTemplates(Store());
        auto* grid = engine::GameObject::Create("Grid")->AddComponent<StageGrid>();
        // The size must be set before InternalInit, since the cells are laid out from it. With the
        // default info the grid is 7 by 3.
        grid->gridInfo = info;
        grid->InternalInit();
        return grid;
    }
    // Takes a cell with a new pawn named after its coordinates and returns the pawn, so a test can
    // go on to move it.
    Actor* Occupy(StageGrid* grid, int h, int v)
    {
        Actor* actor = testing::MakeActor("Pawn" + std::to_string(h) + std::to_string(v), {});
        grid->PlaceTo(actor, {h, v});
        return actor;
    }
};

TEST_F(StageGridTest, CellsAreCentredOnTheGridOneUnitApart)
{
    StageGrid* grid = Grid();
    ASSERT_EQ(grid->CellCount(), 21);
    // The grid's middle is at the origin: with 7 columns x is h − 3, and with 3 rows z is v − 1.
    // Cell (0, 0) is thus at (−3, −1) and cell (6, 2) at (3, 1).
    EXPECT_EQ(grid->GetUnit(0, 0)->L_Pos(), (engine::Vector3{-3.0f, 0.0f, -1.0f}));
    EXPECT_EQ(grid->GetUnit(6, 2)->L_Pos(), (engine::Vector3{3.0f, 0.0f, 1.0f}));
    EXPECT_EQ(grid->GetUnit({3, 1})->coord, (GridCoordinate{3, 1}));
    grid->InternalInit(); // rebuilt from scratch
    // A second build that kept the old cells would leave 42 children here.
    EXPECT_EQ(grid->GetTransform()->ChildCount(), 21u);
}

TEST_F(StageGridTest, ACrossOfFreeCellsGoesRightLeftThenUpDown)
{
    StageGrid* grid = Grid();
    // A reach of 2 across and 1 along, without the origin. Each distance gives the right cell and
    // then the left one, and the other axis follows once the first is finished.
    EXPECT_EQ(Coords(grid->GetEmptyUnit(3, 1, 2, 1, false)),
              (std::vector<GridCoordinate>{{4, 1}, {2, 1}, {5, 1}, {1, 1}, {3, 2}, {3, 0}}));
    // With a reach of 4 and 2 from (3, 1), this takes out the origin and its left neighbour.
    // Columns 7 and −1 and rows 3 and −1 are outside, so eight cells remain, counting the origin.
    Occupy(grid, 3, 1);
    Occupy(grid, 2, 1);
    // The origin counts with includeSelf even when taken; taken and outside cells are skipped.
    EXPECT_EQ(Coords(grid->GetEmptyUnit(3, 1, 4, 2, 0, 0, true)),
              (std::vector<GridCoordinate>{{3, 1}, {4, 1}, {5, 1}, {1, 1}, {6, 1}, {0, 1}, {3, 2}, {3, 0}}));
    // SelectUnits holds the cells of the latest search. The shorter overload picks the same cells
    // as the longer one with two zeros, so the lists agree whichever side is evaluated first.
    EXPECT_EQ(Coords(grid->SelectUnits()), Coords(grid->GetEmptyUnit(3, 1, 4, 2, true)));
}

TEST_F(StageGridTest, TheClosestFreeCellsLieNearerTheTargetThanTheOrigin)
{
    StageGrid* grid = Grid();
    // The origin is 6 from the target. Cell (1, 1) is 5 away and is kept; (0, 2) and (0, 0) are
    // about 6.08 away and drop out.
    EXPECT_EQ(Coords(grid->GetEmptyUnitClose(0, 1, 1, 1, 6, 1, false)), (std::vector<GridCoordinate>{{1, 1}}));
    EXPECT_TRUE(grid->GetEmptyUnitClose(0, 1, 1, 1, 0, 1, false).empty()); // target at the origin
    // Two cells at the same distance come in the order of the cross.
    EXPECT_EQ(Coords(grid->GetEmptyUnitClose(3, 1, 1, 1, 4, 2, false)), (std::vector<GridCoordinate>{{4, 1}, {3, 2}}));
}

TEST_F(StageGridTest, ABorderCellIsDrawnFromTheRowsThenTheColumns)
{
    StageGrid* row = Grid({4, 1});
    // Which cell comes back is not fixed, so the test checks that there is one and then looks at
    // the list it was drawn from.
    ASSERT_NE(row->GetEmptyUnitFromOutside(), nullptr);
    // The row once, then the two end cells again from the column passes.
    EXPECT_EQ(Coords(row->SelectUnits()),
              (std::vector<GridCoordinate>{{0, 0}, {1, 0}, {2, 0}, {3, 0}, {0, 0}, {3, 0}}));

    StageGrid* grid = Grid({3, 3});
    // Takes all eight border cells and leaves (1, 1) free.
    for (int h = 0; h < 3; ++h)
        for (int v = 0; v < 3; ++v)
            if (h != 1 || v != 1)
                Occupy(grid, h, v);
    EXPECT_EQ(grid->GetEmptyUnitFromOutside(), nullptr); // only the middle is free
    EXPECT_TRUE(grid->SelectUnits().empty());
}

TEST_F(StageGridTest, TargetCellsIncludeTakenOnesAndDropThoseOutside)
{
    StageGrid* grid = Grid();
    Occupy(grid, 1, 1);
    // Added to (0, 1) these give (1, 1), (−5, 1), (0, 2), (0, 10) and (0, 1). The second and
    // fourth are outside; the rest keep the order of the offsets.
    const std::vector<GridCoordinate> offsets = {{1, 0}, {-5, 0}, {0, 1}, {0, 9}, {0, 0}};
    EXPECT_EQ(Coords(grid->GetTargetUnits(0, 1, offsets)), (std::vector<GridCoordinate>{{1, 1}, {0, 2}, {0, 1}}));
}

TEST_F(StageGridTest, MovesTakeAPawnFromCellToCell)
{
    StageGrid* grid = Grid();
    Actor* pawn = Occupy(grid, 0, 0);
    EXPECT_EQ(pawn->W_Pos(), grid->GetUnit(0, 0)->W_Pos());
    // This form names the cell the pawn leaves, so that cell is emptied. The form with a
    // destination alone, used below, does not clear it.
    grid->MoveTo(pawn, {0, 0}, {1, 0});
    EXPECT_TRUE(grid->GetUnit(0, 0)->isEmpty());
    EXPECT_EQ(grid->GetUnit(1, 0)->actorPositioned.Get(), pawn);
    grid->MoveTo(pawn, {2, 0}); // the cell it came from still holds it
    EXPECT_EQ(grid->GetUnit(1, 0)->actorPositioned.Get(), pawn);
    EXPECT_EQ(grid->GetUnit(2, 0)->actorPositioned.Get(), pawn);
}

TEST_F(StageGridTest, CellsOutsideTheGridGiveNothingAndSayWhy)
{
    StageGrid* grid = Grid();
    Actor* pawn = Occupy(grid, 0, 0);
    // Opened after the valid placement, so the count covers just the calls that follow.
    engine::ScopedLogCapture log;
    EXPECT_EQ(grid->GetUnit(7, 0), nullptr);
    EXPECT_EQ(grid->GetUnit(-1, 2), nullptr);
    // Gives null without a warning, which is why six calls outside the grid add up to five
    // warnings.
    EXPECT_EQ(grid->GetEmptyUnit(0, 3), nullptr);
    grid->MoveTo(pawn, {0, 0}, {9, 9});
    grid->MoveTo(pawn, {-1, 0});
    grid->PlaceTo(pawn, {0, -1});
    EXPECT_EQ(grid->GetUnit(0, 0)->actorPositioned.Get(), pawn); // nothing moved
    EXPECT_EQ(log.Count(engine::ELogLevel::WARNING), 5);         // GetUnit twice, then one per move
    EXPECT_TRUE(log.Contains("outside the grid"));
}

TEST_F(StageGridTest, TheBlockShowsHighlightRangeAndSelection)
{
    StageGrid* grid = Grid();
    // GetUnit returns the base type. The cast gives null if the cell was not made as a block, and
    // the test stops there.
    auto* block = dynamic_cast<GridUnitBlock*>(grid->GetUnit(2, 2));
    ASSERT_NE(block, nullptr);
    auto* sprite = block->GetComponent<engine::SpriteRenderer>();
    engine::GameObject* marker = block->Floorer->GetGameObject();
    GridUnit* selected = nullptr;
    // The block keeps this callback, which writes to a local variable, until NomalizeGrid drops
    // it.
    block->ReceieveSelect([&](GridUnit* cell) { selected = cell; });

    block->Highlight(nullptr);
    EXPECT_EQ(sprite->GetColor(), (engine::Color{0.0f, 1.0f, 0.0f, 1.0f}));
    block->Ranged(nullptr, true);
    EXPECT_TRUE(marker->ActiveSelf());
    engine::PointerEventData click;
    block->OnPointerClick(click);
    EXPECT_EQ(selected, block);

    // Puts the block among the selected cells before the grid is set back to normal.
    grid->GetEmptyUnit(2, 1, 0, 1, false); // selects (2, 2) and (2, 0)
    grid->NomalizeGrid();
    // Going back to normal undoes all three things set above: the range marker, the highlight
    // colour and the selection callback.
    EXPECT_FALSE(marker->ActiveSelf());
    EXPECT_EQ(sprite->GetColor(), engine::Color::White());
    EXPECT_FALSE(static_cast<bool>(block->onSelect));
}

} // namespace
} // namespace korvane
