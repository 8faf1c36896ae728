/*
 * Follows one tilemap under a moved grid through placing, clearing and compressing tiles, and
 * checks the cell and world conversions that depend on the grid's cell size and position.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/core/game_object.h"
#include "engine/render/tilemap.h"
#include "engine/runtime/headless_runner.h"

namespace engine {
namespace {

// An unrelated tile type, used to show that the typed GetTile returns null for a tile of another
// class.
class OtherTile : public TileBase {};

TEST(Tilemap, BoundsGrowWithSetTilesAndCompressToTheUsedCells)
{
    HeadlessRunner runner;
    GameObject* gridObject = GameObject::Create("grid");
    gridObject->GetTransform()->SetPosition(Vector3(10, 0, 0));
    gridObject->AddComponent<Grid>()->SetCellSize(Vector3(2, 0.5f, 0));
    GameObject* mapObject = GameObject::Create("map", gridObject->GetTransform());
    auto* map = mapObject->AddComponent<Tilemap>();
    EXPECT_EQ(map->LayoutGrid(), gridObject->GetComponent<Grid>());

    auto tile = std::make_shared<Tile>();
    map->SetTile({1, 1, 0}, tile);
    map->SetTile({-2, 3, 0}, tile);
    map->SetTile({0, 0, 0}, std::make_shared<OtherTile>());
    // The used cells span x from -2 to 1 and y from 0 to 3, both ends included, which makes 4 by
    // 4.
    EXPECT_EQ(map->Origin(), Vector3Int(-2, 0, 0));
    EXPECT_EQ(map->Size(), Vector3Int(4, 4, 1));
    EXPECT_EQ(map->GetTile({1, 1, 0}), tile);
    EXPECT_EQ(map->GetTile<Tile>({0, 0, 0}), nullptr);
    EXPECT_NE(map->GetTile<OtherTile>({0, 0, 0}), nullptr);

    map->SetTile({-2, 3, 0}, nullptr);
    EXPECT_EQ(map->Size(), Vector3Int(4, 4, 1)); // clearing does not shrink
    map->CompressBounds();
    EXPECT_EQ(map->Origin(), Vector3Int(0, 0, 0));
    EXPECT_EQ(map->Size(), Vector3Int(2, 2, 1));

    // The corner is the grid position plus cell times size: 10 + 1 * 2 = 12 and 2 * 0.5 = 1. The
    // centre adds half a cell.
    EXPECT_EQ(map->CellToWorld({1, 2, 0}), Vector3(12, 1, 0));
    EXPECT_EQ(map->GetCellCenterWorld({1, 2, 0}), Vector3(13, 1.25f, 0));
    // Rounds down: (13.9 - 10) / 2 = 1.95 gives cell 1.
    EXPECT_EQ(gridObject->GetComponent<Grid>()->WorldToCell(Vector3(13.9f, 1.1f, 0)), Vector3Int(1, 2, 0));

    map->ClearAllTiles();
    EXPECT_EQ(map->TileCount(), 0);
    map->CompressBounds();
    EXPECT_EQ(map->Size(), Vector3Int(0, 0, 0));
}

} // namespace
} // namespace engine
