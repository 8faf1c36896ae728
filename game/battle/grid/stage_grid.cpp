/*
 * Builds a stage's cells from a template and answers questions about which of them are free, near
 * or on the border. Cells live in one flat array that is reached by coordinate through CellAt,
 * which yields null for anything off the grid. The searches for empty cells share selectUnits, so
 * each one replaces the previous selection, and NomalizeGrid resets the cells of the latest. Moves
 * look up their cells through CellForMove before they change any occupant.
 */
#include "game/battle/grid/stage_grid.h"

#include <algorithm>
#include <cstdlib>
#include <string>

#include "engine/core/game_object.h"
#include "engine/log/log.h"
#include "engine/random/random.h"
#include "game/core/singleton/singleton.h"
#include "game/services/assets/asset_loader.h"

namespace korvane {
namespace {

std::string CellText(int h, int v) { return "(" + std::to_string(h) + ", " + std::to_string(v) + ")"; }

} // namespace

// Clear has to come first: Initialize overwrites the array, and the old cell objects would stay in
// the scene with nothing left to destroy them.
void StageGrid::InternalInit()
{
    Clear();
    Initialize();
}

void StageGrid::Initialize()
{
    engine::AssetStore& store = engine::AssetStore::Main();
    const GridUnit* prefab = store.LoadComponent<GridUnit>(groundBlock);
    const engine::Vector2 cellSize = prefab ? prefab->size : engine::Vector2{1.0f, 1.0f};
    // Negative counts become 0 here, before the casts to size_t below would turn them into huge
    // sizes.
    m_columns = std::max(0, gridInfo.horizontalCount);
    m_rows = std::max(0, gridInfo.verticalCount);
    engine::Log::Info("Start Create ground blocks");

    gridUnits.assign(static_cast<std::size_t>(m_columns) * static_cast<std::size_t>(m_rows), {});
    for (int v = 0; v < m_rows; ++v) {
        for (int h = 0; h < m_columns; ++h) {
            GridUnit* cell = prefab ? store.Instantiate(prefab, GetTransform()) : nullptr;
            if (!cell) {
                engine::Log::Warning("Create Block Fail " +
                                     (prefab ? detail::SingletonTypeName(typeid(*prefab)) : groundBlock));
                continue;
            }
            // Centres the grid on this object. With 4 columns of size 1 the offset is 4 * 0.5 -
            // 0.5 = 1.5, so the columns stand at x = -1.5, -0.5, 0.5 and 1.5.
            cell->Init(h, v,
                       {static_cast<float>(h) - (cellSize.x * static_cast<float>(m_columns) * 0.5f - 0.5f), 0.0f,
                        static_cast<float>(v) - (cellSize.y * static_cast<float>(m_rows) * 0.5f - 0.5f)});
            // Stored column by column: with 3 columns and 2 rows, cell (2, 1) is at 2 * 2 + 1 = 5.
            // CellAt must use the same formula. A cell that could not be made leaves its slot
            // empty, so the other indices still hold.
            gridUnits[static_cast<std::size_t>(h) * static_cast<std::size_t>(m_rows) + static_cast<std::size_t>(v)] =
                cell;
        }
    }
    selectUnits.clear();
}

// The selection lists hold plain pointers to the cells, so they are emptied together with the
// cells they point to.
void StageGrid::Clear()
{
    for (auto& cell : gridUnits)
        if (GridUnit* unit = cell.Get())
            engine::Object::Destroy(unit->GetGameObject());
    gridUnits.clear();
    m_columns = m_rows = 0;
    selectUnits.clear();
    gridSelectDic.clear();
}

bool StageGrid::IsInside(int h, int v) const { return h >= 0 && v >= 0 && h < m_columns && v < m_rows; }

GridUnit* StageGrid::CellAt(int h, int v) const
{
    if (!IsInside(h, v))
        return nullptr;
    return gridUnits[static_cast<std::size_t>(h) * static_cast<std::size_t>(m_rows) + static_cast<std::size_t>(v)]
        .Get();
}

// Unlike CellAt, logs a coordinate outside the grid; a slot inside it whose cell was not made
// still gives null without a warning.
GridUnit* StageGrid::GetUnit(int h, int v) const
{
    if (!IsInside(h, v)) {
        engine::Log::Warning("StageGrid: cell " + CellText(h, v) + " lies outside the grid of " +
                             std::to_string(m_columns) + " x " + std::to_string(m_rows));
        return nullptr;
    }
    return CellAt(h, v);
}

GridUnit* StageGrid::GetEmptyUnit(int h, int v) const
{
    GridUnit* cell = CellAt(h, v);
    return cell && cell->isEmpty() ? cell : nullptr;
}

void StageGrid::AddIfEmpty(int h, int v)
{
    if (GridUnit* cell = GetEmptyUnit(h, v))
        selectUnits.push_back(cell);
}

// Searches a cross, not a rectangle: from (2, 2) with both distances 1 it tries (3, 2), (1, 2),
// (2, 3) and (2, 1), in that order. An occupied cell is left out but does not stop the search
// beyond it. The origin is added even when occupied. The caller gets a copy, while selectUnits
// keeps the selection for NomalizeGrid.
std::vector<GridUnit*> StageGrid::GetEmptyUnit(int origin_h, int origin_v, int dist_h, int dist_v, bool includeSelf)
{
    selectUnits.clear();
    if (includeSelf)
        if (GridUnit* origin = CellAt(origin_h, origin_v))
            selectUnits.push_back(origin);
    for (int i = 1; i <= dist_h; ++i) {
        AddIfEmpty(origin_h + i, origin_v);
        AddIfEmpty(origin_h - i, origin_v);
    }
    for (int i = 1; i <= dist_v; ++i) {
        AddIfEmpty(origin_h, origin_v + i);
        AddIfEmpty(origin_h, origin_v - i);
    }
    return selectUnits;
}

std::vector<GridUnit*> StageGrid::GetEmptyUnit(int origin_h, int origin_v, int dist_h, int dist_v, int bound_w,
                                               int bound_h, bool includeSelf)
{
    (void)bound_w;
    (void)bound_h;
    return GetEmptyUnit(origin_h, origin_v, dist_h, dist_v, includeSelf);
}

// Returns the free cells of the cross that are nearest to the target, counted in steps along both
// axes. From (0, 0) towards (3, 0) with distances 2, the origin is 3 away; (1, 0) is 2 away, (2,
// 0) is 1 away and (0, 1) is 4 away, so only (2, 0) is returned.
std::vector<GridUnit*> StageGrid::GetEmptyUnitClose(int origin_h, int origin_v, int dist_h, int dist_v, int target_h,
                                                    int target_v, bool includeSelf)
{
    const std::vector<GridUnit*> cross = GetEmptyUnit(origin_h, origin_v, dist_h, dist_v, includeSelf);
    if (cross.empty())
        return {};
    const int originDistance = std::abs(target_h - origin_h) + std::abs(target_v - origin_v);
    gridSelectDic.clear();
    for (GridUnit* cell : cross) {
        if (!cell->isEmpty())
            continue;
        const int distance = std::abs(target_h - cell->coord.h) + std::abs(target_v - cell->coord.v);
        // Strictly closer, so the origin itself drops out even with includeSelf, and the result is
        // empty when no step brings the actor nearer.
        if (distance < originDistance)
            gridSelectDic[distance].push_back(cell);
    }
    if (gridSelectDic.empty())
        return {};
    // Relies on the dictionary being ordered by distance, smallest first. Cells at equal distance
    // are returned together.
    return gridSelectDic.begin()->second;
}

// Picks a random free border cell, or null when there is none. A corner belongs to a row and a
// column and is listed twice: a free 3 x 3 grid gives 12 entries for 8 cells, so each corner is
// twice as likely as another border cell.
GridUnit* StageGrid::GetEmptyUnitFromOutside()
{
    selectUnits.clear();
    const int lastRow = m_rows - 1;
    const int lastColumn = m_columns - 1;
    // Each border row and column once; a one-row (one-column) grid has one of them.
    for (int v : {0, lastRow}) {
        for (int h = 0; h < m_columns; ++h)
            AddIfEmpty(h, v);
        if (lastRow <= 0)
            break;
    }
    for (int h : {0, lastColumn}) {
        for (int v = 0; v < m_rows; ++v)
            AddIfEmpty(h, v);
        if (lastColumn <= 0)
            break;
    }
    if (selectUnits.empty())
        return nullptr;
    return selectUnits[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(selectUnits.size())))];
}

// Offsets are relative to the origin: (0, -2) from (1, 1) is (1, -1), which is off the grid and
// dropped. Occupied cells are included, and selectUnits is left alone.
std::vector<GridUnit*> StageGrid::GetTargetUnits(int origin_h, int origin_v,
                                                 const std::vector<GridCoordinate>& coords) const
{
    std::vector<GridUnit*> cells;
    for (const GridCoordinate& offset : coords)
        if (GridUnit* cell = CellAt(origin_h + offset.h, origin_v + offset.v))
            cells.push_back(cell);
    return cells;
}

void StageGrid::NomalizeGrid() { Normalize(selectUnits); }

void StageGrid::Normalize(const std::vector<GridUnit*>& units)
{
    for (GridUnit* cell : units)
        if (cell)
            cell->Normalize();
}

GridUnit* StageGrid::CellForMove(GridCoordinate cell, const char* what) const
{
    if (!IsInside(cell.h, cell.v)) {
        engine::Log::Warning(std::string("StageGrid: ") + what + ": cell " + CellText(cell.h, cell.v) +
                             " lies outside the grid; nothing moves");
        return nullptr;
    }
    return CellAt(cell.h, cell.v);
}

// Both cells are found before either changes, so a bad destination leaves the pawn registered
// where it was. Removing comes before placing; with origin and dest the same, the other order
// would leave the cell empty. Only the occupancy changes here, not the pawn's position.
void StageGrid::MoveTo(Actor* pawn, GridCoordinate origin, GridCoordinate dest)
{
    GridUnit* from = CellForMove(origin, "MoveTo");
    GridUnit* to = CellForMove(dest, "MoveTo");
    if (!from || !to)
        return;
    from->RemoveActor(pawn);
    to->PlaceActor(pawn);
}

// Does not touch the cell the pawn came from; a caller that knows it uses the overload with an
// origin.
void StageGrid::MoveTo(Actor* pawn, GridCoordinate dest)
{
    if (GridUnit* to = CellForMove(dest, "MoveTo"))
        to->PlaceActor(pawn);
}

void StageGrid::PlaceTo(Actor* pawn, GridCoordinate dest)
{
    GridUnit* to = CellForMove(dest, "PlaceTo");
    if (!to)
        return;
    // The pawn is moved before PlaceActor so that the cell's hook finds it already in position.
    if (pawn)
        pawn->SetW_Pos(to->W_Pos());
    to->PlaceActor(pawn);
}

namespace {

engine::GameObject* BuildGridBlock()
{
    engine::GameObject* root = engine::GameObject::Create("grid_block");
    auto* sprite = root->AddComponent<engine::SpriteRenderer>();
    AssetLoader::ShowSprite(*sprite, "Atlas/grid.spriteatlas[block]");
    engine::GameObject* marker = engine::GameObject::Create("Floorer", root->GetTransform());
    auto* floorer = marker->AddComponent<engine::SpriteRenderer>();
    AssetLoader::ShowSprite(*floorer, "Atlas/grid.spriteatlas[range]");
    marker->SetActive(false);
    // Added after the sprite renderer, which the block's Awake looks up on this same object.
    auto* block = root->AddComponent<GridUnitBlock>();
    block->Floorer = floorer;
    return root;
}

} // namespace

void RegisterGridTemplates(engine::AssetStore& store)
{
    store.RegisterTemplate(std::string(GridUnitBlock::kAddress), BuildGridBlock);
}

} // namespace korvane
