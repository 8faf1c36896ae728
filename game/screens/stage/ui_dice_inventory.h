#pragma once
// The dice strip of the formation editor: the dice the player owns and has not deployed on the
// formation shown, as rows of strip cells in a vertical recycling list. The player drags dice from
// it onto the board, merges equal dice inside it, swaps dice between it and the board and drags
// board dice back onto it. The strip keeps its own model of rows and cells, compacts and sorts it
// after every change (by level, grade or rank) and reports presses, merges and content changes.
// Every row is a one-line UiGrid of strip cells.

#include <memory>
#include <string_view>
#include <vector>

#include "engine/core/ref.h"
#include "engine/math/vector.h"
#include "engine/reactive/signal.h"
#include "engine/ui/list_view/list_view_data_source.h"
#include "game/player/formation/slot_content.h"
#include "game/screens/stage/ui_grid.h"
#include "game/ui/ui_cell_view.h"
#include "game/ui/ui_component.h"

namespace engine {
class ListCellView;
class ListView;
} // namespace engine

namespace korvane {

class DiceClass;
class SwipeDetection;

namespace stage_address {
inline constexpr std::string_view kDiceInventory = "UiPrefab/Ui/dice_inventory.prefab";
inline constexpr std::string_view kDiceInventoryCellView = "UiPrefab/Ui/dice_inventory_cellview.prefab";
inline constexpr std::string_view kInventorySlot = "UiPrefab/Ui/dice_inventory_slot.prefab";
} // namespace stage_address

// One cell of the strip's model.
struct DiceInventoryCellData {
    // The dice's place in the list the strip was given (0 for a cell made empty).
    int CellIndex = 0;
    DiceClass* Dice = nullptr;
    // (column, 0).
    GridCoordinate Coord;
};

// One row of the strip's model: a cell record per column, in column order.
struct DiceInventoryCellViewData {
    std::vector<DiceInventoryCellData> CellData;
    void ClearAll()
    {
        for (DiceInventoryCellData& cell : CellData)
            cell.Dice = nullptr;
    }
};

enum class ESortMode { NONE = -1, LEVEL = 0, GRADE = 1 };

// A strip cell: it hands a board dice dropped on an occupied cell over to the strip (it merges
// only with other strip cells) and places its dice without the deploy effect.
class UiInventorySlot : public UiGridSlot {
protected:
    bool CanMergeSlot(const UiGridSlot& other) const override
    {
        return dynamic_cast<const UiInventorySlot*>(&other) != nullptr;
    }
};

// One row of the strip: its grid of strip cells, built once, redrawn for whichever row it shows.
class UiDiceInventoryCellView : public UiCellView {
public:
    // Taken from the row's own object when the template leaves it empty.
    engine::Ref<UiGrid> Grid;

    int ColumnCount() const;
    // The first time builds the row's cells; every time gives cell [h, 0] the coordinate
    // (basisHorz + h, basisVert).
    void Initialize(int basisHorz, int basisVert);
    // Places the row's dice (no update events).
    void UpdateUi(std::shared_ptr<DiceInventoryCellViewData> data);
    void RefreshCellView() override { UpdateUi(m_data); }
    // Shows or hides the row's dice.
    void SetActivateContent(bool active);
    const std::shared_ptr<DiceInventoryCellViewData>& Data() const { return m_data; }

    void OnAwakeInit() override {}
    void Dispose() override {}

private:
    bool m_init = false;
    int m_namedRow = -1;
    std::shared_ptr<DiceInventoryCellViewData> m_data;
    DiceSlotContentPool m_contents;
};

class UiDiceInventory : public UiComponent, public engine::IListViewDataSource {
public:
    static constexpr float kRowSize = 100.0f;

    // --- template values ---
    int DefaultRowCount = 10;
    float ScrollSpeed = 5000.0f;
    engine::Ref<engine::ListView> Scroller;
    engine::Ref<SwipeDetection> swipeDetection;
    // The row template; loaded from its address on the first Initialize when left empty.
    engine::Ref<UiDiceInventoryCellView> _prefab;

    // --- events (emptied by every Initialize) ---
    // The kept cell, the consumed cell (it still holds the consumed dice).
    engine::Delegate<void(UiGridSlot&, UiGridSlot&)> onSlotMerged;
    engine::Delegate<void(UiGridSlot&)> onSlotSelected;
    engine::Delegate<void(UiGridSlot&)> onSlotUpdated;

    // A new list of dice to show: at least DefaultRowCount rows, and one row more than the dice
    // fill when they fill the default rows or more; sorted, the list reloaded from the top.
    void Initialize(const std::vector<DiceClass*>& dices);
    void UpdateSortMode(ESortMode mode);
    // The cell at column x of the row of data index y (truncated toward zero); none when that row
    // is not on screen or has no cells.
    UiGridSlot* GetGridSlot(engine::Vector2 coord) const;
    // The list's velocity along the swipe: (0, y / length × ScrollSpeed); none for a tiny swipe.
    void OnSwipe(engine::Vector2 delta);
    // The swipe detector's report: OnSwipe, unless the gesture carried a dice (its release ends
    // the drag, it is no scroll).
    void OnSwipeDetected(engine::Vector2 delta);
    // A row view about to be recycled hides its dice; a row view shown or hidden follows.
    void OnCellViewWillRecycle(engine::ListCellView* view);
    void OnCellViewVisibilityChanged(engine::ListCellView* view);

    // --- the recycling list's data source ---
    int GetNumberOfCells(engine::ListView& list) override;
    float GetCellViewSize(engine::ListView& list, int dataIndex) override;
    engine::ListCellView* GetCellView(engine::ListView& list, int dataIndex, int cellIndex) override;

    // --- the row grids' events ---
    void OnSlotDropped(UiGrid& grid, UiGridSlot& slot);
    void OnSlotMerged(UiGridSlot& kept, UiGridSlot& consumed);
    void OnSlotSwapped(UiGrid& grid, UiGridSlot& slot, UiGridSlot& other);
    void OnSlotSelected(UiGridSlot& slot);
    void OnSlotUpdated(UiGridSlot& slot);
    // The record of the cell's coordinate takes the cell's dice (none for an empty cell).
    void UpdateCellDataFrom(const UiGridSlot& slot);
    // The record of the cell's coordinate loses its dice.
    void RemoveCellDataFrom(const UiGridSlot& slot);

    // --- what the strip holds ---
    const std::vector<std::shared_ptr<DiceInventoryCellViewData>>& CellViewData() const { return m_cellViewData; }
    const std::vector<DiceClass*>& Dices() const { return m_dices; }
    // The dice in sorted order, as of the last sort.
    const std::vector<DiceClass*>& MemberList() const { return m_memberList; }
    ESortMode SortMode() const { return m_sortMode; }
    bool IsDirty() const { return m_dirty; }
    int ColumnCount() const;

    void CollectReferences(References& out) const override;

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void LateUpdate() override;
    void OnDestroy() override;

private:
    void AddNewCellViewData(int columns);
    void InitializeCellViewData(const std::vector<DiceClass*>& dices);
    void SortCellViewData(bool reload);
    DiceInventoryCellData* RecordAt(GridCoordinate coord);
    void OnScreenSizeChange(int width, int height);

    std::vector<DiceClass*> m_dices;
    std::vector<std::shared_ptr<DiceInventoryCellViewData>> m_cellViewData;
    std::vector<std::shared_ptr<DiceInventoryCellViewData>> m_spareRows;
    std::vector<DiceClass*> m_memberList;
    ESortMode m_sortMode = ESortMode::LEVEL;
    bool m_dirty = false;
    // A strip dice (or a board dice) was held during the frame before.
    bool m_dragHeld = false;
    engine::ScopedConnection m_screenSize;
};

// Registers the strip cell, the row and the strip.
void RegisterDiceInventoryTemplates(engine::AssetStore& store);

} // namespace korvane
