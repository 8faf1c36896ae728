// Colours: Color holds linear 0..1 float channels, Color32 the packed 0..255 byte form.
#pragma once

#include <cstdint>

#include "engine/math/mathf.h"
#include "engine/math/vector.h"

namespace engine {

// Declared ahead so that Color can name it in its converting constructor.
struct Color32;

// Channels are not clamped: arithmetic and LerpUnclamped may leave 0..1, and only the conversion
// to Color32 brings them back into range.
struct Color {
    float r = 0.0f;
    float g = 0.0f;
    float b = 0.0f;
    float a = 1.0f;

    constexpr Color() = default;
    constexpr Color(float r_, float g_, float b_, float a_ = 1.0f) : r(r_), g(g_), b(b_), a(a_) {}
    // Defined at the end of the header, because its body needs the complete Color32.
    constexpr Color(Color32 c);                                 // NOLINT(implicit)
    constexpr operator Vector4() const { return {r, g, b, a}; } // NOLINT(implicit)

    static constexpr Color Red() { return {1.0f, 0.0f, 0.0f, 1.0f}; }
    static constexpr Color Green() { return {0.0f, 1.0f, 0.0f, 1.0f}; }
    static constexpr Color Blue() { return {0.0f, 0.0f, 1.0f, 1.0f}; }
    static constexpr Color White() { return {1.0f, 1.0f, 1.0f, 1.0f}; }
    static constexpr Color Black() { return {0.0f, 0.0f, 0.0f, 1.0f}; }
    // Not pure (1, 1, 0): green is 235/255 and blue 4/255.
    static constexpr Color Yellow() { return {1.0f, 0.92156863f, 0.015686275f, 1.0f}; }
    static constexpr Color Cyan() { return {0.0f, 1.0f, 1.0f, 1.0f}; }
    static constexpr Color Magenta() { return {1.0f, 0.0f, 1.0f, 1.0f}; }
    static constexpr Color Gray() { return {0.5f, 0.5f, 0.5f, 1.0f}; }
    static constexpr Color Grey() { return Gray(); }
    static constexpr Color Clear() { return {0.0f, 0.0f, 0.0f, 0.0f}; }

    // There is no range check; an index other than 0, 1 or 2 reaches alpha.
    float& operator[](int i) { return i == 0 ? r : (i == 1 ? g : (i == 2 ? b : a)); }
    float operator[](int i) const { return i == 0 ? r : (i == 1 ? g : (i == 2 ? b : a)); }

    // Perceived brightness (Rec. 601 weights).
    float Grayscale() const { return 0.299f * r + 0.587f * g + 0.114f * b; }
    // Leaves alpha out.
    float MaxColorComponent() const { return Mathf::Max(Mathf::Max(r, g), b); }

    // These operators work on alpha like on the other channels and clamp nothing: adding two
    // opaque colours gives an alpha of 2.
    friend constexpr Color operator+(Color x, Color y) { return {x.r + y.r, x.g + y.g, x.b + y.b, x.a + y.a}; }
    friend constexpr Color operator-(Color x, Color y) { return {x.r - y.r, x.g - y.g, x.b - y.b, x.a - y.a}; }
    friend constexpr Color operator*(Color x, Color y) { return {x.r * y.r, x.g * y.g, x.b * y.b, x.a * y.a}; }
    // Scales alpha too, so White() * 0.5f is half transparent as well as grey.
    friend constexpr Color operator*(Color x, float d) { return {x.r * d, x.g * d, x.b * d, x.a * d}; }
    friend constexpr Color operator*(float d, Color x) { return x * d; }
    // A zero divisor is not checked and yields infinities or NaN.
    friend constexpr Color operator/(Color x, float d) { return {x.r / d, x.g / d, x.b / d, x.a / d}; }
    // Compares through the Vector4 conversion, so whatever equality Vector4 defines applies here.
    friend bool operator==(Color x, Color y) { return static_cast<Vector4>(x) == static_cast<Vector4>(y); }
    friend bool operator!=(Color x, Color y) { return !(x == y); }

    static Color Lerp(Color x, Color y, float t) { return LerpUnclamped(x, y, Mathf::Clamp01(t)); }
    // A t outside 0..1 extrapolates: from 0.2 to 0.6 at t = 1.5 a channel becomes 0.8.
    static Color LerpUnclamped(Color x, Color y, float t)
    {
        return {x.r + (y.r - x.r) * t, x.g + (y.g - x.g) * t, x.b + (y.b - x.b) * t, x.a + (y.a - x.a) * t};
    }
    // Hue, saturation and value, each 0..1.
    static void RGBToHSV(Color rgb, float& h, float& s, float& v);
    // Hue wraps, so 1.25 equals 0.25, while s and v are used as given. With s at or below 0 the
    // result is a grey of brightness v, whatever the hue.
    static Color HSVToRGB(float h, float s, float v);
};

// The conversions to and from Color are both implicit. Going to bytes loses precision and anything
// outside 0..1.
struct Color32 {
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;
    std::uint8_t a = 255;

    constexpr Color32() = default;
    // Alpha has no default here, unlike in Color's constructor.
    constexpr Color32(std::uint8_t r_, std::uint8_t g_, std::uint8_t b_, std::uint8_t a_) : r(r_), g(g_), b(b_), a(a_)
    {}
    // Channels are clamped to 0..1 and rounded to the nearest byte.
    Color32(Color c) // NOLINT(implicit)
          :
          r(ToByte(c.r)),
          g(ToByte(c.g)),
          b(ToByte(c.b)),
          a(ToByte(c.a))
    {}

    friend constexpr bool operator==(Color32 x, Color32 y)
    {
        return x.r == y.r && x.g == y.g && x.b == y.b && x.a == y.a;
    }
    friend constexpr bool operator!=(Color32 x, Color32 y) { return !(x == y); }

    static Color32 Lerp(Color32 x, Color32 y, float t) { return LerpUnclamped(x, y, Mathf::Clamp01(t)); }
    static Color32 LerpUnclamped(Color32 x, Color32 y, float t)
    {
        // The difference q - p is computed as int, so falling channels work: 200 to 100 at t = 0.5
        // gives 150. The clamp keeps the cast within a byte when t lies outside 0..1. The cast
        // truncates, so 0 to 255 at 0.5 gives 127.
        auto mix = [t](std::uint8_t p, std::uint8_t q) {
            return static_cast<std::uint8_t>(Mathf::Clamp(static_cast<float>(p) + (q - p) * t, 0.0f, 255.0f));
        };
        return {mix(x.r, y.r), mix(x.g, y.g), mix(x.b, y.b), mix(x.a, y.a)};
    }

private:
    // Clamping comes first because converting an out-of-range float to a byte is undefined. For
    // example, 0.25 becomes 63.75 and then 64.
    static std::uint8_t ToByte(float f) { return static_cast<std::uint8_t>(Mathf::Round(Mathf::Clamp01(f) * 255.0f)); }
};

// Dividing by 255 maps 255 to exactly 1 and 51 to 0.2; ToByte's rounding recovers the original
// byte.
constexpr Color::Color(Color32 c) : r(c.r / 255.0f), g(c.g / 255.0f), b(c.b / 255.0f), a(c.a / 255.0f) {}

} // namespace engine
