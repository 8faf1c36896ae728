#include "engine/text/hex_color.h"

#include <cmath>

namespace engine {
namespace {

std::uint8_t ChannelFromFloat(float value) {
    if (!(value > 0.0f)) {  // also NaN
        return 0;
    }
    if (value >= 1.0f) {
        return 255;
    }
    return static_cast<std::uint8_t>(std::nearbyint(value * 255.0f));  // default mode: ties to even
}

void AppendHexByte(std::string& out, std::uint8_t value) {
    constexpr const char* kDigits = "0123456789ABCDEF";
    out.push_back(kDigits[value >> 4]);
    out.push_back(kDigits[value & 0xF]);
}

int HexValue(char c) {
    if (c >= '0' && c <= '9') {
        return c - '0';
    }
    if (c >= 'a' && c <= 'f') {
        return c - 'a' + 10;
    }
    if (c >= 'A' && c <= 'F') {
        return c - 'A' + 10;
    }
    return -1;
}

}  // namespace

RgbaBytes RgbaBytesFromFloats(float r, float g, float b, float a) {
    return RgbaBytes{ChannelFromFloat(r), ChannelFromFloat(g), ChannelFromFloat(b), ChannelFromFloat(a)};
}

void RgbaBytesToFloats(RgbaBytes color, float& r, float& g, float& b, float& a) {
    r = color.r / 255.0f;
    g = color.g / 255.0f;
    b = color.b / 255.0f;
    a = color.a / 255.0f;
}

std::string ToHexRgba(RgbaBytes color) {
    std::string out = ToHexRgb(color);
    AppendHexByte(out, color.a);
    return out;
}

std::string ToHexRgb(RgbaBytes color) {
    std::string out;
    AppendHexByte(out, color.r);
    AppendHexByte(out, color.g);
    AppendHexByte(out, color.b);
    return out;
}

std::string ToHexRgba(float r, float g, float b, float a) { return ToHexRgba(RgbaBytesFromFloats(r, g, b, a)); }
std::string ToHexRgb(float r, float g, float b) { return ToHexRgb(RgbaBytesFromFloats(r, g, b)); }

std::optional<RgbaBytes> ParseHexColor(std::string_view text) {
    if (!text.empty() && text[0] == '#') {
        text.remove_prefix(1);
    }
    if (text.size() != 6 && text.size() != 8) {
        return std::nullopt;
    }
    std::uint8_t bytes[4] = {0, 0, 0, 255};
    for (std::size_t i = 0; i < text.size(); i += 2) {
        const int high = HexValue(text[i]);
        const int low = HexValue(text[i + 1]);
        if (high < 0 || low < 0) {
            return std::nullopt;
        }
        bytes[i / 2] = static_cast<std::uint8_t>(high * 16 + low);
    }
    return RgbaBytes{bytes[0], bytes[1], bytes[2], bytes[3]};
}

}  // namespace engine
