// Hexadecimal colour texts ("RRGGBBAA", "RRGGBB"), as rich-text colour tags use them.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/math/color.h"

namespace engine {

// Eight upper-case hex digits RRGGBBAA / six RRGGBB (alpha left out), no '#'. A float colour
// goes through Color32 first: channels clamped to 0..1, scaled by 255 and rounded to the nearest
// byte, ties to even (0.5 -> 128); a NaN channel reads 0.
std::string ToHexRgba(Color32 color);
std::string ToHexRgb(Color32 color);
std::string ToHexRgba(Color color);
std::string ToHexRgb(Color color);

// Six (alpha 255) or eight hex digits of either case, with or without one leading '#';
// anything else gives nullopt. (A Color converts from the Color32 result.)
std::optional<Color32> ParseHexColor(std::string_view text);

} // namespace engine
