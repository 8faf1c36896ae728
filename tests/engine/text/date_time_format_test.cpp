/*
 * Compares the text of fixed date and time span values against tables of format patterns. A
 * pattern of one letter selects a standard form, while longer ones are read as custom patterns
 * built from runs of letters, quoted text and escapes. TryFormat gives nullopt for a malformed
 * pattern. The offset tests install a provider that is shared by the whole process, so their
 * fixture removes it again.
 */
#include <gtest/gtest.h>

#include "engine/text/date_time.h"

namespace engine {
namespace {

// Shared by the date table and the span table; each applies its patterns to one fixed value.
struct PatternCase {
    const char* format;
    const char* expected;
};

// Tuesday 2024-03-05 14:07:09.120
const DateTime kAfternoon = DateTime(2024, 3, 5, 14, 7, 9, 120);

class DatePatternTable : public ::testing::TestWithParam<PatternCase> {};

TEST_P(DatePatternTable, WritesTheInvariantText)
{
    const PatternCase& c = GetParam();
    const std::optional<std::string> text = kAfternoon.TryFormat(c.format);
    // Stops the case here, since reading an empty optional in the next check would be undefined
    // behaviour.
    ASSERT_TRUE(text.has_value()) << c.format;
    EXPECT_EQ(*text, c.expected) << c.format;
}

// A letter alone is a standard form, and a leading percent sign makes it custom: "M" gives "March
// 05" but "%M" gives "3". Lower-case f keeps trailing zeros and upper-case F drops them, so 120 ms
// is "120" with fff and "12" with FFF.
INSTANTIATE_TEST_SUITE_P(
    Cases, DatePatternTable,
    ::testing::Values(
        PatternCase{"yyyy/MM/dd hh:mm", "2024/03/05 02:07"}, PatternCase{"yyyy-MM-dd HH:mm:ss", "2024-03-05 14:07:09"},
        PatternCase{"MM/dd", "03/05"}, PatternCase{"tt", "PM"}, PatternCase{"h:mm t", "2:07 P"},
        PatternCase{"d MMM yyyy", "5 Mar 2024"}, PatternCase{"dddd, MMMM d", "Tuesday, March 5"},
        PatternCase{"ddd", "Tue"}, PatternCase{"yy", "24"}, PatternCase{"%y", "24"}, PatternCase{"%M", "3"},
        PatternCase{"yyyyy", "02024"}, PatternCase{"H:m:s", "14:7:9"}, PatternCase{"HH:mm:ss.fff", "14:07:09.120"},
        PatternCase{"ss.FFF", "09.12"}, PatternCase{"ss.fffffff", "09.1200000"}, PatternCase{"'Day' d", "Day 5"},
        PatternCase{"\"at\" HH\\h", "at 14h"}, PatternCase{"yyyy-MM-ddTHH:mmK", "2024-03-05T14:07Z"},
        PatternCase{"s", "2024-03-05T14:07:09"}, PatternCase{"o", "2024-03-05T14:07:09.1200000Z"},
        PatternCase{"u", "2024-03-05 14:07:09Z"}, PatternCase{"G", "03/05/2024 14:07:09"},
        PatternCase{"d", "03/05/2024"}, PatternCase{"D", "Tuesday, 05 March 2024"}, PatternCase{"t", "14:07"},
        PatternCase{"M", "March 05"}, PatternCase{"r", "Tue, 05 Mar 2024 14:07:09 GMT"}));

TEST(DatePattern, TwelveHourClockAndEmptyFraction)
{
    const DateTime midnight(2024, 3, 5, 0, 5, 0);
    // Hour 0 is written as 12 on the twelve-hour clock, and noon also stays 12, so only the AM or
    // PM mark tells them apart.
    EXPECT_EQ(midnight.ToString("hh:mm tt"), "12:05 AM");
    EXPECT_EQ(DateTime(2024, 3, 5, 12, 0, 0).ToString("h tt"), "12 PM");
    EXPECT_EQ(midnight.ToString("mm:ss.FFF"), "05:00");            // the point goes with the empty fraction
    EXPECT_EQ(DateTime(2005, 1, 2).ToString("y"), "2005 January"); // "y" alone is the standard form
    EXPECT_EQ(DateTime(2005, 1, 2).ToString("%y"), "5");
    EXPECT_EQ(kAfternoon.ToString(), "03/05/2024 14:07:09");
}

TEST(DatePattern, MalformedPatternsGiveNothing)
{
    // In order: eight fraction digits where seven is the limit, an unclosed quote, a backslash
    // with nothing after it, an unknown standard letter, and percent signs with no letter to act
    // on.
    for (const char* format : {"ffffffff", "yyyy 'abc", "yyyy\\", "Q", "%", "HH%%"}) {
        EXPECT_FALSE(kAfternoon.TryFormat(format).has_value()) << format;
        // ToString has no way to report failure, so it returns empty text where TryFormat returns
        // nullopt.
        EXPECT_EQ(kAfternoon.ToString(format), "") << format;
    }
}

class LocalZoneText : public ::testing::Test {
protected:
    void SetUp() override
    {
        // An offset with a half hour makes the three z forms differ, because only zzz writes the
        // minutes.
        DateTime::SetUtcOffsetProvider([](std::int64_t) { return TimeSpan(9, 30, 0); });
    }
    // The provider is static state; leaving it installed would shift local times in tests that run
    // later.
    void TearDown() override { DateTime::SetUtcOffsetProvider({}); }
};

TEST_F(LocalZoneText, WritesTheOffsetOfLocalValues)
{
    const DateTime local = kAfternoon.ToLocalTime();
    // 14:07 plus 9:30 gives 23:37 on the same day.
    EXPECT_EQ(local.ToString("HH:mm K"), "23:37 +09:30");
    EXPECT_EQ(local.ToString("zzz|zz|z"), "+09:30|+09|+9");
    // A UTC value writes a zero offset even while a provider is installed.
    EXPECT_EQ(kAfternoon.ToString("zzz"), "+00:00");
}

class SpanPatternTable : public ::testing::TestWithParam<PatternCase> {};

// 1 day 02:03:04.5
const TimeSpan kSpan = TimeSpan(1, 2, 3, 4, 500);

TEST_P(SpanPatternTable, WritesTheSpan)
{
    const PatternCase& c = GetParam();
    const std::optional<std::string> text = kSpan.TryFormat(c.format);
    ASSERT_TRUE(text.has_value()) << c.format;
    EXPECT_EQ(*text, c.expected) << c.format;
}

// Span patterns accept separators only when escaped or quoted, unlike date patterns. In "ddd\\d"
// the three letters pad the day count to "001" and the escaped one is a literal d.
INSTANTIATE_TEST_SUITE_P(Cases, SpanPatternTable,
                         ::testing::Values(PatternCase{"hh\\:mm\\:ss", "02:03:04"}, PatternCase{"d\\.hh", "1.02"},
                                           PatternCase{"mm\\:ss", "03:04"}, PatternCase{"%d", "1"},
                                           PatternCase{"dd", "01"}, PatternCase{"ddd\\d", "001d"},
                                           PatternCase{"'T-'h", "T-2"}, PatternCase{"ss\\.fff", "04.500"},
                                           PatternCase{"ss\\.FFF", "04.5"}, PatternCase{"c", "1.02:03:04.5000000"},
                                           PatternCase{"", "1.02:03:04.5000000"}, PatternCase{"g", "1:2:03:04.5"},
                                           PatternCase{"G", "1:02:03:04.5000000"}));

TEST(SpanPattern, ConstantFormAndSigns)
{
    EXPECT_EQ(TimeSpan(1, 2, 3, 4).ToString(), "1.02:03:04");
    // The constant form adds a fraction only when there is one, and then with all seven digits.
    // Compare the whole seconds above.
    EXPECT_EQ(TimeSpan::FromMilliseconds(500).ToString(), "00:00:00.5000000");
    EXPECT_EQ(TimeSpan::FromSeconds(-90).ToString(), "-00:01:30");
    EXPECT_EQ(TimeSpan::Zero().ToString("c"), "00:00:00");
    EXPECT_EQ(TimeSpan::FromSeconds(-90).ToString("mm\\:ss"), "01:30"); // custom forms show magnitudes
    EXPECT_EQ(TimeSpan::FromSeconds(-90).ToString("g"), "-0:01:30");
    // The number of letters is a minimum width, so 100 days are not cut to two digits.
    EXPECT_EQ(TimeSpan(100, 0, 0, 0).ToString("dd"), "100");
    // The magnitude of this value is one tick more than the largest positive span, so a formatter
    // that simply negates it would overflow.
    EXPECT_EQ(TimeSpan::MinValue().ToString(), "-10675199.02:48:05.4775808");
    // The escaped point is a literal and stays when the fraction is empty, whereas a date pattern
    // drops its plain point.
    EXPECT_EQ(TimeSpan::FromSeconds(1).ToString("ss\\.FFF"), "01.");
}

TEST(SpanPattern, MalformedPatternsGiveNothing)
{
    // The causes include an unescaped colon, a lone letter that is no standard form, runs that are
    // too long, and an escape or a quote left open.
    for (const char* format : {"hh:mm", "h", "hhh", "ddddddddd", "ffffffff", "mm\\", "'abc", "x"}) {
        EXPECT_FALSE(kSpan.TryFormat(format).has_value()) << format;
    }
}

} // namespace
} // namespace engine
