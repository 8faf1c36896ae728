/*
 * Copies the sprites of a tilemap into one texture and hands it to a renderer. Pack first scans
 * for a reference sprite and widens the bounds, then sizes the texture by that sprite and copies
 * tile by tile. The bounds are static and only widen until ResetBounds, so one call to Pack
 * affects the next.
 */
#include "game/core/tiles/tile_to_texture.h"

#include <algorithm>

namespace korvane {

int TileToTexture::s_lowerX = 0;
int TileToTexture::s_lowerY = 0;
int TileToTexture::s_upperX = 128;
int TileToTexture::s_upperY = 128;

void TileToTexture::ResetBounds()
{
    s_lowerX = s_lowerY = 0;
    s_upperX = s_upperY = 128;
}

std::shared_ptr<engine::Texture2D> TileToTexture::Pack(const engine::Tilemap& tilemap)
{
    const int width = tilemap.Size().x, height = tilemap.Size().y;
    const engine::Sprite* reference = nullptr;
    for (int x = 0; x < width; ++x) {
        for (int y = 0; y < height; ++y) {
            // Each step looks at two cells: the mirrored one sets the reference and the lower
            // bounds, the plain one the upper bounds. A sprite at (-3, -1) pulls the lower bounds
            // to at most -3 and -1.
            if (const engine::Sprite* sprite = tilemap.GetSprite({-x, -y, 0})) {
                reference = sprite;
                s_lowerX = std::min(s_lowerX, -x);
                s_lowerY = std::min(s_lowerY, -y);
            }
            if (tilemap.GetSprite({x, y, 0})) {
                s_upperX = std::max(s_upperX, x);
                s_upperY = std::max(s_upperY, y);
            }
        }
    }
    // The upper bounds may already have been widened when this gives null.
    if (!reference)
        return nullptr;
    const int spriteW = static_cast<int>(reference->rect.width), spriteH = static_cast<int>(reference->rect.height);
    auto texture = std::make_shared<engine::Texture2D>(spriteW * width, height * spriteH);
    // Cells skipped below write no pixels, so they stay transparent.
    texture->Fill(engine::Color32(0, 0, 0, 0));
    for (int x = s_lowerX; x <= s_upperX; ++x) {
        for (int y = s_lowerY; y <= s_upperY; ++y) {
            const auto tile = tilemap.GetTile<engine::Tile>({x, y, 0});
            if (!tile || !tile->HasSprite() || !tile->texture)
                continue;
            // The reference sprite sets where a block starts, while the tile's own rect sets how
            // many pixels are copied. With 16 by 16 blocks and lower bounds of 0, cell (2, 1)
            // starts at pixel (32, 16).
            const engine::Rect& r = tile->sprite.rect;
            const int w = static_cast<int>(r.width), h = static_cast<int>(r.height);
            // SetPixels clips what falls outside the packed texture.
            texture->SetPixels((x - s_lowerX) * spriteW, (y - s_lowerY) * spriteH, w, h,
                               tile->texture->GetPixels(static_cast<int>(r.x), static_cast<int>(r.y), w, h));
        }
    }
    texture->Apply();
    return texture;
}

void TileToTexture::ApplyTo(const engine::Tilemap& tilemap, engine::Renderer& renderer)
{
    renderer.GetMaterial()->SetMainTexture(Pack(tilemap));
}

void TileToTexture::ApplyTo(const engine::Tilemap& tilemap, engine::SpriteRenderer& spriteRenderer)
{
    const std::shared_ptr<engine::Texture2D> texture = Pack(tilemap);
    // With nothing packed the renderer keeps the sprite it had; the material overload passes the
    // null on.
    if (!texture)
        return;
    engine::Sprite sprite;
    sprite.name = tilemap.Name();
    sprite.rect = engine::Rect(0.0f, 0.0f, static_cast<float>(texture->Width()), static_cast<float>(texture->Height()));
    sprite.pivot = engine::Vector2(0.5f, 0.5f);
    spriteRenderer.SetSprite(sprite, texture);
}

} // namespace korvane
