// Hexadecimal colour texts ("RRGGBBAA", "RRGGBB"), as rich-text colour tags use them.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// A colour as four bytes (0..255 per channel).
struct RgbaBytes {
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;
    std::uint8_t a = 255;

    bool operator==(const RgbaBytes&) const = default;
};

// Channels from 0..1 floats: clamped, scaled by 255 and rounded to nearest, ties to even
// (NaN reads 0).
RgbaBytes RgbaBytesFromFloats(float r, float g, float b, float a = 1.0f);
// The channels as 0..1 floats (byte / 255).
void RgbaBytesToFloats(RgbaBytes color, float& r, float& g, float& b, float& a);

// Eight upper-case hex digits RRGGBBAA / six RRGGBB (alpha left out), no '#'.
std::string ToHexRgba(RgbaBytes color);
std::string ToHexRgb(RgbaBytes color);
std::string ToHexRgba(float r, float g, float b, float a);
std::string ToHexRgb(float r, float g, float b);

// Six (alpha 255) or eight hex digits of either case, with or without one leading '#';
// anything else gives nullopt.
std::optional<RgbaBytes> ParseHexColor(std::string_view text);

}  // namespace engine
