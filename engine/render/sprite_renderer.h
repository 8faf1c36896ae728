// SpriteRenderer: draws one sprite (by address, or a sprite over a texture made at run time) with
// a tint, flips and a mask interaction. Its size in world units is the sprite's rectangle over
// PixelsPerUnit, times the transform's scale.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "engine/assets/asset_types.h"
#include "engine/math/color.h"
#include "engine/render/renderer.h"
#include "engine/render/texture.h"

namespace engine {

enum class ESpriteMaskInteraction : std::uint8_t { NONE, VISIBLE_INSIDE_MASK, VISIBLE_OUTSIDE_MASK };

class SpriteRenderer final : public Renderer {
public:
    static constexpr float kPixelsPerUnit = 100.0f;

    // The sprite's address ("" for none; "Atlas/x.spriteatlas[name]" for an atlas sprite).
    const std::string& SpriteAddress() const { return m_address; }
    void SetSpriteAddress(std::string address);
    // The sprite itself when one was given (its rectangle sizes the renderer), and the texture it
    // lies on when that exists in memory (packed textures).
    const Sprite* GetSprite() const { return m_sprite ? &*m_sprite : nullptr; }
    std::shared_ptr<const Texture2D> SpriteTexture() const { return m_texture; }
    void SetSprite(const Sprite& sprite, std::shared_ptr<const Texture2D> texture = nullptr);
    void ClearSprite();

    Color GetColor() const { return m_color; }
    void SetColor(Color color) { m_color = color; }
    bool FlipX() const { return m_flipX; }
    void SetFlipX(bool flip) { m_flipX = flip; }
    bool FlipY() const { return m_flipY; }
    void SetFlipY(bool flip) { m_flipY = flip; }
    // Whether the picture is drawn turned with the transform about the view's axis (a projectile
    // along its flight, a casting indicator along its aim); by default a sprite is drawn upright,
    // as bodies whose transforms turn toward their movement are.
    bool DrawsTurned() const { return m_drawsTurned; }
    void SetDrawsTurned(bool turned) { m_drawsTurned = turned; }
    ESpriteMaskInteraction MaskInteraction() const { return m_mask; }
    void SetMaskInteraction(ESpriteMaskInteraction mask) { m_mask = mask; }

    // Around the pivot; a point without a sprite.
    Bounds GetBounds() const override;

private:
    std::string m_address;
    std::optional<Sprite> m_sprite;
    std::shared_ptr<const Texture2D> m_texture;
    Color m_color = Color::White();
    bool m_flipX = false;
    bool m_flipY = false;
    bool m_drawsTurned = false;
    ESpriteMaskInteraction m_mask = ESpriteMaskInteraction::NONE;
};

} // namespace engine
