/*
 * Maps a progress value to an eased one and converts between eases and their names. Evaluate
 * settles the ends of the range first, so the formulas in its switch see only values strictly
 * between 0 and 1. The power and bounce families share small helpers, and several in-out curves
 * scale one formula into each half so that they meet at 0.5. Name lookup relies on the enum's
 * numeric values being indices into the name table.
 */
#include "engine/tween/ease.h"

#include <array>
#include <cmath>

namespace engine {
namespace {

constexpr float kPi = 3.14159265358979323846f;
constexpr float kBack = 1.70158f; // overshoot of the Back eases (about 10 %)
constexpr float kBackInOut = kBack * 1.525f;
constexpr float kElastic = 2.0f * kPi / 3.0f; // angular step of the Elastic eases
constexpr float kElasticInOut = 2.0f * kPi / 4.5f;

// Repeated multiplication accepts negative bases, which OUT_BACK needs because it passes t - 1.
float Pow(float x, int n)
{
    float r = 1.0f;
    for (int i = 0; i < n; ++i)
        r *= x;
    return r;
}

float InPow(float t, int n) { return Pow(t, n); }
float OutPow(float t, int n) { return 1.0f - Pow(1.0f - t, n); }
float InOutPow(float t, int n)
{
    // The factor makes both halves meet at 0.5: for n = 3 the first gives 4 * 0.125 = 0.5 and the
    // second 1 - 1/2.
    return t < 0.5f ? Pow(2.0f, n - 1) * Pow(t, n) : 1.0f - Pow(-2.0f * t + 2.0f, n) / 2.0f;
}

// Four parabolic arcs with the same curvature. n1 equals d1 squared, so the first arc reaches
// exactly 1 at t = 1/d1. Each later arc shifts t to its own centre and adds its lowest height: the
// second dips to 0.75 and is back at 1 half a step of 1/d1 to either side. The thresholds must be
// tested in ascending order.
float OutBounce(float t)
{
    constexpr float n1 = 7.5625f;
    constexpr float d1 = 2.75f;
    if (t < 1.0f / d1)
        return n1 * t * t;
    if (t < 2.0f / d1) {
        t -= 1.5f / d1;
        return n1 * t * t + 0.75f;
    }
    if (t < 2.5f / d1) {
        t -= 2.25f / d1;
        return n1 * t * t + 0.9375f;
    }
    t -= 2.625f / d1;
    return n1 * t * t + 0.984375f;
}

// The order must match the numeric values of EEase, starting at 0, because FromName and Name cast
// between index and enum. A new ease needs its name at the matching position.
constexpr std::array<std::string_view, 31> kNames = {
    "Linear",    "InSine",     "OutSine",    "InOutSine",    "InQuad",     "OutQuad",   "InOutQuad",   "InCubic",
    "OutCubic",  "InOutCubic", "InQuart",    "OutQuart",     "InOutQuart", "InQuint",   "OutQuint",    "InOutQuint",
    "InExpo",    "OutExpo",    "InOutExpo",  "InCirc",       "OutCirc",    "InOutCirc", "InBack",      "OutBack",
    "InOutBack", "InElastic",  "OutElastic", "InOutElastic", "InBounce",   "OutBounce", "InOutBounce",
};

} // namespace

float Ease::Evaluate(EEase ease, float t)
{
    if (!(t > 0.0f))
        return 0.0f; // also catches NaN
    // Returning the ends directly makes them exact; the OUT_EXPO formula alone would give 1 -
    // 2^-10 at t = 1.
    if (t >= 1.0f)
        return 1.0f;
    switch (ease) {
    case EEase::LINEAR:
        return t;
    case EEase::IN_SINE:
        return 1.0f - std::cos(t * kPi / 2.0f);
    case EEase::OUT_SINE:
        return std::sin(t * kPi / 2.0f);
    case EEase::IN_OUT_SINE:
        return -(std::cos(kPi * t) - 1.0f) / 2.0f;
    case EEase::IN_QUAD:
        return InPow(t, 2);
    case EEase::OUT_QUAD:
        return OutPow(t, 2);
    case EEase::IN_OUT_QUAD:
        return InOutPow(t, 2);
    case EEase::IN_CUBIC:
        return InPow(t, 3);
    case EEase::OUT_CUBIC:
        return OutPow(t, 3);
    case EEase::IN_OUT_CUBIC:
        return InOutPow(t, 3);
    case EEase::IN_QUART:
        return InPow(t, 4);
    case EEase::OUT_QUART:
        return OutPow(t, 4);
    case EEase::IN_OUT_QUART:
        return InOutPow(t, 4);
    case EEase::IN_QUINT:
        return InPow(t, 5);
    case EEase::OUT_QUINT:
        return OutPow(t, 5);
    case EEase::IN_OUT_QUINT:
        return InOutPow(t, 5);
    case EEase::IN_EXPO:
        return std::pow(2.0f, 10.0f * t - 10.0f);
    case EEase::OUT_EXPO:
        return 1.0f - std::pow(2.0f, -10.0f * t);
    case EEase::IN_OUT_EXPO:
        return t < 0.5f ? std::pow(2.0f, 20.0f * t - 10.0f) / 2.0f : (2.0f - std::pow(2.0f, -20.0f * t + 10.0f)) / 2.0f;
    case EEase::IN_CIRC:
        return 1.0f - std::sqrt(1.0f - t * t);
    case EEase::OUT_CIRC:
        return std::sqrt(1.0f - (t - 1.0f) * (t - 1.0f));
    case EEase::IN_OUT_CIRC:
        return t < 0.5f ? (1.0f - std::sqrt(1.0f - 4.0f * t * t)) / 2.0f
                        : (std::sqrt(1.0f - Pow(-2.0f * t + 2.0f, 2)) + 1.0f) / 2.0f;
    case EEase::IN_BACK:
        // The result is negative until t reaches about 0.63, for example about -0.088 at 0.5, so
        // callers must accept values outside 0..1.
        return (kBack + 1.0f) * t * t * t - kBack * t * t;
    case EEase::OUT_BACK:
        // This is IN_BACK mirrored, 1 - InBack(1 - t), so it overshoots above 1 instead.
        return 1.0f + (kBack + 1.0f) * Pow(t - 1.0f, 3) + kBack * Pow(t - 1.0f, 2);
    case EEase::IN_OUT_BACK:
        return t < 0.5f
            ? (Pow(2.0f * t, 2) * ((kBackInOut + 1.0f) * 2.0f * t - kBackInOut)) / 2.0f
            : (Pow(2.0f * t - 2.0f, 2) * ((kBackInOut + 1.0f) * (2.0f * t - 2.0f) + kBackInOut) + 2.0f) / 2.0f;
    case EEase::IN_ELASTIC:
        // An oscillation with period 0.3 in t under an envelope that doubles every 0.1. The phase
        // brings the sine to -1 at t = 1, so the curve arrives at 1.
        return -std::pow(2.0f, 10.0f * t - 10.0f) * std::sin((t * 10.0f - 10.75f) * kElastic);
    case EEase::OUT_ELASTIC:
        return std::pow(2.0f, -10.0f * t) * std::sin((t * 10.0f - 0.75f) * kElastic) + 1.0f;
    case EEase::IN_OUT_ELASTIC:
        // At t = 0.5 the sine is -1 in both branches, giving 0.5 from the first and -0.5 + 1 from
        // the second.
        return t < 0.5f
            ? -(std::pow(2.0f, 20.0f * t - 10.0f) * std::sin((20.0f * t - 11.125f) * kElasticInOut)) / 2.0f
            : (std::pow(2.0f, -20.0f * t + 10.0f) * std::sin((20.0f * t - 11.125f) * kElasticInOut)) / 2.0f + 1.0f;
    case EEase::IN_BOUNCE:
        // Running the bounce backwards and upside down puts the small bounces at the start.
        return 1.0f - OutBounce(1.0f - t);
    case EEase::OUT_BOUNCE:
        return OutBounce(t);
    case EEase::IN_OUT_BOUNCE:
        return t < 0.5f ? (1.0f - OutBounce(1.0f - 2.0f * t)) / 2.0f : (1.0f + OutBounce(2.0f * t - 1.0f)) / 2.0f;
    }
    // A value that matches no case behaves as linear.
    return t;
}

std::optional<EEase> Ease::FromName(std::string_view name)
{
    for (std::size_t i = 0; i < kNames.size(); ++i) {
        // The match is exact, including case: "InQuad" is found, "inquad" is not.
        if (kNames[i] == name)
            return static_cast<EEase>(i);
    }
    return std::nullopt;
}

std::string_view Ease::Name(EEase ease)
{
    const auto i = static_cast<std::size_t>(ease);
    // An out-of-range value is named "Linear", in line with the fallback in Evaluate. The unsigned
    // cast turns negative values into large ones, so one comparison covers both sides.
    return i < kNames.size() ? kNames[i] : std::string_view("Linear");
}

} // namespace engine
