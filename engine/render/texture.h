// Textures as headless data: a 2D texture with CPU pixels (the tilemap packer writes them), and a
// texture array whose layers are only booked (which source went into which layer); nothing is
// uploaded or drawn here.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/math/color.h"

namespace engine {

enum class ETextureFormat : std::uint8_t { RGBA32, ARGB32, RGB24, ALPHA8 };

class Texture {
public:
    virtual ~Texture() = default;
    const std::string& Name() const { return m_name; }
    void SetName(std::string name) { m_name = std::move(name); }
    int Width() const { return m_width; }
    int Height() const { return m_height; }

protected:
    Texture(int width, int height) : m_width(width < 0 ? 0 : width), m_height(height < 0 ? 0 : height) {}

    std::string m_name;
    int m_width;
    int m_height;
};

class Texture2D final : public Texture {
public:
    // Pixels start transparent black.
    Texture2D(int width, int height, ETextureFormat format = ETextureFormat::RGBA32, bool mipChain = false);

    ETextureFormat Format() const { return m_format; }
    bool MipChain() const { return m_mipChain; }

    // Pixel (0, 0) is the bottom-left one; reads outside give transparent black, writes outside
    // are ignored.
    Color32 GetPixel(int x, int y) const;
    void SetPixel(int x, int y, Color32 color);
    // A block of width × height pixels, row by row from the bottom; clipped to the texture.
    std::vector<Color32> GetPixels(int x, int y, int width, int height) const;
    void SetPixels(int x, int y, int width, int height, const std::vector<Color32>& pixels);
    void Fill(Color32 color);
    const std::vector<Color32>& Pixels() const { return m_pixels; }

    // Marks the CPU pixels as uploaded; counts the uploads (a presenter reads them).
    void Apply() { ++m_applyCount; }
    int ApplyCount() const { return m_applyCount; }

private:
    std::vector<Color32> m_pixels;
    ETextureFormat m_format;
    bool m_mipChain;
    int m_applyCount = 0;
};

// Layers of equal-sized textures sampled by one material. Headless it books which texture was
// copied into which layer.
class Texture2DArray final : public Texture {
public:
    Texture2DArray(int width, int height, int depth, ETextureFormat format = ETextureFormat::RGBA32,
                   bool mipChain = false);

    int Depth() const { return static_cast<int>(m_layers.size()); }
    ETextureFormat Format() const { return m_format; }
    // The texture last copied into a layer, or null.
    std::shared_ptr<const Texture> Layer(int layer) const;

    // Copies source into a layer; false (nothing booked) for a layer out of range or a source of
    // another size.
    bool CopyFrom(const std::shared_ptr<const Texture>& source, int layer);

private:
    std::vector<std::shared_ptr<const Texture>> m_layers;
    ETextureFormat m_format;
};

} // namespace engine
