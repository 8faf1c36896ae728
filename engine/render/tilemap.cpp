/*
 * Converts between cells and world positions, and stores tiles sparsely beside a box of cells
 * given by m_origin and m_size. SetTile grows that box, while CompressBounds recomputes it from
 * the tiles that remain. Tilemap leaves cell conversion to the Grid found by LayoutGrid and falls
 * back to its own transform without one. TilemapRenderer turns the cell box into world bounds.
 */
#include "engine/render/tilemap.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/game_object.h"

namespace engine {

Vector3 Grid::CellToWorld(Vector3Int cell) const
{
    const Vector3 pitch = m_cellSize + m_cellGap;
    return GetTransform()->TransformPoint(Vector3(cell.x * pitch.x, cell.y * pitch.y, cell.z * pitch.z));
}

Vector3 Grid::GetCellCenterWorld(Vector3Int cell) const
{
    // Pitch is the distance between the starts of neighbouring cells. The centre adds half the
    // size, not half the pitch, since the gap lies after the cell: with size 1 and gap 0.5, cell 2
    // starts at 3 and its centre is at 3.5.
    const Vector3 pitch = m_cellSize + m_cellGap;
    return GetTransform()->TransformPoint(Vector3(cell.x * pitch.x + m_cellSize.x * 0.5f,
                                                  cell.y * pitch.y + m_cellSize.y * 0.5f,
                                                  cell.z * pitch.z + m_cellSize.z * 0.5f));
}

Vector3Int Grid::WorldToCell(Vector3 world) const
{
    const Vector3 local = GetTransform()->InverseTransformPoint(world);
    const Vector3 pitch = m_cellSize + m_cellGap;
    // Floor keeps negative positions in the right cell: -0.5 at pitch 1 gives -1, where a plain
    // cast would give 0. A pitch of zero or less maps to cell 0, which avoids the division. A
    // point in a gap belongs to the cell before it.
    auto axis = [](float v, float p) { return p > 0.0f ? static_cast<int>(std::floor(v / p)) : 0; };
    return {axis(local.x, pitch.x), axis(local.y, pitch.y), axis(local.z, pitch.z)};
}

Grid* Tilemap::LayoutGrid() const { return GetGameObject()->GetComponentInParent<Grid>(true); }

void Tilemap::CompressBounds()
{
    if (m_tiles.empty()) {
        m_origin = Vector3Int();
        m_size = Vector3Int();
        return;
    }
    Vector3Int lo(std::numeric_limits<int>::max(), std::numeric_limits<int>::max(), std::numeric_limits<int>::max());
    Vector3Int hi(std::numeric_limits<int>::min(), std::numeric_limits<int>::min(), std::numeric_limits<int>::min());
    for (const auto& [key, tile] : m_tiles) {
        // The key stores z first, so this order must match Key().
        const auto [z, y, x] = key;
        lo = Vector3Int(std::min(lo.x, x), std::min(lo.y, y), std::min(lo.z, z));
        hi = Vector3Int(std::max(hi.x, x), std::max(hi.y, y), std::max(hi.z, z));
    }
    m_origin = lo;
    // hi is the last occupied cell, hence the + 1: tiles from x 2 to 5 give a size of 4.
    m_size = Vector3Int(hi.x - lo.x + 1, hi.y - lo.y + 1, hi.z - lo.z + 1);
}

std::shared_ptr<TileBase> Tilemap::GetTile(Vector3Int cell) const
{
    const auto found = m_tiles.find(Key(cell));
    return found != m_tiles.end() ? found->second : nullptr;
}

void Tilemap::SetTile(Vector3Int cell, std::shared_ptr<TileBase> tile)
{
    if (!tile) {
        // Erasing leaves the box as it was, even when no tile remains. CompressBounds shrinks it.
        m_tiles.erase(Key(cell));
        return;
    }
    m_tiles[Key(cell)] = std::move(tile);
    if (m_size.x <= 0 || m_size.y <= 0 || m_size.z <= 0) {
        // The first tile sets the box by itself. Merging it with an empty box at the origin would
        // stretch the box from there to the cell.
        if (m_tiles.size() == 1) {
            m_origin = cell;
            m_size = Vector3Int(1, 1, 1);
            return;
        }
        m_size = Vector3Int(std::max(m_size.x, 1), std::max(m_size.y, 1), std::max(m_size.z, 1));
    }
    const Vector3Int lo(std::min(m_origin.x, cell.x), std::min(m_origin.y, cell.y), std::min(m_origin.z, cell.z));
    // The upper corner is exclusive. Origin 2 with size 3 ends at 5; adding cell 7 moves the end
    // to 8, so the size becomes 6.
    const Vector3Int hi(std::max(m_origin.x + m_size.x, cell.x + 1), std::max(m_origin.y + m_size.y, cell.y + 1),
                        std::max(m_origin.z + m_size.z, cell.z + 1));
    m_origin = lo;
    m_size = hi - lo;
}

void Tilemap::ClearAllTiles()
{
    m_tiles.clear();
    m_origin = Vector3Int();
    m_size = Vector3Int();
}

const Sprite* Tilemap::GetSprite(Vector3Int cell) const
{
    const auto found = m_tiles.find(Key(cell));
    if (found == m_tiles.end())
        return nullptr;
    const auto* tile = dynamic_cast<const Tile*>(found->second.get());
    // Null also for a tile that is not a Tile or has no sprite. The pointer leads into the tile
    // itself, so it must not outlive it.
    return tile && tile->HasSprite() ? &tile->sprite : nullptr;
}

Vector3 Tilemap::CellToWorld(Vector3Int cell) const
{
    if (const Grid* grid = LayoutGrid())
        return grid->CellToWorld(cell);
    return GetTransform()->TransformPoint(
        Vector3(static_cast<float>(cell.x), static_cast<float>(cell.y), static_cast<float>(cell.z)));
}

Vector3 Tilemap::GetCellCenterWorld(Vector3Int cell) const
{
    if (const Grid* grid = LayoutGrid())
        return grid->GetCellCenterWorld(cell);
    return CellToWorld(cell) + Vector3(0.5f, 0.5f, 0.0f);
}

const Tilemap* TilemapRenderer::GetTilemap() const { return GetGameObject()->GetComponent<Tilemap>(); }

Bounds TilemapRenderer::GetBounds() const
{
    const Tilemap* tilemap = GetTilemap();
    if (!tilemap || tilemap->TileCount() == 0)
        return Renderer::GetBounds();
    const BoundsInt cells = tilemap->CellBounds();
    const Vector3 lo = tilemap->CellToWorld(cells.position);
    // Position plus size is the far edge of the last cell. A mirrored transform can swap the two
    // corners, so they are sorted below.
    const Vector3 hi = tilemap->CellToWorld(cells.position + Vector3Int(cells.size.x, cells.size.y, 0));
    Bounds bounds;
    bounds.SetMinMax({std::min(lo.x, hi.x), std::min(lo.y, hi.y), 0.0f},
                     {std::max(lo.x, hi.x), std::max(lo.y, hi.y), 0.0f});
    return bounds;
}

} // namespace engine
