/*
 * Supplies the noise, the signed distances and the canvas that painted pictures are made with. A
 * painter passes Canvas::Fill a distance and a shade; Fill turns the distance at each pixel's
 * centre into coverage, and Blend composites the colour in floats. ToImage rounds to 8 bits only
 * at the end, so layers do not pile up rounding errors. The noise keeps no state: a value depends
 * only on its coordinates, period and seed.
 */
#include "tools/artgen/canvas.h"

#include <algorithm>
#include <cmath>

namespace korvane::artgen {
namespace {

float Clamp01(float v) { return std::min(1.0f, std::max(0.0f, v)); }

// Flat at 0 and 1, so neighbouring noise cells join without a visible crease; 0.25 becomes
// 0.15625.
float Smooth(float t) { return t * t * (3.0f - 2.0f * t); }

// Each step can be undone, so different inputs never give the same output. Changing a constant or
// a shift changes all noise and every picture that uses it.
std::uint32_t Mix32(std::uint32_t h)
{
    h ^= h >> 16;
    h *= 0x7feb352du;
    h ^= h >> 15;
    h *= 0x846ca68bu;
    h ^= h >> 16;
    return h;
}

// The % operator keeps the sign of v, hence the second round: for v = -1 and period 8 it goes -1,
// 7, 7. The period must be positive.
int Wrap(int v, int period) { return ((v % period) + period) % period; }

// Blends the hashes of the four lattice points around (x, y); a period of 0 means no repetition.
float Lattice(float x, float y, std::uint32_t seed, int period)
{
    // floor, not a plain cast: a cast would put -0.5 in cell 0 together with 0.5, while floor
    // gives cell -1.
    const int ix = static_cast<int>(std::floor(x)), iy = static_cast<int>(std::floor(y));
    const float fx = Smooth(x - static_cast<float>(ix)), fy = Smooth(y - static_cast<float>(iy));
    auto at = [&](int cx, int cy) {
        // The right and lower corners wrap too: with period 8, cell 7 blends towards point 0,
        // which makes the edges meet.
        if (period > 0) {
            cx = Wrap(cx, period);
            cy = Wrap(cy, period);
        }
        return Hash01(cx, cy, seed);
    };
    const float top = at(ix, iy) + (at(ix + 1, iy) - at(ix, iy)) * fx;
    const float bottom = at(ix, iy + 1) + (at(ix + 1, iy + 1) - at(ix, iy + 1)) * fx;
    return top + (bottom - top) * fy;
}

} // namespace

// Reads 0xRRGGBB and ignores the top byte; 0xff8000 gives red 1, green about 0.502 and blue 0.
Rgba Hex(std::uint32_t rgb, float alpha)
{
    return {static_cast<float>((rgb >> 16) & 0xffu) / 255.0f, static_cast<float>((rgb >> 8) & 0xffu) / 255.0f,
            static_cast<float>(rgb & 0xffu) / 255.0f, alpha};
}

// t is not clamped, and alpha is mixed along with the colour; Lighter and Darker pass c's own
// alpha in the target to keep it unchanged.
Rgba Mix(Rgba a, Rgba b, float t)
{
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}

Rgba Lighter(Rgba c, float amount) { return Mix(c, {1.0f, 1.0f, 1.0f, c.a}, amount); }
Rgba Darker(Rgba c, float amount) { return Mix(c, {0.0f, 0.0f, 0.0f, c.a}, amount); }
Rgba WithAlpha(Rgba c, float alpha) { return {c.r, c.g, c.b, alpha}; }

float Hash01(int x, int y, std::uint32_t seed)
{
    // y and the seed are mixed before x joins, so (x, y) and (y, x) get unrelated values.
    const std::uint32_t h =
        Mix32(static_cast<std::uint32_t>(x) * 0x9e3779b1u ^ Mix32(static_cast<std::uint32_t>(y) + seed * 0x85ebca6bu));
    // Keeps 24 bits, as many as a float holds exactly, so the result reaches both 0 and 1.
    return static_cast<float>(h & 0xffffffu) / 16777215.0f;
}

float Noise(float x, float y, std::uint32_t seed) { return Lattice(x, y, seed, 0); }

float PeriodicNoise(float x, float y, int period, std::uint32_t seed) { return Lattice(x, y, seed, period); }

// Coordinates and period double together, so each octave repeats over the same span as the first.
// Dividing by the summed weights (0.875 for three octaves) keeps the result in 0..1; octaves must
// be at least 1. Each octave has its own seed so that the layers do not line up.
float Fractal(float x, float y, int period, int octaves, std::uint32_t seed)
{
    float sum = 0.0f, weight = 0.5f, total = 0.0f;
    for (int i = 0; i < octaves; ++i) {
        sum += PeriodicNoise(x, y, period, seed + static_cast<std::uint32_t>(i) * 101u) * weight;
        total += weight;
        x *= 2.0f;
        y *= 2.0f;
        period *= 2;
        weight *= 0.5f;
    }
    return sum / total;
}

float SdCircle(float x, float y, float cx, float cy, float r) { return std::hypot(x - cx, y - cy) - r; }

float SdEllipse(float x, float y, float cx, float cy, float rx, float ry)
{
    // The circle's distance in the squashed space, scaled back by the smaller radius: close
    // enough at the edge for one pixel of anti-aliasing.
    const float dx = (x - cx) / rx, dy = (y - cy) / ry;
    return (std::sqrt(dx * dx + dy * dy) - 1.0f) * std::min(rx, ry);
}

// Measures to a box shrunk by the radius, then takes the radius off again, which rounds the
// corners. With hw = 10 and radius 3, a point 12 right of the centre has qx = 5 and distance 2.
// The radius should not exceed hw or hh.
float SdRoundBox(float x, float y, float cx, float cy, float hw, float hh, float radius)
{
    const float qx = std::fabs(x - cx) - (hw - radius), qy = std::fabs(y - cy) - (hh - radius);
    const float outside = std::hypot(std::max(qx, 0.0f), std::max(qy, 0.0f));
    return outside + std::min(std::max(qx, qy), 0.0f) - radius;
}

float SdSegment(float x, float y, float ax, float ay, float bx, float by, float halfWidth)
{
    const float px = x - ax, py = y - ay, dx = bx - ax, dy = by - ay;
    const float length2 = dx * dx + dy * dy;
    // Clamping t gives the line round ends; a segment of zero length becomes a circle around its
    // one point.
    const float t = length2 > 0.0f ? Clamp01((px * dx + py * dy) / length2) : 0.0f;
    return std::hypot(px - dx * t, py - dy * t) - halfWidth;
}

float SdPolygon(float x, float y, const std::vector<float>& points)
{
    const std::size_t n = points.size() / 2;
    float best = 1e30f;
    bool inside = false;
    // j trails i and starts at the last point, which closes the polygon without repeating the
    // first one.
    for (std::size_t i = 0, j = n - 1; i < n; j = i++) {
        const float xi = points[2 * i], yi = points[2 * i + 1], xj = points[2 * j], yj = points[2 * j + 1];
        best = std::min(best, SdSegment(x, y, xi, yi, xj, yj, 0.0f));
        // Even-odd rule: each edge crossed to the right of the point flips inside. The first
        // comparison leaves out horizontal edges, so yj - yi is never 0 in the division.
        if ((yi > y) != (yj > y) && x < (xj - xi) * (y - yi) / (yj - yi) + xi)
            inside = !inside;
    }
    return inside ? -best : best;
}

Canvas::Canvas(int width, int height) :
      m_width(width),
      m_height(height),
      m_pixels(static_cast<std::size_t>(width) * static_cast<std::size_t>(height), Rgba{0.0f, 0.0f, 0.0f, 0.0f})
{}

void Canvas::Blend(int x, int y, Rgba c, float coverage)
{
    if (x < 0 || y < 0 || x >= m_width || y >= m_height)
        return;
    const float a = Clamp01(c.a * coverage);
    if (a <= 0.0f)
        return;
    Rgba& d = m_pixels[Index(x, y)];
    // Dividing by outA keeps the colour straight: half-covered white on an empty pixel stays white
    // with alpha 0.5, while on opaque black it becomes 0.5 grey with alpha 1.
    const float outA = a + d.a * (1.0f - a);
    if (outA <= 0.0f) {
        d = {0.0f, 0.0f, 0.0f, 0.0f};
        return;
    }
    d.r = (c.r * a + d.r * d.a * (1.0f - a)) / outA;
    d.g = (c.g * a + d.g * d.a * (1.0f - a)) / outA;
    d.b = (c.b * a + d.b * d.a * (1.0f - a)) / outA;
    // Alpha comes last because the three colour lines still need the old d.a.
    d.a = outA;
}

void Canvas::Fill(float x0, float y0, float x1, float y1, const Distance& shape, const Shade& shade)
{
    // One pixel more on each side leaves room for the soft edge, and the clip to the canvas lets
    // shapes hang over it. Parts of a shape outside the given box are cut off.
    const int ix0 = std::max(0, static_cast<int>(std::floor(x0)) - 1);
    const int iy0 = std::max(0, static_cast<int>(std::floor(y0)) - 1);
    const int ix1 = std::min(m_width - 1, static_cast<int>(std::ceil(x1)) + 1);
    const int iy1 = std::min(m_height - 1, static_cast<int>(std::ceil(y1)) + 1);
    for (int y = iy0; y <= iy1; ++y)
        for (int x = ix0; x <= ix1; ++x) {
            const float px = static_cast<float>(x) + 0.5f, py = static_cast<float>(y) + 0.5f;
            // An edge through the pixel's centre gives 0.5; half a pixel inside gives full
            // coverage, half a pixel outside none.
            const float coverage = Clamp01(0.5f - shape(px, py));
            if (coverage > 0.0f)
                Blend(x, y, shade(px, py), coverage);
        }
}

void Canvas::Fill(float x0, float y0, float x1, float y1, const Distance& shape, Rgba colour)
{
    Fill(x0, y0, x1, y1, shape, [colour](float, float) { return colour; });
}

void Canvas::Paint(const Shade& shade)
{
    for (int y = 0; y < m_height; ++y)
        for (int x = 0; x < m_width; ++x)
            m_pixels[Index(x, y)] = shade(static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f);
}

// Transparent pixels are copied as well and erase what was there; whatever falls outside the
// target is dropped.
void Canvas::CopyTo(Canvas& target, int x, int y) const
{
    for (int row = 0; row < m_height; ++row)
        for (int col = 0; col < m_width; ++col) {
            const int tx = x + col, ty = y + row;
            if (tx >= 0 && ty >= 0 && tx < target.m_width && ty < target.m_height)
                target.m_pixels[target.Index(tx, ty)] = m_pixels[Index(col, row)];
        }
}

Image Canvas::ToImage() const
{
    Image image{m_width, m_height, {}};
    image.pixels.resize(m_pixels.size() * 4u);
    auto channel = [](float v) { return static_cast<std::uint8_t>(std::lround(Clamp01(v) * 255.0f)); };
    for (std::size_t i = 0; i < m_pixels.size(); ++i) {
        const Rgba& p = m_pixels[i];
        // Nearly invisible pixels are stored with zero colour, so leftover colour nobody can see
        // does not reach the file or count as a difference when checked.
        const bool clear = p.a <= 0.5f / 255.0f;
        image.pixels[i * 4 + 0] = clear ? 0 : channel(p.r);
        image.pixels[i * 4 + 1] = clear ? 0 : channel(p.g);
        image.pixels[i * 4 + 2] = clear ? 0 : channel(p.b);
        image.pixels[i * 4 + 3] = channel(p.a);
    }
    return image;
}

} // namespace korvane::artgen
