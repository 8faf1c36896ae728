// The shared strokes of the painters: the palette's fixed colours, the light from the upper left,
// outlined bodies, discs, glows, lines, polygons and stars, all on a canvas in pixels from its
// top-left corner.
#pragma once

#include <vector>

#include "tools/artgen/canvas.h"

namespace korvane::artgen {

inline constexpr float kPi = 3.14159265358979f;

inline const Rgba kOutline = Hex(0x1b1626);
inline const Rgba kWhite = Hex(0xfdf8ee);
inline const Rgba kShadow = Hex(0x000000, 0.35f);

float Clamp01(float v);
// Shading of a body lit from the upper left: lighter there, darker at the lower right.
Shade Lit(Rgba base, float cx, float cy, float radius, float strength = 0.35f);
// A shape with an outline: the outline colour a little larger, the body inside.
void Outlined(Canvas& c, const Distance& shape, const Shade& body, float outline = 2.0f);
void Disc(Canvas& c, float cx, float cy, float r, Rgba colour);
// A disc fading from the colour at its centre to nothing at its rim.
void Glow(Canvas& c, float cx, float cy, float r, Rgba colour);
void Line(Canvas& c, float ax, float ay, float bx, float by, float width, Rgba colour);
void Polygon(Canvas& c, std::vector<float> points, const Shade& shade);
void Polygon(Canvas& c, std::vector<float> points, Rgba colour);
// The points of a star of n points around (cx, cy).
std::vector<float> Star(float cx, float cy, float outer, float inner, int points, float turn = 0.0f);
void Eyes(Canvas& c, float cx, float cy, float spread, float r, Rgba iris = kOutline);

} // namespace korvane::artgen
