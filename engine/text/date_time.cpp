/*
 * Implements a calendar date and time as one count of ticks since the start of year 1, kept
 * between 0 and MaxTicks. Fields are worked out from the ticks on each call through DateOfTicks,
 * and TicksOf does the reverse for checked fields. Arithmetic saturates at the ends of the
 * calendar; only the constructor that takes fields throws. Conversions between UTC and local time
 * ask a replaceable offset provider that the whole process shares, or the system when none is set.
 */
#include "engine/text/date_time.h"

#include <algorithm>
#include <cmath>
#include <ctime>
#include <stdexcept>

namespace engine {
namespace {

constexpr std::int64_t kDaysPer400Years = 146'097;
constexpr std::int64_t kDaysPer100Years = 36'524;
constexpr std::int64_t kDaysPer4Years = 1'461;
// Days before each month, the second row for leap years. The 13th entry is the whole year, so the
// length of December can also be taken as a difference.
constexpr int kDaysBeforeMonth[2][13] = {
    {0, 31, 59, 90, 120, 151, 181, 212, 243, 273, 304, 334, 365},
    {0, 31, 60, 91, 121, 152, 182, 213, 244, 274, 305, 335, 366},
};

std::int64_t ClampTicks(std::int64_t ticks) { return std::clamp<std::int64_t>(ticks, 0, DateTime::MaxTicks); }

std::int64_t DaysBeforeYear(int year)
{
    // Counts the leap days of the full years before this one: year 1 gives 0, and year 2000 gives
    // 729,635 + 499 - 19 + 4 = 730,119.
    const std::int64_t y = year - 1;
    return y * 365 + y / 4 - y / 100 + y / 400;
}

struct CalendarDate {
    int year;
    int month;
    int day;
    int dayOfYear; // 0-based
};

CalendarDate DateOfDayNumber(std::int64_t dayNumber)
{
    // Takes off whole cycles of 400, 100, 4 and 1 years in turn. The longer cycles contain an
    // extra leap day, so the divisions by 100 years and by 1 year can give 4 on the last day. Day
    // 146,096 reaches both caps and comes out as day 365, counted from 0, of year 400, which is 31
    // December.
    std::int64_t n = dayNumber;
    const std::int64_t y400 = n / kDaysPer400Years;
    n -= y400 * kDaysPer400Years;
    std::int64_t y100 = n / kDaysPer100Years;
    if (y100 == 4) {
        y100 = 3; // the last day of a 400-year cycle
    }
    n -= y100 * kDaysPer100Years;
    const std::int64_t y4 = n / kDaysPer4Years;
    n -= y4 * kDaysPer4Years;
    std::int64_t y1 = n / 365;
    if (y1 == 4) {
        y1 = 3; // the last day of a leap year
    }
    n -= y1 * 365;
    CalendarDate date{};
    date.year = static_cast<int>(y400 * 400 + y100 * 100 + y4 * 4 + y1 + 1);
    date.dayOfYear = static_cast<int>(n);
    const int* before = kDaysBeforeMonth[DateTime::IsLeapYear(date.year) ? 1 : 0];
    int month = 1;
    // Stops at the month containing the day. Day 59, counted from 0, is 1 March in a common year
    // and 29 February in a leap year.
    while (month < 12 && before[month] <= date.dayOfYear) {
        ++month;
    }
    date.month = month;
    date.day = date.dayOfYear - before[month - 1] + 1;
    return date;
}

CalendarDate DateOfTicks(std::int64_t ticks) { return DateOfDayNumber(ticks / TimeSpan::TicksPerDay); }

std::int64_t AddTicksClamped(std::int64_t ticks, std::int64_t delta)
{
    std::int64_t sum = 0;
    // Ticks are not negative, so only a positive delta can overflow; the sum is then past the end
    // of the calendar.
    if (__builtin_add_overflow(ticks, delta, &sum)) {
        return delta > 0 ? DateTime::MaxTicks : 0;
    }
    return ClampTicks(sum);
}

std::int64_t AddUnits(std::int64_t ticks, double value, std::int64_t ticksPerUnit)
{
    // NaN leaves the time unchanged. Infinities are caught by the two limits below, so llround
    // gets only values that fit 64 bits.
    if (std::isnan(value)) {
        return ticks;
    }
    const double delta = value * static_cast<double>(ticksPerUnit);
    // Past ±4e18 ticks every result lies outside the calendar; saturate before converting.
    if (delta > 4e18) {
        return DateTime::MaxTicks;
    }
    if (delta < -4e18) {
        return 0;
    }
    // Fractions of a tick are rounded to the nearest one, halves away from zero.
    return AddTicksClamped(ticks, std::llround(delta));
}

TimeSpan SystemUtcOffset(std::int64_t utcTicks)
{
    const std::int64_t seconds = (utcTicks - DateTime::UnixEpochTicks) / TimeSpan::TicksPerSecond;
    const std::time_t time = static_cast<std::time_t>(seconds);
    std::tm local{};
    // Gives the offset in force at that instant, daylight saving included. If the system cannot
    // convert the time, UTC itself is used.
    if (localtime_r(&time, &local) == nullptr) {
        return TimeSpan::Zero();
    }
    return TimeSpan(static_cast<std::int64_t>(local.tm_gmtoff) * TimeSpan::TicksPerSecond);
}

UtcOffsetProvider& OffsetProvider()
{
    // Empty until SetUtcOffsetProvider stores a function; an empty one means the system's time
    // zone.
    static UtcOffsetProvider provider;
    return provider;
}

bool FieldsValid(int year, int month, int day, int hour, int minute, int second, int millisecond)
{
    // The month is tested before it is passed to DaysInMonth. Hour 24 and second 60 are refused.
    return year >= 1 && year <= 9999 && month >= 1 && month <= 12 && day >= 1 &&
        day <= DateTime::DaysInMonth(year, month) && hour >= 0 && hour < 24 && minute >= 0 && minute < 60 &&
        second >= 0 && second < 60 && millisecond >= 0 && millisecond < 1000;
}

std::int64_t TicksOf(int year, int month, int day, int hour, int minute, int second, int millisecond)
{
    // Requires fields that FieldsValid has accepted, because month is used as an index without a
    // check.
    const int* before = kDaysBeforeMonth[DateTime::IsLeapYear(year) ? 1 : 0];
    const std::int64_t days = DaysBeforeYear(year) + before[month - 1] + day - 1;
    return days * TimeSpan::TicksPerDay + hour * TimeSpan::TicksPerHour + minute * TimeSpan::TicksPerMinute +
        second * TimeSpan::TicksPerSecond + millisecond * TimeSpan::TicksPerMillisecond;
}

} // namespace

// Ticks outside the calendar are clamped without an error, unlike fields outside their range.
DateTime::DateTime(std::int64_t ticks, EDateTimeKind kind) : m_ticks(ClampTicks(ticks)), m_kind(kind) {}

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second, int millisecond,
                   EDateTimeKind kind) :
      m_kind(kind)
{
    if (!FieldsValid(year, month, day, hour, minute, second, millisecond)) {
        throw std::out_of_range("DateTime: a date or time field lies outside its range");
    }
    m_ticks = TicksOf(year, month, day, hour, minute, second, millisecond);
}

std::optional<DateTime> DateTime::TryCreate(int year, int month, int day, int hour, int minute, int second,
                                            int millisecond, EDateTimeKind kind)
{
    if (!FieldsValid(year, month, day, hour, minute, second, millisecond)) {
        return std::nullopt;
    }
    return DateTime(TicksOf(year, month, day, hour, minute, second, millisecond), kind);
}

bool DateTime::IsLeapYear(int year) { return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0; }

int DateTime::DaysInMonth(int year, int month)
{
    if (month < 1 || month > 12) {
        return 0;
    }
    const int* before = kDaysBeforeMonth[IsLeapYear(year) ? 1 : 0];
    return before[month] - before[month - 1];
}

// Each of these getters repeats the whole conversion from ticks.
int DateTime::Year() const { return DateOfTicks(m_ticks).year; }
int DateTime::Month() const { return DateOfTicks(m_ticks).month; }
int DateTime::Day() const { return DateOfTicks(m_ticks).day; }
int DateTime::DayOfYear() const { return DateOfTicks(m_ticks).dayOfYear + 1; }

// Cuts off the time of day and keeps the kind.
DateTime DateTime::Date() const { return DateTime(m_ticks - m_ticks % TimeSpan::TicksPerDay, m_kind); }

EDayOfWeek DateTime::DayOfWeek() const
{
    // 0001-01-01 was a Monday.
    return static_cast<EDayOfWeek>((m_ticks / TimeSpan::TicksPerDay + 1) % 7);
}

DateTime DateTime::AddTicks(std::int64_t ticks) const { return DateTime(AddTicksClamped(m_ticks, ticks), m_kind); }
DateTime DateTime::AddDays(double days) const
{
    return DateTime(AddUnits(m_ticks, days, TimeSpan::TicksPerDay), m_kind);
}
DateTime DateTime::AddHours(double hours) const
{
    return DateTime(AddUnits(m_ticks, hours, TimeSpan::TicksPerHour), m_kind);
}
DateTime DateTime::AddMinutes(double minutes) const
{
    return DateTime(AddUnits(m_ticks, minutes, TimeSpan::TicksPerMinute), m_kind);
}
DateTime DateTime::AddSeconds(double seconds) const
{
    return DateTime(AddUnits(m_ticks, seconds, TimeSpan::TicksPerSecond), m_kind);
}
DateTime DateTime::AddMilliseconds(double milliseconds) const
{
    return DateTime(AddUnits(m_ticks, milliseconds, TimeSpan::TicksPerMillisecond), m_kind);
}

DateTime DateTime::AddMonths(int months) const
{
    const CalendarDate date = DateOfTicks(m_ticks);
    // Months counted from year 1, January = 0; 64-bit so that any int is safe.
    const std::int64_t index = static_cast<std::int64_t>(date.year - 1) * 12 + (date.month - 1) + months;
    // A result before year 1 or after year 9999 becomes the first or last instant of the calendar,
    // and the time of day is lost.
    if (index < 0) {
        return DateTime(0, m_kind);
    }
    if (index >= 9999 * 12) {
        return DateTime(MaxTicks, m_kind);
    }
    const int year = static_cast<int>(index / 12) + 1;
    const int month = static_cast<int>(index % 12) + 1;
    // The day is cut to the length of the target month: 31 January 2024 plus one month has index
    // 24,277, which is February 2024, and gives the 29th. Adding a month again keeps the 29th, so
    // steps of one month can differ from a single larger step.
    const int day = std::min(date.day, DaysInMonth(year, month));
    return DateTime(TicksOf(year, month, day, 0, 0, 0, 0) + m_ticks % TimeSpan::TicksPerDay, m_kind);
}

DateTime DateTime::AddYears(int years) const
{
    // Keeps years * 12 within int; 10,000 years already leave the calendar from any date. 29
    // February moves to the 28th when the target year is not a leap year.
    years = std::clamp(years, -10000, 10000);
    return AddMonths(years * 12);
}

std::int64_t DateTime::ToUnixTimeSeconds() const
{
    // Ticks are never negative, so the division rounds down.
    return m_ticks / TimeSpan::TicksPerSecond - UnixEpochTicks / TimeSpan::TicksPerSecond;
}

std::int64_t DateTime::ToUnixTimeMilliseconds() const
{
    return m_ticks / TimeSpan::TicksPerMillisecond - UnixEpochTicks / TimeSpan::TicksPerMillisecond;
}

DateTime DateTime::FromUnixTimeSeconds(std::int64_t seconds)
{
    constexpr std::int64_t limit = MaxTicks / TimeSpan::TicksPerSecond;
    // Clamped before the multiplication, which could otherwise overflow. AddTicks then saturates
    // whatever still lies outside the calendar.
    seconds = std::clamp<std::int64_t>(seconds, -limit, limit);
    return UnixEpoch().AddTicks(seconds * TimeSpan::TicksPerSecond);
}

DateTime DateTime::FromUnixTimeMilliseconds(std::int64_t milliseconds)
{
    constexpr std::int64_t limit = MaxTicks / TimeSpan::TicksPerMillisecond;
    milliseconds = std::clamp<std::int64_t>(milliseconds, -limit, limit);
    return UnixEpoch().AddTicks(milliseconds * TimeSpan::TicksPerMillisecond);
}

void DateTime::SetUtcOffsetProvider(UtcOffsetProvider provider) { OffsetProvider() = std::move(provider); }

TimeSpan DateTime::UtcOffsetAt(std::int64_t utcTicks)
{
    // Providers receive UTC ticks, also when the caller only has a local time to start from.
    const UtcOffsetProvider& provider = OffsetProvider();
    return provider ? provider(utcTicks) : SystemUtcOffset(utcTicks);
}

DateTime DateTime::ToLocalTime() const
{
    // Any kind other than LOCAL is taken as UTC here; ToUniversalTime likewise takes any kind
    // other than UTC as local.
    if (m_kind == EDateTimeKind::LOCAL) {
        return *this;
    }
    return DateTime(AddTicksClamped(m_ticks, UtcOffsetAt(m_ticks).Ticks()), EDateTimeKind::LOCAL);
}

DateTime DateTime::ToUniversalTime() const
{
    if (m_kind == EDateTimeKind::UTC) {
        return *this;
    }
    // The offset depends on the UTC instant we are looking for: guess with the local ticks,
    // then correct once with the offset at the guessed instant (enough across a DST change).
    const std::int64_t guess = AddTicksClamped(m_ticks, -UtcOffsetAt(m_ticks).Ticks());
    // Say a zone goes from +2 h to +1 h at 01:00 UTC. Local 01:30 first gets +1 h and the guess
    // 00:30 UTC; the offset there is +2 h, so the result is 23:30 UTC of the day before.
    return DateTime(AddTicksClamped(m_ticks, -UtcOffsetAt(guess).Ticks()), EDateTimeKind::UTC);
}

} // namespace engine
