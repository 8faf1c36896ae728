#include "tools/artgen/frames.h"

#include <algorithm>
#include <cmath>

#include "tools/artgen/shapes.h"

namespace korvane::artgen {
namespace {

// How a frame looks: its corner radius, outline, the light band along its top, the darker lip
// along its bottom, and the inner line of a popup's double frame.
struct FrameLook {
    Rgba body;
    float radius = 16.0f;
    float outline = 3.0f;
    float highlight = 10.0f;   // pixels of lighter body under the top edge
    float lip = 8.0f;          // pixels of darker body above the bottom edge
    float trim = 0.0f;         // a light band inside the outline, then a thin dark line (popups)
    bool squareBottom = false; // tabs stand on their bar
};

// The body's colour down its height: lighter in the top band, darker in the bottom lip, even in
// between (so that stretching the centre changes nothing but its size).
Shade Body(const FrameLook& look, float height)
{
    return [look, height](float, float y) {
        const float top = Clamp01(1.0f - (y - look.outline) / std::max(1.0f, look.highlight));
        const float bottom = Clamp01(1.0f - (height - look.outline - y) / std::max(1.0f, look.lip));
        return Darker(Lighter(look.body, 0.35f * top), 0.28f * bottom);
    };
}

Painter Frame(FrameLook look)
{
    return [look](Canvas& c) {
        const float w = static_cast<float>(c.Width()), h = static_cast<float>(c.Height());
        // A tab's box reaches below its picture, so its bottom corners are cut off square.
        const float extra = look.squareBottom ? look.radius + look.outline : 0.0f;
        const float cx = w / 2.0f, cy = (h + extra) / 2.0f, hw = w / 2.0f, hh = (h + extra) / 2.0f;
        auto box = [=](float inset) {
            return [=](float x, float y) {
                return SdRoundBox(x, y, cx, cy, hw - inset, hh - inset, std::max(1.0f, look.radius - inset));
            };
        };
        c.Fill(0, 0, w, h, box(0.0f), kOutline);
        c.Fill(0, 0, w, h, box(look.outline), Body(look, h));
        if (look.trim > 0.0f) {
            const float line = look.outline + look.trim;
            c.Fill(0, 0, w, h, box(line), WithAlpha(kOutline, 0.8f));
            c.Fill(0, 0, w, h, box(line + 2.0f), Body(look, h));
        }
    };
}

// A small round or diamond mark: outlined, lit from the top, light and neutral like the frames so
// that the colour its screen gives it tints it (a red dot, a progress step's on or off look).
Painter Mark(bool diamond)
{
    return [diamond](Canvas& c) {
        const float w = static_cast<float>(c.Width()), h = static_cast<float>(c.Height());
        const float cx = w / 2.0f, cy = h / 2.0f, r = std::min(w, h) / 2.0f - 1.0f;
        const auto shape = [=](float inset) -> Distance {
            if (diamond)
                return [=](float x, float y) { return (std::abs(x - cx) + std::abs(y - cy) - (r - inset)) * 0.7071f; };
            return [=](float x, float y) { return SdCircle(x, y, cx, cy, r - inset); };
        };
        const float outline = std::max(2.0f, r * 0.12f);
        const Rgba body = Hex(0xf4f1ec);
        c.Fill(0, 0, w, h, shape(0.0f), kOutline);
        c.Fill(0, 0, w, h, shape(outline), [=](float, float y) {
            const float t = Clamp01((y - (cy - r)) / (2.0f * r));
            return Darker(Lighter(body, 0.4f * (1.0f - t)), 0.3f * t);
        });
        // The shine in the upper left.
        const float sr = r * 0.28f, sx = cx - r * 0.3f, sy = cy - r * 0.34f;
        c.Fill(
            0, 0, w, h, [=](float x, float y) { return SdEllipse(x, y, sx, sy, sr, sr * 0.7f); },
            WithAlpha(kWhite, 0.9f));
    };
}

} // namespace

void AddFrames(std::vector<IconPainter>& out)
{
    auto add = [&](const char* name, const FrameLook& look) { out.push_back({"ui", name, Frame(look)}); };
    const Rgba light = Hex(0xe6e2dc), lighter = Hex(0xf4f1ec), dim = Hex(0xb4b0aa);
    add("frame_panel", {light, 16.0f, 3.0f, 8.0f, 8.0f});
    add("frame_popup", {lighter, 26.0f, 4.0f, 12.0f, 10.0f, 7.0f});
    add("frame_button", {Hex(0x3f8fe0), 18.0f, 3.0f, 14.0f, 10.0f});
    add("frame_button_plain", {lighter, 18.0f, 3.0f, 14.0f, 10.0f});
    add("frame_tab_on", {lighter, 18.0f, 3.0f, 14.0f, 4.0f, 0.0f, true});
    add("frame_tab_off", {dim, 18.0f, 3.0f, 6.0f, 8.0f, 0.0f, true});
    out.push_back({"ui", "mark_dot", Mark(false)});
    out.push_back({"ui", "mark_diamond", Mark(true)});
}

} // namespace korvane::artgen
