/*
 * Runs values and format strings through the number formatter and compares the text, with one
 * table for integers, one for reals and one for formats that must give nothing. A variant holds
 * the value, so a single table can mix integer widths, double and float while each is formatted as
 * its own type. A last test covers the plain form, which returns an empty string where the Try
 * form returns no value.
 */
#include "engine/text/number_format.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>
#include <variant>

namespace engine {
namespace {

using Number = std::variant<std::int64_t, std::uint64_t, std::int32_t, double, float>;

// The value keeps its own type because the text depends on it: -1 under "X" is FFFFFFFF only as a
// 32-bit integer, and 0.1f must print as 0.1, not with the extra digits it has as a double.
struct NumberCase {
    Number value;
    const char* format;
    const char* expected;
    ERounding rounding = ERounding::HALF_AWAY_FROM_ZERO;
};

std::optional<std::string> FormatVariant(const Number& value, const char* format, ERounding rounding)
{
    // The generic lambda is instantiated for each alternative, so the overload follows the stored
    // type. Going through double instead would turn kMax64 into 9223372036854775808.
    return std::visit([&](auto v) { return TryFormatNumber(v, format, rounding); }, value);
}

class NumberFormatTable : public ::testing::TestWithParam<NumberCase> {};

TEST_P(NumberFormatTable, WritesTheInvariantText)
{
    const NumberCase& c = GetParam();
    const std::optional<std::string> text = FormatVariant(c.value, c.format, c.rounding);
    // Tells a refused format from an empty text: zero under "#" gives "", which is a value and
    // must pass.
    ASSERT_TRUE(text.has_value()) << "format " << c.format;
    EXPECT_EQ(*text, c.expected) << "format " << c.format;
}

constexpr auto EVEN = ERounding::HALF_TO_EVEN;
// Its magnitude does not fit in a signed 64-bit integer, so handling the sign by plain negation
// would overflow.
constexpr std::int64_t kMin64 = std::numeric_limits<std::int64_t>::min();
constexpr std::int64_t kMax64 = std::numeric_limits<std::int64_t>::max();
constexpr std::uint64_t kMaxU64 = std::numeric_limits<std::uint64_t>::max();

// Sections split by ';' serve positive, negative and zero values in that order: -5 under
// "0;(0);zero" takes the second and shows (5), without a minus sign. '0' forces a digit and '#'
// drops one that is not needed. The trailing comma turns 1234567 into 1234.567, which rounds to
// 1,235. The case of X sets the case of the hex digits.
INSTANTIATE_TEST_SUITE_P(
    Integers, NumberFormatTable,
    ::testing::Values(
        NumberCase{std::int64_t{1234567}, "#,0", "1,234,567"}, NumberCase{std::int64_t{-1234567}, "#,0", "-1,234,567"},
        NumberCase{std::int64_t{0}, "#,0", "0"}, NumberCase{std::int64_t{999}, "#,0", "999"},
        NumberCase{kMax64, "#,0", "9,223,372,036,854,775,807"}, NumberCase{kMin64, "#,0", "-9,223,372,036,854,775,808"},
        NumberCase{kMin64, "", "-9223372036854775808"}, NumberCase{kMaxU64, "N0", "18,446,744,073,709,551,615"},
        NumberCase{std::int64_t{5}, "D2", "05"}, NumberCase{std::int64_t{123}, "D2", "123"},
        NumberCase{std::int64_t{-5}, "D2", "-05"}, NumberCase{std::int64_t{0}, "D2", "00"},
        NumberCase{std::int64_t{1234}, "N0", "1,234"}, NumberCase{std::int64_t{1234}, "N2", "1,234.00"},
        NumberCase{std::int64_t{1234}, "F2", "1234.00"}, NumberCase{std::int64_t{1234}, "0", "1234"},
        NumberCase{std::int64_t{1234}, "#,##0", "1,234"}, NumberCase{std::int64_t{12}, "#,##0", "12"},
        NumberCase{std::int64_t{0}, "#", ""},
        NumberCase{std::int64_t{1234567}, "#,0,", "1,235"}, // trailing ',' divides by 1000
        NumberCase{std::int64_t{255}, "X", "FF"}, NumberCase{std::int64_t{255}, "x4", "00ff"},
        NumberCase{std::int32_t{-1}, "X", "FFFFFFFF"}, NumberCase{std::int64_t{42}, "G", "42"},
        NumberCase{std::int64_t{5}, "0;(0);zero", "5"}, NumberCase{std::int64_t{-5}, "0;(0);zero", "(5)"},
        NumberCase{std::int64_t{0}, "0;(0);zero", "zero"},
        NumberCase{std::int64_t{-5}, "0;", "-5"}, // empty negative section: first one, signed
        NumberCase{std::int64_t{1234}, "$#,0 'pts'", "$1,234 pts"}, NumberCase{std::int64_t{7}, "\\#0", "#7"}));

// The sign and section are settled after rounding: -0.04 becomes 0.0 and takes the zero section,
// or the first if there is none. Percent multiplies by 100 before rounding, so 0.125 under P0 is
// 12.5 and then 13. Surplus leading digits go before the first placeholder: 1234 under "0 0 0" is
// 12 3 4. The general form turns to an exponent at 1e15 for double but at 1e7 for float. F20 pads
// 0.1 with zeros and does not show its binary expansion.
INSTANTIATE_TEST_SUITE_P(
    Reals, NumberFormatTable,
    ::testing::Values(
        NumberCase{1234.5678, "#,0.##", "1,234.57"}, NumberCase{3.0, "#,0.##", "3"},
        NumberCase{2.0, "#,0.", "2"}, // no point without decimals
        NumberCase{0.5, "#.##", ".5"}, NumberCase{5.0, "#,00.0", "05.0"}, NumberCase{12.5, "#,00.0", "12.5"},
        NumberCase{1234567.5, "#,00.0", "1,234,567.5"}, NumberCase{1.5, "0.00", "1.50"},
        NumberCase{-0.001, "0.00", "0.00"}, // rounds to zero: no minus sign
        NumberCase{-0.04, "0.0;(0.0);'zero'", "zero"},
        NumberCase{-0.04, "0.0;(0.0)", "0.0"}, // no zero section: the first one
        NumberCase{-0.4, "#,0", "0"}, NumberCase{-1234.5, "#,0.##", "-1,234.5"},
        NumberCase{8005551212.0, "(###) ###-####", "(800) 555-1212"}, NumberCase{1234.0, "0 0 0", "12 3 4"},
        NumberCase{2.5, "0", "3"}, // custom "0": halves away from zero
        NumberCase{-2.5, "0", "-3"}, NumberCase{0.5, "0", "1"},
        NumberCase{1.005, "0.00", "1.01"}, // decided on the digits "1.005"
        NumberCase{0.125, "F2", "0.13"}, NumberCase{0.125, "F2", "0.12", EVEN}, NumberCase{0.135, "F2", "0.14", EVEN},
        NumberCase{0.135, "N2", "0.14"}, NumberCase{2.5, "N0", "2", EVEN}, NumberCase{-1234.5, "N0", "-1,235"},
        NumberCase{-1234.5, "N0", "-1,234", EVEN}, NumberCase{1234.5, "N2", "1,234.50"},
        NumberCase{1234.5, "N", "1,234.50"}, NumberCase{0.125, "P0", "13 %"}, NumberCase{0.125, "P1", "12.5 %"},
        NumberCase{0.125, "0.0%", "12.5%"}, NumberCase{1234.5678, "E2", "1.23E+003"},
        NumberCase{-0.00012, "e3", "-1.200e-004"}, NumberCase{0.0, "E2", "0.00E+000"},
        NumberCase{12345.678, "0.0E+0", "1.2E+4"}, NumberCase{0.00012, "0.00e0", "1.20e-4"},
        NumberCase{1234.5678, "G3", "1.23E+03"}, NumberCase{123.0, "G3", "123"}, NumberCase{0.5, "G3", "0.5"},
        NumberCase{0.1 + 0.2, "", "0.30000000000000004"}, NumberCase{123.456, "G", "123.456"},
        NumberCase{-60.0, "", "-60"}, NumberCase{1e14, "", "100000000000000"}, NumberCase{1e15, "", "1E+15"},
        NumberCase{1.5e300, "R", "1.5E+300"}, NumberCase{0.0001, "", "0.0001"}, NumberCase{0.00001, "", "1E-05"},
        NumberCase{-0.0, "", "0"}, NumberCase{0.1f, "", "0.1"}, // the float's own shortest digits
        NumberCase{12.0f, "", "12"}, NumberCase{16777216.0f, "", "16777216"}, NumberCase{1e7f, "", "1E+07"},
        NumberCase{3.4028235e38f, "", "3.4028235E+38"},
        NumberCase{std::numeric_limits<double>::quiet_NaN(), "N2", "NaN"},
        NumberCase{std::numeric_limits<double>::infinity(), "#,0", "Infinity"},
        NumberCase{-std::numeric_limits<double>::infinity(), "", "-Infinity"},
        NumberCase{1e20, "#,0", "100,000,000,000,000,000,000"}, NumberCase{0.1, "F20", "0.10000000000000000000"}));

struct BadFormatCase {
    Number value;
    const char* format;
};

class NumberFormatFailures : public ::testing::TestWithParam<BadFormatCase> {};

TEST_P(NumberFormatFailures, GiveNothing)
{
    const BadFormatCase& c = GetParam();
    EXPECT_FALSE(FormatVariant(c.value, c.format, ERounding::HALF_AWAY_FROM_ZERO).has_value()) << c.format;
}

// D and X refuse reals, Q and Z are not known letters, the quote is left open, the final backslash
// has nothing to escape, and 1000 decimals are too many.
INSTANTIATE_TEST_SUITE_P(Cases, NumberFormatFailures,
                         ::testing::Values(BadFormatCase{1.5, "D2"}, BadFormatCase{1.5, "X"},
                                           BadFormatCase{std::int64_t{5}, "Q"}, BadFormatCase{std::int64_t{5}, "Z2"},
                                           BadFormatCase{std::int64_t{5}, "0'abc"},
                                           BadFormatCase{std::int64_t{5}, "0\\"},
                                           BadFormatCase{std::int64_t{5}, "N1000"}));

TEST(NumberFormat, PlainFormGivesEmptyTextForBadFormatAndAcceptsEveryWidth)
{
    EXPECT_EQ(FormatNumber(1.5, "D2"), "");
    EXPECT_EQ(FormatNumber(static_cast<std::uint8_t>(200), "D4"), "0200");
    // Narrow types must keep their own width: -128 in eight bits is 0x80, while widening it to int
    // first would give FFFFFF80.
    EXPECT_EQ(FormatNumber(static_cast<std::int8_t>(-128), "X"), "80");
    EXPECT_EQ(FormatNumber(static_cast<std::int16_t>(-2), "X"), "FFFE");
    EXPECT_EQ(FormatNumber(7u, "D3"), "007");
    // int, long and long long are distinct types and std::int64_t is just one of them, so a plain
    // long needs its own check.
    EXPECT_EQ(FormatNumber(1000L, "#,0"), "1,000");
}

} // namespace
} // namespace engine
