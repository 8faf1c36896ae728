/*
 * Checks the texts made for numbers, percentages, unit groups, rich text and error messages
 * against exact expected strings. Most formatters are driven by tables: a case struct holds the
 * input and the expected text, a TEST_P body makes the one call, and the instantiation below it
 * lists the cases. A new edge case therefore needs only a new row. The localizer is the one piece
 * of shared state, and the test that replaces it puts the previous one back.
 */
#include "game/core/text/string_extensions.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>

using Pellam::Extensions::StringExtensions;

namespace {

// The digits field is the largest number of decimals, not a fixed count, because trailing zeros
// are dropped.
struct DecimalCase {
    double value;
    int digits;
    const char* expected;
};

class ToCurrencyWithDecimalTest : public ::testing::TestWithParam<DecimalCase> {};

TEST_P(ToCurrencyWithDecimalTest, RoundsHalfToEvenAndDropsTrailingZeros)
{
    const DecimalCase& c = GetParam();
    // The streamed text names the failing input, since the expected string alone does not tell
    // which value was formatted.
    EXPECT_EQ(StringExtensions::ToCurrencyWithDecimal(c.value, c.digits), c.expected)
        << c.value << " with " << c.digits << " decimals";
}

// A tie goes to the even neighbour: 2.5 gives 2 and 3.5 gives 4, and 0.125 with two decimals is
// 12.5 hundredths, so 0.12. Halves such as 0.125 are exact in binary, which makes them true ties.
// Rounding may carry through every digit, as 999999.999 becomes 1,000,000, and a negative value
// that rounds to zero loses its minus sign.
INSTANTIATE_TEST_SUITE_P(Cases, ToCurrencyWithDecimalTest,
                         ::testing::Values(DecimalCase{1234.5678, 2, "1,234.57"}, DecimalCase{2.5, 0, "2"},
                                           DecimalCase{0.5, 0, "0"}, DecimalCase{1.5, 0, "2"}, DecimalCase{3.5, 0, "4"},
                                           DecimalCase{0.125, 2, "0.12"}, DecimalCase{3.0, 2, "3"},
                                           DecimalCase{1.10, 2, "1.1"}, DecimalCase{0.0, 3, "0"},
                                           DecimalCase{-1234.5, 0, "-1,234"}, DecimalCase{-0.4, 0, "0"},
                                           DecimalCase{999999.999, 2, "1,000,000"},
                                           // Beyond 32 bits once scaled: no overflow.
                                           DecimalCase{98765432.125, 2, "98,765,432.12"},
                                           DecimalCase{1e12, 0, "1,000,000,000,000"},
                                           DecimalCase{123456789012.5, 1, "123,456,789,012.5"}));

TEST(StringExtensions, FloatOverloadWidens)
{
    // 0.25 and 0.5 are exact as float, so widening to double adds no error and the tie still goes
    // to the even digit: 2.5 tenths give 0.2.
    EXPECT_EQ(StringExtensions::ToCurrencyWithDecimal(0.25f, 1), "0.2");
    EXPECT_EQ(StringExtensions::ToPercentage(0.5f, 0), "50%");
}

// Shared by both percentage suites; the rate is a fraction, so 1.0 means 100%.
struct PercentCase {
    double rate;
    int digits;
    const char* expected;
};

class ToPercentageTest : public ::testing::TestWithParam<PercentCase> {};

TEST_P(ToPercentageTest, ScalesByHundred)
{
    EXPECT_EQ(StringExtensions::ToPercentage(GetParam().rate, GetParam().digits), GetParam().expected);
}

// The rate is scaled before it is rounded: 0.125 becomes 12.5, which without decimals ties to 12,
// while 0.135 becomes 13.5 and ties to 14. Trailing zeros are dropped, so 1.0 with two digits is
// "100%".
INSTANTIATE_TEST_SUITE_P(Cases, ToPercentageTest,
                         ::testing::Values(PercentCase{0.125, 1, "12.5%"}, PercentCase{0.125, 0, "12%"},
                                           PercentCase{0.135, 0, "14%"}, PercentCase{1.0, 2, "100%"},
                                           PercentCase{12.3456, 2, "1,234.56%"}, PercentCase{0.0, 1, "0%"}));

class ToFixedDigitPercentageTest : public ::testing::TestWithParam<PercentCase> {};

TEST_P(ToFixedDigitPercentageTest, KeepsTwoIntegerDigitsAndExactDecimals)
{
    EXPECT_EQ(StringExtensions::ToFixedDigitPercentage(GetParam().rate, GetParam().digits), GetParam().expected);
}

// Here digits is an exact count and the integer part is padded to two places, so 0.05 with one
// decimal is "05.0%". The padding is a minimum, not a limit: 12.5 still gives "1,250%" with its
// separator.
INSTANTIATE_TEST_SUITE_P(Cases, ToFixedDigitPercentageTest,
                         ::testing::Values(PercentCase{0.05, 1, "05.0%"}, PercentCase{0.05, 0, "05%"},
                                           PercentCase{0.125, 0, "12%"}, PercentCase{0.12345, 2, "12.34%"},
                                           PercentCase{1.0, 1, "100.0%"}, PercentCase{12.5, 0, "1,250%"},
                                           PercentCase{0.0, 2, "00.00%"}));

struct AmountCase {
    std::int64_t value;
    const char* expected;
};

class ToCurrencyTest : public ::testing::TestWithParam<AmountCase> {};

TEST_P(ToCurrencyTest, GroupsThousands)
{
    EXPECT_EQ(StringExtensions::ToCurrency(GetParam().value), GetParam().expected);
}

// The minimum is the hard case: its magnitude, 9223372036854775808, is one more than the maximum,
// so it cannot be negated as a signed 64-bit value.
INSTANTIATE_TEST_SUITE_P(
    Cases, ToCurrencyTest,
    ::testing::Values(AmountCase{0, "0"}, AmountCase{999, "999"}, AmountCase{1000, "1,000"},
                      AmountCase{-1234567, "-1,234,567"}, AmountCase{9'000'000'000'000LL, "9,000,000,000,000"},
                      AmountCase{std::numeric_limits<std::int64_t>::max(), "9,223,372,036,854,775,807"},
                      AmountCase{std::numeric_limits<std::int64_t>::min(), "-9,223,372,036,854,775,808"}));

TEST(StringExtensions, ToCurrencyOf32BitValues)
{
    // 32-bit arguments go through the same grouping, up to the largest value of that type.
    EXPECT_EQ(StringExtensions::ToCurrency(std::int32_t{-1234567}), "-1,234,567");
    EXPECT_EQ(StringExtensions::ToCurrency(std::int32_t{2147483647}), "2,147,483,647");
}

class AsThousandUnitTest : public ::testing::TestWithParam<AmountCase> {};

TEST_P(AsThousandUnitTest, WritesUnitGroups)
{
    EXPECT_EQ(StringExtensions::AsThousandUnit(GetParam().value), GetParam().expected);
}

// Groups of three digits are written from the top with their unit, empty groups are left out and
// the rest are not padded. So 1000001 is "1M1", and the 036 in the maximum becomes "36B". A
// negative value gets one sign in front of the whole text.
INSTANTIATE_TEST_SUITE_P(
    Cases, AsThousandUnitTest,
    ::testing::Values(AmountCase{0, "0"}, AmountCase{999, "999"}, AmountCase{1000, "1K"}, AmountCase{1500, "1K500"},
                      AmountCase{1000000, "1M"}, AmountCase{1000001, "1M1"}, AmountCase{1234567, "1M234K567"},
                      AmountCase{999'999'999'999'999LL, "999T999B999M999K999"},
                      // From 10^15 the top unit takes everything above it.
                      AmountCase{1'000'000'000'000'000LL, "1000T"},
                      AmountCase{1'234'567'000'000'000'001LL, "1234567T1"},
                      AmountCase{std::numeric_limits<std::int64_t>::max(), "9223372T36B854M775K807"},
                      AmountCase{-1500, "-1K500"},
                      AmountCase{std::numeric_limits<std::int64_t>::min(), "-9223372T36B854M775K808"}));

TEST(StringExtensions, WrapRichTextColorWritesRgbaHex)
{
    // Channels run from 0 to 1 and are rounded, not cut: 0.5 × 255 is 127.5, written as 80 (128)
    // and not 7F. Alpha is written last.
    EXPECT_EQ(StringExtensions::WrapRichTextColor("10", engine::Color{1.0f, 0.0f, 0.5f, 1.0f}),
              "<color=#FF0080FF>10</color>");
    EXPECT_EQ(StringExtensions::WrapBold("x"), "<b>x</b>");
}

TEST(StringExtensions, TextHelpers)
{
    // The cast gives the null pointer the type of a C string; null counts as blank instead of
    // being read.
    EXPECT_TRUE(StringExtensions::IsNullOrWhiteSpace(static_cast<const char*>(nullptr)));
    EXPECT_TRUE(StringExtensions::IsNullOrWhiteSpace(" \t\n"));
    EXPECT_FALSE(StringExtensions::IsNullOrWhiteSpace(" a "));
    std::string builder = "x";
    // Indenting adds one tab per level after the text already there.
    EXPECT_EQ(StringExtensions::AppendIndent(builder, 2), "x\t\t");
}

TEST(StringExtensions, ErrorMessageTextGoesThroughTheLocalizer)
{
    // This must run before a localizer is set: without one, the key for the code appears in
    // brackets.
    EXPECT_EQ(StringExtensions::ToErrorMessageText(1015), "[-fail_auth-]");
    auto previous = StringExtensions::SetLocalizer([](std::string_view key) -> std::string {
        if (key == "fail_auth")
            return "Sign-in failed";
        // Any other key gets a template, so that the test can see the code take the place of {0}.
        return "Error {0}";
    });
    EXPECT_EQ(StringExtensions::ToErrorMessageText(1015), "Sign-in failed");
    EXPECT_EQ(StringExtensions::ToErrorMessageText(1007), "Error 1007");
    // The localizer is static and outlives the test, so leaving this one in place would change the
    // bracketed text that the first check expects.
    StringExtensions::SetLocalizer(previous);
}

} // namespace
