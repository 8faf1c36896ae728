/*
 * Checks that a tilemap can be listed as plain tiles with their positions and packed into one
 * texture, which is then put on a renderer. The fixture builds a grid with a tilemap below it, and
 * the tests fill cells with small solid sprites whose red value tells which tile a pixel came
 * from. The packing bounds are static, so the fixture resets them around each test.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/core/game_object.h"
#include "engine/render/sprite_renderer.h"
#include "engine/runtime/headless_runner.h"
#include "game/core/tiles/tile_extensions.h"
#include "game/core/tiles/tile_to_texture.h"

namespace korvane {
namespace {

// A tile that is not an engine::Tile, used to show that the listing skips other kinds.
class OtherTile : public engine::TileBase {};

class TileHelpersTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        engine::GameObject* grid = engine::GameObject::Create("grid");
        grid->AddComponent<engine::Grid>();
        // Moving the grid off the origin makes world positions differ from cell coordinates, so
        // mixing the two up would show.
        grid->GetTransform()->SetPosition(engine::Vector3(0.5f, 0.0f, 0.0f));
        map = engine::GameObject::Create("map", grid->GetTransform())->AddComponent<engine::Tilemap>();
        TileToTexture::ResetBounds();
    }
    // Clears the bounds again so that values left by Pack do not reach tests outside this fixture.
    void TearDown() override { TileToTexture::ResetBounds(); }

    // A 2 × 2 pixel sprite whose pixels all have the value v (red channel).
    static std::shared_ptr<engine::Tile> Solid(std::uint8_t v)
    {
        auto texture = std::make_shared<engine::Texture2D>(2, 2);
        texture->Fill(engine::Color32(v, 0, 0, 255));
        engine::Sprite sprite;
        sprite.rect = engine::Rect(0, 0, 2, 2);
        return std::make_shared<engine::Tile>(sprite, texture);
    }

    // As a member it is constructed before SetUp creates the objects and destroyed after TearDown.
    engine::HeadlessRunner runner;
    engine::Tilemap* map = nullptr;
};

TEST_F(TileHelpersTest, GetTilesListsPlainTilesRowByRowFromTheLowestY)
{
    EXPECT_TRUE(TileExtensions::GetTiles(*map).empty());

    auto a = Solid(1), b = Solid(2), c = Solid(3);
    map->SetTile({1, 1, 0}, a);
    map->SetTile({0, 1, 0}, b);
    map->SetTile({2, 0, 0}, c);
    map->SetTile({0, 0, 0}, std::make_shared<OtherTile>());
    // The tiles were set out of order on purpose. Row y = 0 holds the skipped OtherTile and c,
    // then row y = 1 gives b at x = 0 and a at x = 1.
    const std::vector<TileData> tiles = TileExtensions::GetTiles(*map);
    ASSERT_EQ(tiles.size(), 3u);
    EXPECT_EQ(tiles[0].coord, engine::Vector3Int(2, 0, 0));
    EXPECT_EQ(tiles[0].tile, c);
    EXPECT_EQ(tiles[1].coord, engine::Vector3Int(0, 1, 0));
    EXPECT_EQ(tiles[2].coord, engine::Vector3Int(1, 1, 0));
    // Cell (1,1) lies at (1,1) inside the grid, and the grid's offset of 0.5 moves x to 1.5.
    EXPECT_EQ(tiles[2].W_Pos, engine::Vector3(1.5f, 1.0f, 0.0f));

    // Only the bounds are listed: a tilemap whose bounds were set to nothing lists nothing.
    map->SetSize(engine::Vector3Int(0, 0, 0));
    EXPECT_TRUE(TileExtensions::GetTiles(*map).empty());
}

TEST_F(TileHelpersTest, PackCopiesEachSpriteIntoItsBlock)
{
    EXPECT_EQ(TileToTexture::Pack(*map), nullptr); // no sprite to size the texture by
    map->SetTile({0, 0, 0}, Solid(10));
    map->SetTile({1, 0, 0}, Solid(20));
    map->SetTile({1, 1, 0}, Solid(30));
    // Two by two cells of 2 × 2 pixels make a 4 × 4 texture. Cell (1,0) fills x 2 to 3 and y 0 to
    // 1, so pixel (2,0) is its corner.
    const auto texture = TileToTexture::Pack(*map);
    ASSERT_NE(texture, nullptr);
    EXPECT_EQ(texture->Width(), 4);
    EXPECT_EQ(texture->Height(), 4);
    EXPECT_EQ(texture->GetPixel(1, 1).r, 10);
    EXPECT_EQ(texture->GetPixel(2, 0).r, 20);
    EXPECT_EQ(texture->GetPixel(3, 3).r, 30);
    EXPECT_EQ(texture->GetPixel(0, 3).a, 0); // empty cell stays transparent
    // The pixels are applied once after all blocks are copied, not once per tile.
    EXPECT_EQ(texture->ApplyCount(), 1);
    EXPECT_EQ(TileToTexture::UpperBounds(), engine::Vector2Int(128, 128));

    auto* sprite = engine::GameObject::Create("s")->AddComponent<engine::SpriteRenderer>();
    TileToTexture::ApplyTo(*map, *sprite);
    ASSERT_NE(sprite->GetSprite(), nullptr);
    EXPECT_EQ(sprite->GetSprite()->rect.width, 4.0f);
    EXPECT_EQ(sprite->GetSprite()->pivot, engine::Vector2(0.5f, 0.5f));
    // The cast selects the overload for a general renderer, which sets the material's main texture
    // instead of a sprite.
    TileToTexture::ApplyTo(*map, static_cast<engine::Renderer&>(*sprite));
    EXPECT_NE(sprite->GetMaterial()->MainTexture(), nullptr);
}

} // namespace
} // namespace korvane
