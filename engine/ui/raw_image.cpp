#include "engine/ui/raw_image.h"

namespace engine {

void RawImage::SetTexture(std::shared_ptr<const ::engine::Texture> texture) { m_texture = std::move(texture); }

// A flipped or offset rectangle (negative size, outside 0..1) is kept as given: it mirrors or
// repeats the texture when drawn.
void RawImage::SetUvRect(Rect uvRect) { m_uvRect = uvRect; }

} // namespace engine
