// A tilemap that wraps its edge columns and rows around the camera, and a map part that scrolls by
// its tilemap's rows.
#include "game/battle/waves/infinite_scroll_tile.h"

#include <gtest/gtest.h>

#include <memory>

#include "engine/core/game_object.h"
#include "engine/render/camera.h"
#include "game/battle/waves/map_part.h"
#include "tests/support/battle/battle_fixture.h"

namespace korvane {
namespace {

class InfiniteScrollTileTest : public testing::BattleFixture {
protected:
    void SetUp() override
    {
        BattleFixture::SetUp();
        engine::GameObject* cameraObject = engine::GameObject::Create("MainCamera");
        cameraObject->SetTag(engine::Camera::kMainCameraTag);
        cameraObject->GetTransform()->SetPosition({10.0f, 2.0f, -10.0f});
        camera = cameraObject->AddComponent<engine::Camera>();
        camera->SetOrthographic(true);
        camera->SetOrthographicSize(1.0f);
        grid = engine::GameObject::Create("Grid");
        grid->AddComponent<engine::Grid>();
    }
    // A tilemap of columns × rows from cell (0, 0), under the grid, with the wrapping component.
    InfiniteScrollTile* Map(int columns, int rows, bool horizontal, bool vertical)
    {
        engine::GameObject* object = engine::GameObject::Create("Tiles", grid->GetTransform());
        tilemap = object->AddComponent<engine::Tilemap>();
        auto tile = std::make_shared<engine::Tile>();
        for (int y = 0; y < rows; ++y)
            for (int x = 0; x < columns; ++x)
                tilemap->SetTile({x, y, 0}, tile);
        object->SetActive(false);
        auto* scroll = object->AddComponent<InfiniteScrollTile>();
        scroll->InfiniteHorz = horizontal;
        scroll->InfiniteVert = vertical;
        scroll->ChokeX = 1.0f;
        scroll->ChokeY = 1.0f;
        object->SetActive(true);
        runner->Step(1);
        return scroll;
    }
    void MoveCamera(float x, float y)
    {
        camera->GetTransform()->SetPosition({x, y, -10.0f});
        runner->Step(1);
    }

    engine::Camera* camera = nullptr;
    engine::GameObject* grid = nullptr;
    engine::Tilemap* tilemap = nullptr;
};

TEST_F(InfiniteScrollTileTest, TheFarColumnMovesPastTheNearEdgeAsTheCameraComesClose)
{
    // The view is about half a unit to each side, the choke one unit.
    InfiniteScrollTile* scroll = Map(20, 2, true, false);
    EXPECT_EQ(scroll->Width(), 19);
    EXPECT_EQ(scroll->MinX(), 0.0f);
    EXPECT_EQ(scroll->MaxX(), 19.0f);
    MoveCamera(16.0f, 2.0f); // the right edge is still far enough
    EXPECT_EQ(scroll->MaxX(), 19.0f);

    MoveCamera(18.0f, 2.0f);
    EXPECT_EQ(scroll->MinX(), 1.0f);
    EXPECT_EQ(scroll->MaxX(), 20.0f);
    EXPECT_EQ(tilemap->TileCount(), 40) << "no tile lands on another";
    EXPECT_FALSE(tilemap->HasTile({0, 0, 0}));
    EXPECT_TRUE(tilemap->HasTile({20, 1, 0}));

    // Back to the left: the right column comes back round.
    MoveCamera(1.0f, 2.0f);
    EXPECT_EQ(scroll->MinX(), 0.0f);
    EXPECT_EQ(scroll->MaxX(), 19.0f);
    EXPECT_EQ(tilemap->TileCount(), 40);
}

TEST_F(InfiniteScrollTileTest, RowsWrapOnlyWhenVerticalAndTheAutoScrollMovesAWholeRow)
{
    InfiniteScrollTile* scroll = Map(2, 6, false, true);
    EXPECT_EQ(scroll->Height(), 5);
    MoveCamera(30.0f, 2.0f);
    EXPECT_EQ(scroll->MinX(), 0.0f) << "columns stay where they are";
    MoveCamera(30.0f, 4.0f);
    EXPECT_EQ(scroll->MinY(), 1.0f);
    EXPECT_EQ(scroll->MaxY(), 6.0f);

    scroll->AutoScrollSpeed = {0.0f, -100.0f};
    scroll->AutoScroll(); // 100 units a second over one frame: past a whole cell
    EXPECT_EQ(scroll->MinY(), 0.0f);
    EXPECT_EQ(scroll->MaxY(), 5.0f);
    EXPECT_EQ(tilemap->TileCount(), 12);
}

TEST_F(InfiniteScrollTileTest, AMapPartWithATilemapScrollsByItsRows)
{
    engine::GameObject* object = engine::GameObject::Create("MapPart", grid->GetTransform());
    auto* tiles = object->AddComponent<engine::Tilemap>();
    auto tile = std::make_shared<engine::Tile>();
    for (int y = 0; y < 16; ++y)
        for (int x = -5; x < 5; ++x)
            tiles->SetTile({x, y, 0}, tile);
    auto* part = object->AddComponent<MapPart>();
    part->Tilemap = tiles;
    part->CompressBounds();
    EXPECT_EQ(part->Size().x, 10.0f);
    EXPECT_EQ(part->Size().y, 16.0f);
}

} // namespace
} // namespace korvane
