/*
 * Shifts each authored cell by src minus center and keeps those on the board: center (6,6), cell
 * (7,6) and src (2,1) give (3,1).
 */
#include "game/player/formation/grid_coords_asset.h"

namespace korvane {

const std::vector<GridCoordinate>& GridCoordsAsset::GetRelativeCoord(GridInfo info, GridCoordinate src) const
{
    m_result.clear();
    for (const GridCoordinate cell : coords) {
        const GridCoordinate placed = src + (cell - center);
        if (placed.v >= 0 && placed.v < info.verticalCount && placed.h >= 0 && placed.h < info.horizontalCount)
            m_result.push_back(placed);
    }
    return m_result;
}

} // namespace korvane
