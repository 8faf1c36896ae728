/*
 * Checks the text that Format produces from a pattern with numbered items and a list of arguments.
 * An item has an index, an optional width and an optional format part, which is handed to the
 * argument's own formatter. The result is optional: a bad pattern or a missing argument gives
 * nullopt rather than partial text or an exception.
 */
#include "engine/text/composite_format.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <vector>

namespace engine {
namespace {

TEST(CompositeFormat, FillsItemsWithWidthsAndFormats)
{
    EXPECT_EQ(Format("{0} of {1,5:N0}", 3, 12345), "3 of 12,345"); // wider than 5: not cut
    // "12,345" has six characters, so width 7 adds one space after the literal one.
    EXPECT_EQ(Format("{0} of {1,7:N0}", 3, 12345), "3 of  12,345");
    EXPECT_EQ(Format("[{0,-5}|{1,5}]", "ab", "cd"), "[ab   |   cd]");
    // Spaces around the width are skipped. D2 first makes "07", then the width pads it to four
    // characters.
    EXPECT_EQ(Format("{0, 4 :D2}|", 7), "  07|");
    EXPECT_EQ(Format("{0,3}", "가"), "  가"); // width counts characters, not bytes
    // Doubled braces are literals, so "{{{0}}}" reads as a brace, the item and a brace.
    EXPECT_EQ(Format("{{{0}}} {{}}", 7), "{7} {}");
    EXPECT_EQ(Format("{1}{0}{1}", "a", "b"), "bab");
    EXPECT_EQ(Format("no items"), "no items");
    EXPECT_EQ(Format("[{0}]", std::string("x")), "[x]");
}

TEST(CompositeFormat, WritesEachArgumentType)
{
    EXPECT_EQ(Format("{0}D {1:D2}:{2:D2}", 1, 2, 3), "1D 02:03");
    EXPECT_EQ(Format("{0:D2}:{1:D2}:{2:D2}", 26, 3, 4), "26:03:04");
    EXPECT_EQ(Format("{0:#,0}", std::int64_t{-1234567}), "-1,234,567");
    // This value does not fit a signed 64-bit integer, so the argument has to keep its unsigned
    // type.
    EXPECT_EQ(Format("{0}", std::numeric_limits<std::uint64_t>::max()), "18446744073709551615");
    EXPECT_EQ(Format("{0}|{1}", 0.1, 12.0f), "0.1|12");
    // 0.125 is exact in binary and therefore a true tie. It rounds away from zero, where rounding
    // to even would give 0.12.
    EXPECT_EQ(Format("{0:0.00}", 0.125), "0.13");
    EXPECT_EQ(Format("{0}/{1}", 10.0f, std::int64_t{10}), "10/10");
    EXPECT_EQ(Format("{0}|{1}", true, false), "True|False");
    EXPECT_EQ(Format("{0:N0}", "text"), "text"); // texts ignore the format part
    EXPECT_EQ(Format("{0}", 'x'), "x");
    const DateTime expiry(2024, 3, 5, 14, 7, 9);
    EXPECT_EQ(Format("until {0:yyyy/MM/dd hh:mm}", expiry), "until 2024/03/05 02:07");
    EXPECT_EQ(Format("{0}", expiry), "03/05/2024 14:07:09");
    const TimeSpan span(1, 2, 3, 4);
    // Only the first colon separates the format part. The escaped one belongs to the time span
    // pattern, which requires the backslash.
    EXPECT_EQ(Format("{0:hh\\:mm}", span), "02:03");
    EXPECT_EQ(Format("{0}", span), "1.02:03:04");
}

TEST(CompositeFormat, TakesArgumentListsBuiltAtRunTime)
{
    const std::vector<FormatArg> args{FormatArg(5), FormatArg("gold"), FormatArg(1.5)};
    EXPECT_EQ(Format("{0} {1} x{2}", std::span<const FormatArg>(args)), "5 gold x1.5");
    // With no arguments, index 0 is already out of range.
    EXPECT_EQ(Format("{0}", std::span<const FormatArg>()), std::nullopt);
    EXPECT_EQ(args[2].ToText("0.00"), "1.50");
}

// Each case is a pattern that must fail as a whole, even when part of it could be written.
class CompositeFormatFailures : public ::testing::TestWithParam<const char*> {};

// The arguments are an integer at index 0 and a double at index 1. That is why "{2}" is out of
// range and "{1:D2}" meets a type it cannot format.
TEST_P(CompositeFormatFailures, GiveNothing) { EXPECT_EQ(Format(GetParam(), 5, 1.5), std::nullopt) << GetParam(); }

INSTANTIATE_TEST_SUITE_P(Cases, CompositeFormatFailures,
                         ::testing::Values("{2}",        // index beyond the arguments
                                           "{0",         // unclosed item
                                           "{0}}",       // lone closing brace
                                           "}",          //
                                           "{",          //
                                           "a { b",      //
                                           "{a}",        // no index
                                           "{ 0}",       // space before the index
                                           "{-1}",       //
                                           "{0,}",       // no width digits
                                           "{0,-}",      //
                                           "{0:N0",      // unclosed format part
                                           "{0:{}",      // brace inside a format part
                                           "{1:D2}",     // D is for integers only
                                           "{0:Q}",      // unknown standard letter
                                           "{1000000}",  // index too large
                                           "{0,1000000}" // width too large
                                           ));

} // namespace
} // namespace engine
