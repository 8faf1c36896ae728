/*
 * Draws the generator's icons as code rather than stored pictures. IconPainters collects entries
 * of a group, a name and a painter; no pixel is touched until a painter is later run on a canvas.
 * The Add functions choose a glyph, colours and sizes, and wrappers such as Badge, Product or Rune
 * turn that choice into a painter that measures its canvas, lays the backing and calls the glyph
 * on top. Glyphs share one signature, so they can be swapped between wrappers and nested inside
 * each other. They keep no state between calls, and within a drawing the order of calls matters,
 * because later shapes cover earlier ones.
 */
#include "tools/artgen/icons.h"

#include <cmath>
#include <map>
#include <string>

#include "tools/artgen/frames.h"
#include "tools/artgen/shapes.h"

namespace korvane::artgen {
namespace {

// ---- glyphs: drawn around (cx, cy) within a half-size s ----

using Glyph = void (*)(Canvas&, float cx, float cy, float s, Rgba ink);

// The ink parameter is unnamed because the coin is gold whatever the caller asks for. Callers may
// therefore pass any colour, and several in this code pass zero.
void Coin(Canvas& c, float cx, float cy, float s, Rgba)
{
    const Rgba gold = Hex(0xf5c542);
    // Sizes are fractions of s, so the glyph keeps its proportions on any canvas. Shapes are given
    // as distance functions: negative inside, zero on the edge, positive outside, with y growing
    // downwards.
    Outlined(
        c, [=](float x, float y) { return SdCircle(x, y, cx, cy, s * 0.85f); }, Lit(gold, cx, cy, s, 0.45f), s * 0.07f);
    // Taking the absolute distance and subtracting a thickness turns a disc into a ring. With s =
    // 100 the circle has radius 58 and the band covers 5 to either side, so the engraved ring runs
    // from 53 to 63. The rectangle is the whole canvas; the distance alone decides what gets
    // painted.
    c.Fill(
        0, 0, static_cast<float>(c.Width()), static_cast<float>(c.Height()),
        [=](float x, float y) { return std::fabs(SdCircle(x, y, cx, cy, s * 0.58f)) - s * 0.05f; },
        Darker(gold, 0.25f));
    Polygon(c, Star(cx, cy, s * 0.36f, s * 0.16f, 4), Lighter(gold, 0.35f));
}

// The gem is one flat outline with a smaller lit copy laid over it, then two translucent white
// facets. The facets are not clipped to the gem, so their corners have to stay inside the lit copy
// when the shape is changed.
void GemGlyph(Canvas& c, float cx, float cy, float s, Rgba ink)
{
    // Points are stored flat as x, y, x, y. The loop below relies on that pairing and on an even
    // number of values.
    const std::vector<float> outer = {
        cx - s * 0.55f, cy - s * 0.55f, cx + s * 0.55f, cy - s * 0.55f, cx + s * 0.9f, cy - s * 0.1f, cx,
        cy + s * 0.85f, cx - s * 0.9f,  cy - s * 0.1f};
    Polygon(c, outer, kOutline);
    // Shrinking towards (cx, cy) leaves a dark rim that is wider where a corner is farther out.
    // The side corner moves from 0.9 s to 0.774 s, while the top edge moves from 0.55 s to 0.473
    // s.
    const float k = 0.86f;
    std::vector<float> inner;
    for (std::size_t i = 0; i < outer.size(); i += 2) {
        inner.push_back(cx + (outer[i] - cx) * k);
        inner.push_back(cy + (outer[i + 1] - cy) * k);
    }
    Polygon(c, inner, Lit(ink, cx, cy, s, 0.45f));
    // The upper facet ends at 0.7 s sideways and 0.45 s upwards, just within the lit copy's 0.774
    // s and 0.473 s.
    Polygon(c,
            {cx - s * 0.45f, cy - s * 0.45f, cx + s * 0.45f, cy - s * 0.45f, cx + s * 0.7f, cy - s * 0.1f,
             cx - s * 0.7f, cy - s * 0.1f},
            WithAlpha(kWhite, 0.35f));
    Polygon(c, {cx - s * 0.2f, cy - s * 0.1f, cx + s * 0.2f, cy - s * 0.1f, cx, cy + s * 0.7f},
            WithAlpha(kWhite, 0.25f));
}

// A cube seen from a corner: its silhouette is a hexagon, and three four-sided faces meet at the
// centre. Light from above is faked by tone alone, with the top lighter, the left in plain ink and
// the right darker.
void Cube(Canvas& c, float cx, float cy, float s, Rgba ink)
{
    const float h = s * 0.85f;
    // The factors 0.87 and 0.5 are the rounded cosine and sine of 30 degrees, which makes the
    // hexagon nearly regular with a corner straight up.
    const std::vector<float> hex = {cx, cy - h, cx + h * 0.87f, cy - h * 0.5f, cx + h * 0.87f, cy + h * 0.5f,
                                    cx, cy + h, cx - h * 0.87f, cy + h * 0.5f, cx - h * 0.87f, cy - h * 0.5f};
    Polygon(c, hex, kOutline);
    const float k = 0.88f;
    // Faces are written with the outer hexagon's corners and pulled in here, so the three still
    // share their inner edges exactly while the dark hexagon shows as a rim around them.
    auto at = [&](float x, float y) { return std::vector<float>{cx + (x - cx) * k, cy + (y - cy) * k}; };
    // Takes corners as pairs for readability and flattens them into the x, y list that Polygon is
    // given.
    auto face = [&](std::vector<std::pair<float, float>> pts, Rgba tone) {
        std::vector<float> out;
        for (auto [x, y] : pts) {
            const std::vector<float> p = at(x, y);
            out.insert(out.end(), p.begin(), p.end());
        }
        Polygon(c, out, tone);
    };
    face({{cx, cy - h}, {cx + h * 0.87f, cy - h * 0.5f}, {cx, cy}, {cx - h * 0.87f, cy - h * 0.5f}},
         Lighter(ink, 0.3f));
    face({{cx - h * 0.87f, cy - h * 0.5f}, {cx, cy}, {cx, cy + h}, {cx - h * 0.87f, cy + h * 0.5f}}, ink);
    face({{cx + h * 0.87f, cy - h * 0.5f}, {cx + h * 0.87f, cy + h * 0.5f}, {cx, cy + h}, {cx, cy}}, Darker(ink, 0.3f));
    // The spots are placed directly and do not pass through the shrinking step, so a change to
    // that factor moves the faces but leaves the spots where they are.
    Disc(c, cx, cy - h * 0.5f, s * 0.1f, kWhite);
    Disc(c, cx - h * 0.45f, cy + h * 0.2f, s * 0.08f, kWhite);
    Disc(c, cx + h * 0.45f, cy + h * 0.05f, s * 0.08f, kWhite);
    Disc(c, cx + h * 0.45f, cy + h * 0.4f, s * 0.08f, kWhite);
}

// A ticket with a bite out of either short side, a row of punched dots and a star on the larger
// part.
void Ticket(Canvas& c, float cx, float cy, float s, Rgba ink)
{
    auto body = [=](float x, float y) {
        const float box = SdRoundBox(x, y, cx, cy, s * 0.9f, s * 0.55f, s * 0.1f);
        const float notch =
            std::min(SdCircle(x, y, cx - s * 0.9f, cy, s * 0.18f), SdCircle(x, y, cx + s * 0.9f, cy, s * 0.18f));
        // The maximum with a negated distance cuts one shape out of another. At the middle of the
        // left side the box gives 0 and the notch gives -0.18 s, so the result is +0.18 s and the
        // point counts as outside.
        return std::max(box, -notch);
    };
    Outlined(c, body, Lit(ink, cx, cy, s, 0.35f), s * 0.07f);
    // Seven dots run from -0.39 s to +0.39 s, which keeps them inside the box's half-height of
    // 0.55 s.
    for (int i = -3; i <= 3; ++i)
        Disc(c, cx + s * 0.45f, cy + static_cast<float>(i) * s * 0.13f, s * 0.035f, Darker(ink, 0.35f));
    // The star is moved left so that its right side, at most 0.17 s from the centre, stays clear
    // of the dots at 0.45 s.
    Polygon(c, Star(cx - s * 0.15f, cy, s * 0.32f, s * 0.14f, 5), Lighter(ink, 0.5f));
}

// Built from back to front: handles, bowl, stem, foot, star. The handles are whole rings whose
// inner halves disappear only because the bowl is painted after them.
void Trophy(Canvas& c, float cx, float cy, float s, Rgba ink)
{
    for (const float side : {-1.0f, 1.0f})
        c.Fill(
            0, 0, static_cast<float>(c.Width()), static_cast<float>(c.Height()),
            [=](float x, float y) {
                // The side value of -1 or +1 mirrors the ring about the vertical centre line, so
                // both handles come from one formula.
                return std::fabs(SdCircle(x, y, cx + side * s * 0.55f, cy - s * 0.35f, s * 0.25f)) - s * 0.07f;
            },
            kOutline);
    auto bowl = [=](float x, float y) {
        const float lower = SdEllipse(x, y, cx, cy - s * 0.45f, s * 0.55f, s * 0.6f);
        // The ellipse alone would reach up to 1.05 s above the centre. The second term is positive
        // above 0.75 s, which slices the top off flat and gives the cup its mouth.
        return std::max(lower, (cy - s * 0.75f) - y);
    };
    Outlined(c, bowl, Lit(ink, cx, cy - s * 0.3f, s * 0.6f, 0.45f), s * 0.07f);
    // The stem spans 0.13 s to 0.57 s below the centre. The bowl ends at 0.15 s and the foot
    // begins at 0.56 s, so the pieces overlap slightly and leave no gap; moving one of them means
    // checking its neighbours.
    Outlined(
        c, [=](float x, float y) { return SdRoundBox(x, y, cx, cy + s * 0.35f, s * 0.1f, s * 0.22f, 2.0f); },
        Lit(Darker(ink, 0.15f), cx, cy, s, 0.3f), s * 0.06f);
    Outlined(
        c, [=](float x, float y) { return SdRoundBox(x, y, cx, cy + s * 0.7f, s * 0.42f, s * 0.14f, 3.0f); },
        Lit(Darker(ink, 0.25f), cx, cy + s * 0.7f, s * 0.4f, 0.3f), s * 0.06f);
    Polygon(c, Star(cx, cy - s * 0.4f, s * 0.22f, s * 0.1f, 5), Lighter(ink, 0.5f));
}

// The stone keeps a fixed grey and the ink colours just the glow and the carved strokes, so runes
// of different colours still read as the same material.
void RuneStone(Canvas& c, float cx, float cy, float s, Rgba ink)
{
    const std::vector<float> stone = {cx - s * 0.5f, cy - s * 0.8f, cx + s * 0.55f, cy - s * 0.7f,
                                      cx + s * 0.8f, cy + s * 0.2f, cx + s * 0.3f,  cy + s * 0.85f,
                                      cx - s * 0.6f, cy + s * 0.7f, cx - s * 0.85f, cy - s * 0.1f};
    Polygon(c, stone, kOutline);
    std::vector<float> inner;
    for (std::size_t i = 0; i < stone.size(); i += 2) {
        inner.push_back(cx + (stone[i] - cx) * 0.88f);
        inner.push_back(cy + (stone[i + 1] - cy) * 0.88f);
    }
    Polygon(c, inner, Lit(Hex(0x7d8391), cx, cy, s, 0.4f));
    // The glow goes between the stone and the strokes: earlier it would be hidden by the stone,
    // later it would wash over the carving.
    Glow(c, cx, cy, s * 0.6f, WithAlpha(ink, 0.6f));
    Line(c, cx, cy - s * 0.45f, cx, cy + s * 0.45f, s * 0.12f, ink);
    Line(c, cx, cy - s * 0.1f, cx + s * 0.32f, cy - s * 0.4f, s * 0.12f, ink);
    Line(c, cx, cy + s * 0.1f, cx - s * 0.32f, cy - s * 0.2f, s * 0.12f, ink);
}

// Three nested stars over a glow. They share the same centre, slightly below cy, so that the dark
// rim and the pale heart stay concentric; shift one and the others have to follow.
void ExpStar(Canvas& c, float cx, float cy, float s, Rgba ink)
{
    Glow(c, cx, cy, s, WithAlpha(ink, 0.5f));
    Polygon(c, Star(cx, cy + s * 0.05f, s * 0.9f, s * 0.42f, 5), kOutline);
    Polygon(c, Star(cx, cy + s * 0.05f, s * 0.78f, s * 0.34f, 5), Lit(ink, cx, cy, s * 0.8f, 0.45f));
    Polygon(c, Star(cx, cy + s * 0.05f, s * 0.3f, s * 0.13f, 5), WithAlpha(kWhite, 0.6f));
}

// An upright arrow as a single seven-cornered outline, filled by a copy shrunk towards the centre.
// Boost and CapsuleUp reuse it at a small size as their sign for an increase.
void ArrowUp(Canvas& c, float cx, float cy, float s, Rgba ink)
{
    const std::vector<float> arrow = {cx,
                                      cy - s * 0.9f,
                                      cx + s * 0.7f,
                                      cy - s * 0.1f,
                                      cx + s * 0.3f,
                                      cy - s * 0.1f,
                                      cx + s * 0.3f,
                                      cy + s * 0.8f,
                                      cx - s * 0.3f,
                                      cy + s * 0.8f,
                                      cx - s * 0.3f,
                                      cy - s * 0.1f,
                                      cx - s * 0.7f,
                                      cy - s * 0.1f};
    Polygon(c, arrow, kOutline);
    // At 0.82 the tip moves from 0.9 s to 0.738 s but the shaft's side only from 0.3 s to 0.246 s,
    // so the rim is thicker at the ends than along the shaft.
    std::vector<float> inner;
    for (std::size_t i = 0; i < arrow.size(); i += 2) {
        inner.push_back(cx + (arrow[i] - cx) * 0.82f);
        inner.push_back(cy + (arrow[i + 1] - cy) * 0.82f);
    }
    Polygon(c, inner, Lit(ink, cx, cy, s, 0.4f));
}

// The ink is handed on to the coin, which ignores it, and the arrow has its own green. The colour
// given by the caller therefore changes nothing in this glyph.
void Boost(Canvas& c, float cx, float cy, float s, Rgba ink)
{
    Coin(c, cx - s * 0.15f, cy + s * 0.1f, s * 0.85f, ink);
    // With half of s as its size and this offset, the arrow reaches 0.75 s up and 0.85 s to the
    // right, so the pair still fits the glyph's box.
    ArrowUp(c, cx + s * 0.5f, cy - s * 0.3f, s * 0.5f, Hex(0x5fd35f));
}

// A dark screen with a play sign, struck out by a ring and a slash. The ink belongs to the ban
// sign, which is painted last so that it lies over the screen.
void NoAds(Canvas& c, float cx, float cy, float s, Rgba ink)
{
    Outlined(
        c, [=](float x, float y) { return SdRoundBox(x, y, cx, cy, s * 0.8f, s * 0.55f, s * 0.12f); },
        Lit(Hex(0x3a4a6a), cx, cy, s, 0.35f), s * 0.07f);
    Polygon(c, {cx - s * 0.2f, cy - s * 0.3f, cx + s * 0.3f, cy, cx - s * 0.2f, cy + s * 0.3f}, kWhite);
    c.Fill(
        0, 0, static_cast<float>(c.Width()), static_cast<float>(c.Height()),
        [=](float x, float y) { return std::fabs(SdCircle(x, y, cx, cy, s * 0.85f)) - s * 0.09f; }, ink);
    // The slash ends 0.6 s out on both axes, which is about 0.849 s from the centre, so its ends
    // meet the ring's middle radius of 0.85 s.
    Line(c, cx - s * 0.6f, cy - s * 0.6f, cx + s * 0.6f, cy + s * 0.6f, s * 0.18f, ink);
}

// Two circles and a downward triangle are merged into one distance before drawing. Outlining them
// separately would leave dark lines where they cross.
void Heart(Canvas& c, float cx, float cy, float s, Rgba ink)
{
    auto heart = [=](float x, float y) {
        const float lobes = std::min(SdCircle(x, y, cx - s * 0.38f, cy - s * 0.2f, s * 0.45f),
                                     SdCircle(x, y, cx + s * 0.38f, cy - s * 0.2f, s * 0.45f));
        // The triangle's upper corners at 0.8 s sit just inside the lobes' outer reach of 0.83 s,
        // so the sides pass from curve to straight line without a step.
        const float tip =
            SdPolygon(x, y, {cx - s * 0.8f, cy - s * 0.05f, cx + s * 0.8f, cy - s * 0.05f, cx, cy + s * 0.85f});
        return std::min(lobes, tip);
    };
    Outlined(c, heart, Lit(ink, cx, cy, s, 0.4f), s * 0.08f);
    Disc(c, cx - s * 0.4f, cy - s * 0.35f, s * 0.13f, WithAlpha(kWhite, 0.6f));
}

// The two bars are joined by taking the smaller distance, so the outline follows the cross and
// does not cut through its middle.
void Plus(Canvas& c, float cx, float cy, float s, Rgba ink)
{
    auto cross = [=](float x, float y) {
        return std::min(SdRoundBox(x, y, cx, cy, s * 0.25f, s * 0.75f, s * 0.08f),
                        SdRoundBox(x, y, cx, cy, s * 0.75f, s * 0.25f, s * 0.08f));
    };
    Outlined(c, cross, Lit(ink, cx, cy, s, 0.35f), s * 0.08f);
}

// The body joins a wide box, which gives straight shoulders, with an ellipse, which gives the
// rounded lower end. GradeEmblem uses this glyph at nearly full canvas size as its backing.
void ShieldGlyph(Canvas& c, float cx, float cy, float s, Rgba ink)
{
    auto shape = [=](float x, float y) {
        const float top = SdRoundBox(x, y, cx, cy - s * 0.3f, s * 0.7f, s * 0.5f, s * 0.12f);
        const float point = SdEllipse(x, y, cx, cy + s * 0.05f, s * 0.7f, s * 0.85f);
        // Box and ellipse both top out 0.8 s above the centre, and the cut lies at that same
        // height. If either is raised, the cut keeps the shield's top flat.
        return std::max(std::min(top, point), (cy - s * 0.8f) - y);
    };
    Outlined(c, shape, Lit(ink, cx, cy, s, 0.4f), s * 0.08f);
    Line(c, cx, cy - s * 0.65f, cx, cy + s * 0.6f, s * 0.12f, Lighter(ink, 0.4f));
}

// The middle is left unfilled, so the backing shows through the glow and the bubble looks hollow.
void Bubble(Canvas& c, float cx, float cy, float s, Rgba ink)
{
    Glow(c, cx, cy, s, WithAlpha(ink, 0.7f));
    c.Fill(
        0, 0, static_cast<float>(c.Width()), static_cast<float>(c.Height()),
        [=](float x, float y) { return std::fabs(SdCircle(x, y, cx, cy, s * 0.75f)) - s * 0.08f; }, Lighter(ink, 0.3f));
    Disc(c, cx - s * 0.3f, cy - s * 0.3f, s * 0.14f, WithAlpha(kWhite, 0.8f));
}

// The blade runs from lower left to upper right. Each of the two crossing parts is a dark stroke
// with a narrower, slightly shorter coloured one over it, and the difference between them is the
// outline.
void Sword(Canvas& c, float cx, float cy, float s, Rgba ink)
{
    Line(c, cx - s * 0.55f, cy + s * 0.55f, cx + s * 0.7f, cy - s * 0.7f, s * 0.34f, kOutline);
    Line(c, cx - s * 0.5f, cy + s * 0.5f, cx + s * 0.65f, cy - s * 0.65f, s * 0.2f, Lighter(ink, 0.55f));
    // The guard goes over the blade and crosses it at a right angle: its middle, at (-0.35 s, 0.35
    // s), lies on the blade's own diagonal.
    Line(c, cx - s * 0.6f, cy + s * 0.1f, cx - s * 0.1f, cy + s * 0.6f, s * 0.22f, kOutline);
    Line(c, cx - s * 0.57f, cy + s * 0.13f, cx - s * 0.13f, cy + s * 0.57f, s * 0.12f, ink);
    Line(c, cx - s * 0.55f, cy + s * 0.55f, cx - s * 0.8f, cy + s * 0.8f, s * 0.2f, Darker(ink, 0.3f));
}

// Two rings, four ticks and a centre dot, all in plain ink without an outline, so the glyph
// depends on contrast with whatever lies behind it.
void Crosshair(Canvas& c, float cx, float cy, float s, Rgba ink)
{
    for (const float r : {0.75f, 0.4f})
        c.Fill(
            0, 0, static_cast<float>(c.Width()), static_cast<float>(c.Height()),
            [=](float x, float y) { return std::fabs(SdCircle(x, y, cx, cy, s * r)) - s * 0.08f; }, ink);
    for (int i = 0; i < 4; ++i) {
        // Quarter turns give the four directions. The ticks run from 0.5 s to 0.95 s, starting
        // outside the inner ring and crossing the outer one at 0.75 s.
        const float a = kPi * 0.5f * static_cast<float>(i);
        Line(c, cx + std::cos(a) * s * 0.5f, cy + std::sin(a) * s * 0.5f, cx + std::cos(a) * s * 0.95f,
             cy + std::sin(a) * s * 0.95f, s * 0.14f, ink);
    }
    Disc(c, cx, cy, s * 0.12f, ink);
}

// The same eight-pointed star twice, the smaller one lit, with a bright core. Both need the same
// number of points, or the dark rim would no longer follow the spikes.
void Burst(Canvas& c, float cx, float cy, float s, Rgba ink)
{
    Polygon(c, Star(cx, cy, s * 0.95f, s * 0.45f, 8), kOutline);
    Polygon(c, Star(cx, cy, s * 0.8f, s * 0.36f, 8), Lit(ink, cx, cy, s, 0.4f));
    Disc(c, cx, cy, s * 0.2f, Lighter(ink, 0.6f));
}

// The sand is two triangles on a dark silhouette, paler above and in full ink below. The stretch
// between 0.08 s above and 0.2 s below the centre stays dark and forms the neck.
void Hourglass(Canvas& c, float cx, float cy, float s, Rgba ink)
{
    Polygon(c,
            {cx - s * 0.6f, cy - s * 0.8f, cx + s * 0.6f, cy - s * 0.8f, cx + s * 0.1f, cy, cx + s * 0.6f,
             cy + s * 0.8f, cx - s * 0.6f, cy + s * 0.8f, cx - s * 0.1f, cy},
            kOutline);
    Polygon(c, {cx - s * 0.45f, cy - s * 0.7f, cx + s * 0.45f, cy - s * 0.7f, cx, cy - s * 0.08f}, Lighter(ink, 0.5f));
    Polygon(c, {cx, cy + s * 0.2f, cx + s * 0.45f, cy + s * 0.7f, cx - s * 0.45f, cy + s * 0.7f}, ink);
    // The end bars come last because they cover the silhouette's flat ends at 0.8 s.
    Line(c, cx - s * 0.7f, cy - s * 0.85f, cx + s * 0.7f, cy - s * 0.85f, s * 0.16f, Darker(ink, 0.4f));
    Line(c, cx - s * 0.7f, cy + s * 0.85f, cx + s * 0.7f, cy + s * 0.85f, s * 0.16f, Darker(ink, 0.4f));
}

// Draws a row of right-pointing arrows centred on cx. The additional count keeps it from matching
// the Glyph signature, which is why Speed and Dash wrap it with fixed counts.
void Chevrons(Canvas& c, float cx, float cy, float s, Rgba ink, int count)
{
    for (int i = 0; i < count; ++i) {
        // Subtracting half of count - 1 centres the row: two arrows sit at -0.275 s and +0.275 s,
        // three at -0.55 s, 0 and +0.55 s. An arrow is 0.8 s wide but the step is 0.55 s, so the
        // next one overlaps the tip of the one before.
        const float x = cx + (static_cast<float>(i) - static_cast<float>(count - 1) * 0.5f) * s * 0.55f;
        const std::vector<float> pts = {x - s * 0.35f, cy - s * 0.7f, x + s * 0.05f, cy - s * 0.7f, x + s * 0.45f, cy,
                                        x + s * 0.05f, cy + s * 0.7f, x - s * 0.35f, cy + s * 0.7f, x + s * 0.05f, cy};
        Polygon(c, pts, kOutline);
        std::vector<float> inner;
        for (std::size_t k = 0; k < pts.size(); k += 2) {
            // The shrink is towards the arrow's own x rather than cx; otherwise the outer arrows'
            // fills would slide towards the middle of the row and out of their outlines.
            inner.push_back(x + (pts[k] - x) * 0.78f);
            inner.push_back(cy + (pts[k + 1] - cy) * 0.78f);
        }
        Polygon(c, inner, Lit(ink, x, cy, s * 0.5f, 0.35f));
    }
}

void Speed(Canvas& c, float cx, float cy, float s, Rgba ink) { Chevrons(c, cx, cy, s, ink, 2); }
void Dash(Canvas& c, float cx, float cy, float s, Rgba ink) { Chevrons(c, cx, cy, s, ink, 3); }

// Shrinks the two arrows and moves them down and left to free the upper right corner for a green
// plus. The ink reaches the arrows only.
void SpeedUp(Canvas& c, float cx, float cy, float s, Rgba ink)
{
    Chevrons(c, cx - s * 0.2f, cy + s * 0.1f, s * 0.8f, ink, 2);
    Plus(c, cx + s * 0.6f, cy - s * 0.55f, s * 0.4f, Hex(0x5fd35f));
}

// Horns, cranium and jaw have fixed bone colours, and the ink fills just the eyes. An ink equal to
// the badge behind makes the eyes look like holes.
void Skull(Canvas& c, float cx, float cy, float s, Rgba ink)
{
    // The horns are drawn before the head so that the cranium hides their roots.
    for (const float side : {-1.0f, 1.0f})
        Polygon(c,
                {cx + side * s * 0.35f, cy - s * 0.45f, cx + side * s * 0.9f, cy - s * 0.95f, cx + side * s * 0.6f,
                 cy - s * 0.2f},
                Hex(0xf2e3c4));
    Outlined(
        c, [=](float x, float y) { return SdCircle(x, y, cx, cy - s * 0.1f, s * 0.6f); },
        Lit(Hex(0xe8e2d6), cx, cy, s * 0.6f, 0.3f), s * 0.07f);
    Outlined(
        c, [=](float x, float y) { return SdRoundBox(x, y, cx, cy + s * 0.5f, s * 0.35f, s * 0.22f, s * 0.08f); },
        Lit(Hex(0xe8e2d6), cx, cy, s * 0.6f, 0.3f), s * 0.07f);
    Disc(c, cx - s * 0.25f, cy - s * 0.05f, s * 0.16f, ink);
    Disc(c, cx + s * 0.25f, cy - s * 0.05f, s * 0.16f, ink);
}

// A horseshoe standing on its legs, made of half a ring and two boxes.
void Magnet(Canvas& c, float cx, float cy, float s, Rgba ink)
{
    auto arc = [=](float x, float y) {
        const float ring = std::fabs(SdCircle(x, y, cx, cy, s * 0.55f)) - s * 0.2f;
        // Keeps the ring's upper half: y - cy is positive below the centre, which puts the lower
        // half outside.
        return std::max(ring, y - cy - s * 0.0f);
    };
    auto legs = [=](float x, float y) {
        // The legs are as wide as the ring band and begin 0.05 s above the cut, so the parts
        // overlap. They are merged before outlining, and no seam shows at the joint.
        return std::min(SdRoundBox(x, y, cx - s * 0.55f, cy + s * 0.3f, s * 0.2f, s * 0.35f, 1.0f),
                        SdRoundBox(x, y, cx + s * 0.55f, cy + s * 0.3f, s * 0.2f, s * 0.35f, 1.0f));
    };
    Outlined(
        c, [=](float x, float y) { return std::min(arc(x, y), legs(x, y)); }, Lit(ink, cx, cy, s, 0.35f), s * 0.07f);
    for (const float side : {-1.0f, 1.0f})
        c.Fill(
            0, 0, static_cast<float>(c.Width()), static_cast<float>(c.Height()),
            [=](float x, float y) {
                // The white pole tips span 0.39 s to 0.65 s, ending exactly where the legs end.
                return SdRoundBox(x, y, cx + side * s * 0.55f, cy + s * 0.52f, s * 0.2f, s * 0.13f, 1.0f);
            },
            kWhite);
}

// A zigzag polygon whose fill is a copy shrunk to 0.8 about the centre, leaving the dark polygon
// visible as the rim.
void Bolt(Canvas& c, float cx, float cy, float s, Rgba ink)
{
    const std::vector<float> pts = {cx + s * 0.2f,  cy - s * 0.95f, cx - s * 0.6f,  cy + s * 0.15f,
                                    cx - s * 0.05f, cy + s * 0.15f, cx - s * 0.25f, cy + s * 0.95f,
                                    cx + s * 0.6f,  cy - s * 0.2f,  cx + s * 0.05f, cy - s * 0.2f};
    Polygon(c, pts, kOutline);
    std::vector<float> inner;
    for (std::size_t i = 0; i < pts.size(); i += 2) {
        inner.push_back(cx + (pts[i] - cx) * 0.8f);
        inner.push_back(cy + (pts[i + 1] - cy) * 0.8f);
    }
    Polygon(c, inner, Lit(ink, cx, cy, s, 0.35f));
}

// Four tiles in two rows of two.
void Grid4(Canvas& c, float cx, float cy, float s, Rgba ink)
{
    for (int i = 0; i < 4; ++i) {
        // The index's parity picks the column and its half picks the row, so 0 and 1 are the upper
        // tiles, 2 and 3 the lower. Tile 1, the upper right one, is the lighter of the set.
        const float x = cx + (i % 2 == 0 ? -1.0f : 1.0f) * s * 0.4f, y = cy + (i < 2 ? -1.0f : 1.0f) * s * 0.4f;
        Outlined(
            c, [=](float px, float py) { return SdRoundBox(px, py, x, y, s * 0.3f, s * 0.3f, s * 0.08f); },
            Lit(i == 1 ? Lighter(ink, 0.3f) : ink, x, y, s * 0.3f, 0.35f), s * 0.06f);
    }
}

// The plain counterpart of ExpStar, without glow or pale heart, so it can sit on a badge or over
// another glyph without tinting its surroundings.
void StarGlyph(Canvas& c, float cx, float cy, float s, Rgba ink)
{
    Polygon(c, Star(cx, cy + s * 0.05f, s * 0.92f, s * 0.42f, 5), kOutline);
    Polygon(c, Star(cx, cy + s * 0.05f, s * 0.78f, s * 0.34f, 5), Lit(ink, cx, cy, s * 0.8f, 0.45f));
}

// The handle is painted first and the body over it. The coin on the front stays gold, since Coin
// takes no notice of the ink.
void Bag(Canvas& c, float cx, float cy, float s, Rgba ink)
{
    c.Fill(
        0, 0, static_cast<float>(c.Width()), static_cast<float>(c.Height()),
        [=](float x, float y) {
            // Keeps the part of the ring above cy - 0.3 s, which is exactly the body's top edge,
            // so the handle ends where the bag begins.
            return std::max(std::fabs(SdCircle(x, y, cx, cy - s * 0.35f, s * 0.35f)) - s * 0.07f, y - cy + s * 0.3f);
        },
        kOutline);
    Outlined(
        c, [=](float x, float y) { return SdRoundBox(x, y, cx, cy + s * 0.25f, s * 0.7f, s * 0.55f, s * 0.18f); },
        Lit(ink, cx, cy, s, 0.4f), s * 0.07f);
    Coin(c, cx, cy + s * 0.25f, s * 0.35f, ink);
}

// The five-spot face of a die with fixed white spots; the ink colours the body, which is how the
// shop's dice differ from one another.
void DiceGlyph(Canvas& c, float cx, float cy, float s, Rgba ink)
{
    Outlined(
        c, [=](float x, float y) { return SdRoundBox(x, y, cx, cy, s * 0.75f, s * 0.75f, s * 0.2f); },
        Lit(ink, cx, cy, s, 0.4f), s * 0.08f);
    // The first element names its pair type and the bare braces after it convert to that type;
    // without it the list's element type could not be worked out.
    for (auto [dx, dy] : {std::pair{-0.38f, -0.38f}, {0.38f, -0.38f}, {0.0f, 0.0f}, {-0.38f, 0.38f}, {0.38f, 0.38f}})
        Disc(c, cx + dx * s, cy + dy * s, s * 0.13f, kWhite);
}

// Two ribbons cross and the disc is painted over their lower ends. The ribbons stop 0.2 s above
// the centre and the disc's top is at 0.3 s, so the ends stay hidden.
void Medal(Canvas& c, float cx, float cy, float s, Rgba ink)
{
    Polygon(c,
            {cx - s * 0.5f, cy - s * 0.95f, cx - s * 0.15f, cy - s * 0.95f, cx + s * 0.1f, cy - s * 0.2f, cx - s * 0.2f,
             cy - s * 0.2f},
            Hex(0xd9443a));
    Polygon(c,
            {cx + s * 0.5f, cy - s * 0.95f, cx + s * 0.15f, cy - s * 0.95f, cx - s * 0.1f, cy - s * 0.2f, cx + s * 0.2f,
             cy - s * 0.2f},
            Hex(0x3f8fe0));
    Outlined(
        c, [=](float x, float y) { return SdCircle(x, y, cx, cy + s * 0.25f, s * 0.55f); },
        Lit(ink, cx, cy + s * 0.25f, s * 0.55f, 0.45f), s * 0.07f);
    Polygon(c, Star(cx, cy + s * 0.27f, s * 0.32f, s * 0.14f, 5), Lighter(ink, 0.5f));
}

// A stone arch around a dark doorway with light inside. The stone is always grey; the ink sets the
// door's tone and the glow.
void Gate(Canvas& c, float cx, float cy, float s, Rgba ink)
{
    auto arch = [=](float x, float y) {
        // The box's half-width equals the circle's radius, so the straight walls run into the
        // curve without a corner. The doorway below is built in the same way with 0.42 s.
        return std::min(SdRoundBox(x, y, cx, cy + s * 0.2f, s * 0.75f, s * 0.65f, 1.0f),
                        SdCircle(x, y, cx, cy - s * 0.2f, s * 0.75f));
    };
    Outlined(c, arch, Lit(Hex(0x8c8a83), cx, cy, s, 0.35f), s * 0.07f);
    auto door = [=](float x, float y) {
        return std::min(SdRoundBox(x, y, cx, cy + s * 0.35f, s * 0.42f, s * 0.5f, 1.0f),
                        SdCircle(x, y, cx, cy - s * 0.1f, s * 0.42f));
    };
    c.Fill(0, 0, static_cast<float>(c.Width()), static_cast<float>(c.Height()), door, Darker(ink, 0.55f));
    Glow(c, cx, cy + s * 0.2f, s * 0.4f, WithAlpha(ink, 0.9f));
}

// A sheet with three ticked rows. The ink colours the ticks, while the paper and the written lines
// keep their own tones.
void Checklist(Canvas& c, float cx, float cy, float s, Rgba ink)
{
    Outlined(
        c, [=](float x, float y) { return SdRoundBox(x, y, cx, cy, s * 0.62f, s * 0.82f, s * 0.1f); },
        Lit(Hex(0xf2e6c8), cx, cy, s, 0.25f), s * 0.07f);
    for (int i = 0; i < 3; ++i) {
        // Rows sit at -0.45 s, 0 and +0.45 s. The two strokes of a tick share the point at y +
        // 0.12 s, so it must be changed in both calls.
        const float y = cy - s * 0.45f + static_cast<float>(i) * s * 0.45f;
        Line(c, cx - s * 0.4f, y, cx - s * 0.28f, y + s * 0.12f, s * 0.1f, ink);
        Line(c, cx - s * 0.28f, y + s * 0.12f, cx - s * 0.08f, y - s * 0.14f, s * 0.1f, ink);
        Line(c, cx + s * 0.05f, y, cx + s * 0.42f, y, s * 0.1f, Darker(Hex(0xf2e6c8), 0.45f));
    }
}

// One sword from the shared glyph, and a second crossing in front of it.
void Swords(Canvas& c, float cx, float cy, float s, Rgba ink)
{
    Sword(c, cx, cy, s, ink);
    {
        // These strokes are Sword's own with the sign of every x offset turned round, which
        // mirrors them about cx. A change to Sword's proportions has to be repeated here, or the
        // pair stops matching.
        Line(c, cx + s * 0.55f, cy + s * 0.55f, cx - s * 0.7f, cy - s * 0.7f, s * 0.34f, kOutline);
        Line(c, cx + s * 0.5f, cy + s * 0.5f, cx - s * 0.65f, cy - s * 0.65f, s * 0.2f, Lighter(ink, 0.55f));
        Line(c, cx + s * 0.6f, cy + s * 0.1f, cx + s * 0.1f, cy + s * 0.6f, s * 0.22f, kOutline);
        Line(c, cx + s * 0.57f, cy + s * 0.13f, cx + s * 0.13f, cy + s * 0.57f, s * 0.12f, ink);
        Line(c, cx + s * 0.55f, cy + s * 0.55f, cx + s * 0.8f, cy + s * 0.8f, s * 0.2f, Darker(ink, 0.3f));
    }
}

// The lid is wider than the box and is painted after it, so it overhangs. The ribbon and both bows
// have a fixed gold, and the ink colours the wrapping.
void Gift(Canvas& c, float cx, float cy, float s, Rgba ink)
{
    Outlined(
        c, [=](float x, float y) { return SdRoundBox(x, y, cx, cy + s * 0.25f, s * 0.7f, s * 0.55f, s * 0.08f); },
        Lit(ink, cx, cy, s, 0.35f), s * 0.07f);
    Outlined(
        c, [=](float x, float y) { return SdRoundBox(x, y, cx, cy - s * 0.38f, s * 0.82f, s * 0.15f, s * 0.06f); },
        Lit(Lighter(ink, 0.15f), cx, cy, s, 0.35f), s * 0.07f);
    Line(c, cx, cy - s * 0.5f, cx, cy + s * 0.8f, s * 0.2f, Hex(0xf5c542));
    for (const float side : {-1.0f, 1.0f})
        c.Fill(
            0, 0, static_cast<float>(c.Width()), static_cast<float>(c.Height()),
            [=](float x, float y) {
                // The absolute distance makes an open loop out of the ellipse, mirrored to the
                // left and right by side.
                return std::fabs(SdEllipse(x, y, cx + side * s * 0.25f, cy - s * 0.7f, s * 0.25f, s * 0.15f)) -
                    s * 0.06f;
            },
            Hex(0xf5c542));
}

// A swallow-tailed cloth on a pole. The pole comes first so that the cloth's near edge covers it.
void Flag(Canvas& c, float cx, float cy, float s, Rgba ink)
{
    Line(c, cx - s * 0.5f, cy - s * 0.85f, cx - s * 0.5f, cy + s * 0.9f, s * 0.16f, kOutline);
    const std::vector<float> cloth = {cx - s * 0.45f, cy - s * 0.8f,  cx + s * 0.75f, cy - s * 0.55f, cx + s * 0.2f,
                                      cy - s * 0.3f,  cx + s * 0.75f, cy - s * 0.05f, cx - s * 0.45f, cy + s * 0.1f};
    Polygon(c, cloth, kOutline);
    std::vector<float> inner;
    for (std::size_t i = 0; i < cloth.size(); i += 2) {
        // The cloth lies above and to the right of the glyph's centre, so it is shrunk about a
        // point of its own. Vertically that is cy - 0.35 s, midway between its top at -0.8 s and
        // its bottom at +0.1 s, which keeps the rim even above and below.
        inner.push_back(cx + s * 0.05f + (cloth[i] - cx - s * 0.05f) * 0.85f);
        inner.push_back(cy - s * 0.35f + (cloth[i + 1] - cy + s * 0.35f) * 0.8f);
    }
    Polygon(c, inner, Lit(ink, cx, cy - s * 0.35f, s * 0.6f, 0.35f));
}

// The wood is fixed brown; the ink colours the straps and the lock, so packages of different
// colours share the same chest.
void Chest(Canvas& c, float cx, float cy, float s, Rgba ink)
{
    const Rgba wood = Hex(0x9a5a2e);
    Outlined(
        c, [=](float x, float y) { return SdRoundBox(x, y, cx, cy + s * 0.3f, s * 0.8f, s * 0.45f, s * 0.08f); },
        Lit(wood, cx, cy, s, 0.35f), s * 0.07f);
    Outlined(
        c,
        [=](float x, float y) {
            // The lid is the upper half of an ellipse, cut at cy - 0.1 s. The body's top is at cy
            // - 0.15 s, so the two overlap and no gap opens between them.
            return std::max(SdEllipse(x, y, cx, cy - s * 0.1f, s * 0.8f, s * 0.5f), y - (cy - s * 0.1f));
        },
        Lit(Lighter(wood, 0.1f), cx, cy - s * 0.3f, s, 0.35f), s * 0.07f);
    // The straps are drawn after both body and lid in order to run across the joint, and the lock
    // follows on top.
    for (const float x : {cx - s * 0.5f, cx + s * 0.5f})
        Line(c, x, cy - s * 0.5f, x, cy + s * 0.72f, s * 0.14f, ink);
    Outlined(
        c, [=](float x, float y) { return SdRoundBox(x, y, cx, cy + s * 0.0f, s * 0.16f, s * 0.2f, 2.0f); },
        Lit(ink, cx, cy, s * 0.2f, 0.4f), s * 0.05f);
}

// A rounded screen in the ink's colour with a white play sign, whose corners are spread unevenly
// because a triangle's visual weight lies towards its flat side.
void Play(Canvas& c, float cx, float cy, float s, Rgba ink)
{
    Outlined(
        c, [=](float x, float y) { return SdRoundBox(x, y, cx, cy, s * 0.85f, s * 0.6f, s * 0.2f); },
        Lit(ink, cx, cy, s, 0.35f), s * 0.07f);
    Polygon(c, {cx - s * 0.25f, cy - s * 0.35f, cx + s * 0.4f, cy, cx - s * 0.25f, cy + s * 0.35f}, kWhite);
}

// Draws a page with a coloured header and the requested number of day marks. Like Chevrons it
// takes one argument too many for a Glyph, so Week and Month supply the number.
void Calendar(Canvas& c, float cx, float cy, float s, Rgba ink, int marks)
{
    Outlined(
        c, [=](float x, float y) { return SdRoundBox(x, y, cx, cy + s * 0.1f, s * 0.8f, s * 0.75f, s * 0.12f); },
        Lit(kWhite, cx, cy, s, 0.2f), s * 0.07f);
    c.Fill(
        0, 0, static_cast<float>(c.Width()), static_cast<float>(c.Height()),
        [=](float x, float y) {
            // The header is the page's own shape limited to the part above cy - 0.3 s, so it
            // follows the rounded upper corners with no corner shape of its own.
            return std::max(SdRoundBox(x, y, cx, cy + s * 0.1f, s * 0.8f, s * 0.75f, s * 0.12f), y - (cy - s * 0.3f));
        },
        ink);
    for (int i = 0; i < marks; ++i) {
        // Marks fill rows of four from the left: seven give a row of four and one of three, twelve
        // give three full rows. The third row is centred at 0.56 s; a fourth would fall at 0.84 s,
        // on the page's lower edge at 0.85 s.
        const int col = i % 4, row = i / 4;
        Disc(c, cx - s * 0.45f + static_cast<float>(col) * s * 0.3f,
             cy + s * 0.0f + static_cast<float>(row) * s * 0.28f, s * 0.09f, Darker(ink, 0.2f));
    }
    for (const float x : {cx - s * 0.4f, cx + s * 0.4f})
        Line(c, x, cy - s * 0.85f, x, cy - s * 0.5f, s * 0.14f, kOutline);
}

void Week(Canvas& c, float cx, float cy, float s, Rgba ink) { Calendar(c, cx, cy, s, ink, 7); }
void Month(Canvas& c, float cx, float cy, float s, Rgba ink) { Calendar(c, cx, cy, s, ink, 12); }

// The flag is shrunk and moved left to make room for a gold star at its lower right; the ink
// reaches the flag only.
void FlagStar(Canvas& c, float cx, float cy, float s, Rgba ink)
{
    Flag(c, cx - s * 0.1f, cy, s * 0.9f, ink);
    StarGlyph(c, cx + s * 0.5f, cy + s * 0.45f, s * 0.4f, Hex(0xf5c542));
}

// The paper has a fixed tone and the ink draws the flap: two strokes from the upper corners that
// meet just below the centre.
void Envelope(Canvas& c, float cx, float cy, float s, Rgba ink)
{
    Outlined(
        c, [=](float x, float y) { return SdRoundBox(x, y, cx, cy, s * 0.85f, s * 0.58f, s * 0.08f); },
        Lit(Hex(0xf2ecdf), cx, cy, s, 0.2f), s * 0.07f);
    Line(c, cx - s * 0.8f, cy - s * 0.5f, cx, cy + s * 0.1f, s * 0.1f, ink);
    Line(c, cx + s * 0.8f, cy - s * 0.5f, cx, cy + s * 0.1f, s * 0.1f, ink);
}

// The shackle is painted first, as a dark band with a narrower light one inside it, and then the
// body and keyhole go over it.
void Padlock(Canvas& c, float cx, float cy, float s, Rgba ink)
{
    c.Fill(
        0, 0, static_cast<float>(c.Width()), static_cast<float>(c.Height()),
        [=](float x, float y) {
            return std::max(std::fabs(SdCircle(x, y, cx, cy - s * 0.25f, s * 0.42f)) - s * 0.12f, y - (cy - s * 0.1f));
        },
        kOutline);
    c.Fill(
        0, 0, static_cast<float>(c.Width()), static_cast<float>(c.Height()),
        [=](float x, float y) {
            // Same circle as the dark band but half its thickness, 0.06 s instead of 0.12 s, so
            // 0.06 s of outline remains on either side. Radius and cut have to match the fill
            // above.
            return std::max(std::fabs(SdCircle(x, y, cx, cy - s * 0.25f, s * 0.42f)) - s * 0.06f, y - (cy - s * 0.1f));
        },
        Hex(0xb8bcc8));
    // The body's top lies at cy - 0.15 s, above the shackle's cut at cy - 0.1 s, and so hides the
    // open ends.
    Outlined(
        c, [=](float x, float y) { return SdRoundBox(x, y, cx, cy + s * 0.35f, s * 0.65f, s * 0.5f, s * 0.12f); },
        Lit(ink, cx, cy + s * 0.35f, s * 0.6f, 0.4f), s * 0.08f);
    Disc(c, cx, cy + s * 0.3f, s * 0.12f, kOutline);
    Line(c, cx, cy + s * 0.3f, cx, cy + s * 0.55f, s * 0.1f, kOutline);
}

// A head above a pair of shoulders.
void Person(Canvas& c, float cx, float cy, float s, Rgba ink)
{
    Outlined(
        c, [=](float x, float y) { return SdCircle(x, y, cx, cy - s * 0.35f, s * 0.35f); },
        Lit(ink, cx, cy - s * 0.35f, s * 0.35f, 0.35f), s * 0.07f);
    Outlined(
        c,
        [=](float x, float y) {
            // The shoulders are the top of a larger ellipse that would reach down to 1.4 s; the
            // cut at 0.85 s keeps them inside the glyph's box.
            return std::max(SdEllipse(x, y, cx, cy + s * 0.75f, s * 0.7f, s * 0.65f), y - (cy + s * 0.85f));
        },
        Lit(ink, cx, cy + s * 0.5f, s * 0.6f, 0.35f), s * 0.07f);
}

// A right-pointing triangle whose inner corners are written out rather than scaled, so the rim can
// be tuned on each side. The two point lists have to be edited together.
void Triangle(Canvas& c, float cx, float cy, float s, Rgba ink)
{
    const std::vector<float> pts = {cx - s * 0.55f, cy - s * 0.8f, cx + s * 0.75f, cy, cx - s * 0.55f, cy + s * 0.8f};
    Polygon(c, pts, kOutline);
    Polygon(c, {cx - s * 0.45f, cy - s * 0.62f, cx + s * 0.58f, cy, cx - s * 0.45f, cy + s * 0.62f},
            Lit(ink, cx, cy, s, 0.4f));
}

// Four overlapping discs around the centre. Just the first takes the ink; the others have fixed
// colours.
void Rings(Canvas& c, float cx, float cy, float s, Rgba ink)
{
    const Rgba tones[4] = {ink, Hex(0x5fd35f), Hex(0xf5c542), Hex(0xd9443a)};
    for (int i = 0; i < 4; ++i) {
        // The added eighth of a turn puts the discs on the diagonals. With y growing downwards the
        // first lands at the lower right. Neighbours are about 0.54 s apart with radii of 0.35 s,
        // so each later disc covers part of the one before.
        const float a = kPi * 0.5f * static_cast<float>(i) + kPi * 0.25f;
        const float x = cx + std::cos(a) * s * 0.38f, y = cy + std::sin(a) * s * 0.38f;
        Outlined(
            c, [=](float px, float py) { return SdCircle(px, py, x, y, s * 0.35f); }, Lit(tones[i], x, y, s * 0.35f),
            s * 0.06f);
    }
}

// Three teardrops side by side, the middle one larger and higher. They are painted from left to
// right, so the right flame lies over the middle one.
void Flames(Canvas& c, float cx, float cy, float s, Rgba ink)
{
    for (int i = 0; i < 3; ++i) {
        const float x = cx + (static_cast<float>(i) - 1.0f) * s * 0.5f, y = cy + (i == 1 ? -s * 0.25f : s * 0.15f);
        const float r = s * (i == 1 ? 0.34f : 0.26f);
        // A drop is a circle joined with a triangle whose tip is 1.6 r above the flame's centre.
        // Merging them first gives a single outline around the whole flame.
        auto drop = [=](float px, float py) {
            return std::min(
                SdCircle(px, py, x, y + r * 0.6f, r),
                SdPolygon(px, py, {x, y - r * 1.6f, x + r * 0.95f, y + r * 0.4f, x - r * 0.95f, y + r * 0.4f}));
        };
        // The colour depends on height alone: pale yellow at y - r and above, full ink at y + r
        // and below. At y itself the mix is exactly half.
        Outlined(
            c, drop, [=](float, float py) { return Mix(Hex(0xffe08a), ink, Clamp01((py - y + r) / (2 * r))); },
            s * 0.06f);
    }
}

// A slab of ground with a jagged line across it and three spikes above.
void Crack(Canvas& c, float cx, float cy, float s, Rgba ink)
{
    Outlined(
        c, [=](float x, float y) { return SdEllipse(x, y, cx, cy + s * 0.35f, s * 0.9f, s * 0.4f); },
        Lit(ink, cx, cy, s, 0.3f), s * 0.06f);
    const float pts[] = {-0.6f, 0.3f, -0.25f, 0.45f, 0.0f, 0.25f, 0.25f, 0.5f, 0.6f, 0.3f};
    // The list holds five points as x, y pairs. Stepping by two while i + 3 is below 10 gives i =
    // 0, 2, 4 and 6, four segments that share their ends, and stops before reading past the last
    // pair.
    for (int i = 0; i + 3 < 10; i += 2)
        Line(c, cx + pts[i] * s, cy + pts[i + 1] * s, cx + pts[i + 2] * s, cy + pts[i + 3] * s, s * 0.1f, kOutline);
    for (int i = 0; i < 3; ++i) {
        const float x = cx + (static_cast<float>(i) - 1.0f) * s * 0.5f;
        Polygon(c, {x - s * 0.15f, cy - s * 0.2f, x, cy - s * 0.75f, x + s * 0.15f, cy - s * 0.2f}, Darker(ink, 0.3f));
    }
}

// Seven discs on an opening spiral, so that they look scattered yet come out the same on each run.
void Swarm(Canvas& c, float cx, float cy, float s, Rgba ink)
{
    for (int i = 0; i < 7; ++i) {
        // A step of 2.4 radians is close to the golden angle of about 137.5 degrees, which keeps
        // successive discs from lining up in spokes.
        const float a = static_cast<float>(i) * 2.4f;
        // The distance grows from 0.135 s for the first disc to 0.675 s for the seventh. With the
        // disc's radius of 0.17 s added, the swarm ends at 0.845 s, inside the glyph's box.
        const float r = s * (0.15f + 0.1f * static_cast<float>(i)) * 0.9f;
        const float x = cx + std::cos(a) * r, y = cy + std::sin(a) * r;
        Outlined(
            c, [=](float px, float py) { return SdCircle(px, py, x, y, s * 0.17f); }, Lit(ink, x, y, s * 0.17f),
            s * 0.05f);
    }
}

// ArrowUp's outline with the vertical offsets negated, so it points down. The fill is shrunk a
// little more, to 0.8 instead of 0.82.
void Dive(Canvas& c, float cx, float cy, float s, Rgba ink)
{
    const std::vector<float> pts = {cx,
                                    cy + s * 0.9f,
                                    cx + s * 0.7f,
                                    cy + s * 0.1f,
                                    cx + s * 0.3f,
                                    cy + s * 0.1f,
                                    cx + s * 0.3f,
                                    cy - s * 0.8f,
                                    cx - s * 0.3f,
                                    cy - s * 0.8f,
                                    cx - s * 0.3f,
                                    cy + s * 0.1f,
                                    cx - s * 0.7f,
                                    cy + s * 0.1f};
    Polygon(c, pts, kOutline);
    std::vector<float> inner;
    for (std::size_t i = 0; i < pts.size(); i += 2) {
        inner.push_back(cx + (pts[i] - cx) * 0.8f);
        inner.push_back(cy + (pts[i + 1] - cy) * 0.8f);
    }
    Polygon(c, inner, Lit(ink, cx, cy, s, 0.35f));
}

// A circle joined with a triangle to form the pointed drop, outlined as one shape, with a shine on
// the left. The triangle's base lies inside the circle, so the joint does not show.
void Droplet(Canvas& c, float cx, float cy, float s, Rgba ink)
{
    auto drop = [=](float x, float y) {
        return std::min(
            SdCircle(x, y, cx, cy + s * 0.25f, s * 0.55f),
            SdPolygon(x, y, {cx, cy - s * 0.9f, cx + s * 0.5f, cy + s * 0.05f, cx - s * 0.5f, cy + s * 0.05f}));
    };
    Outlined(c, drop, Lit(ink, cx, cy, s, 0.4f), s * 0.07f);
    Disc(c, cx - s * 0.2f, cy + s * 0.1f, s * 0.12f, WithAlpha(kWhite, 0.7f));
}

// The path of a hop: a half ring with a ball at its left end and an arrowhead pointing down at its
// right.
void Bounce(Canvas& c, float cx, float cy, float s, Rgba ink)
{
    c.Fill(
        0, 0, static_cast<float>(c.Width()), static_cast<float>(c.Height()),
        [=](float x, float y) {
            // Keeps the ring above cy + 0.3 s, the height of its own centre, which leaves an exact
            // half. The arrowhead's base starts at that same height.
            return std::max(std::fabs(SdCircle(x, y, cx, cy + s * 0.3f, s * 0.6f)) - s * 0.1f, y - cy - s * 0.3f);
        },
        ink);
    Disc(c, cx - s * 0.6f, cy + s * 0.45f, s * 0.18f, Lighter(ink, 0.4f));
    Polygon(c, {cx + s * 0.4f, cy + s * 0.3f, cx + s * 0.85f, cy + s * 0.3f, cx + s * 0.62f, cy + s * 0.65f}, ink);
}

// One stem forking into two branches. All three strokes share the point (cx, cy), and the balls
// are painted last to cover the branches' ends.
void Split(Canvas& c, float cx, float cy, float s, Rgba ink)
{
    Line(c, cx, cy + s * 0.8f, cx, cy, s * 0.18f, ink);
    Line(c, cx, cy, cx - s * 0.6f, cy - s * 0.6f, s * 0.18f, ink);
    Line(c, cx, cy, cx + s * 0.6f, cy - s * 0.6f, s * 0.18f, ink);
    Disc(c, cx - s * 0.65f, cy - s * 0.65f, s * 0.2f, Lighter(ink, 0.4f));
    Disc(c, cx + s * 0.65f, cy - s * 0.65f, s * 0.2f, Lighter(ink, 0.4f));
}

// A gacha capsule: a pill lying aslant, its upper half in the colour, a band of light across it.
void Capsule(Canvas& c, float cx, float cy, float s, Rgba ink)
{
    // The pill's axis climbs from a, at the lower left, to b, at the upper right. The coloured
    // half and the shine are placed around b.
    const float ax = cx - s * 0.45f, ay = cy + s * 0.45f, bx = cx + s * 0.45f, by = cy - s * 0.45f;
    // Held as a distance function because it is used twice, for the whole pill and for its
    // coloured half; both then have exactly the same edge.
    auto pill = [=](float x, float y) { return SdSegment(x, y, ax, ay, bx, by, s * 0.45f); };
    Outlined(c, pill, Lit(kWhite, cx, cy, s * 0.8f, 0.3f), s * 0.07f);
    // The coloured half: the side of the line across the pill's middle that holds its upper end.
    c.Fill(
        0, 0, static_cast<float>(c.Width()), static_cast<float>(c.Height()),
        [=](float x, float y) { return std::max(pill(x, y), ((x - cx) - (y - cy)) * -0.7071f); },
        Lit(ink, bx, by, s * 0.6f, 0.4f));
    // The seam runs at a right angle to the axis and hides the hard edge between the colours. It
    // reaches about 0.45 s to either side of the centre (0.32 × 1.414).
    Line(c, cx - s * 0.32f, cy - s * 0.32f, cx + s * 0.32f, cy + s * 0.32f, s * 0.1f, kOutline);
    Line(c, bx - s * 0.3f, by - s * 0.05f, bx - s * 0.05f, by - s * 0.3f, s * 0.1f, WithAlpha(kWhite, 0.7f));
}

// A clock face: a light dial with its hands at ten past ten and a knob on top.
void Clock(Canvas& c, float cx, float cy, float s, Rgba ink)
{
    // The knob is drawn first so that the dial's rim lies over it where the two meet.
    Outlined(
        c, [=](float x, float y) { return SdRoundBox(x, y, cx, cy - s * 0.88f, s * 0.16f, s * 0.1f, 1.0f); },
        Lit(ink, cx, cy, s, 0.3f), s * 0.06f);
    Outlined(
        c, [=](float x, float y) { return SdCircle(x, y, cx, cy + s * 0.05f, s * 0.78f); }, Lit(ink, cx, cy, s, 0.35f),
        s * 0.09f);
    Disc(c, cx, cy + s * 0.05f, s * 0.6f, kWhite);
    // Counting hours in steps of three yields 0, 3, 6 and 9, so there are four marks, a quarter
    // turn apart.
    for (int i = 0; i < 12; i += 3) {
        const float a = kPi / 6.0f * static_cast<float>(i);
        Disc(c, cx + std::cos(a) * s * 0.48f, cy + s * 0.05f + std::sin(a) * s * 0.48f, s * 0.06f, kOutline);
    }
    // Both hands start at the dial's centre, which is 0.05 s below cy, and not at cy itself. The
    // first is the shorter and thicker hour hand.
    Line(c, cx, cy + s * 0.05f, cx - s * 0.28f, cy - s * 0.12f, s * 0.1f, kOutline);
    Line(c, cx, cy + s * 0.05f, cx + s * 0.3f, cy - s * 0.3f, s * 0.08f, kOutline);
    Disc(c, cx, cy + s * 0.05f, s * 0.09f, Darker(ink, 0.3f));
}

// A royal dice: the dice with a crown of points over it.
void RoyalDice(Canvas& c, float cx, float cy, float s, Rgba ink)
{
    // The dice is shrunk and lowered to leave the top free for the crown, whose middle point
    // reaches the full s above the centre.
    DiceGlyph(c, cx, cy + s * 0.18f, s * 0.8f, ink);
    Polygon(c,
            {cx - s * 0.5f, cy - s * 0.55f, cx - s * 0.55f, cy - s * 0.95f, cx - s * 0.25f, cy - s * 0.72f, cx,
             cy - s * 1.0f, cx + s * 0.25f, cy - s * 0.72f, cx + s * 0.55f, cy - s * 0.95f, cx + s * 0.5f,
             cy - s * 0.55f},
            Hex(0xf5d442));
}

// A gold boost that lasts longer: the coin with an hourglass beside it.
void CoinTime(Canvas& c, float cx, float cy, float s, Rgba ink)
{
    // The coin has its fixed gold and the hourglass a fixed blue, so the ink passed in has no
    // effect on the picture.
    Coin(c, cx - s * 0.2f, cy + s * 0.1f, s * 0.8f, ink);
    Hourglass(c, cx + s * 0.55f, cy - s * 0.4f, s * 0.42f, Hex(0x9fb8ff));
}

// A better roll of the dice capsule: the capsule with an arrow up.
void CapsuleUp(Canvas& c, float cx, float cy, float s, Rgba ink)
{
    // Here the ink does matter: it colours the capsule's upper half, which is how two icons built
    // from this glyph are told apart.
    Capsule(c, cx - s * 0.15f, cy + s * 0.1f, s * 0.85f, ink);
    ArrowUp(c, cx + s * 0.55f, cy - s * 0.4f, s * 0.45f, Hex(0x5fd35f));
}

// ---- whole icons ----

// A glyph on a rounded, lit badge of the colour (or none), the glyph in its own ink.
Painter Badge(Glyph glyph, std::uint32_t badge, std::uint32_t ink, bool round = false, float scale = 0.62f)
{
    // Captures by value, as the painter is run after this call has returned. Sizes are read from
    // the canvas at that point, so one painter serves any resolution.
    return [=](Canvas& c) {
        const float w = static_cast<float>(c.Width()), h = static_cast<float>(c.Height());
        const float cx = w / 2.0f, cy = h / 2.0f, half = std::min(w, h) / 2.0f;
        // Zero means no badge, so a pure black badge cannot be requested. The scale is then the
        // one thing that sizes the glyph, and callers usually raise it to fill the free space.
        if (badge != 0) {
            // Leaves a margin for the outline and the shadow. On a 64-pixel canvas half is 32, r
            // is 30 and the badge's radius is 29.
            const float r = half - 2.0f;
            auto shape = [=](float x, float y) {
                return round ? SdCircle(x, y, cx, cy, r - 1.0f)
                             : SdRoundBox(x, y, cx, cy, r - 1.0f, r - 1.0f, r * 0.28f);
            };
            // Sampling the shape at x - 1.5 and y - 2 moves it right and down by that much. It is
            // painted first, so the badge covers all but the shadow's edge.
            c.Fill(
                0, 0, w, h, [=](float x, float y) { return shape(x - 1.5f, y - 2.0f); }, kShadow);
            Outlined(c, shape, Lit(Hex(badge), cx, cy, r, 0.35f), 1.5f + half * 0.03f);
            c.Fill(
                0, 0, w, h,
                [=](float x, float y) {
                    // A thin line of light just inside the rim. Adding 0.06 half moves the line
                    // inwards, and 0.02 half is its thickness to either side. Beyond the diagonal
                    // x + y = w the added half pushes every value above zero, so the line shows
                    // only on the upper left.
                    return std::fabs(shape(x, y) + half * 0.06f) - half * 0.02f + (x + y < w ? 0.0f : half);
                },
                WithAlpha(kWhite, 0.45f));
        }
        glyph(c, cx, cy, half * scale, Hex(ink));
    };
}

// A product picture: the glyph large over a soft glow of its colour, with a count of copies behind.
Painter Product(Glyph glyph, std::uint32_t ink, int copies)
{
    return [=](Canvas& c) {
        const float w = static_cast<float>(c.Width()), h = static_cast<float>(c.Height());
        const float cx = w / 2.0f, cy = h / 2.0f, half = std::min(w, h) / 2.0f;
        Glow(c, cx, cy, half, Hex(ink, 0.45f));
        // Counts down so that copy 0, the one in the centre, is painted last and lies in front.
        // With three copies the others are placed at 4.2 and 2.1 radians; with one copy the loop
        // just draws the centre.
        for (int i = copies - 1; i >= 0; --i) {
            const float a = static_cast<float>(i) * 2.1f;
            const float r = i == 0 ? 0.0f : half * 0.28f;
            // Multiplying the sine by 0.6 flattens the circle of copies into an ellipse, as if
            // seen at an angle. Groups use a smaller glyph, 0.48 of half against 0.66, so that
            // they still fit.
            glyph(c, cx + std::cos(a) * r, cy + half * 0.05f + std::sin(a) * r * 0.6f,
                  half * (copies > 1 ? 0.48f : 0.66f), Hex(ink));
        }
    };
}

// A rune: a stone with its glyph, lit in its colour when on, grey and dim when off.
Painter Rune(Glyph glyph, std::uint32_t colour, bool on)
{
    return [=](Canvas& c) {
        // The width alone sets both axes, and cx also serves as the vertical centre, so the
        // drawing expects a square canvas.
        const float w = static_cast<float>(c.Width()), cx = w / 2.0f, half = w / 2.0f;
        // The off state replaces the rune's colour altogether and also drops the glow, so all
        // unlit runes share one grey.
        const Rgba tone = on ? Hex(colour) : Hex(0x6a6e7a);
        if (on)
            Glow(c, cx, cx, half, WithAlpha(tone, 0.7f));
        // A diamond given in pixels from the edges. At a width of 64 its corners are (32, 4), (58,
        // 32), (32, 60) and (6, 32); the lit copy below lies 4 pixels further in at each corner.
        const std::vector<float> stone = {cx, 4.0f, w - 6.0f, cx, cx, w - 4.0f, 6.0f, cx};
        Polygon(c, stone, kOutline);
        Polygon(c, {cx, 8.0f, w - 10.0f, cx, cx, w - 8.0f, 10.0f, cx},
                Lit(on ? Hex(0x4a4f63) : Hex(0x3a3c44), cx, cx, half, 0.4f));
        glyph(c, cx, cx, half * 0.42f, on ? Lighter(tone, 0.2f) : tone);
    };
}

// A grade emblem: a shield with its rank in chevrons; the final trial's in gold with a star.
Painter GradeEmblem(int chevrons, bool final)
{
    return [=](Canvas& c) {
        // Like Rune this works from the width alone and uses cx for both axes, so it needs a
        // square canvas.
        const float w = static_cast<float>(c.Width()), cx = w / 2.0f, s = w / 2.0f;
        const Rgba base = final ? Hex(0xf2b632) : Hex(0x5a7fd0);
        ShieldGlyph(c, cx, cx + s * 0.02f, s * 0.92f, base);
        for (int i = 0; i < chevrons; ++i) {
            // Chevrons start 0.45 s above the centre and step down by 0.2 s. Three of them sit at
            // -0.45 s, -0.25 s and -0.05 s, and the last one's point is at +0.10 s.
            const float y = cx - s * 0.45f + static_cast<float>(i) * s * 0.2f;
            Line(c, cx - s * 0.35f, y, cx, y + s * 0.15f, s * 0.1f, kWhite);
            Line(c, cx, y + s * 0.15f, cx + s * 0.35f, y, s * 0.1f, kWhite);
        }
        // The star is painted after the shield, as it overlaps the shield's top edge.
        if (final)
            StarGlyph(c, cx, cx - s * 0.68f, s * 0.28f, Hex(0xfff0a0));
    };
}

// A chapter poster: a landscape of the chapter's land under its sky.
Painter Poster(bool cinder)
{
    // Painted from back to front: sky, volcano or sun, far hills, near hills, trees, frame, and
    // last the trimming of the corners. Unlike the emblems it uses width and height separately, so
    // it need not be square.
    return [=](Canvas& c) {
        const float w = static_cast<float>(c.Width()), h = static_cast<float>(c.Height());
        const Rgba skyTop = cinder ? Hex(0x3a1f2a) : Hex(0x7fc8f0), skyLow = cinder ? Hex(0xd0602a) : Hex(0xe8f4d8);
        // The blend is finished at 70 percent of the height. Below that the sky is one flat
        // colour, and the hills cover most of it.
        c.Paint([=](float, float y) { return Mix(skyTop, skyLow, Clamp01(y / (h * 0.7f))); });
        if (cinder) {
            // The mountain's foot is at 0.7 h. The far hills' edge varies between 0.56 h and 0.68
            // h and is painted later, so the foot is always hidden.
            Polygon(c, {w * 0.45f, h * 0.7f, w * 0.62f, h * 0.18f, w * 0.7f, h * 0.18f, w * 0.9f, h * 0.7f},
                    Lit(Hex(0x4a3a3a), w * 0.66f, h * 0.4f, h * 0.4f, 0.3f));
            Glow(c, w * 0.66f, h * 0.16f, h * 0.22f, Hex(0xffa040, 0.9f));
            // The sparks are placed by a hash of their index and constants instead of a running
            // random generator, so drawing other things before them does not move them.
            for (int i = 0; i < 14; ++i)
                Disc(c, w * (0.55f + 0.3f * Hash01(i, 1, 11u)), h * (0.05f + 0.3f * Hash01(i, 2, 11u)), 2.5f,
                     Hex(0xffc060, 0.8f));
        } else {
            Disc(c, w * 0.8f, h * 0.2f, h * 0.1f, Hex(0xfff4c0));
        }
        const Rgba far = cinder ? Hex(0x5a3030) : Hex(0x6aa860), near = cinder ? Hex(0x2a1a1e) : Hex(0x3f7f3a);
        // The hill's edge height minus y is negative below the wave, so everything from the wave
        // down is filled. This measures vertically rather than to the nearest point of the curve,
        // which is close enough on such gentle slopes.
        c.Fill(
            0, 0, w, h, [=](float x, float y) { return (h * 0.62f + std::sin(x * 0.018f) * h * 0.06f) - y; }, far);
        c.Fill(
            0, 0, w, h, [=](float x, float y) { return (h * 0.78f + std::sin(x * 0.027f + 2.0f) * h * 0.05f) - y; },
            near);
        for (int i = 0; i < 9; ++i) {
            // Nine trees at even steps, from 0.05 w to 0.93 w. The hash varies just the base and
            // the height, under different constants, so the two do not rise and fall together.
            const float x = w * (0.05f + 0.11f * static_cast<float>(i)), base = h * (0.8f + 0.05f * Hash01(i, 0, 5u));
            const float th = h * (0.18f + 0.08f * Hash01(i, 3, 5u));
            if (cinder) {
                Polygon(c, {x - th * 0.2f, base, x, base - th, x + th * 0.2f, base}, Hex(0x1a1014));
            } else {
                Line(c, x, base, x, base - th * 0.4f, 4.0f, Hex(0x5a3a22));
                // The crown begins at 0.3 of the tree's height while the trunk reaches 0.4, so
                // painting the crown second covers the trunk's upper end.
                Polygon(c, {x - th * 0.3f, base - th * 0.3f, x, base - th, x + th * 0.3f, base - th * 0.3f},
                        Lit(Hex(0x2f6f3a), x, base - th * 0.6f, th * 0.4f, 0.35f));
            }
        }
        c.Fill(
            0, 0, w, h,
            [=](float x, float y) {
                // A band reaching 3 pixels to either side of a box set in by 3, so its outer edge
                // touches the picture's border. Its corner radius there is 14 + 3 = 17, the radius
                // used for trimming below.
                return std::fabs(SdRoundBox(x, y, w / 2, h / 2, w / 2 - 3, h / 2 - 3, 14)) - 3.0f;
            },
            kOutline);
        // Nothing outside the frame's rounded corners.
        for (int y = 0; y < c.Height(); ++y)
            for (int x = 0; x < c.Width(); ++x) {
                // Measures at the pixel's centre, hence the added half.
                const float px = static_cast<float>(x) + 0.5f, py = static_cast<float>(y) + 0.5f;
                const float out = SdRoundBox(px, py, w / 2, h / 2, w / 2 - 0.5f, h / 2 - 0.5f, 17.0f);
                if (out > 0.0f) {
                    const Rgba p = c.At(x, y);
                    // Alpha falls from full to nothing over the first pixel outside the edge: at a
                    // distance of 0.25 three quarters remain, at 1 or more none. The pixel's own
                    // alpha is multiplied, so this has to come after all painting.
                    c.Set(x, y, WithAlpha(p, p.a * Clamp01(1.0f - out)));
                }
            }
    };
}

// The dungeon's card: the vault gate among its gold.
void DungeonGold(Canvas& c)
{
    // The half-width s doubles as the centre on both axes, so the card is laid out for a square
    // canvas. The signature is already that of a painter, and it is listed without a wrapper.
    const float w = static_cast<float>(c.Width()), s = w / 2.0f;
    Glow(c, s, s, s, Hex(0xf5c542, 0.5f));
    Gate(c, s, s * 0.9f, s * 0.7f, Hex(0xffd060));
    // Coins stand in a row from 0.45 s to 1.57 s, every second one slightly higher. They are 0.28
    // s apart with a radius of 0.17 s, so each covers part of the one before. The zero colour is
    // ignored by Coin.
    for (int i = 0; i < 5; ++i)
        Coin(c, s * (0.45f + 0.28f * static_cast<float>(i)), s * (1.7f - 0.06f * static_cast<float>(i % 2)), s * 0.2f,
             Hex(0));
}

// The first zero given to Badge means no backing. The second, where it appears, is an ink that
// Coin and Boost do not use.
void AddItems(std::vector<IconPainter>& out)
{
    auto add = [&](const char* name, Painter p) { out.push_back({"item", name, std::move(p)}); };
    add("gold", Badge(Coin, 0, 0));
    add("dia", Badge(GemGlyph, 0, 0x4fc3f7, false, 0.72f));
    add("cube_coin", Badge(Cube, 0, 0x8a5cc2, false, 0.72f));
    add("slot_effect_ticket", Badge(Ticket, 0, 0xe2522b, false, 0.72f));
    add("special_ability_trophy", Badge(Trophy, 0, 0xf2b632, false, 0.72f));
    add("rune_stone", Badge(RuneStone, 0, 0x7ff0e0, false, 0.72f));
    add("user_exp", Badge(ExpStar, 0, 0x58d68d, false, 0.72f));
    add("boost_gold", Badge(Boost, 0, 0, false, 0.66f));
    add("remove_ads", Badge(NoAds, 0, 0xe03a3a, false, 0.72f));
}

// All stats get a round badge and the same glyph scale, so they line up in a list. The helper
// fixes both, and a new stat needs just its glyph and two colours.
void AddStats(std::vector<IconPainter>& out)
{
    auto add = [&](const char* name, Glyph g, std::uint32_t badge, std::uint32_t ink) {
        out.push_back({"stat", name, Badge(g, badge, ink, true, 0.55f)});
    };
    // The same look is registered under two names, so both lookups find a picture; change the two
    // lines together.
    add("hp", Heart, 0x3a2030, 0xe84a5f);
    add("stat_hp", Heart, 0x3a2030, 0xe84a5f);
    add("stat_recovery", Plus, 0x1f3a2a, 0x5fd35f);
    add("stat_armor", ShieldGlyph, 0x2a3040, 0x9aa6c0);
    add("stat_shield", Bubble, 0x1f2f44, 0x7fd8ff);
    add("stat_power", Sword, 0x40281f, 0xe2822b);
    add("stat_crirate", Crosshair, 0x402024, 0xff5a4a);
    add("stat_cridam", Burst, 0x402024, 0xff8a3a);
    add("stat_skillcoolreduce", Hourglass, 0x2a2a44, 0x9fb8ff);
    add("stat_movespeed", Speed, 0x1f3a3a, 0x5fe0d0);
    add("stat_dashscale", Dash, 0x1f3a3a, 0x7fd8ff);
    add("stat_expscale", GemGlyph, 0x1f3a2a, 0x58d68d);
    add("stat_goldscale", Coin, 0x3a3320, 0xf5c542);
    // Ink and badge are the same colour on purpose of the glyph's design: Skull uses the ink for
    // its eyes alone, so they appear as holes through to the badge.
    add("stat_bossdam", Skull, 0x3a1f2a, 0x3a1f2a);
    add("stat_movespeedscale", SpeedUp, 0x1f3a3a, 0x5fe0d0);
    add("stat_attract_radius", Magnet, 0x402024, 0xd9443a);
    add("stat_energy_consume_in_sec", Bolt, 0x3a3320, 0xf5d442);
}

void AddUi(std::vector<IconPainter>& out)
{
    auto add = [&](const char* name, Painter p) { out.push_back({"ui", name, std::move(p)}); };
    // One shared tile colour makes the feature buttons look like a set; the entries that follow
    // differ from it by passing zero or a colour of their own.
    constexpr std::uint32_t kTile = 0x34406a;
    add("feature_contents", Badge(Grid4, kTile, 0x7fb8ff));
    add("feature_special_ability", Badge(StarGlyph, kTile, 0xf5c542));
    add("feature_tab_shop", Badge(Bag, kTile, 0xc07a3a));
    add("feature_tab_dice", Badge(DiceGlyph, kTile, 0xe2522b));
    add("feature_grade", Badge(Medal, kTile, 0xf2b632));
    add("feature_dungeon", Badge(Gate, kTile, 0xffd060));
    add("feature_mission", Badge(Checklist, kTile, 0x3faa5f));
    add("feature_raid", Badge(Swords, kTile, 0xb0b8c8));
    add("feature_event", Badge(Gift, kTile, 0xd9443a));
    add("feature_challenge", Badge(Flag, kTile, 0xe2522b));
    add("feature_dice_rune", Badge(RuneStone, kTile, 0x7ff0e0));
    add("feature_idle_reward", Badge(Chest, kTile, 0xf5c542));
    add("feature_home_product_ad", Badge(Play, kTile, 0xe03a3a));
    add("feature_home_product_week", Badge(Week, kTile, 0x3f8fe0));
    add("feature_home_product_month", Badge(Month, kTile, 0xa04fe0));
    add("feature_challenge_and_ability", Badge(FlagStar, kTile, 0x8a5cc2));
    add("feature_mail", Badge(Envelope, kTile, 0xd9443a));
    add("lock_grade", Badge(Padlock, 0, 0x5a7fd0, false, 0.8f));
    add("lock_stage", Badge(Padlock, 0, 0x9a8a62, false, 0.8f));
    // The name also exists in the item group, with a smaller coin. An icon is therefore identified
    // by group and name together, not by name alone.
    add("gold", Badge(Coin, 0, 0, false, 0.9f));
    add("guest", Badge(Person, 0x5a6078, 0xe8e2d6, true, 0.55f));
    add("googleplay", Badge(Triangle, 0xf2f2f2, 0x3faa5f, true, 0.55f));
    add("gamecenter", Badge(Rings, 0xf2f2f2, 0x3f8fe0, true, 0.5f));
    add("clock", Badge(Clock, 0, 0xd8d2c4, false, 0.86f));
}

// The special abilities' icons, one per node of the tree, each showing what its node raises.
void AddSpecialAbilities(std::vector<IconPainter>& out)
{
    // Badge colour, shape and scale are fixed for the whole tree, and the nodes vary in glyph and
    // ink. For Boost and CoinTime the ink given has no visible effect.
    auto add = [&](const char* name, Glyph g, std::uint32_t ink) {
        out.push_back({"special_ability", name, Badge(g, 0x2a2f44, ink, true, 0.55f)});
    };
    add("icon_sa_node_01", Sword, 0xe2822b);
    add("icon_sa_node_02", Heart, 0xe84a5f);
    add("icon_sa_node_03", Bag, 0xc07a3a);
    add("icon_sa_node_04", Gate, 0xffd060);
    add("icon_sa_node_05", Boost, 0xf5c542);
    add("icon_sa_node_06", RoyalDice, 0xf2b632);
    add("icon_sa_node_07", CoinTime, 0xf5c542);
    add("icon_sa_node_08", CapsuleUp, 0x3f8fe0);
    add("icon_sa_node_09", Burst, 0xff8a3a);
    add("icon_sa_node_10", CapsuleUp, 0xa04fe0);
    add("icon_sa_node_11", ShieldGlyph, 0x9aa6c0);
}

// The last argument is the number of copies, used to suggest quantity: the small gem pack shows
// two and the large one five. Products that share a glyph, such as the capsules and chests, are
// told apart by colour.
void AddShop(std::vector<IconPainter>& out)
{
    auto add = [&](const char* name, Painter p) { out.push_back({"shop", name, std::move(p)}); };
    add("daily_free_gold", Product(Coin, 0xf5c542, 3));
    add("daily_random_1", Product(Capsule, 0x3f8fe0, 1));
    add("daily_random_2", Product(Capsule, 0xa04fe0, 1));
    add("daily_random_3", Product(Capsule, 0xf2b632, 1));
    add("dia_pack_small", Product(GemGlyph, 0x4fc3f7, 2));
    add("dia_pack_large", Product(GemGlyph, 0x4fc3f7, 5));
    add("gacha_dice_normal", Product(DiceGlyph, 0x3f8fe0, 1));
    add("gacha_dice_legend", Product(DiceGlyph, 0xf2b632, 3));
    add("package_newbie", Product(Chest, 0x5fd35f, 1));
    add("package_weekly", Product(Chest, 0x3f8fe0, 1));
    add("package_monthly", Product(Chest, 0xa04fe0, 1));
    add("remove_ads_30", Product(NoAds, 0xe03a3a, 1));
    add("rnd_capsule", Product(Capsule, 0xd9443a, 1));
    add("rnd_cube", Product(Cube, 0x8a5cc2, 1));
    add("rnd_ember", Product(DiceGlyph, 0xe2522b, 1));
    add("rnd_frost", Product(DiceGlyph, 0x86d0f2, 1));
    add("rnd_spark", Product(DiceGlyph, 0xf1d437, 1));
    add("rnd_void", Product(DiceGlyph, 0x6a3fb0, 1));
    add("rnd_gold_s", Product(Coin, 0xf5c542, 2));
    add("rnd_gold_l", Product(Coin, 0xf5c542, 5));
    add("rnd_rune", Product(RuneStone, 0x7ff0e0, 1));
    add("rnd_ticket", Product(Ticket, 0xe2522b, 1));
}

// Glyphs are shared between skills, for instance Crack, Flames and Droplet, so the pair of colours
// has to keep such skills apart.
void AddSkills(std::vector<IconPainter>& out)
{
    auto add = [&](const char* name, Glyph g, std::uint32_t badge, std::uint32_t ink) {
        out.push_back({"skill", name, Badge(g, badge, ink, true, 0.55f)});
    };
    add("skill_aurel_dawnbeam", StarGlyph, 0x6a4a10, 0xffd34d);
    add("skill_veyra_tidecall", Droplet, 0x10304a, 0x2f9fd8);
    add("skill_mordan_hammer", Crack, 0x2a1a40, 0x8a5cc2);
    add("skill_ember_bolt", Flames, 0x4a1a10, 0xe2522b);
    add("skill_frost_shards", GemGlyph, 0x18384a, 0x9fe4ff);
    add("skill_spark_chain", Bolt, 0x40380f, 0xf1d437);
    add("skill_thorn_lance", Sword, 0x143a18, 0x6fd36f);
    add("skill_void_orb", Bubble, 0x1a0f2a, 0x8a5cd0);
    add("skill_mon_spit", Droplet, 0x2a3a10, 0x8fdc3a);
    add("skill_mon_dive", Dive, 0x2a1a3a, 0x9a5cc0);
    add("skill_boss_quake", Crack, 0x3a2a1a, 0x8a7a62);
    add("skill_boss_ashfall", Flames, 0x3a1a10, 0xd0602a);
    add("skill_boss_swarm", Swarm, 0x2a1a3a, 0xb060e0);
}

// A slot effect: its glyph on a hexagon of its colour, with its level in pips below.
Painter SlotEffect(Glyph glyph, std::uint32_t colour, int level)
{
    return [=](Canvas& c) {
        // Both axes use cx, so a square canvas is expected. The 4 pixels keep the hexagon's
        // corners off the edge.
        const float w = static_cast<float>(c.Width()), cx = w / 2.0f, r = w / 2.0f - 4.0f;
        std::vector<float> hex;
        for (int i = 0; i < 6; ++i) {
            // Corners fall at 30, 90, 150 degrees and so on, which puts one straight down and one
            // straight up and leaves the left and right sides vertical.
            const float a = kPi / 3.0f * static_cast<float>(i) + kPi / 6.0f;
            hex.push_back(cx + std::cos(a) * r);
            hex.push_back(cx + std::sin(a) * r);
        }
        Polygon(c, hex, kOutline);
        std::vector<float> inner;
        for (std::size_t i = 0; i < hex.size(); i += 2) {
            inner.push_back(cx + (hex[i] - cx) * 0.9f);
            inner.push_back(cx + (hex[i + 1] - cx) * 0.9f);
        }
        // The face is a darkened version of the glyph's own colour, so one colour argument gives
        // both the background and a brighter glyph on it.
        Polygon(c, inner, Lit(Darker(Hex(colour), 0.45f), cx, cx, r, 0.35f));
        // The glyph is raised a little to leave room for the row of pips in the lower corner.
        glyph(c, cx, cx - r * 0.08f, r * 0.5f, Hex(colour));
        // The pips are centred for any level: one sits in the middle, two at ±0.15 r, three at
        // ±0.3 r. The hexagon narrows here to a lit half-width of about 0.38 r, so a fourth pip,
        // with the row reaching ±0.45 r, would leave the face.
        for (int i = 0; i < level; ++i)
            Polygon(c,
                    Star(cx + (static_cast<float>(i) - static_cast<float>(level - 1) * 0.5f) * r * 0.3f, cx + r * 0.68f,
                         r * 0.14f, r * 0.06f, 5),
                    Hex(0xf5d442));
    };
}

// The level is passed separately from the name, so the number at the end of a name and the last
// argument must be kept equal by hand.
void AddSlotEffects(std::vector<IconPainter>& out)
{
    auto add = [&](const char* name, Glyph g, std::uint32_t colour, int level) {
        out.push_back({"slot_effect", name, SlotEffect(g, colour, level)});
    };
    add("se_bounce_1", Bounce, 0x7fd8ff, 1);
    add("se_bounce_3", Bounce, 0x7fd8ff, 3);
    add("se_grow_2", ArrowUp, 0x5fd35f, 2);
    add("se_might_1", Sword, 0xff8a3a, 1);
    add("se_precision_3", Crosshair, 0xff5a4a, 3);
    add("se_split_1", Split, 0xf5e04a, 1);
    add("se_split_2", Split, 0xf5e04a, 2);
    add("se_split_3", Split, 0xf5e04a, 3);
    add("se_vigor_2", Heart, 0xe84a5f, 2);
}

// Every rune yields two entries from one row of the table, with the same glyph and the suffix _on
// or _off, so a state cannot be forgotten when a rune is added.
void AddRunes(std::vector<IconPainter>& out)
{
    struct Look {
        const char* name;
        Glyph glyph;
        std::uint32_t colour;
    };
    const Look looks[] = {{"rune_bulk", GemGlyph, 0xff9a4a},
                          {"rune_echo", Bubble, 0x7ff0e0},
                          {"rune_fury", Flames, 0xff4a4a},
                          {"rune_split", Split, 0xf5e04a}};
    for (const Look& look : looks) {
        out.push_back({"rune", std::string(look.name) + "_on", Rune(look.glyph, look.colour, true)});
        out.push_back({"rune", std::string(look.name) + "_off", Rune(look.glyph, look.colour, false)});
    }
}

} // namespace

// Builds the complete list anew on each call and returns it by value. A group that is not added
// here is never drawn, even if its painters exist.
std::vector<IconPainter> IconPainters()
{
    std::vector<IconPainter> out;
    AddItems(out);
    AddStats(out);
    AddUi(out);
    AddShop(out);
    AddSkills(out);
    AddSlotEffects(out);
    AddRunes(out);
    AddSpecialAbilities(out);
    // The frames come from their own source file and are added to the ui group, so their names
    // share that group with the entries from AddUi.
    AddFrames(out);
    // The number of chevrons rises as the number in the name falls: e5 has one, e4 two and e3
    // three. The final emblems keep the count of their grade and change to gold with a star.
    out.push_back({"grade", "grade_e5", GradeEmblem(1, false)});
    out.push_back({"grade", "grade_e4", GradeEmblem(2, false)});
    out.push_back({"grade", "grade_e3", GradeEmblem(3, false)});
    out.push_back({"grade", "final_e4", GradeEmblem(2, true)});
    out.push_back({"grade", "final_e3", GradeEmblem(3, true)});
    out.push_back({"chapter", "chapter_1", Poster(false)});
    out.push_back({"chapter", "chapter_2", Poster(true)});
    out.push_back({"dungeon", "dungeon_gold", DungeonGold});
    return out;
}

} // namespace korvane::artgen
