// RawImage: a graphic that shows a texture directly (a render target, a packed or downloaded
// picture) rather than a sprite; UvRect is the part of the texture drawn, in texture coordinates
// (0..1 across, (0, 0, 1, 1): the whole texture). Without a texture it draws its colour.
#pragma once

#include <memory>

#include "engine/math/rect.h"
#include "engine/render/texture.h"
#include "engine/ui/graphic.h"

namespace engine {

class RawImage : public Graphic {
public:
    std::shared_ptr<const ::engine::Texture> Texture() const { return m_texture; }
    void SetTexture(std::shared_ptr<const ::engine::Texture> texture);
    Rect UvRect() const { return m_uvRect; }
    void SetUvRect(Rect uvRect);

private:
    std::shared_ptr<const ::engine::Texture> m_texture;
    Rect m_uvRect{0.0f, 0.0f, 1.0f, 1.0f};
};

} // namespace engine
