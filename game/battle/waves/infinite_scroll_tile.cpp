/*
 * Wraps a finite set of tiles around a camera by rewriting the cells of the trailing edge beyond
 * the leading one. Awake collects the tiles and takes the first measure; after that LateUpdate and
 * AutoScroll choose an edge list and hand it to Move, which rewrites the cells and measures again,
 * so the next choice sees the new edges. The spans are computed in Awake alone.
 */
#include "game/battle/waves/infinite_scroll_tile.h"

#include "engine/core/game_object.h"
#include "engine/math/mathf.h"
#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "engine/runtime/time.h"

namespace korvane {

// m_lastCameraPosition keeps the former target's place, so a target standing elsewhere counts as
// movement in the next LateUpdate.
void InfiniteScrollTile::SetTargetTransform(engine::Transform* target) { m_camera = target; }

void InfiniteScrollTile::Awake()
{
    m_parent = GetTransform()->Parent();
    if (engine::Camera* camera = engine::Camera::Main()) {
        m_camera = camera->GetTransform();
        m_lastCameraPosition = camera->GetTransform()->Position();
    }
    engine::Tilemap* tilemap = GetGameObject()->GetComponent<engine::Tilemap>();
    m_tilemap = tilemap;
    if (!tilemap)
        return;
    tilemap->CompressBounds();
    m_tiles = TileExtensions::GetTiles(*tilemap);
    if (m_tiles.empty())
        return;
    if (engine::Camera* camera = engine::Camera::Main()) {
        // The screen's upper right corner seen from the camera: half the view's extent.
        const engine::Vector3 eye = camera->GetTransform()->Position();
        m_halfScreen = camera->ScreenToWorldPoint({static_cast<float>(engine::Screen::Width()),
                                                   static_cast<float>(engine::Screen::Height()), eye.z}) -
            eye;
    }
    Measure();
    // The spans are differences of cells, not counts: columns -3 to 4 give 7 although there are
    // eight, which is why the moves step by the span plus one.
    m_width = m_maxColumnCell - m_minColumnCell;
    m_height = m_maxRowCell - m_minRowCell;
}

// An edge moves across by the span plus one cell: it lands just past the other edge, not on it
// (where it would replace the tiles there and leave a gap behind).

void InfiniteScrollTile::Measure()
{
    m_minColumn.clear();
    m_maxColumn.clear();
    m_minRow.clear();
    m_maxRow.clear();
    if (m_tiles.empty())
        return;
    m_minX = engine::Mathf::Round(m_tiles.front().W_Pos.x);
    m_maxX = engine::Mathf::Round(m_tiles.back().W_Pos.x);
    m_minY = engine::Mathf::Round(m_tiles.front().W_Pos.y);
    m_maxY = engine::Mathf::Round(m_tiles.back().W_Pos.y);
    for (const TileData& tile : m_tiles) {
        const engine::Vector3 p = tile.W_Pos;
        if (p.x <= m_minX) {
            m_minX = p.x;
            m_minColumnCell = tile.coord.x;
        }
        if (p.x >= m_maxX) {
            m_maxX = p.x;
            m_maxColumnCell = tile.coord.x;
        }
        if (p.y <= m_minY) {
            m_minY = p.y;
            m_minRowCell = tile.coord.y;
        }
        if (p.y >= m_maxY) {
            m_maxY = p.y;
            m_maxRowCell = tile.coord.y;
        }
    }
    // A second pass is needed because the extremes are final only after the first. A corner tile
    // lands in both a column list and a row list.
    for (std::size_t i = 0; i < m_tiles.size(); ++i) {
        const engine::Vector3 p = m_tiles[i].W_Pos;
        if (p.x <= m_minX)
            m_minColumn.push_back(i);
        if (p.x >= m_maxX)
            m_maxColumn.push_back(i);
        if (p.y <= m_minY)
            m_minRow.push_back(i);
        if (p.y >= m_maxY)
            m_maxRow.push_back(i);
    }
}

void InfiniteScrollTile::Move(const std::vector<std::size_t>& tiles, engine::Vector3Int by)
{
    engine::Tilemap* tilemap = m_tilemap.Get();
    if (!tilemap)
        return;
    for (const std::size_t i : tiles) {
        TileData& tile = m_tiles[i];
        // The tile itself stays in m_tiles, so clearing its old cell loses nothing. W_Pos is read
        // back from the new cell because Measure works on world positions.
        tilemap->SetTile(tile.coord, nullptr);
        tile.coord = tile.coord + by;
        tilemap->SetTile(tile.coord, tile.tile);
        tile.W_Pos = tilemap->CellToWorld(tile.coord);
    }
    Measure();
}

void InfiniteScrollTile::LateUpdate()
{
    const engine::Transform* camera = m_camera.Get();
    if (!camera || m_tiles.empty())
        return;
    const engine::Vector3 position = camera->Position();
    // A camera at rest costs nothing; a frame in which it moved shifts at most one column and one
    // row.
    if (position == m_lastCameraPosition)
        return;
    const float cx = engine::Mathf::Round(position.x), cy = engine::Mathf::Round(position.y);
    if (InfiniteHorz) {
        // For one-unit cells from -20 to 30, a half screen of 5, ChokeX 16 and cx 10, the limit is
        // 31. As 30 is below it, the column at -20 moves by 51 cells to 31.
        if (m_maxX < cx + m_halfScreen.x + ChokeX)
            Move(std::vector<std::size_t>(m_minColumn), {m_width + 1, 0, 0});
        else if (m_minX > cx - m_halfScreen.x - ChokeX)
            Move(std::vector<std::size_t>(m_maxColumn), {-(m_width + 1), 0, 0});
    }
    if (InfiniteVert) {
        if (m_maxY < cy + m_halfScreen.y + ChokeY)
            Move(std::vector<std::size_t>(m_minRow), {0, m_height + 1, 0});
        else if (m_minY > cy - m_halfScreen.y - ChokeY)
            Move(std::vector<std::size_t>(m_maxRow), {0, -(m_height + 1), 0});
    }
    m_lastCameraPosition = position;
}

void InfiniteScrollTile::AutoScroll()
{
    const float dt = engine::Time::DeltaTime();
    m_scrollDelta = m_scrollDelta + engine::Vector3(AutoScrollSpeed.x * dt, AutoScrollSpeed.y * dt, 0.0f);
    if (!InfiniteVert)
        return;
    // With a speed of 4 and frames of 0.125 s the total runs 0.5, 1.0, 1.5; the third frame
    // exceeds 1, moves the bottom row to the top and restarts the total from zero.
    if (m_scrollDelta.y > 1.0f && AutoScrollSpeed.y > 0.0f) {
        Move(std::vector<std::size_t>(m_minRow), {0, m_height + 1, 0});
        m_scrollDelta.y = 0.0f;
    } else if (m_scrollDelta.y < -1.0f && AutoScrollSpeed.y < 0.0f) {
        Move(std::vector<std::size_t>(m_maxRow), {0, -(m_height + 1), 0});
        m_scrollDelta.y = 0.0f;
    }
}

} // namespace korvane
