// Tilemaps: a Grid gives cells a size and a place in the world (cell (0, 0, 0) starts at the grid
// object's origin); a Tilemap under a grid holds one tile per cell. Its bounds (origin and size in
// cells) grow to take in every cell that is set and shrink to the used cells only when
// CompressBounds is called.
#pragma once

#include <map>
#include <memory>
#include <tuple>

#include "engine/assets/asset_types.h"
#include "engine/core/behaviour.h"
#include "engine/math/color.h"
#include "engine/math/vector.h"
#include "engine/render/renderer.h"
#include "engine/render/texture.h"

namespace engine {

// A block of cells: position (the lowest corner) and size, both in cells.
struct BoundsInt {
    Vector3Int position;
    Vector3Int size;

    int XMin() const { return position.x; }
    int YMin() const { return position.y; }
    int ZMin() const { return position.z; }
    int XMax() const { return position.x + size.x; } // one past the last cell
    int YMax() const { return position.y + size.y; }
    int ZMax() const { return position.z + size.z; }
    bool Contains(Vector3Int cell) const
    {
        return cell.x >= XMin() && cell.x < XMax() && cell.y >= YMin() && cell.y < YMax() && cell.z >= ZMin() &&
            cell.z < ZMax();
    }
};

class Grid final : public Behaviour {
public:
    // World units of one cell (before the grid object's scale), and the gap between cells.
    Vector3 CellSize() const { return m_cellSize; }
    void SetCellSize(Vector3 size) { m_cellSize = size; }
    Vector3 CellGap() const { return m_cellGap; }
    void SetCellGap(Vector3 gap) { m_cellGap = gap; }

    // The world position of a cell's lowest corner, and of its centre.
    Vector3 CellToWorld(Vector3Int cell) const;
    Vector3 GetCellCenterWorld(Vector3Int cell) const;
    Vector3Int WorldToCell(Vector3 world) const;

private:
    Vector3 m_cellSize{1.0f, 1.0f, 0.0f};
    Vector3 m_cellGap;
};

// The base of every tile class; a tile is shared by the cells that hold it.
class TileBase {
public:
    virtual ~TileBase() = default;
};

// A plain tile: a sprite (and the texture it lies on, when that exists in memory) and a tint.
class Tile : public TileBase {
public:
    Tile() = default;
    Tile(Sprite sprite, std::shared_ptr<const Texture2D> texture) :
          sprite(std::move(sprite)),
          texture(std::move(texture))
    {}

    Sprite sprite;
    std::shared_ptr<const Texture2D> texture;
    Color color = Color::White();
    // A tile whose sprite has an empty rectangle shows nothing.
    bool HasSprite() const { return sprite.rect.width > 0.0f && sprite.rect.height > 0.0f; }
};

class Tilemap final : public Behaviour {
public:
    // The grid on this object or an ancestor, or null.
    Grid* LayoutGrid() const;

    Vector3Int Origin() const { return m_origin; }
    void SetOrigin(Vector3Int origin) { m_origin = origin; }
    Vector3Int Size() const { return m_size; }
    void SetSize(Vector3Int size) { m_size = size; }
    BoundsInt CellBounds() const { return {m_origin, m_size}; }
    // Shrinks (or grows) the bounds to exactly the cells that hold a tile; no tiles: origin and
    // size 0.
    void CompressBounds();

    // The tile of a cell, or null. GetTile<T> gives it only when it is of class T.
    std::shared_ptr<TileBase> GetTile(Vector3Int cell) const;
    template <class T> std::shared_ptr<T> GetTile(Vector3Int cell) const
    {
        return std::dynamic_pointer_cast<T>(GetTile(cell));
    }
    bool HasTile(Vector3Int cell) const { return m_tiles.count(Key(cell)) != 0; }
    // Setting null clears the cell. Setting grows the bounds to take the cell in.
    void SetTile(Vector3Int cell, std::shared_ptr<TileBase> tile);
    void ClearAllTiles();
    // Every cell that holds a tile, rows from the lowest y, each row from the lowest x.
    template <class F> void ForEachTile(F&& visit) const
    {
        for (const auto& [key, tile] : m_tiles)
            visit(Vector3Int(std::get<2>(key), std::get<1>(key), std::get<0>(key)), *tile);
    }
    int TileCount() const { return static_cast<int>(m_tiles.size()); }
    // The sprite of the plain tile at a cell, or null.
    const Sprite* GetSprite(Vector3Int cell) const;

    // Through the layout grid; without one, cells are one world unit from the object's origin.
    Vector3 CellToWorld(Vector3Int cell) const;
    Vector3 GetCellCenterWorld(Vector3Int cell) const;

private:
    using CellKey = std::tuple<int, int, int>; // (z, y, x): iterates rows from the lowest y
    static CellKey Key(Vector3Int c) { return {c.z, c.y, c.x}; }

    std::map<CellKey, std::shared_ptr<TileBase>> m_tiles;
    Vector3Int m_origin;
    Vector3Int m_size;
};

// Draws the plain tiles of the tilemap on its object, each filling its cell, with the renderer's
// sorting layer and order (a backdrop sorts below the actors).
class TilemapRenderer final : public Renderer {
public:
    // The tint of every tile (times each tile's own colour).
    Color GetColor() const { return m_color; }
    void SetColor(Color color) { m_color = color; }
    // The tilemap on the same object, or null.
    const Tilemap* GetTilemap() const;
    // The world box of the used cells; a point at the object without tiles.
    Bounds GetBounds() const override;

private:
    Color m_color = Color::White();
};

} // namespace engine
