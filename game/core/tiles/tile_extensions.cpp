/*
 * Walks the tilemap's bounds and collects each cell that holds an engine::Tile, with its world
 * position.
 */
#include "game/core/tiles/tile_extensions.h"

namespace korvane {

std::vector<TileData> TileExtensions::GetTiles(const engine::Tilemap& tilemap)
{
    std::vector<TileData> tiles;
    const engine::Vector3Int origin = tilemap.Origin();
    const engine::Vector3Int size = tilemap.Size();
    // Bounds start at the origin, which may be negative: origin.x -2 with size.x 4 visits -2 to 1.
    for (int y = origin.y; y < origin.y + size.y; ++y) {
        for (int x = origin.x; x < origin.x + size.x; ++x) {
            const engine::Vector3Int cell(x, y, 0);
            if (auto tile = tilemap.GetTile<engine::Tile>(cell))
                tiles.push_back(TileData{cell, tilemap.CellToWorld(cell), std::move(tile)});
        }
    }
    return tiles;
}

} // namespace korvane
