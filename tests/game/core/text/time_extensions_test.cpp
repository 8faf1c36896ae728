/*
 * Checks how time spans are written in a chosen format, how that format adapts to empty leading
 * fields, and how ticks, timestamps and dates convert into each other. The two formatting suites
 * are tables of spans with their expected texts; the conversions are checked directly. Everything
 * works on fixed values, so no clock or setup is needed.
 */
#include "game/core/text/time_extensions.h"

#include <gtest/gtest.h>

using engine::TimeSpan;
using korvane::ETimeFormat;
using korvane::TimeExtensions;

namespace {

struct SpanCase {
    TimeSpan span;
    ETimeFormat format;
    const char* expected;
};

class TimeFormatTest : public ::testing::TestWithParam<SpanCase> {};

TEST_P(TimeFormatTest, WritesTheFormat)
{
    EXPECT_EQ(TimeExtensions::ToFormattedString(GetParam().span, GetParam().format), GetParam().expected);
}

// The largest field shown decides whether higher units are folded in. HHMMSS turns 1 day 2 hours
// into 26 hours, and MMSS turns 1:05:07 into 65 minutes, but HHMM shows only the hour within the
// day, so its day is lost. Days are written without padding. A value outside the enum gives an
// empty text.
INSTANTIATE_TEST_SUITE_P(Cases, TimeFormatTest,
                         ::testing::Values(SpanCase{TimeSpan(1, 2, 3, 4), ETimeFormat::DDHHMM, "1D 02:03"},
                                           SpanCase{TimeSpan(1, 2, 3, 4), ETimeFormat::DDHHMMSS, "1D 02:03:04"},
                                           SpanCase{TimeSpan(1, 2, 3, 0), ETimeFormat::HHMM, "02:03"},
                                           SpanCase{TimeSpan(1, 2, 3, 4), ETimeFormat::HHMMSS, "26:03:04"},
                                           SpanCase{TimeSpan(0, 1, 5, 7), ETimeFormat::MMSS, "65:07"},
                                           SpanCase{TimeSpan(0, 0, 0, 0), ETimeFormat::MMSS, "00:00"},
                                           // Fields above 99 keep all their digits.
                                           SpanCase{TimeSpan(5, 0, 0, 0), ETimeFormat::HHMMSS, "120:00:00"},
                                           SpanCase{TimeSpan(200, 0, 0, 1), ETimeFormat::MMSS, "288000:01"},
                                           SpanCase{TimeSpan(0, 0, 0, 0), static_cast<ETimeFormat>(9), ""}));

// The format is where the choice starts, and the minimum is the shortest form it may shrink to.
struct AdaptiveCase {
    TimeSpan span;
    ETimeFormat format;
    ETimeFormat minimum;
    const char* expected;
};

class AdaptiveFormatTest : public ::testing::TestWithParam<AdaptiveCase> {};

TEST_P(AdaptiveFormatTest, DropsEmptyLeadingFieldsDownToTheMinimum)
{
    const AdaptiveCase& c = GetParam();
    EXPECT_EQ(TimeExtensions::ToFormattedString(c.span, c.format, c.minimum), c.expected);
}

// With DDHHMM, 3:05:09 drops the day and becomes "03:05"; with no hours either, 5:09 moves on to
// minutes and seconds. A minimum longer than the format wins, hence "0D 00:05". The format is
// never widened for a long span: one day as MMSS is 1440 minutes.
INSTANTIATE_TEST_SUITE_P(
    Cases, AdaptiveFormatTest,
    ::testing::Values(AdaptiveCase{TimeSpan(0, 0, 5, 0), ETimeFormat::DDHHMMSS, ETimeFormat::MMSS, "05:00"},
                      AdaptiveCase{TimeSpan(0, 0, 5, 0), ETimeFormat::DDHHMMSS, ETimeFormat::HHMMSS, "00:05:00"},
                      AdaptiveCase{TimeSpan(0, 3, 5, 0), ETimeFormat::DDHHMMSS, ETimeFormat::MMSS, "03:05:00"},
                      AdaptiveCase{TimeSpan(2, 3, 5, 0), ETimeFormat::DDHHMMSS, ETimeFormat::MMSS, "2D 03:05:00"},
                      AdaptiveCase{TimeSpan(0, 3, 5, 9), ETimeFormat::DDHHMM, ETimeFormat::MMSS, "03:05"},
                      AdaptiveCase{TimeSpan(0, 0, 5, 9), ETimeFormat::DDHHMM, ETimeFormat::MMSS, "05:09"},
                      AdaptiveCase{TimeSpan(0, 0, 5, 9), ETimeFormat::HHMM, ETimeFormat::DDHHMM, "0D 00:05"},
                      AdaptiveCase{TimeSpan(1, 0, 0, 0), ETimeFormat::MMSS, ETimeFormat::MMSS, "1440:00"}));

TEST(TimeExtensions, TicksAndTimestamps)
{
    EXPECT_EQ(TimeExtensions::ToTimeSpan(TimeSpan::TicksPerHour), TimeSpan(1, 0, 0));
    // 86400 seconds are exactly one day, so the result is midnight of January 2.
    const engine::DateTime epochPlus = TimeExtensions::TimestampToDateTime(86400);
    EXPECT_EQ(epochPlus, engine::DateTime(1970, 1, 2));
    // The 999 milliseconds are cut off: 86400 + 1 seconds, not 86402.
    EXPECT_EQ(TimeExtensions::DateTimeToTimestamp(engine::DateTime(1970, 1, 2, 0, 0, 1, 999)), 86401);
    // Rounded down also before the epoch.
    EXPECT_EQ(TimeExtensions::DateTimeToTimestamp(engine::DateTime(1969, 12, 31, 23, 59, 59, 500)), -1);
    // The argument is an absolute tick count, so the epoch's own ticks give the epoch back, not a
    // date that many ticks after it.
    EXPECT_EQ(TimeExtensions::ToDateTime(engine::DateTime::UnixEpochTicks), engine::DateTime::UnixEpoch());
    // The tick count counts whatever the kind.
    EXPECT_EQ(TimeExtensions::DateTimeToTimestamp(
                  engine::DateTime(engine::DateTime::UnixEpochTicks + 10'000'000, engine::EDateTimeKind::LOCAL)),
              1);
}

} // namespace
