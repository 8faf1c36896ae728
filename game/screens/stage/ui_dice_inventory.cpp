/*
 * Keeps the strip's dice in a model of rows and cells and lets a recycling list draw the rows that
 * are on screen. Initialize fills the model, and the list then asks for row views, each of which
 * draws a shared model row. What the player does to a cell comes back through the row grid's
 * events into the model, found again by the cell's coordinate. Such edits only mark the model
 * dirty; LateUpdate sorts once per frame, which also closes the gaps. Initialize drops the strip's
 * listeners, so the owner has to connect after it.
 */
#include "game/screens/stage/ui_dice_inventory.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>

#include "engine/assets/asset_store.h"
#include "engine/core/bind_live.h"
#include "engine/core/game_object.h"
#include "engine/ui/list_view/list_view.h"
#include "game/core/input/input_select_controller.h"
#include "game/core/input/swipe_detection.h"
#include "game/player/dice/dice_class.h"
#include "game/screens/stage/ui_hud.h"
#include "game/tables/rows/row_dice.h"

namespace korvane {

namespace {

// Null for an empty cell as well as for content that is no dice; UpdateCellDataFrom tells the two
// apart.
DiceSlotContent* DiceContentOf(const UiGridSlot& slot) { return dynamic_cast<DiceSlotContent*>(slot.GetContent()); }

// The sort keys of a dice; a dice without a row sorts after those with one.
int GradeOf(const DiceClass& dice)
{
    const Vessa::RowDice* row = dice.Row();
    return row ? static_cast<int>(row->Grade) : -1;
}
std::int32_t TableIndexOf(const DiceClass& dice)
{
    const Vessa::RowDice* row = dice.Row();
    return row ? row->Index() : std::numeric_limits<std::int32_t>::max();
}

// A strict order: for two dice with equal keys it answers false both ways, and the insertion sort
// relies on that to keep them in their present order. With LEVEL, 5 comes before 3 whatever the
// grades are; grade and then table index decide only between equal levels.
bool Before(ESortMode mode, const DiceClass& a, const DiceClass& b)
{
    switch (mode) {
    case ESortMode::LEVEL:
        if (a.Level() != b.Level())
            return a.Level() > b.Level();
        if (GradeOf(a) != GradeOf(b))
            return GradeOf(a) > GradeOf(b);
        return TableIndexOf(a) < TableIndexOf(b);
    case ESortMode::GRADE:
        if (GradeOf(a) != GradeOf(b))
            return GradeOf(a) > GradeOf(b);
        if (TableIndexOf(a) != TableIndexOf(b))
            return TableIndexOf(a) < TableIndexOf(b);
        return a.Level() > b.Level();
    case ESortMode::NONE:
        break;
    }
    // NONE still sorts, by rank and then grade, both from high to low.
    if (a.Rank() != b.Rank())
        return a.Rank() > b.Rank();
    return GradeOf(a) > GradeOf(b);
}

} // namespace

// --- UiDiceInventoryCellView ---

int UiDiceInventoryCellView::ColumnCount() const
{
    const UiGrid* grid = Grid.Get();
    return grid ? grid->Info.horizontalCount : 0;
}

void UiDiceInventoryCellView::Initialize(int basisHorz, int basisVert)
{
    if (!m_init) {
        if (!Grid)
            Grid = GetComponent<UiGrid>();
        if (UiGrid* grid = Grid.Get())
            grid->Initialize(std::nullopt, false);
        m_init = true;
    }
    UiGrid* grid = Grid.Get();
    if (!grid)
        return;
    // Needed on every call, since a recycled view moves to another data index and RecordAt finds
    // the model row by the cell's v.
    grid->RefreshCoords(basisHorz, basisVert);
    // A recycled row takes the names of the row it shows now: its cells are "slot_<column>_<row>",
    // the names scripts and the tutorial find them by.
    if (m_namedRow == basisVert)
        return;
    // The field starts at -1, so row 0 is named on its first showing too. Column 2 of row 3
    // becomes "slot_2_3".
    m_namedRow = basisVert;
    for (const engine::Ref<UiGridSlot>& slot : grid->Slots())
        if (UiGridSlot* live = slot.Get())
            live->GetGameObject()->SetName("slot_" + std::to_string(live->Coord.h) + "_" +
                                           std::to_string(live->Coord.v));
}

void UiDiceInventoryCellView::UpdateUi(std::shared_ptr<DiceInventoryCellViewData> data)
{
    // Kept so that RefreshCellView can draw the same model row again after a sort has changed its
    // dice.
    m_data = std::move(data);
    UiGrid* grid = Grid.Get();
    if (!grid)
        return;
    grid->ClearContents();
    if (!m_data)
        return;
    // The record's coordinate is the place inside this one-line grid, so its v is 0 in every row;
    // the data row is found only in the cell's own Coord.
    for (const DiceInventoryCellData& record : m_data->CellData)
        grid->InitializeContent(record.Coord, record.Dice ? m_contents.Get(record.Dice) : UiGridSlot::Content());
}

void UiDiceInventoryCellView::SetActivateContent(bool active)
{
    if (UiGrid* grid = Grid.Get())
        grid->SetActivate(active);
}

// --- UiDiceInventory ---

void UiDiceInventory::CollectReferences(References& out) const
{
    out.emplace_back("Scroller", Scroller.Get());
    out.emplace_back("swipeDetection", swipeDetection.Get());
}

void UiDiceInventory::Awake()
{
    if (SwipeDetection* swipe = swipeDetection.Get())
        swipe->Initialize(GetRectTransform());
}

void UiDiceInventory::Start()
{
    if (UiHud::HasInstance())
        m_screenSize = UiHud::instance()->ScreenSizeChangeEvent.Connect(engine::BindLive(
            this, [](UiDiceInventory& strip, int width, int height) { strip.OnScreenSizeChange(width, height); }));
}

void UiDiceInventory::OnDestroy() { m_screenSize.Disconnect(); }

void UiDiceInventory::OnScreenSizeChange(int, int)
{
    if (engine::ListView* list = Scroller.Get()) {
        // The new size itself is not used: the list is given its source again and rebuilt from the
        // top, which loses the scroll position.
        list->SetDataSource(this);
        list->ReloadData(0.0f);
    }
}

int UiDiceInventory::ColumnCount() const
{
    // Read from the row template, so the width is known before the list has built a row; 0 while
    // no template is loaded.
    const UiDiceInventoryCellView* row = _prefab.Get();
    return row ? row->ColumnCount() : 0;
}

void UiDiceInventory::Initialize(const std::vector<DiceClass*>& dices)
{
    m_dices = dices;
    onSlotMerged.Clear();
    onSlotSelected.Clear();
    onSlotUpdated.Clear();
    engine::ListView* list = Scroller.Get();
    if (list && !list->DataSource())
        list->SetDataSource(this);
    if (!_prefab)
        _prefab =
            engine::AssetStore::Main().LoadComponent<UiDiceInventoryCellView>(stage_address::kDiceInventoryCellView);
    // The rows of the last list wait for the next one, newest last.
    for (auto it = m_cellViewData.rbegin(); it != m_cellViewData.rend(); ++it)
        m_spareRows.push_back(std::move(*it));
    m_cellViewData.clear();
    const int columns = ColumnCount();
    const int count = static_cast<int>(dices.size());
    // A row template without columns holds no dice: the strip stays empty.
    if (columns > 0) {
        int rows = DefaultRowCount;
        // With 10 default rows of 5 columns, 50 dice still get 10 rows and leave no cell free, 51
        // get 51 / 5 + 1 = 11, and 55 get 12, the last one empty.
        if (columns * DefaultRowCount < count)
            rows = count / columns + 1;
        for (int row = 0; row < rows; ++row)
            AddNewCellViewData(columns);
        InitializeCellViewData(dices);
    }
    // Runs for an empty model too, so that the list drops the rows of the previous dice.
    SortCellViewData(true);
}

void UiDiceInventory::AddNewCellViewData(int columns)
{
    // A row of the last list is taken again before a new one is made.
    std::shared_ptr<DiceInventoryCellViewData> row;
    if (!m_spareRows.empty()) {
        // Initialize stored the rows in reverse, so taking from the back hands out the last list's
        // first row first.
        row = std::move(m_spareRows.back());
        m_spareRows.pop_back();
    } else {
        row = std::make_shared<DiceInventoryCellViewData>();
    }
    row->CellData.clear();
    row->CellData.reserve(static_cast<std::size_t>(columns));
    for (int column = 0; column < columns; ++column)
        row->CellData.push_back({0, nullptr, {column, 0}});
    m_cellViewData.push_back(std::move(row));
}

void UiDiceInventory::InitializeCellViewData(const std::vector<DiceClass*>& dices)
{
    // Must not be 0, as it divides below; Initialize calls this only with columns. With 5 columns,
    // dice 7 goes to row 1, column 2.
    const int columns = ColumnCount();
    for (std::size_t i = 0; i < dices.size(); ++i) {
        const int index = static_cast<int>(i);
        const auto row = static_cast<std::size_t>(index / columns);
        const auto column = static_cast<std::size_t>(index % columns);
        if (row >= m_cellViewData.size() || column >= m_cellViewData[row]->CellData.size())
            continue;
        m_cellViewData[row]->CellData[column] = {index, dices[i], {index % columns, 0}};
    }
}

void UiDiceInventory::UpdateSortMode(ESortMode mode)
{
    m_sortMode = mode;
    // No reload: the rows stay the same in number, so redrawing the visible ones is enough and the
    // list keeps its scroll position.
    SortCellViewData(false);
}

void UiDiceInventory::SortCellViewData(bool reload)
{
    // Takes the dice out of the model, orders them and writes them back from the first cell on,
    // which also closes the gaps. Only the Dice pointers move; CellIndex and Coord stay with their
    // cell.
    m_memberList.clear();
    for (const auto& row : m_cellViewData)
        for (const DiceInventoryCellData& cell : row->CellData)
            if (cell.Dice)
                m_memberList.push_back(cell.Dice);
    for (const auto& row : m_cellViewData)
        row->ClearAll();
    // A stable insertion sort: the strip holds tens of dice, and it sorts them at every change
    // without the buffer a merge sort would take.
    const ESortMode mode = m_sortMode;
    // Levels 3, 5, 4 become 5, 3, 4 and then 5, 4, 3: each dice moves forward only past those it
    // comes strictly before.
    for (std::size_t i = 1; i < m_memberList.size(); ++i) {
        DiceClass* dice = m_memberList[i];
        std::size_t at = i;
        for (; at > 0 && Before(mode, *dice, *m_memberList[at - 1]); --at)
            m_memberList[at] = m_memberList[at - 1];
        m_memberList[at] = dice;
    }
    // There are at least as many cells as dice, since the dice came from these same cells; the
    // cells left over stay empty from ClearAll.
    std::size_t next = 0;
    for (const auto& row : m_cellViewData)
        for (DiceInventoryCellData& cell : row->CellData)
            if (next < m_memberList.size())
                cell.Dice = m_memberList[next++];
    engine::ListView* list = Scroller.Get();
    if (!list)
        return;
    // A reload is for a changed number of rows and starts from the top. Otherwise only the views
    // on screen are redrawn; the other rows take their model when GetCellView is asked for them.
    if (reload) {
        list->ReloadData(0.0f);
        return;
    }
    for (engine::ListCellView* view : list->ActiveCellViews())
        view->RefreshCellView();
}

UiGridSlot* UiDiceInventory::GetGridSlot(engine::Vector2 coord) const
{
    const engine::ListView* list = Scroller.Get();
    // The negated comparisons also reject NaN, and the bound keeps both values within the range of
    // int, outside which the casts below would be undefined.
    if (!list || !(std::fabs(coord.x) < 1.0e9f) || !(std::fabs(coord.y) < 1.0e9f))
        return nullptr;
    const auto* row =
        dynamic_cast<const UiDiceInventoryCellView*>(list->GetCellViewAtDataIndex(static_cast<int>(coord.y)));
    const UiGrid* grid = row ? row->Grid.Get() : nullptr;
    if (!grid || !grid->HasSlots())
        return nullptr;
    // The view was already picked by y, and its grid has a single line, hence 0.
    return grid->GetSlot(GridCoordinate{static_cast<int>(coord.x), 0});
}

void UiDiceInventory::OnSwipe(engine::Vector2 delta)
{
    engine::ListView* list = Scroller.Get();
    if (!list)
        return;
    const float length = delta.Magnitude();
    // Guards the division below, and makes a touch that hardly moved stop a running scroll.
    if (length <= 0.00001f) {
        list->SetVelocity({0.0f, 0.0f});
        return;
    }
    // Only the direction counts, not the length: (30, 40) has length 50 and gives 40 / 50 × 5000 =
    // 4000, while a purely horizontal swipe gives 0.
    list->SetVelocity({0.0f, delta.y / length * ScrollSpeed});
}

void UiDiceInventory::OnSwipeDetected(engine::Vector2 delta)
{
    // The flag is renewed only in Update, so until the next one it answers for the last frame even
    // if the dice has been let go since.
    if (m_dragHeld)
        return;
    OnSwipe(delta);
}

void UiDiceInventory::OnCellViewWillRecycle(engine::ListCellView* view)
{
    if (auto* row = dynamic_cast<UiDiceInventoryCellView*>(view))
        row->SetActivateContent(false);
}

void UiDiceInventory::OnCellViewVisibilityChanged(engine::ListCellView* view)
{
    // Asks the row object for its actual state, so one handler serves both showing and hiding.
    if (auto* row = dynamic_cast<UiDiceInventoryCellView*>(view))
        row->SetActivateContent(row->GetGameObject()->ActiveInHierarchy());
}

int UiDiceInventory::GetNumberOfCells(engine::ListView&) { return static_cast<int>(m_cellViewData.size()); }

float UiDiceInventory::GetCellViewSize(engine::ListView&, int) { return kRowSize; }

engine::ListCellView* UiDiceInventory::GetCellView(engine::ListView& list, int dataIndex, int)
{
    const UiDiceInventoryCellView* rowTemplate = _prefab.Get();
    if (!rowTemplate || dataIndex < 0 || dataIndex >= static_cast<int>(m_cellViewData.size()))
        return nullptr;
    auto* view = dynamic_cast<UiDiceInventoryCellView*>(list.GetCellView(rowTemplate));
    if (!view)
        return nullptr;
    // Coordinates come before the contents and events, because the handlers below lead back to the
    // model through them.
    view->Initialize(0, dataIndex);
    if (UiGrid* grid = view->Grid.Get()) {
        grid->onSlotDropped.Set(engine::BindLive(
            this, [](UiDiceInventory& strip, UiGrid& from, UiGridSlot& slot) { strip.OnSlotDropped(from, slot); }));
        grid->onSlotMerged.Set(
            engine::BindLive(this, [](UiDiceInventory& strip, UiGridSlot& kept, UiGridSlot& consumed) {
                strip.OnSlotMerged(kept, consumed);
            }));
        grid->onSlotSwapped.Set(
            engine::BindLive(this, [](UiDiceInventory& strip, UiGrid& from, UiGridSlot& slot, UiGridSlot& other) {
                strip.OnSlotSwapped(from, slot, other);
            }));
        grid->onSlotSelected.Set(
            engine::BindLive(this, [](UiDiceInventory& strip, UiGridSlot& slot) { strip.OnSlotSelected(slot); }));
        grid->onSlotUpdated.Set(
            engine::BindLive(this, [](UiDiceInventory& strip, UiGridSlot& slot) { strip.OnSlotUpdated(slot); }));
    }
    // The view shares the model row rather than a copy, so a later sort reaches it through
    // RefreshCellView alone.
    view->UpdateUi(m_cellViewData[static_cast<std::size_t>(dataIndex)]);
    return view;
}

DiceInventoryCellData* UiDiceInventory::RecordAt(GridCoordinate coord)
{
    // Takes the coordinate of a strip cell, h the column and v the data row. The returned pointer
    // holds only until the row's cells are rebuilt, so callers use it at once.
    if (coord.v < 0 || coord.v >= static_cast<int>(m_cellViewData.size()))
        return nullptr;
    std::vector<DiceInventoryCellData>& cells = m_cellViewData[static_cast<std::size_t>(coord.v)]->CellData;
    if (coord.h < 0 || coord.h >= static_cast<int>(cells.size()))
        return nullptr;
    return &cells[static_cast<std::size_t>(coord.h)];
}

void UiDiceInventory::OnSlotSelected(UiGridSlot& slot) { onSlotSelected.Invoke(slot); }

void UiDiceInventory::OnSlotUpdated(UiGridSlot& slot)
{
    // The model is brought up to date first, so listeners already find the new dice in it.
    UpdateCellDataFrom(slot);
    onSlotUpdated.Invoke(slot);
}

void UiDiceInventory::UpdateCellDataFrom(const UiGridSlot& slot)
{
    DiceInventoryCellData* record = RecordAt(slot.Coord);
    if (!record)
        return;
    // Content that is neither a dice nor empty leaves the record as it was.
    if (const DiceSlotContent* dice = DiceContentOf(slot))
        record->Dice = dice->Dice();
    else if (!slot.GetContent())
        record->Dice = nullptr;
    // Sorting waits for LateUpdate, so a swap or merge that touches two cells costs one sort.
    m_dirty = true;
}

void UiDiceInventory::RemoveCellDataFrom(const UiGridSlot& slot)
{
    // Cleared without looking at the cell, which still holds the consumed dice during a merge;
    // reading it back would return that dice to the strip.
    if (DiceInventoryCellData* record = RecordAt(slot.Coord))
        record->Dice = nullptr;
    m_dirty = true;
}

void UiDiceInventory::OnSlotMerged(UiGridSlot& kept, UiGridSlot& consumed)
{
    // Listeners are told while the records of both cells are still untouched.
    onSlotMerged.Invoke(kept, consumed);
    UpdateCellDataFrom(kept);
    RemoveCellDataFrom(consumed);
}

void UiDiceInventory::OnSlotSwapped(UiGrid&, UiGridSlot& slot, UiGridSlot& other)
{
    // Both records are read back from the cells, so the contents must already be exchanged when
    // the grid reports the swap.
    UpdateCellDataFrom(slot);
    UpdateCellDataFrom(other);
}

void UiDiceInventory::OnSlotDropped(UiGrid&, UiGridSlot& slot)
{
    DiceSlotContent* content = DiceContentOf(slot);
    if (!content || !content->Dice())
        return;
    // Hides the dice where it was dropped; the strip draws it anew at its sorted place.
    content->Show(false);
    DiceInventoryCellData* free = nullptr;
    for (const auto& row : m_cellViewData) {
        for (DiceInventoryCellData& cell : row->CellData)
            if (!cell.Dice) {
                free = &cell;
                break;
            }
        if (free)
            break;
    }
    // With every cell taken, a row is added and its first cell used. The list then has to reload
    // to learn of the new row; otherwise a redraw does.
    const bool added = !free;
    if (added) {
        const int columns = ColumnCount();
        if (columns <= 0)
            return;
        AddNewCellViewData(columns);
        free = &m_cellViewData.back()->CellData.front();
    }
    // Any empty cell would do, since the sort right after decides where the dice ends up.
    free->Dice = content->Dice();
    SortCellViewData(added);
}

void UiDiceInventory::Update()
{
    // Worked out afresh each frame from the current selection, so it falls back by itself once
    // nothing is held.
    m_dragHeld = false;
    engine::ListView* list = Scroller.Get();
    if (InputSelectController::HasInstance()) {
        const auto* held = dynamic_cast<const UiGridSlot*>(InputSelectController::instance()->Current());
        if (held && held->HookInput()) {
            m_dragHeld = true;
            // Turning the scroll view off drops the drag it may have begun and its motion.
            if (list)
                list->SetScrollInputEnabled(false);
        }
    }
    // Turns the input back on within the same update. While a dice is held this repeats every
    // frame, so the list cannot scroll along with the drag.
    if (list && !list->ScrollInputEnabled())
        list->SetScrollInputEnabled(true);
}

void UiDiceInventory::LateUpdate()
{
    if (!m_dirty)
        return;
    // One sort answers for all the changes since the last frame, however many cells they touched.
    m_dirty = false;
    SortCellViewData(false);
}

} // namespace korvane
