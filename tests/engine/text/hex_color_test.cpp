#include "engine/text/hex_color.h"

#include <gtest/gtest.h>

#include <cmath>

namespace engine {
namespace {

TEST(HexColor, FormatsEightAndSixUpperCaseDigits) {
    EXPECT_EQ(ToHexRgba(1.0f, 0.0f, 0.0f, 1.0f), "FF0000FF");
    EXPECT_EQ(ToHexRgba(0.5f, 0.5f, 0.5f, 0.5f), "80808080");  // 127.5 rounds to the even 128
    EXPECT_EQ(ToHexRgba(-1.0f, 2.0f, std::nanf(""), 1.0f), "00FF00FF");  // clamped, NaN reads 0
    EXPECT_EQ(ToHexRgb(0.0f, 0.2f, 1.0f), "0033FF");
    EXPECT_EQ(ToHexRgb(RgbaBytes{0x29, 0xC5, 0xFF, 0x10}), "29C5FF");
    EXPECT_EQ(ToHexRgba(RgbaBytes{0x29, 0xC5, 0xFF, 0x10}), "29C5FF10");
}

TEST(HexColor, ParsesBothLengthsWithOrWithoutHash) {
    EXPECT_EQ(ParseHexColor("29C5FF"), (RgbaBytes{0x29, 0xC5, 0xFF, 0xFF}));
    EXPECT_EQ(ParseHexColor("#F2B21B80"), (RgbaBytes{0xF2, 0xB2, 0x1B, 0x80}));
    EXPECT_EQ(ParseHexColor("d063f4"), (RgbaBytes{0xD0, 0x63, 0xF4, 0xFF}));
    const RgbaBytes roundTrip{1, 2, 3, 4};
    EXPECT_EQ(ParseHexColor(ToHexRgba(roundTrip)), roundTrip);
    float r = 0, g = 0, b = 0, a = 0;
    RgbaBytesToFloats(RgbaBytes{255, 0, 51, 255}, r, g, b, a);
    EXPECT_FLOAT_EQ(r, 1.0f);
    EXPECT_FLOAT_EQ(b, 0.2f);
    EXPECT_FLOAT_EQ(a, 1.0f);
}

TEST(HexColor, RejectsOtherTexts) {
    for (const char* text : {"", "#", "12345", "1234567", "GG0000", "#FF0000FF00", "##FF0000", " FF0000", "FF 000"}) {
        EXPECT_FALSE(ParseHexColor(text).has_value()) << text;
    }
}

}  // namespace
}  // namespace engine
