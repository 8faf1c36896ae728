/*
 * Keeps a sprite's address, data and texture in step, and derives the world bounds from the
 * sprite's rectangle, pivot and flips.
 */
#include "engine/render/sprite_renderer.h"

#include <cmath>

#include "engine/core/game_object.h"

namespace engine {

void SpriteRenderer::SetSpriteAddress(std::string address)
{
    m_address = std::move(address);
    // The old rectangle must not size a new address, so GetBounds gives a point until SetSprite is
    // called.
    m_sprite.reset();
    m_texture.reset();
}

void SpriteRenderer::SetSprite(const Sprite& sprite, std::shared_ptr<const Texture2D> texture)
{
    m_sprite = sprite;
    m_texture = std::move(texture);
    m_address = sprite.atlasAddress.empty() ? sprite.name : sprite.atlasAddress + "[" + sprite.name + "]";
}

void SpriteRenderer::ClearSprite()
{
    m_address.clear();
    m_sprite.reset();
    m_texture.reset();
}

Bounds SpriteRenderer::GetBounds() const
{
    if (!m_sprite)
        return Renderer::GetBounds();
    const Transform* t = GetTransform();
    const Vector3 scale = t->LossyScale();
    const float w = m_sprite->rect.width / kPixelsPerUnit * std::fabs(scale.x);
    const float h = m_sprite->rect.height / kPixelsPerUnit * std::fabs(scale.y);
    const float px = m_flipX ? 1.0f - m_sprite->pivot.x : m_sprite->pivot.x;
    const float py = m_flipY ? 1.0f - m_sprite->pivot.y : m_sprite->pivot.y;
    const Vector3 p = t->Position();
    // The pivot is a fraction of the rectangle. At scale 1, a 200 pixel wide sprite with pivot x 0
    // has its centre at p.x + 1, and at p.x - 1 when flipped.
    const Vector3 center(p.x + (0.5f - px) * w, p.y + (0.5f - py) * h, 0.0f);
    return Bounds(center, Vector3(w, h, 0.0f));
}

} // namespace engine
