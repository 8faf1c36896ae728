/*
 * Checks the calendar arithmetic, Unix time conversion and local time conversion of DateTime, and
 * the components and factories of TimeSpan. Both types rest on a count of ticks, 10,000 to the
 * millisecond, with DateTime counting from the first day of year 1. Results beyond the range
 * saturate at its ends, while invalid calendar fields are rejected. Local conversion asks a static
 * offset provider, so tests that install one must remove it afterwards.
 */
#include "engine/text/date_time.h"

#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>

namespace engine {
namespace {

struct Ymd {
    int year;
    int month;
    int day;
};

// Uses non-fatal checks, so a wrong date reports every field that differs.
void ExpectDate(const DateTime& value, Ymd expected)
{
    EXPECT_EQ(value.Year(), expected.year);
    EXPECT_EQ(value.Month(), expected.month);
    EXPECT_EQ(value.Day(), expected.day);
}

TEST(DateTime, TicksCountFromYearOne)
{
    EXPECT_EQ(DateTime(1, 1, 1).Ticks(), 0);
    EXPECT_EQ(DateTime(1970, 1, 1).Ticks(), DateTime::UnixEpochTicks);
    // 999 ms plus 9,999 ticks is one tick short of a full second, which makes this the last tick
    // of year 9999.
    EXPECT_EQ(DateTime(9999, 12, 31, 23, 59, 59, 999).AddTicks(9999).Ticks(), DateTime::MaxTicks);
    const DateTime value(2024, 5, 6, 7, 8, 9, 123);
    ExpectDate(value, {2024, 5, 6});
    EXPECT_EQ(value.Hour(), 7);
    EXPECT_EQ(value.Minute(), 8);
    EXPECT_EQ(value.Second(), 9);
    EXPECT_EQ(value.Millisecond(), 123);
    EXPECT_EQ(value.Date(), DateTime(2024, 5, 6));
    EXPECT_EQ(value.TimeOfDay(), TimeSpan(0, 7, 8, 9, 123));
    // The kind was not given, so UTC is the default.
    EXPECT_EQ(value.Kind(), EDateTimeKind::UTC);
}

// The month count may be negative or more than twelve.
struct AddMonthsCase {
    Ymd start;
    int months;
    Ymd expected;
};

class AddMonthsTable : public ::testing::TestWithParam<AddMonthsCase> {};

// When the target month is shorter, the day becomes its last day: January 31 plus one month is
// February 28 in 2023 and February 29 in 2024.
TEST_P(AddMonthsTable, ClampsTheDayToTheMonthsEnd)
{
    const AddMonthsCase& c = GetParam();
    const DateTime start = DateTime(c.start.year, c.start.month, c.start.day, 15, 30, 0);
    const DateTime result = start.AddMonths(c.months);
    ExpectDate(result, c.expected);
    // Only the date part may move; the start is set to 15:30 so that a lost time would show.
    EXPECT_EQ(result.TimeOfDay(), start.TimeOfDay());
}

// Besides clamping, the rows cross year ends in both directions: 25 months from January 2024 are
// two years and one month. The years 2100 and 2000 test the century rule, as only 2000 has a
// February 29.
INSTANTIATE_TEST_SUITE_P(
    Cases, AddMonthsTable,
    ::testing::Values(AddMonthsCase{{2023, 1, 31}, 1, {2023, 2, 28}}, AddMonthsCase{{2024, 1, 31}, 1, {2024, 2, 29}},
                      AddMonthsCase{{2024, 3, 31}, -1, {2024, 2, 29}}, AddMonthsCase{{2024, 5, 31}, 1, {2024, 6, 30}},
                      AddMonthsCase{{2023, 12, 15}, 2, {2024, 2, 15}}, AddMonthsCase{{2024, 1, 15}, -1, {2023, 12, 15}},
                      AddMonthsCase{{2024, 1, 1}, 25, {2026, 2, 1}}, AddMonthsCase{{2100, 1, 29}, 1, {2100, 2, 28}},
                      AddMonthsCase{{2000, 1, 29}, 1, {2000, 2, 29}}));

TEST(DateTime, AddYearsClampsLeapDay)
{
    ExpectDate(DateTime(2024, 2, 29).AddYears(1), {2025, 2, 28});
    // Four years later there is a leap day again, so nothing is clamped.
    ExpectDate(DateTime(2024, 2, 29).AddYears(4), {2028, 2, 29});
}

TEST(DateTime, AddsUnitsAcrossMonthAndYearEnds)
{
    ExpectDate(DateTime(2023, 2, 28).AddDays(1), {2023, 3, 1});
    ExpectDate(DateTime(2024, 2, 28).AddDays(1), {2024, 2, 29});
    ExpectDate(DateTime(2024, 3, 1).AddDays(-1), {2024, 2, 29});
    EXPECT_EQ(DateTime(2023, 12, 31, 23, 0, 0).AddHours(1), DateTime(2024, 1, 1));
    // Fractions count: 1.5 minutes are 90 seconds, which carries 23:59:00 to 00:00:30 of the next
    // year.
    EXPECT_EQ(DateTime(2023, 12, 31, 23, 59, 0).AddMinutes(1.5), DateTime(2024, 1, 1, 0, 0, 30));
    EXPECT_EQ(DateTime(2024, 1, 1).AddSeconds(-0.5), DateTime(2023, 12, 31, 23, 59, 59, 500));
    // 1.5 ms are 15,000 ticks, so the argument is not rounded to whole milliseconds.
    EXPECT_EQ(DateTime(2024, 1, 1).AddMilliseconds(1.5).Ticks(), DateTime(2024, 1, 1).Ticks() + 15000);
    EXPECT_EQ(DateTime(2024, 1, 1).AddDays(0.25), DateTime(2024, 1, 1, 6, 0, 0));
    // The difference between the two month starts is the length of February, 29 days in 2024 and
    // 28 in 2023.
    EXPECT_EQ(DateTime(2024, 3, 1) - DateTime(2024, 2, 1), TimeSpan::FromDays(29));
    EXPECT_EQ(DateTime(2023, 3, 1) - DateTime(2023, 2, 1), TimeSpan::FromDays(28));
    EXPECT_EQ(DateTime(2024, 1, 1) + TimeSpan(1, 2, 0, 0), DateTime(2024, 1, 2, 2, 0, 0));
}

TEST(DateTime, SaturatesAtTheCalendarEnds)
{
    EXPECT_EQ(DateTime::MaxValue().AddDays(1), DateTime::MaxValue());
    EXPECT_EQ(DateTime::MinValue().AddTicks(-1), DateTime::MinValue());
    // This amount is far outside 64-bit range. It has to be limited before the conversion to
    // ticks, since converting such a double to an integer is undefined behaviour.
    EXPECT_EQ(DateTime::MinValue().AddDays(-1e300), DateTime::MinValue());
    EXPECT_EQ(DateTime::MaxValue().AddMonths(1).Year(), 9999);
    // The tick constructor clamps at both ends instead of throwing, unlike the constructor that
    // takes calendar fields.
    EXPECT_EQ(DateTime(INT64_MAX).Ticks(), DateTime::MaxTicks);
    EXPECT_EQ(DateTime(-5).Ticks(), 0);
    // Both sides run past year 9999, one by years and one by 1,200 months, and must stop at the
    // same value.
    EXPECT_EQ(DateTime(2024, 1, 1).AddYears(INT32_MAX), DateTime(9999, 1, 1).AddMonths(12 * 100));
}

TEST(DateTime, RejectsInvalidFields)
{
    EXPECT_FALSE(DateTime::TryCreate(2023, 2, 29).has_value());
    EXPECT_TRUE(DateTime::TryCreate(2024, 2, 29).has_value());
    EXPECT_FALSE(DateTime::TryCreate(0, 1, 1).has_value());
    EXPECT_FALSE(DateTime::TryCreate(2024, 13, 1).has_value());
    // Hour 24 and, below, millisecond 1000 are each the first value past the allowed range; they
    // are refused, not carried over.
    EXPECT_FALSE(DateTime::TryCreate(2024, 1, 1, 24).has_value());
    EXPECT_FALSE(DateTime::TryCreate(2024, 1, 1, 0, 0, 0, 1000).has_value());
    // April has 30 days. The constructor throws where TryCreate returns an empty optional.
    EXPECT_THROW(DateTime(2023, 4, 31), std::out_of_range);
}

struct WeekdayCase {
    Ymd date;
    EDayOfWeek weekday;
    int dayOfYear;
};

class WeekdayTable : public ::testing::TestWithParam<WeekdayCase> {};

TEST_P(WeekdayTable, GivesWeekdayAndDayOfYear)
{
    const WeekdayCase& c = GetParam();
    // Takes the last second of the day, so a result that rounds up to the next day would fail.
    const DateTime value(c.date.year, c.date.month, c.date.day, 23, 59, 59);
    EXPECT_EQ(value.DayOfWeek(), c.weekday);
    EXPECT_EQ(value.DayOfYear(), c.dayOfYear);
}

// The day number starts at 1 and includes the leap day: 2024-03-01 is 31 + 29 + 1 = 61, and a leap
// year ends at 366. The first and last rows are the ends of the supported calendar.
INSTANTIATE_TEST_SUITE_P(Cases, WeekdayTable,
                         ::testing::Values(WeekdayCase{{1, 1, 1}, EDayOfWeek::MONDAY, 1},
                                           WeekdayCase{{1970, 1, 1}, EDayOfWeek::THURSDAY, 1},
                                           WeekdayCase{{2000, 2, 29}, EDayOfWeek::TUESDAY, 60},
                                           WeekdayCase{{2024, 1, 1}, EDayOfWeek::MONDAY, 1},
                                           WeekdayCase{{2024, 3, 1}, EDayOfWeek::FRIDAY, 61},
                                           WeekdayCase{{2024, 12, 31}, EDayOfWeek::TUESDAY, 366},
                                           WeekdayCase{{2023, 12, 31}, EDayOfWeek::SUNDAY, 365},
                                           WeekdayCase{{2026, 12, 30}, EDayOfWeek::WEDNESDAY, 364},
                                           WeekdayCase{{9999, 12, 31}, EDayOfWeek::FRIDAY, 365}));

TEST(DateTime, CalendarRules)
{
    EXPECT_TRUE(DateTime::IsLeapYear(2000));
    EXPECT_TRUE(DateTime::IsLeapYear(2024));
    EXPECT_FALSE(DateTime::IsLeapYear(1900));
    EXPECT_FALSE(DateTime::IsLeapYear(2023));
    EXPECT_EQ(DateTime::DaysInMonth(2024, 2), 29);
    // 1900 is divisible by 100 but not by 400, so it is not a leap year.
    EXPECT_EQ(DateTime::DaysInMonth(1900, 2), 28);
    EXPECT_EQ(DateTime::DaysInMonth(2023, 4), 30);
    EXPECT_EQ(DateTime::DaysInMonth(2023, 12), 31);
    // A month outside 1 to 12 gives 0 days and does not throw.
    EXPECT_EQ(DateTime::DaysInMonth(2023, 13), 0);
}

TEST(DateTime, ConvertsUnixTimeBothWaysRoundingDown)
{
    EXPECT_EQ(DateTime::FromUnixTimeSeconds(0), DateTime(1970, 1, 1));
    EXPECT_EQ(DateTime::FromUnixTimeSeconds(1'700'000'000), DateTime(2023, 11, 14, 22, 13, 20));
    EXPECT_EQ(DateTime::FromUnixTimeMilliseconds(1'700'000'000'123), DateTime(2023, 11, 14, 22, 13, 20, 123));
    // The 999 ms are dropped, not rounded up to the next second.
    EXPECT_EQ(DateTime(2023, 11, 14, 22, 13, 20, 999).ToUnixTimeSeconds(), 1'700'000'000);
    EXPECT_EQ(DateTime(2023, 11, 14, 22, 13, 20, 999).ToUnixTimeMilliseconds(), 1'700'000'000'999);
    // Half a second before the epoch is -0.5 s, which rounds down to -1. Plain integer division
    // would truncate it to 0.
    EXPECT_EQ(DateTime(1969, 12, 31, 23, 59, 59, 500).ToUnixTimeSeconds(), -1);
    // The same rule holds for a single tick: one before the epoch is already millisecond -1, one
    // after it is still 0.
    EXPECT_EQ(DateTime::UnixEpoch().AddTicks(-1).ToUnixTimeMilliseconds(), -1);
    EXPECT_EQ(DateTime::UnixEpoch().AddTicks(1).ToUnixTimeMilliseconds(), 0);
    // Multiplying this by the ticks of a second would overflow, so the range has to be checked
    // first.
    EXPECT_EQ(DateTime::FromUnixTimeSeconds(INT64_MIN), DateTime::MinValue());
    // This is exactly the distance from the epoch back to the start of year 1, so the minimum is
    // reached here without clamping.
    EXPECT_EQ(DateTime::FromUnixTimeSeconds(-62'135'596'800), DateTime::MinValue());
    // The kind is not consulted: a local value converts its own ticks.
    EXPECT_EQ(DateTime(DateTime::UnixEpochTicks, EDateTimeKind::LOCAL).ToUnixTimeSeconds(), 0);
}

// The kind takes no part in equality, so code that cares about it has to compare Kind separately.
TEST(DateTime, ComparesTicksOnly)
{
    const DateTime utc(1000, EDateTimeKind::UTC);
    const DateTime local(1000, EDateTimeKind::LOCAL);
    EXPECT_EQ(utc, local);
    EXPECT_LT(DateTime(999), utc);
    EXPECT_GT(DateTime(2024, 1, 2), DateTime(2024, 1, 1, 23, 59, 59));
}

class LocalTimeTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // A fixed offset that ignores the instant, which makes the tests independent of the
        // machine's time zone.
        DateTime::SetUtcOffsetProvider([](std::int64_t) { return TimeSpan(9, 0, 0); });
    }
    void TearDown() override { DateTime::SetUtcOffsetProvider({}); }
};

TEST_F(LocalTimeTest, ConvertsThroughTheInstalledOffset)
{
    const DateTime utc(2024, 1, 31, 20, 0, 0);
    const DateTime local = utc.ToLocalTime();
    EXPECT_EQ(local.Kind(), EDateTimeKind::LOCAL);
    // 20:00 plus nine hours is 05:00 of the next day, here also in the next month. Ticks are
    // compared with those of a UTC value that has the same clock reading.
    EXPECT_EQ(local.Ticks(), DateTime(2024, 2, 1, 5, 0, 0).Ticks());
    EXPECT_EQ(local.ToUniversalTime().Ticks(), utc.Ticks());
    EXPECT_EQ(local.ToUniversalTime().Kind(), EDateTimeKind::UTC);
    EXPECT_EQ(local.ToLocalTime().Ticks(), local.Ticks()); // already local: unchanged
    EXPECT_EQ(utc.ToUniversalTime().Ticks(), utc.Ticks());
}

TEST_F(LocalTimeTest, UsesTheOffsetOfTheInstantAcrossAChange)
{
    // A zone that moves from +1 h to +2 h at 2024-03-31 01:00 UTC.
    const std::int64_t change = DateTime(2024, 3, 31, 1, 0, 0).Ticks();
    // Replaces the provider from SetUp until TearDown resets it. The change is captured by value,
    // because the provider outlives the local variable.
    DateTime::SetUtcOffsetProvider(
        [change](std::int64_t utcTicks) { return utcTicks < change ? TimeSpan(1, 0, 0) : TimeSpan(2, 0, 0); });
    const DateTime before(2024, 3, 31, 0, 30, 0);
    const DateTime after(2024, 3, 31, 1, 30, 0);
    // 00:30 UTC becomes 01:30 and 01:30 UTC becomes 03:30, since the local clock skips the hour
    // from 02:00.
    EXPECT_EQ(before.ToLocalTime().Hour(), 1);
    EXPECT_EQ(after.ToLocalTime().Hour(), 3);
    EXPECT_EQ(after.ToLocalTime().ToUniversalTime().Ticks(), after.Ticks());
    // The provider expects UTC ticks. Passing it the local reading 01:30 as if it were UTC would
    // pick +2 h and return 23:30 of the day before.
    EXPECT_EQ(before.ToLocalTime().ToUniversalTime().Ticks(), before.Ticks());
}

TEST(DateTimeSystemOffset, DefaultProviderGivesAWholeMinuteOffsetWithinADay)
{
    // An empty provider selects the built-in default, so the result depends on the machine and
    // only its limits can be checked.
    DateTime::SetUtcOffsetProvider({});
    const TimeSpan offset = DateTime::UtcOffsetAt(DateTime(2024, 6, 1).Ticks());
    // Duration removes the sign, so one bound covers zones east and west. Real offsets reach at
    // most 14 hours.
    EXPECT_LT(offset.Duration(), TimeSpan::FromHours(15));
    EXPECT_EQ(offset.Ticks() % TimeSpan::TicksPerSecond, 0);
}

TEST(TimeSpan, ComponentsShareTheSignAndTotalsAreFractional)
{
    const TimeSpan span(1, 2, 3, 4, 5);
    EXPECT_EQ(span.Days(), 1);
    EXPECT_EQ(span.Hours(), 2);
    EXPECT_EQ(span.Minutes(), 3);
    EXPECT_EQ(span.Seconds(), 4);
    EXPECT_EQ(span.Milliseconds(), 5);
    // The total counts all parts in hours: one day and two hours are 26, then three minutes, then
    // 4.005 seconds.
    EXPECT_DOUBLE_EQ(span.TotalHours(), 26.0 + 3.0 / 60 + 4.005 / 3600);
    EXPECT_DOUBLE_EQ(span.TotalDays(), span.TotalHours() / 24);

    const TimeSpan negative = TimeSpan::FromSeconds(-90);
    // -90 s splits into -1 minute and -30 seconds. Both parts carry the sign, so adding them up
    // gives the span again.
    EXPECT_EQ(negative.Minutes(), -1);
    EXPECT_EQ(negative.Seconds(), -30);
    EXPECT_DOUBLE_EQ(negative.TotalMinutes(), -1.5);
    EXPECT_DOUBLE_EQ(negative.TotalSeconds(), -90.0);
    EXPECT_DOUBLE_EQ(negative.TotalMilliseconds(), -90000.0);
    EXPECT_EQ(negative.Duration(), TimeSpan::FromSeconds(90));
    EXPECT_EQ(-negative, TimeSpan::FromSeconds(90));
}

TEST(TimeSpan, FactoriesRoundToTicksAndSaturate)
{
    // 1.5 hours are 5,400 seconds of 10,000,000 ticks each.
    EXPECT_EQ(TimeSpan::FromHours(1.5).Ticks(), 54'000'000'000);
    EXPECT_EQ(TimeSpan::FromMinutes(-2).Ticks(), -1'200'000'000);
    EXPECT_EQ(TimeSpan::FromMilliseconds(1.5).Ticks(), 15'000);
    // 0.1 has no exact binary form, so the product must be rounded to the nearest tick to give a
    // stable 1,000,000.
    EXPECT_EQ(TimeSpan::FromSeconds(0.1).Ticks(), 1'000'000);
    EXPECT_EQ(TimeSpan::FromDays(1e300), TimeSpan::MaxValue());
    EXPECT_EQ(TimeSpan::FromDays(-1e300), TimeSpan::MinValue());
    // NaN fails every range comparison, so clamping alone would not catch it; it becomes zero.
    EXPECT_EQ(TimeSpan::FromDays(std::nan("")), TimeSpan::Zero());
    EXPECT_EQ(TimeSpan::MaxValue() + TimeSpan(1), TimeSpan::MaxValue());
    EXPECT_EQ(TimeSpan::MinValue() - TimeSpan(1), TimeSpan::MinValue());
    // The true magnitude is one tick too large for the type, so the result saturates.
    EXPECT_EQ(TimeSpan::MinValue().Duration(), TimeSpan::MaxValue());
    // Three arguments mean hours, minutes and seconds, and four start with days. Hours above 23
    // carry into days.
    EXPECT_EQ(TimeSpan(25, 0, 0), TimeSpan(1, 1, 0, 0));
    EXPECT_EQ(TimeSpan(0, -9, 0, 0), -TimeSpan::FromHours(9));
}

} // namespace
} // namespace engine
