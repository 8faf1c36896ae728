/*
 * Each stroke hands Canvas::Fill a bounding box, a distance that is negative inside the shape, and
 * a colour or a shade worked out per pixel. Nothing is kept between calls, so layers depend on
 * call order: what should lie on top is drawn last.
 */
#include "tools/artgen/shapes.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace korvane::artgen {

float Clamp01(float v) { return std::min(1.0f, std::max(0.0f, v)); }

// Shading of a body lit from the upper left: lighter there, darker at the lower right.
Shade Lit(Rgba base, float cx, float cy, float radius, float strength)
{
    return [=](float x, float y) {
        // Position along the falling diagonal, 0.5 at the centre. With radius 10, an offset of
        // (-5, -5) gives 0, the full lightening, and (5, 5) gives 1, the full darkening.
        const float t = Clamp01(((x - cx) + (y - cy)) / (2.0f * radius) + 0.5f);
        return t < 0.5f ? Lighter(base, (0.5f - t) * 2.0f * strength) : Darker(base, (t - 0.5f) * 2.0f * strength);
    };
}

// A shape with an outline: the outline colour a little larger, the body inside.
void Outlined(Canvas& c, const Distance& shape, const Shade& body, float outline)
{
    const float w = static_cast<float>(c.Width()), h = static_cast<float>(c.Height());
    // Subtracting the outline width grows the shape by that many pixels. This pass must come
    // first, since the body then covers all but the rim.
    c.Fill(
        0, 0, w, h, [&](float x, float y) { return shape(x, y) - outline; }, kOutline);
    c.Fill(0, 0, w, h, shape, body);
}

void Disc(Canvas& c, float cx, float cy, float r, Rgba colour)
{
    c.Fill(
        cx - r, cy - r, cx + r, cy + r, [=](float x, float y) { return SdCircle(x, y, cx, cy, r); }, colour);
}

void Glow(Canvas& c, float cx, float cy, float r, Rgba colour)
{
    c.Fill(
        cx - r, cy - r, cx + r, cy + r, [=](float x, float y) { return SdCircle(x, y, cx, cy, r); },
        [=](float x, float y) {
            // Squaring t softens the fade: halfway to the rim a quarter of the colour's alpha is
            // left.
            const float t = Clamp01(1.0f - std::hypot(x - cx, y - cy) / r);
            return WithAlpha(colour, colour.a * t * t);
        });
}

void Line(Canvas& c, float ax, float ay, float bx, float by, float width, Rgba colour)
{
    c.Fill(
        std::min(ax, bx) - width, std::min(ay, by) - width, std::max(ax, bx) + width, std::max(ay, by) + width,
        [=](float x, float y) { return SdSegment(x, y, ax, ay, bx, by, width * 0.5f); }, colour);
}

void Polygon(Canvas& c, std::vector<float> points, const Shade& shade)
{
    // The bounds start inside out so that the first point replaces them. Points are x, y pairs,
    // and an odd last value is ignored.
    float x0 = 1e9f, y0 = 1e9f, x1 = -1e9f, y1 = -1e9f;
    for (std::size_t i = 0; i + 1 < points.size(); i += 2) {
        x0 = std::min(x0, points[i]);
        x1 = std::max(x1, points[i]);
        y0 = std::min(y0, points[i + 1]);
        y1 = std::max(y1, points[i + 1]);
    }
    c.Fill(
        x0, y0, x1, y1, [points = std::move(points)](float x, float y) { return SdPolygon(x, y, points); }, shade);
}

void Polygon(Canvas& c, std::vector<float> points, Rgba colour)
{
    Polygon(c, std::move(points), [colour](float, float) { return colour; });
}

// A star of n points around (cx, cy).
std::vector<float> Star(float cx, float cy, float outer, float inner, int points, float turn)
{
    std::vector<float> out;
    for (int i = 0; i < points * 2; ++i) {
        // The last term puts the first point at the top, as y grows downwards. Five points give
        // ten corners 36 degrees apart, outer and inner in turn.
        const float a = turn + kPi * static_cast<float>(i) / static_cast<float>(points) - kPi / 2.0f;
        const float r = i % 2 == 0 ? outer : inner;
        out.push_back(cx + std::cos(a) * r);
        out.push_back(cy + std::sin(a) * r);
    }
    return out;
}

void Eyes(Canvas& c, float cx, float cy, float spread, float r, Rgba iris)
{
    // White, iris and highlight are stacked in that order; spread is half the distance between the
    // eyes.
    for (const float side : {-1.0f, 1.0f}) {
        Disc(c, cx + side * spread, cy, r, kWhite);
        Disc(c, cx + side * spread + r * 0.2f, cy + r * 0.15f, r * 0.55f, iris);
        Disc(c, cx + side * spread - r * 0.25f, cy - r * 0.3f, r * 0.22f, kWhite);
    }
}

} // namespace korvane::artgen
