/*
 * Stores a 2D texture's pixels in one row-by-row array and books the sources of a texture array.
 * The block methods go through GetPixel and SetPixel one pixel at a time, so the range checks live
 * in those two.
 */
#include "engine/render/texture.h"

#include <algorithm>

namespace engine {

// The base constructor runs first and raises negative sizes to 0. The array is sized from the
// members for that reason, as a negative argument cast to size_t would be huge.
Texture2D::Texture2D(int width, int height, ETextureFormat format, bool mipChain) :
      Texture(width, height),
      m_pixels(static_cast<std::size_t>(m_width) * static_cast<std::size_t>(m_height)),
      m_format(format),
      m_mipChain(mipChain)
{}

Color32 Texture2D::GetPixel(int x, int y) const
{
    if (x < 0 || y < 0 || x >= m_width || y >= m_height)
        return Color32();
    // In a texture 4 pixels wide, (1, 2) is index 2 * 4 + 1 = 9.
    return m_pixels[static_cast<std::size_t>(y) * m_width + x];
}

void Texture2D::SetPixel(int x, int y, Color32 color)
{
    if (x < 0 || y < 0 || x >= m_width || y >= m_height)
        return;
    m_pixels[static_cast<std::size_t>(y) * m_width + x] = color;
}

std::vector<Color32> Texture2D::GetPixels(int x, int y, int width, int height) const
{
    std::vector<Color32> out;
    if (width <= 0 || height <= 0)
        return out;
    // The result has width * height entries even where the block leaves the texture. Pixels
    // outside are filled with Color32(), which keeps row * width + col a valid index for the
    // caller.
    out.reserve(static_cast<std::size_t>(width) * static_cast<std::size_t>(height));
    for (int row = 0; row < height; ++row)
        for (int col = 0; col < width; ++col)
            out.push_back(GetPixel(x + col, y + row));
    return out;
}

void Texture2D::SetPixels(int x, int y, int width, int height, const std::vector<Color32>& pixels)
{
    if (width <= 0 || height <= 0)
        return;
    for (int row = 0; row < height; ++row)
        for (int col = 0; col < width; ++col) {
            const std::size_t index = static_cast<std::size_t>(row) * width + col;
            // A list shorter than the block writes what it has, and the remaining pixels keep
            // their colour.
            if (index < pixels.size())
                SetPixel(x + col, y + row, pixels[index]);
        }
}

void Texture2D::Fill(Color32 color) { std::fill(m_pixels.begin(), m_pixels.end(), color); }

Texture2DArray::Texture2DArray(int width, int height, int depth, ETextureFormat format, bool mipChain) :
      Texture(width, height),
      m_layers(static_cast<std::size_t>(depth < 0 ? 0 : depth)),
      m_format(format)
{
    (void)mipChain;
}

std::shared_ptr<const Texture> Texture2DArray::Layer(int layer) const
{
    if (layer < 0 || layer >= Depth())
        return nullptr;
    return m_layers[static_cast<std::size_t>(layer)];
}

bool Texture2DArray::CopyFrom(const std::shared_ptr<const Texture>& source, int layer)
{
    if (!source || layer < 0 || layer >= Depth() || source->Width() != m_width || source->Height() != m_height)
        return false;
    // Keeps a reference, not a copy of the pixels: the layer holds the source alive and reflects
    // later changes to it.
    m_layers[static_cast<std::size_t>(layer)] = source;
    return true;
}

} // namespace engine
