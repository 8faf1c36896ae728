// Colour ramps over 0..1: colour keys and alpha keys are keyed separately and either blended
// linearly between keys or held (fixed mode).
#pragma once

#include <cstddef>
#include <utility>
#include <vector>

#include "engine/math/color.h"

namespace engine {

struct GradientColorKey {
    Color color = Color::White(); // alpha is ignored; it comes from the alpha keys
    float time = 0.0f;            // 0..1

    constexpr GradientColorKey() = default;
    constexpr GradientColorKey(Color color_, float time_) : color(color_), time(time_) {}
};

struct GradientAlphaKey {
    float alpha = 1.0f;
    float time = 0.0f; // 0..1

    constexpr GradientAlphaKey() = default;
    constexpr GradientAlphaKey(float alpha_, float time_) : alpha(alpha_), time(time_) {}
};

enum class EGradientMode {
    BLEND, // linear between neighbouring keys
    FIXED, // each key's value holds from the previous key up to its own time
};

class Gradient {
public:
    // Opaque white from 0 to 1.
    Gradient();

    // Keys are sorted by time (times clamped to 0..1). An empty list keeps one default key.
    void SetKeys(std::vector<GradientColorKey> colorKeys, std::vector<GradientAlphaKey> alphaKeys);
    const std::vector<GradientColorKey>& ColorKeys() const { return m_colorKeys; }
    const std::vector<GradientAlphaKey>& AlphaKeys() const { return m_alphaKeys; }
    void SetColorKeys(std::vector<GradientColorKey> keys) { SetKeys(std::move(keys), m_alphaKeys); }
    void SetAlphaKeys(std::vector<GradientAlphaKey> keys) { SetKeys(m_colorKeys, std::move(keys)); }
    EGradientMode Mode() const { return m_mode; }
    void SetMode(EGradientMode mode) { m_mode = mode; }

    // The colour at time (clamped to 0..1).
    Color Evaluate(float time) const;

private:
    std::vector<GradientColorKey> m_colorKeys;
    std::vector<GradientAlphaKey> m_alphaKeys;
    EGradientMode m_mode = EGradientMode::BLEND;
};

} // namespace engine
