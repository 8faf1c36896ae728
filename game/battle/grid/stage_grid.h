// StageGrid: a world-space grid of cells (copies of a cell template, one unit apart on the grid
// object's x–z plane, centred on it) that can hold one actor per cell, with searches for free
// cells around a point, toward a target or on the border. Searches reuse one selection list, so
// each call replaces what the last one collected (NomalizeGrid acts on it). Cells outside the
// grid are skipped by every search; GetUnit and the moves give none or do nothing for them, with
// a log line.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/assets/asset_store.h"
#include "engine/core/behaviour.h"
#include "engine/core/ref.h"
#include "game/battle/grid/grid_unit.h"
#include "game/core/grid/grid_records.h"

namespace korvane {

class StageGrid : public engine::Behaviour {
public:
    GridInfo gridInfo;
    // The address of the cell template.
    std::string groundBlock = std::string(GridUnitBlock::kAddress);

    // Clear, then Initialize.
    void InternalInit();
    // Builds the cells from the template.
    void Initialize();
    // Destroys every cell and forgets the selection.
    void Clear();

    bool IsInside(int h, int v) const;
    GridUnit* GetUnit(int h, int v) const;
    GridUnit* GetUnit(GridCoordinate coord) const { return GetUnit(coord.h, coord.v); }
    // The cell when it lies inside the grid and is empty, else none.
    GridUnit* GetEmptyUnit(int h, int v) const;
    // A cross of free cells: the origin (with includeSelf, whatever stands on it), then for
    // i = 1..dist_h the cells i to the right and i to the left, then for i = 1..dist_v the cells
    // i up and i down.
    std::vector<GridUnit*> GetEmptyUnit(int origin_h, int origin_v, int dist_h, int dist_v, bool includeSelf);
    // The same; the bounds are not used.
    std::vector<GridUnit*> GetEmptyUnit(int origin_h, int origin_v, int dist_h, int dist_v, int bound_w, int bound_h,
                                        bool includeSelf);
    // The free cells of the cross that lie nearest the target (grid steps), all of them nearer than
    // the origin; none (empty) when there are none.
    std::vector<GridUnit*> GetEmptyUnitClose(int origin_h, int origin_v, int dist_h, int dist_v, int target_h,
                                             int target_v, bool includeSelf);
    // A random free cell on the border (an empty corner counts twice), or none.
    GridUnit* GetEmptyUnitFromOutside();
    // The cells at the origin plus each offset that lie inside the grid, occupied or not.
    std::vector<GridUnit*> GetTargetUnits(int origin_h, int origin_v, const std::vector<GridCoordinate>& coords) const;

    // Normalize on the cells of the last selection / on every cell given.
    void NomalizeGrid();
    static void Normalize(const std::vector<GridUnit*>& units);

    // Off the origin cell, onto the destination.
    void MoveTo(Actor* pawn, GridCoordinate origin, GridCoordinate dest);
    // Onto the destination only (the cell it came from still holds it).
    void MoveTo(Actor* pawn, GridCoordinate dest);
    // Placed at the destination cell's position, and onto it.
    void PlaceTo(Actor* pawn, GridCoordinate dest);

    const std::vector<GridUnit*>& SelectUnits() const { return selectUnits; }
    int CellCount() const { return static_cast<int>(gridUnits.size()); }

private:
    GridUnit* CellAt(int h, int v) const;
    void AddIfEmpty(int h, int v);
    GridUnit* CellForMove(GridCoordinate cell, const char* what) const;

    // [h, v] at h × verticalCount + v; an empty slot for a cell that could not be made.
    std::vector<engine::Ref<GridUnit>> gridUnits;
    int m_columns = 0;
    int m_rows = 0;
    std::vector<GridUnit*> selectUnits;
    std::map<int, std::vector<GridUnit*>> gridSelectDic;
};

// Registers the cell template at GridUnitBlock::kAddress: a block sprite with a range marker.
void RegisterGridTemplates(engine::AssetStore& store);

} // namespace korvane
