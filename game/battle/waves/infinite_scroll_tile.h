#pragma once
// A tilemap that never ends around the camera: once the camera comes within ChokeX (ChokeY) of the
// tiles' far edge, the column (row) of tiles at the other edge moves across to that side, just
// past the far edge. It can
// also scroll its rows by itself (AutoScroll), moving the edge row over once a whole cell's worth
// of scroll has built up. Placed on a tilemap's object; its own transform's parent is the grid.

#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/ref.h"
#include "engine/core/transform.h"
#include "engine/math/vector.h"
#include "engine/render/tilemap.h"
#include "game/core/tiles/tile_extensions.h"

namespace korvane {

class InfiniteScrollTile : public engine::Behaviour {
public:
    // Replaces the followed camera transform.
    void SetTargetTransform(engine::Transform* target);
    // One frame of the automatic scroll: AutoScrollSpeed × the engine's frame time.
    void AutoScroll();

    bool InfiniteHorz = false;
    bool InfiniteVert = false;
    float ChokeX = 16.0f;
    float ChokeY = 16.0f;
    bool IsAutoScroll = false;
    engine::Vector2 AutoScrollSpeed;

    // What the last measure found: the world extremes of the tiles and the spans in cells.
    float MinX() const { return m_minX; }
    float MaxX() const { return m_maxX; }
    float MinY() const { return m_minY; }
    float MaxY() const { return m_maxY; }
    int Width() const { return m_width; }
    int Height() const { return m_height; }
    const std::vector<TileData>& Tiles() const { return m_tiles; }

protected:
    void Awake() override;
    void LateUpdate() override;

private:
    void Measure();
    // Moves each listed tile by the cells given, then measures again.
    void Move(const std::vector<std::size_t>& tiles, engine::Vector3Int by);

    engine::Ref<engine::Transform> m_parent;
    engine::Ref<engine::Transform> m_camera;
    engine::Vector3 m_lastCameraPosition;
    engine::Ref<engine::Tilemap> m_tilemap;
    std::vector<TileData> m_tiles;
    // Indices into m_tiles of the tiles on each edge.
    std::vector<std::size_t> m_minColumn, m_maxColumn, m_minRow, m_maxRow;
    float m_minX = 0.0f, m_maxX = 0.0f, m_minY = 0.0f, m_maxY = 0.0f;
    int m_minColumnCell = 0, m_maxColumnCell = 0, m_minRowCell = 0, m_maxRowCell = 0;
    int m_width = 0;
    int m_height = 0;
    engine::Vector3 m_halfScreen;
    engine::Vector3 m_scrollDelta;
};

} // namespace korvane
