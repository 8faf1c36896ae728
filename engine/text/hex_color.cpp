/*
 * Turns colours into hex digit texts and reads such texts back. A float colour is cleared of NaN,
 * converted to Color32 and then formatted by the byte versions, and the RGBA text is the RGB text
 * plus the alpha pair. Parsing fills a four-byte buffer pair by pair and gives a complete colour
 * or nothing.
 */
#include "engine/text/hex_color.h"

#include <cmath>
#include <cstdint>

namespace engine {
namespace {

void AppendHexByte(std::string& out, std::uint8_t value)
{
    constexpr const char* kDigits = "0123456789ABCDEF";
    out.push_back(kDigits[value >> 4]);
    out.push_back(kDigits[value & 0xF]);
}

int HexValue(char c)
{
    if (c >= '0' && c <= '9') {
        return c - '0';
    }
    if (c >= 'a' && c <= 'f') {
        return c - 'a' + 10;
    }
    if (c >= 'A' && c <= 'F') {
        return c - 'A' + 10;
    }
    // -1 lies outside the digit values 0..15, so ParseHexColor can detect a bad character by its
    // sign.
    return -1;
}

// NaN channels read 0: converting NaN to a byte is undefined.
Color WithoutNaN(Color c)
{
    for (int i = 0; i < 4; ++i) {
        if (std::isnan(c[i])) {
            c[i] = 0.0f;
        }
    }
    return c;
}

} // namespace

std::string ToHexRgba(Color32 color)
{
    std::string out = ToHexRgb(color);
    AppendHexByte(out, color.a);
    return out;
}

std::string ToHexRgb(Color32 color)
{
    std::string out;
    AppendHexByte(out, color.r);
    AppendHexByte(out, color.g);
    AppendHexByte(out, color.b);
    return out;
}

std::string ToHexRgba(Color color) { return ToHexRgba(Color32(WithoutNaN(color))); }
std::string ToHexRgb(Color color) { return ToHexRgb(Color32(WithoutNaN(color))); }

std::optional<Color32> ParseHexColor(std::string_view text)
{
    if (!text.empty() && text[0] == '#') {
        text.remove_prefix(1);
    }
    if (text.size() != 6 && text.size() != 8) {
        return std::nullopt;
    }
    // Alpha stays 255 unless a fourth pair overwrites it: "FF8000" gives 255, 128, 0, 255.
    std::uint8_t bytes[4] = {0, 0, 0, 255};
    for (std::size_t i = 0; i < text.size(); i += 2) {
        const int high = HexValue(text[i]);
        // The length is 6 or 8 here, so i + 1 is in range.
        const int low = HexValue(text[i + 1]);
        if (high < 0 || low < 0) {
            return std::nullopt;
        }
        bytes[i / 2] = static_cast<std::uint8_t>(high * 16 + low);
    }
    return Color32(bytes[0], bytes[1], bytes[2], bytes[3]);
}

} // namespace engine
