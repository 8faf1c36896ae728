/*
 * Checks the conversion between colours and hex text in both directions, from float and byte
 * colours to digits and back, and that a set of malformed texts gives no colour.
 */
#include "engine/text/hex_color.h"

#include <gtest/gtest.h>

#include <cmath>

namespace engine {
namespace {

TEST(HexColor, FormatsEightAndSixUpperCaseDigits)
{
    EXPECT_EQ(ToHexRgba(Color(1.0f, 0.0f, 0.0f, 1.0f)), "FF0000FF");
    EXPECT_EQ(ToHexRgba(Color(0.5f, 0.5f, 0.5f, 0.5f)), "80808080");           // 127.5 rounds to the even 128
    EXPECT_EQ(ToHexRgba(Color(-1.0f, 2.0f, std::nanf(""), 1.0f)), "00FF00FF"); // clamped, NaN reads 0
    // 0.2 * 255 is 51, which is 0x33.
    EXPECT_EQ(ToHexRgb(Color(0.0f, 0.2f, 1.0f)), "0033FF");
    EXPECT_EQ(ToHexRgb(Color32(0x29, 0xC5, 0xFF, 0x10)), "29C5FF");
    EXPECT_EQ(ToHexRgba(Color32(0x29, 0xC5, 0xFF, 0x10)), "29C5FF10");
}

TEST(HexColor, ParsesBothLengthsWithOrWithoutHash)
{
    // Six digits carry no alpha, so the parsed colour gets 0xFF.
    EXPECT_EQ(ParseHexColor("29C5FF"), Color32(0x29, 0xC5, 0xFF, 0xFF));
    EXPECT_EQ(ParseHexColor("#F2B21B80"), Color32(0xF2, 0xB2, 0x1B, 0x80));
    EXPECT_EQ(ParseHexColor("d063f4"), Color32(0xD0, 0x63, 0xF4, 0xFF));
    const Color32 roundTrip(1, 2, 3, 4);
    EXPECT_EQ(ParseHexColor(ToHexRgba(roundTrip)), roundTrip);
    const std::optional<Color> asFloats = ParseHexColor("FF0033");
    ASSERT_TRUE(asFloats.has_value());
    EXPECT_FLOAT_EQ(asFloats->r, 1.0f);
    EXPECT_FLOAT_EQ(asFloats->b, 0.2f);
    EXPECT_FLOAT_EQ(asFloats->a, 1.0f);
}

TEST(HexColor, RejectsOtherTexts)
{
    // "GG0000" and "FF 000" have a valid length of six, so only the digit check can refuse them; "
    // FF0000" shows that blanks are not trimmed.
    for (const char* text : {"", "#", "12345", "1234567", "GG0000", "#FF0000FF00", "##FF0000", " FF0000", "FF 000"}) {
        EXPECT_FALSE(ParseHexColor(text).has_value()) << text;
    }
}

} // namespace
} // namespace engine
