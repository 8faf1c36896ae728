#pragma once
// Listing the tiles of a tilemap (the stage backdrop lists its tiles with it).

#include <memory>
#include <vector>

#include "engine/math/vector.h"
#include "engine/render/tilemap.h"

namespace korvane {

// One cell of a tilemap.
struct TileData {
    engine::Vector3Int coord; // the cell, z 0
    engine::Vector3 W_Pos;    // the cell's world position, from the tilemap's grid
    std::shared_ptr<engine::Tile> tile;
};

class TileExtensions {
public:
    // Every cell of the tilemap's bounds (from its origin over its size) that holds a plain tile,
    // in rows from the lowest y to the highest and within a row from the lowest x to the highest.
    // Cells of other tile classes are left out.
    static std::vector<TileData> GetTiles(const engine::Tilemap& tilemap);
};

} // namespace korvane
