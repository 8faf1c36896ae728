#pragma once
// Packs the sprites of a tilemap into one texture on the CPU and puts it on a renderer. Nothing in
// the game packs a tilemap; the packer is kept with its behaviour as the library has it.

#include <memory>

#include "engine/render/renderer.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/texture.h"
#include "engine/render/tilemap.h"

namespace korvane {

class TileToTexture {
public:
    // A texture of (reference sprite width × tilemap width) by (tilemap height × reference sprite
    // height) pixels with every sprite between the bounds copied into its block. The reference
    // sprite is the last one met in the cells (−x, −y) of the tilemap's extent; without one there
    // is nothing to size the texture by and the result is null. The bounds live on between calls
    // (lower from 0, upper from 128). Blocks that fall outside the texture are clipped.
    static std::shared_ptr<engine::Texture2D> Pack(const engine::Tilemap& tilemap);
    // The packed texture as the main texture of the renderer's own material.
    static void ApplyTo(const engine::Tilemap& tilemap, engine::Renderer& renderer);
    // A new sprite over the whole packed texture, pivot at its centre.
    static void ApplyTo(const engine::Tilemap& tilemap, engine::SpriteRenderer& spriteRenderer);

    // The bounds as they stand, and their start values (tests).
    static engine::Vector2Int LowerBounds() { return {s_lowerX, s_lowerY}; }
    static engine::Vector2Int UpperBounds() { return {s_upperX, s_upperY}; }
    static void ResetBounds();

private:
    static int s_lowerX, s_lowerY, s_upperX, s_upperY;
};

} // namespace korvane
