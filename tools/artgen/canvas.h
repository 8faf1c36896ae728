// The painting surface of the generator: straight (not premultiplied) RGBA in floats, painted
// with shapes given as signed distances in pixels (negative inside), anti-aliased over one pixel.
// Everything is deterministic: the same calls give the same pixels in every run.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

namespace korvane::artgen {

struct Rgba {
    float r = 0.0f, g = 0.0f, b = 0.0f, a = 1.0f;
};

Rgba Hex(std::uint32_t rgb, float alpha = 1.0f);
Rgba Mix(Rgba a, Rgba b, float t);
Rgba Lighter(Rgba c, float amount); // toward white
Rgba Darker(Rgba c, float amount);  // toward black
Rgba WithAlpha(Rgba c, float alpha);

// A picture of 8-bit RGBA pixels, rows from the top.
struct Image {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> pixels;
};

// Value noise in 0..1 from integer lattice hashing; Periodic repeats every period cells.
float Hash01(int x, int y, std::uint32_t seed);
float Noise(float x, float y, std::uint32_t seed);
float PeriodicNoise(float x, float y, int period, std::uint32_t seed);
// Sums of octaves of PeriodicNoise (period doubles with each octave), 0..1.
float Fractal(float x, float y, int period, int octaves, std::uint32_t seed);

// Signed distances, in pixels.
float SdCircle(float x, float y, float cx, float cy, float r);
float SdEllipse(float x, float y, float cx, float cy, float rx, float ry);
float SdRoundBox(float x, float y, float cx, float cy, float hw, float hh, float radius);
float SdSegment(float x, float y, float ax, float ay, float bx, float by, float halfWidth);
// A closed polygon of points (x0, y0, x1, y1, ...).
float SdPolygon(float x, float y, const std::vector<float>& points);

using Distance = std::function<float(float x, float y)>;
using Shade = std::function<Rgba(float x, float y)>;

class Canvas {
public:
    Canvas(int width, int height);

    int Width() const { return m_width; }
    int Height() const { return m_height; }
    Rgba At(int x, int y) const { return m_pixels[Index(x, y)]; }
    void Set(int x, int y, Rgba c) { m_pixels[Index(x, y)] = c; }

    // Paints the shape inside the box (x0, y0)-(x1, y1) (pixels from the top-left), each pixel
    // covered by how far its centre lies inside; the shade gives its colour and opacity.
    void Fill(float x0, float y0, float x1, float y1, const Distance& shape, const Shade& shade);
    void Fill(float x0, float y0, float x1, float y1, const Distance& shape, Rgba colour);
    // Composites one colour over a pixel with extra coverage.
    void Blend(int x, int y, Rgba c, float coverage);
    // Every pixel set from a function (replacing what was there).
    void Paint(const Shade& shade);

    // This canvas placed onto another at (x, y), replacing the block.
    void CopyTo(Canvas& target, int x, int y) const;
    Image ToImage() const;

private:
    std::size_t Index(int x, int y) const
    {
        return static_cast<std::size_t>(y) * static_cast<std::size_t>(m_width) + static_cast<std::size_t>(x);
    }

    int m_width;
    int m_height;
    std::vector<Rgba> m_pixels;
};

} // namespace korvane::artgen
