// The dice strip built from its template under the formation board, driven by presses, holds,
// moves and releases through the input driver and the pointer selector.
#include "game/screens/stage/ui_dice_inventory.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/assets/asset_store.h"
#include "engine/core/game_object.h"
#include "engine/render/screen.h"
#include "engine/ui/list_view/list_view.h"
#include "engine/ui/rect_transform.h"
#include "game/player/formation/formation.h"
#include "game/player/formation/formation_system.h"
#include "game/player/korvane_player.h"
#include "game/screens/stage/ui_formation.h"
#include "game/screens/stage/ui_formation_grid.h"
#include "game/screens/stage/ui_hud.h"
#include "tests/game/screens/stage/board_fixture.h"

namespace korvane {
namespace {

using ::testing::ElementsAre;
using ::testing::ElementsAreArray;

// Checks that the strip's model of rows and its visible cells stay in step while dice are sorted,
// merged, swapped, handed over and scrolled. SetUp puts the board and the strip on one canvas, so
// a drag can run from one to the other. Show hands the dice over and logs the strip's events; a
// test then drags or scrolls and compares the log, the model and the cells. The model is read
// after the frame that Drag runs, since the strip sorts and closes gaps at the end of a frame.
class UiDiceInventoryTest : public testing::BoardFixture {
protected:
    void SetUp() override
    {
        BoardFixture::SetUp();
        player = engine::GameObject::Create("KorvanePlayer")->AddComponent<KorvanePlayer>();
        formation = &player->MakeFormationSys().ActiveFormation();
        hud = engine::GameObject::Create("hud")->AddComponent<UiHud>();
        RegisterFormationTemplates(engine::AssetStore::Main());
        RegisterDiceInventoryTemplates(engine::AssetStore::Main());
        engine::GameObject* page =
            engine::AssetStore::Main().Instantiate(stage_address::kFormationTab, canvas->GetTransform());
        ASSERT_NE(page, nullptr);
        Place(page, {0.5f, 0.8f});
        tab = page->GetComponent<UiFormation>();
        // The shared pointer is built from an empty owner, so it points at the formation without
        // owning it and deletes nothing when it goes. The formation reached through the player has
        // to outlive the tab's use of it.
        tab->UpdateUi(std::shared_ptr<Formation>(std::shared_ptr<Formation>(), formation));
        board = tab->FormationGrid.Get();
        ASSERT_NE(board, nullptr);
        engine::GameObject* stripObject =
            engine::AssetStore::Main().Instantiate(stage_address::kDiceInventory, canvas->GetTransform());
        ASSERT_NE(stripObject, nullptr);
        Place(stripObject, {0.5f, 0.35f});
        strip = stripObject->GetComponent<UiDiceInventory>();
        ASSERT_NE(strip, nullptr);
        list = strip->Scroller.Get();
        ASSERT_NE(list, nullptr);
        runner->Step();
    }

    // Both anchors go on one point, given as fractions of the parent. The board at 0.8 of the
    // height and the strip at 0.35 leave room to drag between them.
    static void Place(engine::GameObject* object, engine::Vector2 anchor)
    {
        auto* rect = engine::RectTransform::Of(object);
        rect->SetAnchors(anchor, anchor);
        rect->SetAnchoredPosition({0.0f, 0.0f});
    }

    // The strip shows the dice, its events logged.
    void Show(const std::vector<DiceClass*>& dice)
    {
        strip->Initialize(dice);
        // Holding is read while the event is being raised, so the entry tells whether the consumed
        // cell had been emptied by then.
        strip->onSlotMerged.Add([this](UiGridSlot& kept, UiGridSlot& consumed) {
            log.push_back("merged " + At(kept) + "<-" + At(consumed) + Holding(consumed));
        });
        strip->onSlotUpdated.Add([this](UiGridSlot& slot) { log.push_back("updated " + At(slot)); });
        strip->onSlotSelected.Add([this](UiGridSlot& slot) { log.push_back("selected " + At(slot)); });
        runner->Step();
    }
    std::vector<DiceClass*> OwnMany(int count, const char* key = kNormal)
    {
        std::vector<DiceClass*> dice;
        for (int i = 0; i < count; ++i)
            dice.push_back(Own(key));
        return dice;
    }
    static std::string At(const UiGridSlot& slot)
    {
        return "(" + std::to_string(slot.Coord.h) + "," + std::to_string(slot.Coord.v) + ")";
    }
    // Works just for a row in view: a row scrolled out has no cell to return. The arguments are
    // positions in cell units, column first.
    UiGridSlot& Cell(int column, int row)
    {
        UiGridSlot* slot = strip->GetGridSlot({static_cast<float>(column), static_cast<float>(row)});
        EXPECT_NE(slot, nullptr) << column << "," << row;
        return *slot;
    }
    UiGridSlot& BoardCell(int h, int v) { return *board->GetSlot(GridCoordinate{h, v}); }
    // The dice of the model, row by row (empty cells included).
    std::vector<DiceClass*> Model() const
    {
        // With five columns, column c of row r ends up at index r * 5 + c, so index 1 is cell
        // (1,0) and index 7 is cell (2,1).
        std::vector<DiceClass*> out;
        for (const auto& row : strip->CellViewData())
            for (const DiceInventoryCellData& cell : row->CellData)
                out.push_back(cell.Dice);
        return out;
    }
    // The model's dice up to the first empty cell.
    std::vector<DiceClass*> Front() const
    {
        std::vector<DiceClass*> out;
        for (DiceClass* dice : Model()) {
            // Stopping at the gap makes the size a test of compaction: dice, empty, dice gives 1,
            // not 2.
            if (!dice)
                break;
            out.push_back(dice);
        }
        return out;
    }

    KorvanePlayer* player = nullptr;
    UiHud* hud = nullptr;
    Formation* formation = nullptr;
    UiFormation* tab = nullptr;
    UiFormationGrid* board = nullptr;
    UiDiceInventory* strip = nullptr;
    engine::ListView* list = nullptr;
};

TEST_F(UiDiceInventoryTest, TheStripHasTheDefaultRowsAndOneEmptyRowMoreOnceTheDiceFillThem)
{
    ASSERT_EQ(strip->ColumnCount(), 5);
    struct Case {
        int dice;
        int rows;
    };
    // Above 50 dice the expected rows are dice / 5 + 1: 51 gives 11, while 55 fills eleven rows
    // and gives 12. Exactly 50 fills the default ten and adds none.
    for (const Case c : {Case{0, 10}, Case{3, 10}, Case{49, 10}, Case{50, 10}, Case{51, 11}, Case{55, 12}}) {
        Show(OwnMany(c.dice));
        EXPECT_EQ(static_cast<int>(strip->CellViewData().size()), c.rows) << c.dice << " dice";
        EXPECT_EQ(list->NumberOfCells(), c.rows) << c.dice << " dice";
        EXPECT_EQ(static_cast<int>(Front().size()), c.dice) << "compacted at the front";
        for (const auto& row : strip->CellViewData()) {
            ASSERT_EQ(row->CellData.size(), 5u);
            for (int column = 0; column < 5; ++column)
                EXPECT_EQ(row->CellData[static_cast<std::size_t>(column)].Coord, (GridCoordinate{column, 0}));
        }
    }
    // 55 dice: the last row is empty.
    for (const DiceInventoryCellData& cell : strip->CellViewData().back()->CellData)
        EXPECT_EQ(cell.Dice, nullptr);
}

TEST_F(UiDiceInventoryTest, ThreeDiceFillTheFirstRowInSortOrderAndTheCellsShowThem)
{
    DiceClass* low = Own(kNormal, 1);
    DiceClass* high = Own(kNormal, 3);
    DiceClass* middle = Own(kPierce, 2);
    Show({low, high, middle});
    EXPECT_THAT(Front(), ElementsAre(high, middle, low));
    EXPECT_EQ(DiceOf(Cell(0, 0)), high);
    EXPECT_EQ(DiceOf(Cell(1, 0)), middle);
    EXPECT_EQ(DiceOf(Cell(2, 0)), low);
    EXPECT_EQ(DiceOf(Cell(3, 0)), nullptr);
    EXPECT_EQ(Cell(2, 4).Coord, (GridCoordinate{2, 4})) << "a cell's coordinate is (column, row)";
    EXPECT_EQ(strip->Dices().size(), 3u);
}

TEST_F(UiDiceInventoryTest, TheSortModesOrderByLevelByGradeOrByRank)
{
    // Level and grade pull apart here: the normal dice has the highest level, 3, but a lower grade
    // than the legend at level 1. The four dice at level 1 show the tie-breaks.
    DiceClass* pierce = Own(kPierce, 1);
    DiceClass* royal = Own(kRoyal, 2);
    DiceClass* both = Own(kBoth, 1);     // the legend
    DiceClass* royalB = Own(kRoyalB, 1); // the epic
    DiceClass* normal = Own(kNormal, 3);
    DiceClass* scatter = Own(kScatter, 1);
    Show({pierce, royal, both, royalB, normal, scatter});
    EXPECT_EQ(strip->SortMode(), ESortMode::LEVEL);
    EXPECT_THAT(Front(), ElementsAre(normal, royal, both, royalB, pierce, scatter))
        << "highest level first, then grade, then table order";
    // No frame is run before the next reads, so the sort and the redraw are finished when the call
    // returns. The royal at level 2 precedes the normal at level 3, so level does not decide
    // within a grade.
    strip->UpdateSortMode(ESortMode::GRADE);
    EXPECT_THAT(Front(), ElementsAre(both, royalB, royal, normal, pierce, scatter))
        << "legend first, one grade in table order";
    EXPECT_EQ(DiceOf(Cell(0, 0)), both) << "the visible rows are redrawn";
    strip->UpdateSortMode(ESortMode::NONE);
    EXPECT_THAT(Front(), ElementsAre(both, royalB, royal, normal, pierce, scatter)) << "equal ranks: by grade, stable";
    EXPECT_THAT(strip->MemberList(), ElementsAreArray(Front()));
}

TEST_F(UiDiceInventoryTest, MergingTwoEqualStripDiceReportsTheMergeFirstAndCompactsAfterTheFrame)
{
    DiceClass* a = Own(kPierce, 1);
    DiceClass* b = Own(kPierce, 1);
    DiceClass* other = Own(kScatter, 2);
    Show({a, b, other}); // other (level 2), a, b
    // The two dice are equal, so the direction of the drag is settled first: a at (1,0) is
    // consumed and b at (2,0) is kept.
    ASSERT_EQ(DiceOf(Cell(1, 0)), a);
    std::vector<DiceClass*> modelAtMerge;
    // Copies the model during the event, before the strip compacts it. Index 1 is cell (1,0),
    // where the consumed dice still stands.
    strip->onSlotMerged.Add([&](UiGridSlot&, UiGridSlot&) { modelAtMerge = Model(); });
    Drag(Cell(1, 0), Cell(2, 0));
    EXPECT_THAT(DropEvents(), ElementsAre("merged (2,0)<-(1,0) holding", "updated (1,0)"));
    EXPECT_EQ(modelAtMerge[1], a) << "the model is untouched while the merge is heard";
    EXPECT_EQ(b->Level(), 2);
    // Drag ends with a frame, and the sort has run by then. The merged dice rises to level 2, ties
    // with the other one and goes ahead of it, from index 2 to index 0.
    EXPECT_FALSE(strip->IsDirty()) << "sorted at the end of the frame";
    EXPECT_THAT(Front(), ElementsAre(b, other)) << "the gap closed, the merged dice sorted in again";
    EXPECT_EQ(DiceOf(Cell(0, 0)), b);
    EXPECT_EQ(DiceOf(Cell(2, 0)), nullptr);
}

TEST_F(UiDiceInventoryTest, AStripDiceDraggedOntoTheBoardLeavesAGapThatClosesAfterTheFrame)
{
    const std::vector<DiceClass*> dice = OwnMany(3);
    Show(dice);
    int boardUpdates = 0;
    board->onSlotUpdated.Add([&](UiGridSlot&) { ++boardUpdates; });
    // Read from the cell, because three equal dice leave it open which one stands first.
    DiceClass* moved = DiceOf(Cell(0, 0));
    Drag(Cell(0, 0), BoardCell(0, 0));
    EXPECT_EQ(DiceOf(BoardCell(0, 0)), moved);
    EXPECT_EQ(boardUpdates, 1);
    // The log hears the strip alone, so this (0,0) is the strip's emptied cell; the board's cell
    // of the same coordinate is counted by boardUpdates.
    EXPECT_THAT(DropEvents(), ElementsAre("updated (0,0)"));
    EXPECT_EQ(Front().size(), 2u);
    EXPECT_THAT(Front(), ::testing::Not(::testing::Contains(moved)));
    EXPECT_NE(DiceOf(Cell(0, 0)), nullptr) << "the next dice moved up into the gap";
    EXPECT_EQ(DiceOf(Cell(2, 0)), nullptr);
}

TEST_F(UiDiceInventoryTest, ABoardDiceDroppedOnAnOccupiedStripCellJoinsTheFirstFreeCell)
{
    DiceClass* kept = Own(kScatter, 2);
    Show({kept, Own(kNormal)});
    DiceClass* deployed = Own(kPierce, 3);
    // The test keeps a reference of its own, so IsShown can still be asked after the board cell
    // has let the content go.
    const auto boardContent = std::make_shared<DiceSlotContent>(deployed);
    board->InitializeContent(GridCoordinate{1, 0}, boardContent);
    // The target holds another kind, so nothing merges, and a drop in this direction does not swap
    // either. The dice joins at the free cell (2,0), and the sort then gives level 3, level 2 and
    // the normal one.
    Drag(BoardCell(1, 0), Cell(0, 0));
    EXPECT_EQ(DiceOf(BoardCell(1, 0)), nullptr) << "handed over";
    EXPECT_THAT(Front().size(), 3u);
    EXPECT_EQ(Front().front(), deployed) << "sorted in by its level";
    EXPECT_EQ(DiceOf(Cell(0, 0)), deployed);
    EXPECT_EQ(DiceOf(Cell(1, 0)), kept);
    EXPECT_FALSE(boardContent->IsShown()) << "the board's picture of the dice is hidden";
}

TEST_F(UiDiceInventoryTest, WithEveryCellFullAHandedOverDiceAddsARowAndTheListReloadsFromTheTop)
{
    Show(OwnMany(50));
    list->SetScrollPosition(200.0f);
    runner->Step();
    DiceClass* deployed = Own(kPierce, 3);
    board->InitializeContent(GridCoordinate{1, 0}, std::make_shared<DiceSlotContent>(deployed));
    // Row 3 is still in view at this scroll position, which the drop needs. The 51st dice finds
    // ten rows of five full and brings the eleventh.
    UiGridSlot& target = Cell(0, 3);
    Drag(BoardCell(1, 0), target);
    EXPECT_EQ(strip->CellViewData().size(), 11u);
    EXPECT_EQ(list->NumberOfCells(), 11);
    EXPECT_FLOAT_EQ(list->ScrollPosition(), 0.0f) << "reloaded from the top";
    EXPECT_EQ(Front().size(), 51u);
    EXPECT_EQ(DiceOf(Cell(0, 0)), deployed);
}

TEST_F(UiDiceInventoryTest, TwoUnequalDiceSwapBetweenTheBoardAndTheStrip)
{
    DiceClass* inStrip = Own(kScatter);
    Show({inStrip});
    DiceClass* onBoard = Own(kPierce);
    board->InitializeContent(GridCoordinate{2, 0}, std::make_shared<DiceSlotContent>(onBoard));
    // From the strip onto an occupied board cell the two dice change places, unlike the opposite
    // direction, where the strip keeps both.
    Drag(Cell(0, 0), BoardCell(2, 0));
    EXPECT_EQ(DiceOf(BoardCell(2, 0)), inStrip);
    EXPECT_THAT(Front(), ElementsAre(onBoard));
    EXPECT_EQ(DiceOf(Cell(0, 0)), onBoard);
}

TEST_F(UiDiceInventoryTest, ASwipeWhileADiceIsDraggedDoesNotScrollTheStripAndAPlainSwipeDoes)
{
    Show(OwnMany(50));
    // A press held on a dice, moved up three rows and released quickly: a drag, no scroll.
    const engine::Vector2 from = Center(Cell(1, 3));
    const engine::Vector2 to = Center(Cell(1, 0));
    ui->Press(from);
    ui->Step(8);
    // Proves that eight frames were enough for the pick-up; without it a missed hold would turn
    // this half into a plain swipe.
    ASSERT_NE(selector->Current(), nullptr);
    ui->Move({from.x, (from.y + to.y) / 2.0f});
    ui->Step();
    ui->Move(to);
    ui->Step();
    ui->Release();
    ui->Step(30);
    EXPECT_FLOAT_EQ(list->ScrollPosition(), 0.0f);
    EXPECT_FLOAT_EQ(list->Velocity().y, 0.0f);

    // The same movement without the hold flings the list.
    ui->Press(from);
    // One frame is shorter than the hold, so no dice is picked up and the list takes the movement.
    ui->Step();
    ui->Move({from.x, (from.y + to.y) / 2.0f});
    ui->Step();
    ui->Move(to);
    ui->Step();
    ui->Release();
    ui->Step(5);
    EXPECT_GT(list->ScrollPosition(), 0.0f);
}

TEST_F(UiDiceInventoryTest, ARowScrolledOutOfViewHasNoCellAndARecycledRowHidesItsDice)
{
    Show(OwnMany(50));
    UiGridSlot* first = strip->GetGridSlot({0.0f, 0.0f});
    ASSERT_NE(first, nullptr);
    // Kept: the row view drops its contents when it shows another row.
    const auto content = std::dynamic_pointer_cast<DiceSlotContent>(first->SharedContent());
    ASSERT_NE(content, nullptr);
    EXPECT_TRUE(content->IsShown());
    list->SetScrollPosition(500.0f);
    runner->Step();
    EXPECT_EQ(strip->GetGridSlot({0.0f, 0.0f}), nullptr);
    EXPECT_FALSE(content->IsShown()) << "hidden as its row went out of view";
    // The column is cut down to a whole number, so 4.9 is column 4. Columns end below 5.0 and the
    // ten rows end at row 9, so the two lookups after this one give null.
    UiGridSlot* later = strip->GetGridSlot({4.9f, 7.0f});
    ASSERT_NE(later, nullptr);
    EXPECT_EQ(later->Coord, (GridCoordinate{4, 7}));
    EXPECT_EQ(strip->GetGridSlot({5.0f, 7.0f}), nullptr);
    EXPECT_EQ(strip->GetGridSlot({0.0f, 12.0f}), nullptr);
}

TEST_F(UiDiceInventoryTest, ASwipeSetsTheListsVelocityAlongItsDirection)
{
    Show(OwnMany(50));
    // The swipe has length 50, so its direction is (0.6, 0.8): the speed is 0.8 times ScrollSpeed,
    // the length does not count and the sideways part is dropped.
    strip->OnSwipe({30.0f, 40.0f});
    EXPECT_FLOAT_EQ(list->Velocity().x, 0.0f);
    EXPECT_FLOAT_EQ(list->Velocity().y, 0.8f * strip->ScrollSpeed);
    // Too short to count as a direction: it sets the speed to 0, where dividing by its length
    // would give full speed.
    strip->OnSwipe({0.0f, 0.000001f});
    EXPECT_FLOAT_EQ(list->Velocity().y, 0.0f);
}

TEST_F(UiDiceInventoryTest, AScreenSizeChangeReloadsTheListFromTheTop)
{
    Show(OwnMany(50));
    list->SetScrollPosition(300.0f);
    runner->Step();
    int changes = 0;
    hud->ScreenSizeChangeEvent.Connect([&](int width, int height) {
        ++changes;
        EXPECT_EQ(width, 1920);
        EXPECT_EQ(height, 1080);
    });
    engine::Screen::SetResolution(1920, 1080);
    runner->Step();
    EXPECT_EQ(changes, 1);
    EXPECT_FLOAT_EQ(list->ScrollPosition(), 0.0f);
    runner->Step();
    EXPECT_EQ(changes, 1) << "once per change";
}

} // namespace
} // namespace korvane
