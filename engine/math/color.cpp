/*
 * Converts between RGB and hue, saturation and value, with hue as a fraction of a full turn split
 * into six sectors. Alpha is ignored on the way in and set to 1 on the way back.
 */
#include "engine/math/color.h"

#include <cmath>

namespace engine {

void Color::RGBToHSV(Color rgb, float& h, float& s, float& v)
{
    const float maxC = Mathf::Max(rgb.r, Mathf::Max(rgb.g, rgb.b));
    const float minC = Mathf::Min(rgb.r, Mathf::Min(rgb.g, rgb.b));
    const float delta = maxC - minC;
    v = maxC;
    // Black has no largest channel to divide by, so its saturation is set to 0.
    s = maxC > 0.0f ? delta / maxC : 0.0f;
    if (delta <= 0.0f) {
        h = 0.0f;
        return;
    }
    float hue; // in sixths of a turn
    // The largest channel picks the sector pair. (0, 0.5, 1) gives 4 - 0.5 = 3.5, so h is about
    // 0.583; (1, 0, 0.5) gives -0.5, which Repeat wraps to about 0.917.
    if (maxC == rgb.r) {
        hue = (rgb.g - rgb.b) / delta;
    } else if (maxC == rgb.g) {
        hue = 2.0f + (rgb.b - rgb.r) / delta;
    } else {
        hue = 4.0f + (rgb.r - rgb.g) / delta;
    }
    h = Mathf::Repeat(hue / 6.0f, 1.0f);
    if (h >= 1.0f)
        h = 0.0f;
}

Color Color::HSVToRGB(float h, float s, float v)
{
    if (s <= 0.0f)
        return {v, v, v, 1.0f};
    const float sector = Mathf::Repeat(h, 1.0f) * 6.0f;
    // The remainder keeps the index in 0..5 should rounding bring `sector` up to 6. For h = 0.5
    // with s = v = 1 the sector is 3 and f is 0, so p = 0, q = 1 and the result is cyan.
    const int i = static_cast<int>(std::floor(sector)) % 6;
    const float f = sector - std::floor(sector);
    const float p = v * (1.0f - s);
    const float q = v * (1.0f - s * f);
    const float t = v * (1.0f - s * (1.0f - f));
    switch (i) {
    case 0:
        return {v, t, p, 1.0f};
    case 1:
        return {q, v, p, 1.0f};
    case 2:
        return {p, v, t, 1.0f};
    case 3:
        return {p, q, v, 1.0f};
    case 4:
        return {t, p, v, 1.0f};
    default:
        return {v, p, q, 1.0f};
    }
}

} // namespace engine
