/*
 * Samples a colour ramp by searching two separately keyed lists, one for colour and one for alpha,
 * and joining the results. SetKeys and the constructor set up what Evaluate relies on: both lists
 * are non-empty, sorted and timed within 0..1. Evaluate then finds the segment in each list and
 * blends inside it only in BLEND mode.
 */
#include "engine/math/gradient.h"

#include <algorithm>

namespace engine {
namespace {

// Index of the first key at or after t, and the blend weight from the key before it.
template <typename Key> std::size_t Locate(const std::vector<Key>& keys, float t, float& weight)
{
    // With keys at 0.2 and 0.6, t = 0.3 stops at index 1 with weight 0.1 / 0.4 = 0.25. Past the
    // last key the index is pulled back to it, so keys must not be empty.
    std::size_t i = 0;
    while (i < keys.size() && keys[i].time < t)
        ++i;
    weight = 1.0f;
    if (i == 0 || i == keys.size())
        return i == keys.size() ? keys.size() - 1 : 0;
    const float span = keys[i].time - keys[i - 1].time;
    weight = span > 0.0f ? (t - keys[i - 1].time) / span : 1.0f;
    return i;
}

template <typename Key> void SortByTime(std::vector<Key>& keys)
{
    for (auto& k : keys)
        k.time = Mathf::Clamp01(k.time);
    // Stable, so keys whose times are equal, perhaps only after clamping, keep the caller's order.
    std::stable_sort(keys.begin(), keys.end(), [](const Key& a, const Key& b) { return a.time < b.time; });
}

} // namespace

Gradient::Gradient() :
      m_colorKeys{{Color::White(), 0.0f}, {Color::White(), 1.0f}},
      m_alphaKeys{{1.0f, 0.0f}, {1.0f, 1.0f}}
{}

void Gradient::SetKeys(std::vector<GradientColorKey> colorKeys, std::vector<GradientAlphaKey> alphaKeys)
{
    if (colorKeys.empty())
        colorKeys.emplace_back(Color::White(), 0.0f);
    if (alphaKeys.empty())
        alphaKeys.emplace_back(1.0f, 0.0f);
    SortByTime(colorKeys);
    SortByTime(alphaKeys);
    m_colorKeys = std::move(colorKeys);
    m_alphaKeys = std::move(alphaKeys);
}

Color Gradient::Evaluate(float time) const
{
    const float t = Mathf::Clamp01(time);
    float cw = 1.0f;
    float aw = 1.0f;
    const std::size_t ci = Locate(m_colorKeys, t, cw);
    const std::size_t ai = Locate(m_alphaKeys, t, aw);
    Color rgb = m_colorKeys[ci].color;
    float alpha = m_alphaKeys[ai].alpha;
    if (m_mode == EGradientMode::BLEND) {
        // Index 0 has no earlier key to blend from.
        if (ci > 0 && cw < 1.0f)
            rgb = Color::LerpUnclamped(m_colorKeys[ci - 1].color, rgb, cw);
        if (ai > 0 && aw < 1.0f)
            alpha = Mathf::LerpUnclamped(m_alphaKeys[ai - 1].alpha, alpha, aw);
    }
    return {rgb.r, rgb.g, rgb.b, alpha};
}

} // namespace engine
