#pragma once
// An authored set of board cells around a centre (".asset"): a royal dice's effect pattern or the
// cells a coordinate lock closes. The authoring tool never lets the centre into the set, so a
// pattern laid on a dice's cell never covers that cell.

#include <cstdint>
#include <string>
#include <vector>

#include "engine/codec/json_fields.h"
#include "game/core/grid/grid_records.h"

namespace korvane {

struct GridCoordsAsset {
    // The authoring grid and note; the game reads neither.
    std::int32_t horzCount = 13;
    std::int32_t vertCount = 13;
    GridCoordinate center;
    std::vector<GridCoordinate> coords;
    std::string Generated;

    // The pattern re-centred on src and clipped to info, in authored order. The answer is this
    // asset's own list, refilled on every call: a caller that needs it past another call copies it.
    const std::vector<GridCoordinate>& GetRelativeCoord(GridInfo info, GridCoordinate src) const;

    ENGINE_JSON_FIELDS(horzCount, vertCount, center, coords, Generated)

private:
    mutable std::vector<GridCoordinate> m_result;
};

} // namespace korvane
