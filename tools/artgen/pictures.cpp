/*
 * Maps an atlas name and a sprite name to a Painter, a callable that draws that sprite on a
 * canvas. Plain functions draw one fixed picture, while functions returning a Painter keep a copy
 * of their colour, count or kind and draw later. The Add functions put both sorts into one table,
 * which is built on the first lookup and also takes in the icon painters. Most shapes are distance
 * functions, negative inside, and the order of calls matters because later shapes cover earlier
 * ones. Variation comes from hashes and noise with fixed seeds, and sizes mix fractions of the
 * canvas with fixed pixel widths.
 */
#include "tools/artgen/pictures.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <utility>

#include "tools/artgen/icons.h"
#include "tools/artgen/shapes.h"

namespace korvane::artgen {
namespace {

// One row per dice kind. The name has two jobs: it is the sprite name in the table and the text
// that Emblem compares to choose a symbol.
struct DiceLook {
    const char* name;
    std::uint32_t colour;
    // Selects the full gold rim in DicePainter and the twelve-pointed star behind the dice in
    // DiceArtPainter.
    bool royal;
};

// AddMarks turns each row into two sprites: dice_ember gives "dice_ember" in atlas "dice" and
// "dice_ember_full" in atlas "dice_art". A new row whose name has no branch in Emblem gets the
// plain rounded square, as DiceDefault does.
constexpr DiceLook kDice[] = {
    {"dice_aurel", 0xf2b632, true},  {"dice_veyra", 0x2f9fd8, true},  {"dice_mordan", 0x8a5cc2, true},
    {"dice_ember", 0xe2522b, false}, {"dice_frost", 0x86d0f2, false}, {"dice_spark", 0xf1d437, false},
    {"dice_thorn", 0x4fae4f, false}, {"dice_void", 0x4b2f78, false},  {"DiceDefault", 0x9a9aa8, false},
};

// ---- dice ----

// The kind's emblem, drawn large and faint over the face, so that every dice reads at a glance.
void Emblem(Canvas& c, std::string_view name, float cx, float cy, float s, Rgba ink)
{
    // The names must match kDice letter for letter, since an unknown one falls through to the last
    // branch without any error. The shapes stay about within s of the centre, so s works as half
    // the emblem's size.
    if (name == "dice_aurel") {
        Polygon(c, Star(cx, cy, s, s * 0.55f, 8), ink);
    } else if (name == "dice_veyra") {
        // Three waves at s/2 apart, each made of eight straight pieces s/4 wide, which together
        // span 2s. A piece ends at the sine of k + 1, exactly where the next one starts, so the
        // wave has no breaks.
        for (int i = 0; i < 3; ++i) {
            const float y = cy - s * 0.5f + static_cast<float>(i) * s * 0.5f;
            for (int k = 0; k < 8; ++k) {
                const float x0 = cx - s + static_cast<float>(k) * s / 4.0f, x1 = x0 + s / 4.0f;
                Line(c, x0, y + std::sin(static_cast<float>(k) * 1.6f) * s * 0.12f, x1,
                     y + std::sin(static_cast<float>(k + 1) * 1.6f) * s * 0.12f, s * 0.16f, ink);
            }
        }
    } else if (name == "dice_mordan") {
        Polygon(c,
                {cx - s * 0.8f, cy - s * 0.7f, cx + s * 0.8f, cy - s * 0.7f, cx + s * 0.8f, cy - s * 0.15f,
                 cx - s * 0.8f, cy - s * 0.15f},
                ink);
        // The shaft starts at cy - 0.2s, a little above the head's lower edge at cy - 0.15s, so
        // that no gap opens between the two.
        Line(c, cx, cy - s * 0.2f, cx, cy + s, s * 0.28f, ink);
    } else if (name == "dice_ember") {
        Polygon(c,
                {cx, cy - s, cx + s * 0.55f, cy - s * 0.1f, cx + s * 0.6f, cy + s * 0.45f, cx, cy + s * 0.9f,
                 cx - s * 0.6f, cy + s * 0.45f, cx - s * 0.5f, cy - s * 0.05f, cx - s * 0.15f, cy - s * 0.35f},
                ink);
    } else if (name == "dice_frost") {
        // Three full diameters at 0, 60 and 120 degrees give six arms, so half a turn is enough.
        for (int i = 0; i < 3; ++i) {
            const float a = kPi * static_cast<float>(i) / 3.0f;
            Line(c, cx - std::cos(a) * s, cy - std::sin(a) * s, cx + std::cos(a) * s, cy + std::sin(a) * s, s * 0.18f,
                 ink);
        }
    } else if (name == "dice_spark") {
        Polygon(c,
                {cx + s * 0.2f, cy - s, cx - s * 0.55f, cy + s * 0.1f, cx - s * 0.05f, cy + s * 0.1f, cx - s * 0.25f,
                 cy + s, cx + s * 0.55f, cy - s * 0.15f, cx + s * 0.05f, cy - s * 0.15f},
                ink);
    } else if (name == "dice_thorn") {
        Polygon(c, {cx, cy - s, cx + s * 0.35f, cy + s * 0.6f, cx, cy + s * 0.35f, cx - s * 0.35f, cy + s * 0.6f}, ink);
        Polygon(c, {cx - s, cy, cx - s * 0.2f, cy - s * 0.25f, cx - s * 0.35f, cy + s * 0.2f}, ink);
        Polygon(c, {cx + s, cy, cx + s * 0.2f, cy - s * 0.25f, cx + s * 0.35f, cy + s * 0.2f}, ink);
    } else if (name == "dice_void") {
        // Taking the absolute distance to an outline and subtracting a half width turns a filled
        // shape into a band. Here the circle of radius 0.75s becomes a ring from 0.61s to 0.89s,
        // which leaves a gap around the inner disc of 0.3s. The rings and rims further down use
        // the same trick.
        c.Fill(
            cx - s, cy - s, cx + s, cy + s,
            [=](float x, float y) { return std::fabs(SdCircle(x, y, cx, cy, s * 0.75f)) - s * 0.14f; }, ink);
        Disc(c, cx, cy, s * 0.3f, ink);
    } else {
        c.Fill(
            cx - s, cy - s, cx + s, cy + s,
            [=](float x, float y) { return SdRoundBox(x, y, cx, cy, s * 0.6f, s * 0.6f, s * 0.15f); }, ink);
    }
}

// Paints from the back to the front: shadow, body, face, emblem, rim. Everything is measured from
// the canvas it is given, which lets DiceArtPainter run the same painter on a smaller canvas. The
// half size comes from the width alone, so the canvas is expected to be square.
Painter DicePainter(const DiceLook& look)
{
    return [look](Canvas& c) {
        const float w = static_cast<float>(c.Width()), h = static_cast<float>(c.Height());
        // The margin of 3 makes room for the shadow, which is shifted by 1.5 and 2: on a square
        // canvas its lower edge ends at h - 1 instead of being cut off.
        const float cx = w / 2.0f, cy = h / 2.0f, half = w / 2.0f - 3.0f;
        const Rgba base = Hex(look.colour);
        // A soft shadow under the dice, then the body with its bevel.
        c.Fill(
            0, 0, w, h, [=](float x, float y) { return SdRoundBox(x, y, cx + 1.5f, cy + 2.0f, half, half, 10.0f); },
            kShadow);
        // Kept under a name because the rim below is measured from this same outline; a change of
        // size or corner here moves the rim along with it.
        auto body = [=](float x, float y) { return SdRoundBox(x, y, cx, cy, half - 1.0f, half - 1.0f, 10.0f); };
        Outlined(c, body, Lit(base, cx, cy, half, 0.45f), 2.0f);
        const Rgba face = Lighter(base, 0.25f);
        c.Fill(
            0, 0, w, h, [=](float x, float y) { return SdRoundBox(x, y, cx, cy, half - 7.0f, half - 7.0f, 7.0f); },
            Lit(face, cx, cy, half, 0.2f));
        // The emblem must fit on the face, whose half size is half - 7. On a canvas 64 wide, half
        // is 29, so the emblem reaches about 18 and the face 22.
        Emblem(c, look.name, cx, cy, half * 0.62f, WithAlpha(Darker(base, 0.35f), 0.55f));
        // The light rim along the upper left edge; a gold rim for royal dice.
        c.Fill(
            0, 0, w, h,
            [=](float x, float y) {
                // Adding 1.5 moves the band's middle 1.5 inside the body's edge, and the
                // subtracted value is its half width. For plain dice, points at or past the
                // diagonal x + y = w get 10 added; as the band's lowest value is -0.8, they end at
                // 9.2 or more and stay unpainted. Royal dice add nothing there, so their rim runs
                // all the way round.
                return std::fabs(body(x, y) + 1.5f) - (look.royal ? 1.4f : 0.8f) +
                    (x + y < w ? 0.0f : (look.royal ? 0.0f : 10.0f));
            },
            look.royal ? Hex(0xffe58a) : WithAlpha(kWhite, 0.7f));
    };
}

// The full picture of a dice kind: the dice large, tilted a little, in a halo of its colour.
Painter DiceArtPainter(const DiceLook& look)
{
    // Built once and captured by copy, so the painter returned below carries its own dice painter.
    const Painter dice = DicePainter(look);
    return [look, dice](Canvas& c) {
        const float w = static_cast<float>(c.Width()), m = w / 2.0f;
        Glow(c, m, m, m, WithAlpha(Hex(look.colour), 0.55f));
        if (look.royal)
            Polygon(c, Star(m, m, m * 0.98f, m * 0.7f, 12), WithAlpha(Hex(0xffe58a), 0.35f));
        // The dice goes on a canvas of its own because its painter fits itself to whatever canvas
        // it gets. The size is cut to a whole number: 128 wide gives 79, and the offset below
        // becomes (128 - 79) / 2 = 24.
        Canvas body(static_cast<int>(w * 0.62f), static_cast<int>(w * 0.62f));
        dice(body);
        // One offset, taken from the width, serves both axes, so the dice is centred vertically
        // when the canvas is square.
        const int at = (c.Width() - body.Width()) / 2;
        for (int y = 0; y < body.Height(); ++y)
            for (int x = 0; x < body.Width(); ++x) {
                const Rgba p = body.At(x, y);
                // The pixel's alpha is handed over once, as the last argument, while the colour
                // itself is made opaque. Passing p unchanged would bring the alpha in twice and
                // thin out the soft edges.
                c.Blend(x + at, y + at, WithAlpha(p, 1.0f), p.a);
            }
    };
}

// The level pips of a dice face, 1 to 7, white with a dark rim.
Painter DotsPainter(int count)
{
    return [count](Canvas& c) {
        const float s = static_cast<float>(c.Width());
        // Three positions per axis, even about the centre: 24, 50 and 76 on a canvas 100 wide.
        // Every layout below is built from them.
        const float lo = s * 0.24f, mid = s * 0.5f, hi = s * 0.76f;
        std::vector<std::pair<float, float>> at;
        switch (count) {
        case 1:
            at = {{mid, mid}};
            break;
        case 2:
            at = {{lo, lo}, {hi, hi}};
            break;
        case 3:
            at = {{lo, lo}, {mid, mid}, {hi, hi}};
            break;
        case 4:
            at = {{lo, lo}, {hi, lo}, {lo, hi}, {hi, hi}};
            break;
        case 5:
            at = {{lo, lo}, {hi, lo}, {mid, mid}, {lo, hi}, {hi, hi}};
            break;
        case 6:
            at = {{lo, lo}, {hi, lo}, {lo, mid}, {hi, mid}, {lo, hi}, {hi, hi}};
            break;
        // Seven pips, and also the answer for any count outside 1 to 6, so a wrong count still
        // draws a face.
        default:
            at = {{lo, lo}, {hi, lo}, {lo, mid}, {mid, mid}, {hi, mid}, {lo, hi}, {hi, hi}};
            break;
        }
        // With six or seven pips the rows are only 0.26s apart, so the pips shrink to stay
        // separate. At s = 64 the rows are 16.6 apart; a pip with its rim is 16.2 across at the
        // smaller radius, but would be 18.2 at the larger one and touch its neighbour.
        const float r = count >= 6 ? s * 0.105f : s * 0.12f;
        for (const auto& [x, y] : at) {
            // The dark disc is 1.4 wider and goes first, so what the white one leaves uncovered is
            // the rim.
            Disc(c, x, y, r + 1.4f, kOutline);
            Disc(c, x, y, r, kWhite);
            Disc(c, x - r * 0.3f, y - r * 0.3f, r * 0.35f, Hex(0xffffff));
        }
    };
}

Painter GradeFramePainter(std::uint32_t colour, int gems)
{
    return [colour, gems](Canvas& c) {
        const float s = static_cast<float>(c.Width()), m = s / 2.0f;
        const Rgba base = Hex(colour);
        // A band 3 to either side of a rounded box that lies 4 inside the canvas, so the frame
        // covers the strip from 1 to 7 in from the edge.
        auto ring = [=](float x, float y) {
            return std::fabs(SdRoundBox(x, y, m, m, m - 4.0f, m - 4.0f, 8.0f)) - 3.0f;
        };
        // Subtracting 1.5 more widens the same band on both sides. The coloured ring drawn over it
        // then keeps a dark line along its inner and outer edge.
        c.Fill(
            0, 0, s, s, [&](float x, float y) { return ring(x, y) - 1.5f; }, kOutline);
        c.Fill(0, 0, s, s, ring, Lit(base, m, m, m, 0.4f));
        for (int i = 0; i < gems; ++i) {
            // Centres the row for any number of gems: three sit at -9, 0 and 9 from the middle,
            // two at -4.5 and 4.5. A gem is 8 wide, so neighbours are 1 apart.
            const float x = m + (static_cast<float>(i) - static_cast<float>(gems - 1) / 2.0f) * 9.0f;
            Polygon(c, {x, 1.0f, x + 4.0f, 5.0f, x, 9.0f, x - 4.0f, 5.0f}, Lighter(base, 0.4f));
        }
    };
}

// ---- monsters ----

void Ground(Canvas& c, float cx, float bottom, float rx)
{
    // The ellipse's centre is lifted by its own half height, so its lowest point touches bottom
    // exactly. The first four arguments bound the area to fill and have to contain the shape; the
    // height of 0.3rx is enough for an ellipse 0.28rx tall. Monsters call this first so that they
    // stand over their shadow.
    c.Fill(
        cx - rx, bottom - rx * 0.3f, cx + rx, bottom,
        [=](float x, float y) { return SdEllipse(x, y, cx, bottom - rx * 0.14f, rx, rx * 0.14f); }, kShadow);
}

void Slime(Canvas& c)
{
    const float w = static_cast<float>(c.Width()), h = static_cast<float>(c.Height());
    Ground(c, w / 2, h, w * 0.42f);
    const Rgba base = Hex(0x6fcf4a);
    // The larger of two distances keeps what lies inside both. The ellipse alone would reach
    // 1.08h, below the canvas, so it is cut flat at h - 4 and the slime sits on the ground.
    auto body = [=](float x, float y) {
        const float dome = SdEllipse(x, y, w / 2, h * 0.62f, w * 0.4f, h * 0.46f);
        return std::max(dome, y - (h - 4.0f));
    };
    Outlined(c, body, Lit(base, w / 2, h * 0.6f, w * 0.4f, 0.4f));
    c.Fill(
        0, 0, w, h, [=](float x, float y) { return SdEllipse(x, y, w * 0.36f, h * 0.36f, w * 0.08f, h * 0.06f); },
        WithAlpha(kWhite, 0.7f));
    Eyes(c, w / 2, h * 0.58f, w * 0.12f, w * 0.07f);
}

void Bat(Canvas& c)
{
    const float w = static_cast<float>(c.Width()), h = static_cast<float>(c.Height());
    Ground(c, w / 2, h, w * 0.2f);
    const Rgba wing = Hex(0x5a3f7a), body = Hex(0x6d4c93);
    // One list of points serves both wings, with side mirroring x about the middle. The mirrored
    // list runs round the other way, so the polygon code has to accept either winding. The wings
    // come before the body, which hides where they meet.
    for (const float side : {-1.0f, 1.0f}) {
        const float cx = w / 2;
        // A slightly larger wing in the outline colour lies under the coloured one, and the
        // difference between the two lists forms the dark edge.
        Polygon(c,
                {cx, h * 0.35f, cx + side * w * 0.48f, h * 0.12f, cx + side * w * 0.42f, h * 0.5f,
                 cx + side * w * 0.32f, h * 0.42f, cx + side * w * 0.25f, h * 0.6f, cx + side * w * 0.12f, h * 0.5f},
                kOutline);
        Polygon(c,
                {cx, h * 0.38f, cx + side * w * 0.45f, h * 0.17f, cx + side * w * 0.4f, h * 0.46f,
                 cx + side * w * 0.31f, h * 0.38f, cx + side * w * 0.24f, h * 0.55f, cx + side * w * 0.12f, h * 0.45f},
                wing);
    }
    Outlined(
        c, [=](float x, float y) { return SdEllipse(x, y, w / 2, h * 0.45f, w * 0.16f, h * 0.22f); },
        Lit(body, w / 2, h * 0.45f, w * 0.16f));
    Polygon(c, {w * 0.4f, h * 0.28f, w * 0.44f, h * 0.14f, w * 0.47f, h * 0.27f}, body);
    Polygon(c, {w * 0.6f, h * 0.28f, w * 0.56f, h * 0.14f, w * 0.53f, h * 0.27f}, body);
    Eyes(c, w / 2, h * 0.4f, w * 0.06f, w * 0.045f, Hex(0xe03a3a));
}

void Beetle(Canvas& c)
{
    const float w = static_cast<float>(c.Width()), h = static_cast<float>(c.Height());
    Ground(c, w / 2, h, w * 0.42f);
    // Legs at 0.5h, 0.64h and 0.78h on both sides. They start 0.2w from the middle, well inside
    // the shell painted next, so their inner ends are hidden and they seem to come from beneath
    // it.
    for (int i = 0; i < 3; ++i)
        for (const float side : {-1.0f, 1.0f}) {
            const float y = h * (0.5f + 0.14f * static_cast<float>(i));
            Line(c, w / 2 + side * w * 0.2f, y, w / 2 + side * w * 0.45f, y + h * 0.1f, 3.0f, kOutline);
        }
    const Rgba shell = Hex(0xb0442f);
    Outlined(
        c, [=](float x, float y) { return SdEllipse(x, y, w / 2, h * 0.58f, w * 0.34f, h * 0.36f); },
        Lit(shell, w / 2, h * 0.58f, w * 0.34f, 0.45f));
    // The seam between the wing cases starts at 0.3h because the head, painted later, reaches down
    // to 0.33h and covers its upper end.
    Line(c, w / 2, h * 0.3f, w / 2, h * 0.93f, 2.5f, kOutline);
    for (const float side : {-1.0f, 1.0f})
        Disc(c, w / 2 + side * w * 0.15f, h * 0.62f, w * 0.05f, Hex(0x2a1a1a));
    Outlined(
        c, [=](float x, float y) { return SdEllipse(x, y, w / 2, h * 0.2f, w * 0.15f, h * 0.13f); },
        Lit(Hex(0x3b2a2a), w / 2, h * 0.2f, w * 0.15f));
    Line(c, w * 0.44f, h * 0.12f, w * 0.36f, h * 0.02f, 2.0f, kOutline);
    Line(c, w * 0.56f, h * 0.12f, w * 0.64f, h * 0.02f, 2.0f, kOutline);
    Eyes(c, w / 2, h * 0.2f, w * 0.06f, w * 0.03f, Hex(0xf5d442));
}

void Wisp(Canvas& c)
{
    const float w = static_cast<float>(c.Width()), h = static_cast<float>(c.Height());
    Glow(c, w / 2, h * 0.5f, w * 0.5f, Hex(0x9fe8ff, 0.6f));
    const Rgba base = Hex(0xbff1ff);
    // The smaller of two distances joins the shapes: a round base and a triangle rising to a
    // point. On a square canvas the triangle's lower corners lie 0.26w to the side of the circle's
    // centre, inside its radius of 0.28w, so they don't stick out.
    auto flame = [=](float x, float y) {
        const float blob = SdCircle(x, y, w / 2, h * 0.62f, w * 0.28f);
        const float tip = SdPolygon(x, y, {w / 2, h * 0.08f, w * 0.76f, h * 0.6f, w * 0.24f, h * 0.6f});
        return std::min(blob, tip);
    };
    c.Fill(
        0, 0, w, h, [&](float x, float y) { return flame(x, y) - 1.5f; }, Hex(0x3a7fa8));
    // The colour depends on the height alone, running from white at the top of the canvas to the
    // pale blue base at the bottom.
    c.Fill(0, 0, w, h, flame, [=](float, float y) { return Mix(Hex(0xffffff), base, Clamp01(y / h)); });
    Eyes(c, w / 2, h * 0.62f, w * 0.1f, w * 0.06f, Hex(0x2a5577));
}

void Imp(Canvas& c)
{
    const float w = static_cast<float>(c.Width()), h = static_cast<float>(c.Height());
    Ground(c, w / 2, h, w * 0.35f);
    const Rgba skin = Hex(0xd9443a);
    // The wings go first and the body over them, then the head over the body, and the horns last
    // so that they stand on the head. Moving one of these steps changes which joint is visible.
    for (const float side : {-1.0f, 1.0f})
        Polygon(c,
                {w / 2 + side * w * 0.15f, h * 0.45f, w / 2 + side * w * 0.48f, h * 0.3f, w / 2 + side * w * 0.4f,
                 h * 0.55f, w / 2 + side * w * 0.2f, h * 0.6f},
                Hex(0x7a2430));
    Outlined(
        c, [=](float x, float y) { return SdRoundBox(x, y, w / 2, h * 0.7f, w * 0.2f, h * 0.22f, w * 0.15f); },
        Lit(skin, w / 2, h * 0.7f, w * 0.2f));
    Outlined(
        c, [=](float x, float y) { return SdCircle(x, y, w / 2, h * 0.36f, w * 0.24f); },
        Lit(skin, w / 2, h * 0.36f, w * 0.24f));
    for (const float side : {-1.0f, 1.0f})
        Polygon(c,
                {w / 2 + side * w * 0.1f, h * 0.2f, w / 2 + side * w * 0.3f, h * 0.02f, w / 2 + side * w * 0.22f,
                 h * 0.26f},
                Hex(0xf2e3c4));
    Eyes(c, w / 2, h * 0.36f, w * 0.09f, w * 0.055f, Hex(0xffd23a));
    Line(c, w * 0.42f, h * 0.47f, w * 0.58f, h * 0.47f, 2.0f, kOutline);
}

void Golem(Canvas& c)
{
    const float w = static_cast<float>(c.Width()), h = static_cast<float>(c.Height());
    Ground(c, w / 2, h, w * 0.46f);
    const Rgba stone = Hex(0x8c8a83), moss = Hex(0x5e9a48);
    // Draws one stone block. Lit yields a colour function, which is called here for the pixel and
    // then darkened by noise. The noise is sampled at canvas coordinates and not relative to the
    // block, so the grain runs on from one block to the next.
    auto block = [&](float cx, float cy, float hw, float hh, float r, Rgba tone) {
        Outlined(
            c, [=](float x, float y) { return SdRoundBox(x, y, cx, cy, hw, hh, r); },
            [=](float x, float y) {
                const float grain = Noise(x * 0.15f, y * 0.15f, 7u) * 0.25f;
                return Darker(Lit(tone, cx, cy, std::max(hw, hh), 0.4f)(x, y), grain);
            },
            3.0f);
    };
    // Feet, arms, trunk, head, in that order, each overlapping the next. The trunk reaches down to
    // 0.81h over feet that start at 0.78h, and out to 0.18w over arms that end at 0.22w, so no
    // background shows between them.
    block(w * 0.32f, h * 0.88f, w * 0.12f, h * 0.1f, 8, Darker(stone, 0.1f));
    block(w * 0.68f, h * 0.88f, w * 0.12f, h * 0.1f, 8, Darker(stone, 0.1f));
    block(w * 0.12f, h * 0.55f, w * 0.1f, h * 0.2f, 10, stone);
    block(w * 0.88f, h * 0.55f, w * 0.1f, h * 0.2f, 10, stone);
    block(w / 2, h * 0.55f, w * 0.32f, h * 0.26f, 18, stone);
    block(w / 2, h * 0.2f, w * 0.18f, h * 0.14f, 14, Lighter(stone, 0.08f));
    for (int i = 0; i < 6; ++i) {
        // The moss runs in a row along the shoulders from 0.25w to 0.75w, and i % 2 sets every
        // second patch 0.03h lower so the row looks uneven.
        const float x = w * (0.25f + 0.1f * static_cast<float>(i)), y = h * (0.32f + 0.03f * static_cast<float>(i % 2));
        Disc(c, x, y, w * 0.04f, moss);
    }
    // The wide glows have to come before the small bright discs of the eyes, or they would wash
    // over them.
    Glow(c, w * 0.43f, h * 0.2f, w * 0.07f, Hex(0x7ff0ff));
    Glow(c, w * 0.57f, h * 0.2f, w * 0.07f, Hex(0x7ff0ff));
    Disc(c, w * 0.43f, h * 0.2f, w * 0.025f, Hex(0xe8ffff));
    Disc(c, w * 0.57f, h * 0.2f, w * 0.025f, Hex(0xe8ffff));
    Glow(c, w / 2, h * 0.55f, w * 0.1f, Hex(0x7ff0ff, 0.8f));
}

void Wyrm(Canvas& c)
{
    const float w = static_cast<float>(c.Width()), h = static_cast<float>(c.Height());
    Ground(c, w / 2, h, w * 0.46f);
    const Rgba scale = Hex(0xc8502a), belly = Hex(0xf2b35a);
    // The coils: a chain of discs along a wave, the tail first.
    for (int i = 0; i <= 24; ++i) {
        // The loop includes i = 24, so t runs from 0 to exactly 1. The tail starts at 0.1w with
        // radius 0.05w and the last disc lies at 0.8w with radius 0.12w. The steps are about 0.03w
        // wide, less than the smallest radius, so the discs overlap into one body.
        const float t = static_cast<float>(i) / 24.0f;
        const float x = w * (0.1f + 0.7f * t), y = h * (0.82f - 0.25f * t) + std::sin(t * 9.0f) * h * 0.08f;
        const float r = w * (0.05f + 0.07f * t);
        Outlined(
            c, [=](float px, float py) { return SdCircle(px, py, x, y, r); }, Lit(scale, x, y, r), 2.5f);
        // The belly patch lies 0.45r lower with a radius of 0.45r, so it ends at 0.9r and stays
        // inside its disc. The next disc covers part of it, which gives the look of segments.
        Disc(c, x, y + r * 0.45f, r * 0.45f, belly);
    }
    // The head with its horns and jaw.
    const float hx = w * 0.8f, hy = h * 0.3f;
    for (const float side : {-1.0f, 1.0f})
        Polygon(c,
                {hx + side * w * 0.04f, hy - h * 0.1f, hx + side * w * 0.12f, hy - h * 0.28f, hx + side * w * 0.09f,
                 hy - h * 0.06f},
                Hex(0x3a2a22));
    Outlined(
        c, [=](float x, float y) { return SdEllipse(x, y, hx, hy, w * 0.13f, h * 0.13f); },
        Lit(scale, hx, hy, w * 0.13f), 3.0f);
    Outlined(
        c, [=](float x, float y) { return SdEllipse(x, y, hx, hy + h * 0.1f, w * 0.09f, h * 0.06f); },
        Lit(belly, hx, hy + h * 0.1f, w * 0.09f), 2.0f);
    Eyes(c, hx, hy - h * 0.02f, w * 0.05f, w * 0.025f, Hex(0xffe04a));
    Glow(c, hx, hy + h * 0.16f, w * 0.06f, Hex(0xff8a2a, 0.8f));
}

void Queen(Canvas& c)
{
    const float w = static_cast<float>(c.Width()), h = static_cast<float>(c.Height());
    Ground(c, w / 2, h, w * 0.42f);
    const Rgba shell = Hex(0x7b3fa0), wing = Hex(0xcfe8ff, 0.55f);
    // The wings are half transparent and painted before the rest, so the body parts cover their
    // roots.
    for (const float side : {-1.0f, 1.0f})
        c.Fill(
            0, 0, w, h,
            [=](float x, float y) {
                return SdEllipse(x, y, w / 2 + side * w * 0.28f, h * 0.38f, w * 0.22f, h * 0.12f);
            },
            wing);
    Outlined(
        c, [=](float x, float y) { return SdEllipse(x, y, w / 2, h * 0.72f, w * 0.24f, h * 0.25f); },
        [=](float x, float y) {
            // A stripe every 0.08h, its upper quarter darkened by 0.25. With h = 100, rows 48 and
            // 49 are dark, 50 to 55 are plain and 56 starts the next stripe.
            const float band = std::fmod(y / (h * 0.08f), 1.0f) < 0.25f ? 0.25f : 0.0f;
            return Darker(Lit(shell, w / 2, h * 0.72f, w * 0.24f)(x, y), band);
        },
        3.0f);
    Outlined(
        c, [=](float x, float y) { return SdEllipse(x, y, w / 2, h * 0.42f, w * 0.16f, h * 0.12f); },
        Lit(Lighter(shell, 0.1f), w / 2, h * 0.42f, w * 0.16f), 3.0f);
    Outlined(
        c, [=](float x, float y) { return SdCircle(x, y, w / 2, h * 0.24f, w * 0.13f); },
        Lit(Hex(0x9a5cc0), w / 2, h * 0.24f, w * 0.13f), 3.0f);
    // The crown's base at 0.14h lies below the top of the head, which is at 0.11h on a square
    // canvas, so the crown has to be drawn after the head to rest on it.
    Polygon(c,
            {w * 0.38f, h * 0.14f, w * 0.36f, h * 0.02f, w * 0.44f, h * 0.08f, w * 0.5f, h * 0.0f, w * 0.56f, h * 0.08f,
             w * 0.64f, h * 0.02f, w * 0.62f, h * 0.14f},
            Lit(Hex(0xf2c14e), w / 2, h * 0.08f, w * 0.12f));
    Eyes(c, w / 2, h * 0.25f, w * 0.055f, w * 0.035f, Hex(0xff4fa0));
}

// ---- projectiles and effects ----

Painter OrbPainter(std::uint32_t colour, std::uint32_t core)
{
    // The parameters are captured by copy, here and in the painters below, since the painter runs
    // long after this call has returned.
    return [=](Canvas& c) {
        const float s = static_cast<float>(c.Width()), m = s / 2.0f;
        Glow(c, m, m, m, Hex(colour, 0.9f));
        Disc(c, m, m, m * 0.5f, Hex(colour));
        // The core is shifted by 0.1m up and to the left, so the orb looks lit from there. It may
        // also be darker than the shell, as for prj_void_orb.
        Disc(c, m - m * 0.1f, m - m * 0.1f, m * 0.3f, Hex(core));
    };
}

Painter StarPainter(std::uint32_t colour, int points)
{
    return [=](Canvas& c) {
        const float s = static_cast<float>(c.Width()), m = s / 2.0f;
        Glow(c, m, m, m, Hex(colour, 0.7f));
        Polygon(c, Star(m, m, m * 0.85f, m * 0.35f, points), Hex(colour));
        Disc(c, m, m, m * 0.22f, kWhite);
    };
}

Painter ShardPainter(std::uint32_t colour)
{
    return [=](Canvas& c) {
        const float s = static_cast<float>(c.Width()), m = s / 2.0f;
        Glow(c, m, m, m, Hex(colour, 0.6f));
        // A tall diamond from 1 to s - 1, and over it a narrow white sliver on the right of the
        // middle line that reads as a facet.
        Polygon(c, {m, 1.0f, m + m * 0.42f, m, m, s - 1.0f, m - m * 0.42f, m}, Hex(colour));
        Polygon(c, {m, 4.0f, m + m * 0.15f, m, m, s * 0.7f}, WithAlpha(kWhite, 0.8f));
    };
}

Painter RockPainter(std::uint32_t colour)
{
    return [=](Canvas& c) {
        const float s = static_cast<float>(c.Width()), m = s / 2.0f;
        std::vector<float> points;
        for (int i = 0; i < 7; ++i) {
            const float a = 2.0f * kPi * static_cast<float>(i) / 7.0f;
            // The corner distances vary from 0.72 to 0.92 of the half width as the hash goes from
            // 0 to 1. The colour is the hash's seed, so a change of colour also changes the rock's
            // outline.
            const float r = m * (0.72f + 0.2f * Hash01(i, 3, colour));
            points.push_back(m + std::cos(a) * r);
            points.push_back(m + std::sin(a) * r);
        }
        std::vector<float> rim = points;
        Polygon(c, rim, kOutline);
        // Steps by two because the list holds x and y in turn. Each corner is pulled to 82% of its
        // distance from the centre, so the first polygon, at full size, remains visible as a dark
        // edge.
        for (std::size_t i = 0; i < points.size(); i += 2) {
            points[i] = m + (points[i] - m) * 0.82f;
            points[i + 1] = m + (points[i + 1] - m) * 0.82f;
        }
        Polygon(c, points, Lit(Hex(colour), m, m, m));
    };
}

// A burst: a ring of rays with a glow, for hits and explosions.
Painter BurstPainter(std::uint32_t colour, int rays, float ring)
{
    return [=](Canvas& c) {
        const float s = static_cast<float>(c.Width()), m = s / 2.0f;
        Glow(c, m, m, m, Hex(colour, 0.55f));
        for (int i = 0; i < rays; ++i) {
            // The jitter is at most 0.3 of a step, so rays never change places. Eight rays are 45
            // degrees apart on average, and neighbours end up 31.5 to 58.5 degrees apart.
            const float a =
                2.0f * kPi * (static_cast<float>(i) + 0.3f * Hash01(i, rays, colour)) / static_cast<float>(rays);
            // Rays start outside the central disc of 0.14m and end between 0.7m and 0.95m, which
            // stays on the canvas.
            const float r0 = m * 0.25f, r1 = m * (0.7f + 0.25f * Hash01(i, 1, colour));
            Line(c, m + std::cos(a) * r0, m + std::sin(a) * r0, m + std::cos(a) * r1, m + std::sin(a) * r1, s * 0.03f,
                 WithAlpha(Lighter(Hex(colour), 0.4f), 0.75f));
        }
        // A thin, half-seen ring: hits happen over the board, which must stay readable.
        if (ring > 0.0f)
            c.Fill(
                0, 0, s, s, [=](float x, float y) { return std::fabs(SdCircle(x, y, m, m, m * ring)) - s * 0.012f; },
                WithAlpha(kWhite, 0.5f));
        Disc(c, m, m, m * 0.14f, WithAlpha(kWhite, 0.8f));
    };
}

// A swirl gathering inward (charge effects).
Painter GatherPainter(std::uint32_t colour)
{
    return [=](Canvas& c) {
        const float s = static_cast<float>(c.Width()), m = s / 2.0f;
        Glow(c, m, m, m * 0.8f, Hex(colour, 0.7f));
        for (int arm = 0; arm < 4; ++arm)
            for (int i = 0; i < 14; ++i) {
                // Along an arm t goes from 0 to 13/14. The dots move in from 0.9m to 0.25m, grow
                // from 0.012s to about 0.03s and turn by some 128 degrees, which makes the arms
                // curl towards the centre.
                const float t = static_cast<float>(i) / 14.0f;
                const float a = static_cast<float>(arm) * kPi / 2.0f + t * 2.4f;
                const float r = m * (0.9f - 0.7f * t);
                Disc(c, m + std::cos(a) * r, m + std::sin(a) * r, s * (0.012f + 0.02f * t), Lighter(Hex(colour), 0.3f));
            }
        Disc(c, m, m, m * 0.15f, kWhite);
    };
}

// A ground shock ring with cracks (quake).
Painter ShockPainter(std::uint32_t colour)
{
    return [=](Canvas& c) {
        const float s = static_cast<float>(c.Width()), m = s / 2.0f;
        c.Fill(
            0, 0, s, s, [=](float x, float y) { return SdCircle(x, y, m, m, m - 1.0f); },
            [=](float x, float y) {
                const float t = std::hypot(x - m, y - m) / m;
                // The square keeps the middle nearly clear: alpha is 0 at the centre, about 0.14
                // halfway out and 0.55 at the rim.
                return WithAlpha(Hex(colour), 0.55f * t * t);
            });
        c.Fill(
            0, 0, s, s, [=](float x, float y) { return std::fabs(SdCircle(x, y, m, m, m * 0.85f)) - s * 0.02f; },
            Lighter(Hex(colour), 0.3f));
        for (int i = 0; i < 9; ++i) {
            const float a = 2.0f * kPi * static_cast<float>(i) / 9.0f + Hash01(i, 2, colour);
            float x = m + std::cos(a) * m * 0.15f, y = m + std::sin(a) * m * 0.15f;
            for (int k = 0; k < 4; ++k) {
                // Each piece is bent by up to 0.4 radians from the crack's first direction a, not
                // from the piece before it. The bends therefore don't add up, and the crack
                // wanders but keeps heading outwards. Four pieces of 0.18m from a start at 0.15m
                // reach 0.87m at most, about where the bright ring lies.
                const float b = a + (Hash01(i, k, colour) - 0.5f) * 0.8f;
                const float nx = x + std::cos(b) * m * 0.18f, ny = y + std::sin(b) * m * 0.18f;
                Line(c, x, y, nx, ny, s * 0.015f, Hex(0x2a1a10, 0.8f));
                x = nx;
                y = ny;
            }
        }
    };
}

Painter TrailPainter(std::uint32_t colour)
{
    return [=](Canvas& c) {
        const float s = static_cast<float>(c.Width()), m = s / 2.0f;
        // The glow fills the canvas and the light core covers the inner 0.3m.
        Glow(c, m, m, m, Hex(colour, 0.9f));
        Disc(c, m, m, m * 0.3f, Lighter(Hex(colour), 0.5f));
    };
}

// ---- the ground marks of the battle ----

void MasterIndicator(Canvas& c)
{
    const float s = static_cast<float>(c.Width()), m = s / 2.0f;
    const Rgba gold = Hex(0xffd34d);
    c.Fill(
        0, 0, s, s, [=](float x, float y) { return SdCircle(x, y, m, m, m - 2.0f); }, Hex(0xffd34d, 0.18f));
    // This band lies from 7.5 to 2.5 inside the half width. The four small stars below are centred
    // on its middle line, at m - 5, so both values must change together.
    c.Fill(
        0, 0, s, s, [=](float x, float y) { return std::fabs(SdCircle(x, y, m, m, m - 5.0f)) - 2.5f; }, gold);
    for (int i = 0; i < 4; ++i) {
        const float a = kPi / 2.0f * static_cast<float>(i);
        const float x = m + std::cos(a) * (m - 5.0f), y = m + std::sin(a) * (m - 5.0f);
        Polygon(c, Star(x, y, 7.0f, 3.0f, 4), Lighter(gold, 0.5f));
    }
}

void ShieldBubble(Canvas& c)
{
    const float s = static_cast<float>(c.Width()), m = s / 2.0f;
    c.Fill(
        0, 0, s, s, [=](float x, float y) { return SdCircle(x, y, m, m, m - 1.0f); },
        [=](float x, float y) {
            // The cube keeps the bubble clear for whatever lies behind it: alpha is 0.12 in the
            // middle, about 0.18 halfway out and 0.57 at the rim.
            const float t = std::hypot(x - m, y - m) / m;
            return Hex(0x7fd8ff, 0.12f + 0.45f * t * t * t);
        });
    c.Fill(
        0, 0, s, s, [=](float x, float y) { return SdEllipse(x, y, m * 0.62f, m * 0.55f, m * 0.22f, m * 0.12f); },
        WithAlpha(kWhite, 0.65f));
}

Painter BarPainter(std::uint32_t colour, bool frame)
{
    return [=](Canvas& c) {
        const float w = static_cast<float>(c.Width()), h = static_cast<float>(c.Height());
        // Two different sprites share this painter. A frame returns early and never reads the
        // colour, which is why AddMarks can pass 0 for it.
        if (frame) {
            c.Fill(
                0, 0, w, h, [=](float x, float y) { return SdRoundBox(x, y, w / 2, h / 2, w / 2, h / 2, h / 2); },
                kOutline);
            c.Fill(
                0, 0, w, h,
                [=](float x, float y) {
                    // The half width, half height and corner radius all shrink by the same 1.5, so
                    // the dark border keeps an even width round the rounded ends.
                    return SdRoundBox(x, y, w / 2, h / 2, w / 2 - 1.5f, h / 2 - 1.5f, h / 2 - 1.5f);
                },
                Hex(0x3a3346));
            return;
        }
        // The fill covers the whole canvas without rounded ends and changes tone at half height;
        // its columns are all alike.
        c.Paint([=](float, float y) { return y < h / 2 ? Lighter(Hex(colour), 0.3f) : Hex(colour); });
    };
}

void CoinPile(Canvas& c, int coins)
{
    const float s = static_cast<float>(c.Width());
    const Rgba gold = Hex(0xf5c542);
    // A single coin is larger and lies in the middle, while several are smaller and spread round
    // it.
    const float r = s * (coins == 1 ? 0.32f : 0.24f);
    for (int i = 0; i < coins; ++i) {
        // Coins are placed 2.2 radians apart, about 126 degrees. As that is not a third of a turn,
        // the fourth coin lands 18 degrees past the first instead of on top of it. Later coins
        // overlap earlier ones.
        const float x = s / 2 + (coins == 1 ? 0.0f : std::cos(static_cast<float>(i) * 2.2f) * s * 0.18f);
        const float y = s / 2 + (coins == 1 ? 0.0f : std::sin(static_cast<float>(i) * 2.2f) * s * 0.16f);
        Outlined(
            c, [=](float px, float py) { return SdCircle(px, py, x, y, r); }, Lit(gold, x, y, r, 0.4f), 2.0f);
        c.Fill(
            0, 0, s, s, [=](float px, float py) { return std::fabs(SdCircle(px, py, x, y, r * 0.65f)) - 1.0f; },
            Darker(gold, 0.25f));
    }
}

void Gem(Canvas& c, int size)
{
    const float s = static_cast<float>(c.Width()), m = s / 2.0f;
    // Sizes 0, 1 and 2 are green, blue and violet; any other value would also be violet. The
    // radius grows with the size too: 16, 19.2 and 22.4 on a canvas 64 wide.
    const Rgba colour = size == 0 ? Hex(0x58d68d) : (size == 1 ? Hex(0x4fc3f7) : Hex(0xb36bff));
    Glow(c, m, m, m, WithAlpha(colour, 0.5f));
    const float r = m * (0.5f + 0.1f * static_cast<float>(size));
    const std::vector<float> outer = {m, m - r, m + r * 0.8f, m - r * 0.2f, m, m + r, m - r * 0.8f, m - r * 0.2f};
    Polygon(c, outer, kOutline);
    // The same four corners as outer, in the order top, right, bottom, left, moved in by 2.5 to 3
    // pixels. The inset is fixed, so the dark edge is equally thick for all three sizes.
    const std::vector<float> inner = {m, m - r + 2.5f, m + r * 0.8f - 3.0f, m - r * 0.2f,
                                      m, m + r - 3.0f, m - r * 0.8f + 3.0f, m - r * 0.2f};
    Polygon(c, inner, Lit(colour, m, m, r, 0.4f));
    Polygon(c, {m, m - r + 4.0f, m + r * 0.3f, m - r * 0.2f, m, m}, WithAlpha(kWhite, 0.6f));
}

// ---- grid and casting indicators ----

void GridBlock(Canvas& c)
{
    const float s = static_cast<float>(c.Width()), m = s / 2.0f;
    // White at a low alpha, so the ground beneath shows through; the rim that follows is the
    // stronger mark.
    c.Fill(
        0, 0, s, s, [=](float x, float y) { return SdRoundBox(x, y, m, m, m - 4.0f, m - 4.0f, 10.0f); },
        Hex(0xffffff, 0.08f));
    c.Fill(
        0, 0, s, s,
        [=](float x, float y) { return std::fabs(SdRoundBox(x, y, m, m, m - 5.0f, m - 5.0f, 10.0f)) - 1.5f; },
        Hex(0xffffff, 0.35f));
}

void GridRange(Canvas& c)
{
    const float s = static_cast<float>(c.Width()), m = s / 2.0f;
    c.Fill(
        0, 0, s, s, [=](float x, float y) { return SdRoundBox(x, y, m, m, m - 3.0f, m - 3.0f, 10.0f); },
        Hex(0x7cf0a0, 0.35f));
}

// The common colour of the indicator sprites. It is opaque, and each shape sets its own alpha with
// WithAlpha, so a new hue here reaches all of them at once.
const Rgba kTelegraph = Hex(0xff4a3a);

void LineBody(Canvas& c)
{
    const float w = static_cast<float>(c.Width()), h = static_cast<float>(c.Height());
    c.Paint([=](float x, float) {
        // Runs from 0 at either side to 1 in the middle. On a canvas 100 wide, x = 3 gives 0.06
        // and the strong border alpha of 0.8, while x = 50 gives 1 and 0.38. The height plays no
        // part, so all rows look the same.
        const float edge = std::min(x, w - x) / (w * 0.5f);
        return WithAlpha(kTelegraph, edge < 0.12f ? 0.8f : 0.28f + 0.1f * edge);
    });
    (void)h;
}

void LineHead(Canvas& c)
{
    const float w = static_cast<float>(c.Width()), h = static_cast<float>(c.Height());
    Polygon(c, {w / 2, 1.0f, w - 1.0f, h - 1.0f, 1.0f, h - 1.0f}, WithAlpha(kTelegraph, 0.8f));
    // The inner triangle is inset by fixed amounts, so the canvas must be more than 32 wide and 24
    // high for it to keep its shape.
    Polygon(c, {w / 2, 16.0f, w - 16.0f, h - 8.0f, 16.0f, h - 8.0f}, WithAlpha(kTelegraph, 0.35f));
}

void TelegraphDisc(Canvas& c)
{
    const float s = static_cast<float>(c.Width()), m = s / 2.0f;
    c.Fill(
        0, 0, s, s, [=](float x, float y) { return SdCircle(x, y, m, m, m - 1.0f); },
        [=](float x, float y) {
            const float t = std::hypot(x - m, y - m) / m;
            // The fill rises from 0.18 at the centre to 0.48 at the edge, and the rim drawn next
            // covers m - 5 to m - 1, ending just where the disc does.
            return WithAlpha(kTelegraph, 0.18f + 0.3f * t * t);
        });
    c.Fill(
        0, 0, s, s, [=](float x, float y) { return std::fabs(SdCircle(x, y, m, m, m - 3.0f)) - 2.0f; },
        WithAlpha(kTelegraph, 0.9f));
}

void ArcDot(Canvas& c)
{
    const float s = static_cast<float>(c.Width()), m = s / 2.0f;
    Disc(c, m, m, m * 0.6f, WithAlpha(kTelegraph, 0.85f));
}

void ArcSide(Canvas& c)
{
    const float w = static_cast<float>(c.Width()), h = static_cast<float>(c.Height());
    // A strip 6 wide whatever the canvas width. The corner radius equals the half width, so its
    // ends are round.
    c.Fill(
        0, 0, w, h, [=](float x, float y) { return SdRoundBox(x, y, w / 2, h / 2, 3.0f, h / 2 - 1.0f, 3.0f); },
        WithAlpha(kTelegraph, 0.4f));
}

// The area an arc's attack sweeps: a sector of 120 degrees opening upwards from the centre, filled
// faintly with a bright rim, its radius half the sprite (the arc scales its centre to twice its
// radius).
void ArcFan(Canvas& c)
{
    const float s = static_cast<float>(c.Width()), m = s / 2.0f;
    constexpr float kHalfOpening = kPi / 3.0f;
    auto sector = [=](float x, float y) {
        const float dx = x - m, dy = m - y;     // y up
        const float angle = std::atan2(dx, dy); // 0 straight up
        // How far, in radians, the point lies beyond the nearer side of the sector; negative
        // between the two sides.
        const float outside = std::fabs(angle) - kHalfOpening;
        const float r = std::hypot(dx, dy);
        // Multiplying by r turns the angle into a length along the arc, so that it can be compared
        // with the radial distance. At r = 30 and 90 degrees from straight up, the excess of 0.52
        // radians becomes about 15.7 pixels outside. The lower bound of 1 keeps the factor from
        // shrinking to zero at the centre. The larger value wins, so a point must be within both
        // the radius and the angle.
        return std::max(r - (m - 1.0f), outside * std::max(r, 1.0f));
    };
    c.Fill(0, 0, s, s, sector, [=](float x, float y) {
        const float t = std::hypot(x - m, y - m) / m;
        return WithAlpha(kTelegraph, 0.12f + 0.3f * t * t);
    });
    // Shifted by 1.5, the band lies from 0 to 3 inside the sector's edge, so the rim doesn't
    // spread beyond the marked area.
    c.Fill(
        0, 0, s, s, [&](float x, float y) { return std::fabs(sector(x, y) + 1.5f) - 1.5f; },
        WithAlpha(kTelegraph, 0.85f));
}

// The part of a telegraph's area already filled: the same shapes, solid and brighter.
void ArcFanFill(Canvas& c)
{
    const float s = static_cast<float>(c.Width()), m = s / 2.0f;
    constexpr float kHalfOpening = kPi / 3.0f;
    c.Fill(
        0, 0, s, s,
        [=](float x, float y) {
            const float dx = x - m, dy = m - y;
            const float r = std::hypot(dx, dy);
            // The same distance as sector in ArcFan, with the same radius and opening. The two
            // have to be changed together, or the filled part no longer lines up with the outline.
            return std::max(r - (m - 1.0f), (std::fabs(std::atan2(dx, dy)) - kHalfOpening) * std::max(r, 1.0f));
        },
        WithAlpha(kTelegraph, 0.35f));
}

void CircleFill(Canvas& c)
{
    const float s = static_cast<float>(c.Width()), m = s / 2.0f;
    // Uses the radius m - 1 of TelegraphDisc, so that the fill ends at the same edge, and the
    // alpha of 0.35 that the other two fills have.
    Disc(c, m, m, m - 1.0f, WithAlpha(kTelegraph, 0.35f));
}

void LineFill(Canvas& c)
{
    c.Paint([](float, float) { return WithAlpha(kTelegraph, 0.35f); });
}

// ---- stage maps: seamless ground tiles ----

struct Ground3 {
    // The three tones that GroundAt blends between, from low noise values to high ones.
    std::uint32_t dark, mid, light;
    // Seeds the coarse noise; the fine layer uses the seed plus 9, so the forest takes 11 and 20.
    std::uint32_t seed;
};

Rgba GroundAt(const Ground3& g, float x, float y, float size)
{
    // Period of 4 lattice cells across the tile, so that tiles meet without seams.
    const float n = Fractal(x / size * 4.0f, y / size * 4.0f, 4, 4, g.seed);
    // The fine layer follows the same rule as the coarse one: the scale of 16 and the period of 16
    // must stay equal, or a seam shows at the tile's edge.
    const float fine = Fractal(x / size * 16.0f, y / size * 16.0f, 16, 2, g.seed + 9u);
    // Stretches the noise between 0.3 and 0.75 over the full range of tones and clamps the rest to
    // plain dark or light. For example, 0.525 gives 0.5, exactly the middle tone.
    const float t = Clamp01((n - 0.3f) / 0.45f);
    // Two blends that meet at the middle tone, so there is no jump at t = 0.5.
    Rgba c = t < 0.5f ? Mix(Hex(g.dark), Hex(g.mid), t * 2.0f) : Mix(Hex(g.mid), Hex(g.light), (t - 0.5f) * 2.0f);
    // The amount is centred on zero: for fine values from 0 to 1 it runs from -0.09 to 0.09.
    return Darker(c, (fine - 0.5f) * 0.18f);
}

// Scattered small things, kept away from the tile's edge.
template <class F> void Scatter(Canvas& c, int count, std::uint32_t seed, F&& draw)
{
    const float s = static_cast<float>(c.Width());
    for (int i = 0; i < count; ++i) {
        // Positions lie between 15% and 85% of the tile, 9.6 to 54.4 on one 64 wide. What draw
        // paints must reach less than 15% from its point, or it is cut at the tile's edge and
        // shows as a seam. The third hash is passed on so that each thing can vary in size or
        // colour.
        const float x = s * (0.15f + 0.7f * Hash01(i, 1, seed)), y = s * (0.15f + 0.7f * Hash01(i, 2, seed));
        draw(x, y, Hash01(i, 3, seed));
    }
}

const Ground3 kForest{0x2f5d2a, 0x3f7a33, 0x5a9440, 11u};
const Ground3 kCinder{0x231c1e, 0x3a2e2c, 0x4f3f38, 23u};

// The variant is the position of the sprite's name in AddMaps, so the case numbers here and the
// order of that list belong together. Variant 0 is the bare ground.
void ForestTile(Canvas& c, int variant)
{
    const float s = static_cast<float>(c.Width());
    // The ground doesn't depend on the variant, so all forest tiles share the same pixels along
    // their edges and any two can lie side by side. Only the decoration painted afterwards
    // differs.
    c.Paint([&](float x, float y) { return GroundAt(kForest, x, y, s); });
    // Each variant gets its own seed for the decoration. The other two themes start at 200 and
    // 300, so equal variant numbers don't repeat positions across themes.
    const std::uint32_t seed = 100u + static_cast<std::uint32_t>(variant);
    switch (variant) {
    case 1: // grass tufts
        Scatter(c, 9, seed, [&](float x, float y, float r) {
            for (int k = -1; k <= 1; ++k)
                Line(c, x, y, x + static_cast<float>(k) * 4.0f + r * 2.0f, y - 9.0f - r * 4.0f, 2.0f, Hex(0x6fae4a));
        });
        break;
    case 2: // flowers
        Scatter(c, 7, seed, [&](float x, float y, float r) {
            // The flower's own hash value picks one of two petal colours, so both can occur on one
            // tile.
            const Rgba petal = r < 0.5f ? Hex(0xfdf3c0) : Hex(0xf7a6c8);
            for (int k = 0; k < 5; ++k) {
                const float a = 2.0f * kPi * static_cast<float>(k) / 5.0f;
                Disc(c, x + std::cos(a) * 3.5f, y + std::sin(a) * 3.5f, 2.6f, petal);
            }
            Disc(c, x, y, 2.0f, Hex(0xf5c542));
        });
        break;
    case 3: // stones
        Scatter(c, 3, seed, [&](float x, float y, float r) {
            const float rr = 6.0f + 5.0f * r;
            // The box is 2 wider than the stone at the right and bottom to hold the shadow, which
            // is shifted by 1.5 and 2.
            c.Fill(
                x - rr - 2, y - rr, x + rr + 2, y + rr + 2,
                [=](float px, float py) { return SdEllipse(px, py, x + 1.5f, y + 2.0f, rr, rr * 0.7f); }, kShadow);
            c.Fill(
                x - rr - 2, y - rr, x + rr + 2, y + rr + 2,
                [=](float px, float py) { return SdEllipse(px, py, x, y, rr, rr * 0.7f); },
                Lit(Hex(0x8b8f86), x, y, rr));
        });
        break;
    case 4: // a bush
        // Five overlapping leaf balls. Centres between 0.38 and 0.62 and radii up to 0.18 keep the
        // leaves between 0.2 and 0.8 of the tile, clear of its edge.
        for (int k = 0; k < 5; ++k) {
            const float x = s * (0.38f + 0.24f * Hash01(k, 1, seed)), y = s * (0.38f + 0.24f * Hash01(k, 2, seed));
            const float r = s * (0.12f + 0.06f * Hash01(k, 3, seed));
            // The shadow is drawn for each ball in turn and not for all of them first, so it also
            // falls on the balls already painted and gives the bush depth.
            Disc(c, x + 3.0f, y + 4.0f, r, kShadow);
            c.Fill(
                x - r, y - r, x + r, y + r, [=](float px, float py) { return SdCircle(px, py, x, y, r); },
                Lit(Hex(0x2f7a2f), x, y, r, 0.45f));
        }
        break;
    case 5: // mushrooms
        Scatter(c, 4, seed, [&](float x, float y, float) {
            Line(c, x, y, x, y + 6.0f, 3.0f, Hex(0xefe6d2));
            // Combining the ellipse with py - y keeps only its upper half, a cap with a flat
            // underside at y. The stem is painted first and starts there.
            c.Fill(
                x - 7, y - 6, x + 7, y + 1,
                [=](float px, float py) { return std::max(SdEllipse(px, py, x, y, 6.5f, 5.0f), py - y); },
                Hex(0xd2452f));
            Disc(c, x - 2.0f, y - 2.5f, 1.2f, kWhite);
        });
        break;
    default:
        break;
    }
}

void CinderTile(Canvas& c, int variant)
{
    const float s = static_cast<float>(c.Width());
    c.Paint([&](float x, float y) { return GroundAt(kCinder, x, y, s); });
    const std::uint32_t seed = 200u + static_cast<std::uint32_t>(variant);
    switch (variant) {
    case 1: // a glowing crack
    // Both crack tiles run the same code; the seed, 201 or 202, is what makes their cracks differ.
    case 2: {
        float x = s * (0.2f + 0.2f * Hash01(0, 0, seed)), y = s * 0.2f;
        for (int k = 0; k < 6; ++k) {
            // Each step goes right by 0.05 to 0.15 of the tile and down by 0.1 or 0.12, so the
            // crack moves on without turning back. After six steps y has gone from 0.2 to 0.86,
            // whatever the hashes are.
            const float nx = x + s * (0.05f + 0.1f * Hash01(k, 1, seed)),
                        ny = y + s * 0.1f + s * 0.02f * static_cast<float>(k % 2);
            // The wide, faint line goes under the narrow bright one and gives the crack its glow.
            Line(c, x, y, nx, ny, 7.0f, Hex(0xff7a1a, 0.35f));
            Line(c, x, y, nx, ny, 3.0f, Hex(0xffb347));
            x = nx;
            y = ny;
        }
        break;
    }
    case 3: // embers
        Scatter(c, 10, seed, [&](float x, float y, float r) {
            // A glow of 5 to 8 pixels around a core of fixed size, so embers differ in their light
            // and not in their body.
            Glow(c, x, y, 5.0f + 3.0f * r, Hex(0xff8a2a, 0.8f));
            Disc(c, x, y, 1.4f, Hex(0xffe08a));
        });
        break;
    case 4: // ash drifts
        Scatter(c, 4, seed, [&](float x, float y, float r) {
            const float rr = 10.0f + 8.0f * r;
            c.Fill(
                x - rr, y - rr, x + rr, y + rr,
                [=](float px, float py) { return SdEllipse(px, py, x, y, rr, rr * 0.5f); }, Hex(0x8a817c, 0.35f));
        });
        break;
    case 5: // basalt rocks
        Scatter(c, 3, seed, [&](float x, float y, float r) {
            const float rr = 7.0f + 6.0f * r;
            Polygon(c,
                    {x - rr, y + rr * 0.5f, x - rr * 0.4f, y - rr * 0.7f, x + rr * 0.6f, y - rr * 0.5f, x + rr,
                     y + rr * 0.5f},
                    Lit(Hex(0x4a403e), x, y, rr, 0.5f));
        });
        break;
    default:
        break;
    }
}

void VaultTile(Canvas& c, int variant)
{
    const float s = static_cast<float>(c.Width());
    // Two by two slabs with grout at every edge and in the middle, so that the tiles meet cleanly.
    c.Paint([&](float x, float y) {
        const float half = s / 2.0f;
        const float gx = std::fmod(x, half), gy = std::fmod(y, half);
        // Distance to the nearest side of the slab the pixel is in. It is small at the tile's
        // outer edges as well as in the middle: with s = 64, x = 0 and x = 31 both count as grout.
        // Each tile brings 2.5 pixels of grout to a shared edge, so a joint between tiles is as
        // wide as an inner one.
        const float grout = std::min({gx, half - gx, gy, half - gy});
        // Numbers the four slabs 0 to 3, the column adding 1 and the lower row 2.
        const int slab = (x < half ? 0 : 1) + (y < half ? 0 : 2);
        const float n = Fractal(x / s * 8.0f, y / s * 8.0f, 8, 3, 31u);
        Rgba stone = Mix(Hex(0x5b5566), Hex(0x6f6879), n);
        // Gives each slab its own shade: 0, 0.06, 0.04 and 0.10 darker for slabs 0 to 3.
        stone = Darker(stone, 0.06f * static_cast<float>(slab % 2) + 0.04f * static_cast<float>(slab / 2));
        if (grout < 2.5f)
            return Hex(0x2c2833);
        if (grout < 5.0f)
            return Lighter(stone, 0.1f);
        return stone;
    });
    const std::uint32_t seed = 300u + static_cast<std::uint32_t>(variant);
    switch (variant) {
    case 1: { // a gold inlay
        const float m = s / 2.0f;
        c.Fill(
            0, 0, s, s, [=](float x, float y) { return std::fabs(SdCircle(x, y, m, m, s * 0.3f)) - 2.5f; },
            Hex(0xe0b040));
        Polygon(c, Star(m, m, s * 0.18f, s * 0.07f, 4), Hex(0xf5d26a));
        break;
    }
    case 2: // scattered coins
        Scatter(c, 6, seed, [&](float x, float y, float) {
            Disc(c, x + 1.0f, y + 1.5f, 4.5f, kShadow);
            Disc(c, x, y, 4.5f, Hex(0xf5c542));
            Disc(c, x - 1.0f, y - 1.0f, 1.6f, Hex(0xfff2b0));
        });
        break;
    case 3: // a cracked slab
        // Three strokes that meet at (0.72s, 0.7s) and form a fork. All of it lies in the lower
        // right slab, and the colour is that of the grout, so the crack looks as deep as the
        // joints.
        Line(c, s * 0.6f, s * 0.58f, s * 0.72f, s * 0.7f, 1.6f, Hex(0x2c2833));
        Line(c, s * 0.72f, s * 0.7f, s * 0.7f, s * 0.86f, 1.6f, Hex(0x2c2833));
        Line(c, s * 0.72f, s * 0.7f, s * 0.88f, s * 0.76f, 1.6f, Hex(0x2c2833));
        break;
    case 4: { // a rune circle glowing faintly
        const float m = s / 2.0f;
        Glow(c, m, m, s * 0.4f, Hex(0x7fd8ff, 0.35f));
        c.Fill(
            0, 0, s, s, [=](float x, float y) { return std::fabs(SdCircle(x, y, m, m, s * 0.32f)) - 1.5f; },
            Hex(0x9fe8ff, 0.8f));
        for (int k = 0; k < 6; ++k) {
            const float a = 2.0f * kPi * static_cast<float>(k) / 6.0f;
            // The six dots use the ring's radius of 0.32s and must follow it if it changes.
            Disc(c, m + std::cos(a) * s * 0.32f, m + std::sin(a) * s * 0.32f, 3.0f, Hex(0xcff6ff));
        }
        break;
    }
    default:
        break;
    }
}

using Table = std::map<std::pair<std::string, std::string>, Painter>;

// Keys are the atlas and then the sprite name. Assigning through operator[] replaces an existing
// entry without notice, so a name used twice in one atlas keeps just the last painter.
void AddMonsters(Table& t)
{
    t[{"monster", "mon_slime"}] = Slime;
    t[{"monster", "mon_bat"}] = Bat;
    t[{"monster", "mon_beetle"}] = Beetle;
    t[{"monster", "mon_wisp"}] = Wisp;
    t[{"monster", "mon_imp"}] = Imp;
    t[{"monster", "boss_golem"}] = Golem;
    t[{"monster", "boss_wyrm"}] = Wyrm;
    t[{"monster", "boss_queen"}] = Queen;
}

void AddShots(Table& t)
{
    // For stars the second argument is the number of points, for orbs the colour of the core.
    t[{"projectile", "prj_aurel_dawnbeam"}] = StarPainter(0xffd34d, 6);
    t[{"projectile", "prj_veyra_wave"}] = OrbPainter(0x2f9fd8, 0xc8f0ff);
    t[{"projectile", "prj_mordan_hammer"}] = RockPainter(0x8a5cc2);
    t[{"projectile", "prj_ember_bolt"}] = OrbPainter(0xff6a2a, 0xffe08a);
    t[{"projectile", "prj_frost_shard"}] = ShardPainter(0x9fe4ff);
    t[{"projectile", "prj_spark_chain"}] = StarPainter(0xf5e04a, 4);
    t[{"projectile", "prj_thorn_lance"}] = ShardPainter(0x6fd36f);
    t[{"projectile", "prj_void_orb"}] = OrbPainter(0x6a3fb0, 0x1a0f2a);
    t[{"projectile", "prj_mon_spit"}] = OrbPainter(0x8fdc3a, 0xe8ffb0);
    t[{"projectile", "prj_mon_dive"}] = OrbPainter(0x9a5cc0, 0xf0d0ff);
    t[{"projectile", "prj_boss_quake_rock"}] = RockPainter(0x8a7a62);
    t[{"projectile", "prj_boss_ash"}] = OrbPainter(0xd0602a, 0x4a3a34);
    t[{"projectile", "prj_boss_swarm"}] = OrbPainter(0xb060e0, 0x2a1a3a);
    t[{"projectile", "prj_rune_echo_shard"}] = ShardPainter(0x7ff0e0);

    t[{"effect", "eff_aurel_dawnbeam_charge"}] = GatherPainter(0xffd34d);
    // The last two arguments are the number of rays and the ring's radius as a fraction of the
    // half width; a radius of 0 leaves the ring out.
    t[{"effect", "eff_mordan_hammer_boom"}] = BurstPainter(0xb07ae0, 12, 0.8f);
    t[{"effect", "eff_void_orb_gather"}] = GatherPainter(0x7a4fd0);
    t[{"effect", "eff_void_orb_burst"}] = BurstPainter(0x6a3fb0, 14, 0.85f);
    t[{"effect", "eff_boss_quake_hit"}] = BurstPainter(0xb09060, 9, 0.0f);
    t[{"effect", "eff_boss_quake_shock"}] = ShockPainter(0xc09a60);
    t[{"effect", "eff_boss_ash_hit"}] = BurstPainter(0xff7a2a, 10, 0.0f);
    t[{"effect", "eff_rune_bulk_trail"}] = TrailPainter(0xff9a4a);
    t[{"effect", "eff_rune_echo_trail"}] = TrailPainter(0x7ff0e0);
    t[{"effect", "eff_rune_fury_trail"}] = TrailPainter(0xff4a4a);
    t[{"effect", "eff_rune_split_trail"}] = TrailPainter(0xf5e04a);
    t[{"effect", "eff_slot_bounce_hit"}] = BurstPainter(0x7fd8ff, 8, 0.7f);
    t[{"effect", "eff_slot_split_hit"}] = BurstPainter(0xf5e04a, 8, 0.0f);
}

void AddMarks(Table& t)
{
    for (const DiceLook& look : kDice) {
        t[{"dice", look.name}] = DicePainter(look);
        t[{"dice_art", std::string(look.name) + "_full"}] = DiceArtPainter(look);
    }
    for (int n = 1; n <= 7; ++n)
        t[{"dice_common", "dots_" + std::to_string(n)}] = DotsPainter(n);
    // The number of gems rises with the grade, so the frames can be told apart without relying on
    // colour.
    t[{"dice_common", "grade_rare"}] = GradeFramePainter(0x3f8fe0, 1);
    t[{"dice_common", "grade_epic"}] = GradeFramePainter(0xa04fe0, 2);
    t[{"dice_common", "grade_legend"}] = GradeFramePainter(0xf2b632, 3);
    t[{"ingame", "master_indicator"}] = MasterIndicator;
    t[{"ingame", "shield_bubble"}] = ShieldBubble;
    t[{"ingame", "hp_frame_normal"}] = BarPainter(0, true);
    t[{"ingame", "hp_frame_royal"}] = BarPainter(0, true);
    t[{"ingame", "hp_fill_normal"}] = BarPainter(0x5fd35f, false);
    t[{"ingame", "hp_fill_royal"}] = BarPainter(0xf2c14e, false);
    for (int n = 0; n < 3; ++n) {
        // n is captured by copy because the loop variable is gone by the time the painter runs.
        // The three gold sprites show 1, 3 and 5 coins.
        t[{"dropobj", "gold_" + std::to_string(n)}] = [n](Canvas& c) { CoinPile(c, n == 0 ? 1 : (n == 1 ? 3 : 5)); };
        t[{"dropobj", "exp_" + std::to_string(n)}] = [n](Canvas& c) { Gem(c, n); };
    }
    t[{"grid", "block"}] = GridBlock;
    t[{"grid", "range"}] = GridRange;
    t[{"indicator", "line_body"}] = LineBody;
    t[{"indicator", "line_head"}] = LineHead;
    t[{"indicator", "circle"}] = TelegraphDisc;
    t[{"indicator", "arc_dot"}] = ArcDot;
    t[{"indicator", "arc_side"}] = ArcSide;
    t[{"indicator", "arc_fan"}] = ArcFan;
    t[{"indicator", "arc_fan_fill"}] = ArcFanFill;
    t[{"indicator", "circle_fill"}] = CircleFill;
    t[{"indicator", "line_fill"}] = LineFill;
}

void AddMaps(Table& t)
{
    // The position in each list is the variant number passed to the tile function. Swapping two
    // names swaps their pictures, and a new name also needs a case there and a higher loop limit
    // below.
    const char* forest[] = {"grass", "grass_tufts", "grass_flowers", "grass_stones", "grass_bush", "grass_mushrooms"};
    const char* cinder[] = {"basalt", "basalt_crack", "basalt_crack_2", "basalt_embers", "basalt_ash", "basalt_rocks"};
    const char* vault[] = {"slabs", "slabs_inlay", "slabs_coins", "slabs_cracked", "slabs_rune"};
    for (int i = 0; i < 6; ++i) {
        t[{"map_forest", forest[i]}] = [i](Canvas& c) { ForestTile(c, i); };
        t[{"map_cinder", cinder[i]}] = [i](Canvas& c) { CinderTile(c, i); };
    }
    // The vault has five tiles where the other themes have six, hence the loop of its own.
    for (int i = 0; i < 5; ++i)
        t[{"map_vault", vault[i]}] = [i](Canvas& c) { VaultTile(c, i); };
}

const Table& Painters()
{
    // Built by the lambda on the first call and kept until the program ends. The language
    // guarantees that this runs once even if several threads call at the same time, and the const
    // reference keeps callers from changing it.
    static const Table table = [] {
        Table t;
        AddMonsters(t);
        AddShots(t);
        AddMarks(t);
        AddMaps(t);
        // Icons come last, so an icon with the same atlas and sprite name would replace a painter
        // added above. The painters are moved out of the list's elements, which must not be used
        // as painters afterwards.
        for (IconPainter& icon : IconPainters())
            t[{icon.atlas, icon.sprite}] = std::move(icon.painter);
        return t;
    }();
    return table;
}

} // namespace

// An unknown pair gives an empty Painter and no error, so the caller has to test the result before
// painting with it. The views are copied into strings because the map's keys hold strings.
Painter PainterFor(std::string_view atlas, std::string_view sprite)
{
    const Table& table = Painters();
    const auto it = table.find({std::string(atlas), std::string(sprite)});
    return it == table.end() ? Painter{} : it->second;
}

const std::vector<std::string>& PaintedAtlases()
{
    // This list is kept by hand and is not derived from the table: a new atlas in an Add function
    // must be entered here as well. Some names, such as "chapter" and "shop", are not filled by
    // the Add functions, so their sprites can come only from IconPainters.
    static const std::vector<std::string> atlases = {
        "dice",       "dice_common", "dropobj", "effect",     "grid",        "indicator", "ingame",  "map_cinder",
        "map_forest", "map_vault",   "monster", "projectile", "chapter",     "dice_art",  "dungeon", "grade",
        "item",       "rune",        "shop",    "skill",      "slot_effect", "stat",      "ui",      "special_ability"};
    return atlases;
}

// Goes by the prefix alone, so a new map atlas counts as tiles as soon as its name starts with
// "map_". Names shorter than four characters are fine: substr returns what there is, and the
// comparison fails.
bool IsTileAtlas(std::string_view atlas) { return atlas.substr(0, 4) == "map_"; }

} // namespace korvane::artgen
