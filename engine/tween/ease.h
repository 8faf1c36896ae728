// Easing curves for tweens: each maps normalised time 0..1 to normalised progress, 0 at 0 and 1 at 1
// (Back and Elastic overshoot in between).
#pragma once

#include <optional>
#include <string_view>

namespace engine {

enum class EEase {
    LINEAR,
    IN_SINE,
    OUT_SINE,
    IN_OUT_SINE,
    IN_QUAD,
    OUT_QUAD,
    IN_OUT_QUAD,
    IN_CUBIC,
    OUT_CUBIC,
    IN_OUT_CUBIC,
    IN_QUART,
    OUT_QUART,
    IN_OUT_QUART,
    IN_QUINT,
    OUT_QUINT,
    IN_OUT_QUINT,
    IN_EXPO,
    OUT_EXPO,
    IN_OUT_EXPO,
    IN_CIRC,
    OUT_CIRC,
    IN_OUT_CIRC,
    IN_BACK,
    OUT_BACK,
    IN_OUT_BACK,
    IN_ELASTIC,
    OUT_ELASTIC,
    IN_OUT_ELASTIC,
    IN_BOUNCE,
    OUT_BOUNCE,
    IN_OUT_BOUNCE,
};

// The ease a tween gets unless it is given another.
inline constexpr EEase kDefaultEase = EEase::OUT_QUAD;

struct Ease {
    // Progress at normalised time t (t is clamped to 0..1).
    static float Evaluate(EEase ease, float t);
    // The ease named as in data files ("OutBack", "InOutQuad", "Linear"); nothing for an unknown name.
    static std::optional<EEase> FromName(std::string_view name);
    static std::string_view Name(EEase ease);
};

} // namespace engine
