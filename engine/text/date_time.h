// Calendar date-times as 100-nanosecond ticks since 0001-01-01 00:00 (proleptic Gregorian),
// with a kind telling whether the ticks count UTC or local wall-clock time. The tick count is
// what the game stores in its save records.
//
// Arithmetic saturates at MinValue/MaxValue rather than failing, so a corrupt stored value gives
// a clamped date, never a crash. Comparisons look at the ticks only, not at the kind.
#pragma once

#include <compare>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "engine/text/time_span.h"

namespace engine {

enum class EDateTimeKind { UTC, LOCAL };

enum class EDayOfWeek { SUNDAY = 0, MONDAY, TUESDAY, WEDNESDAY, THURSDAY, FRIDAY, SATURDAY };

// Gives the local time's offset from UTC at a UTC instant (local = utc + offset).
using UtcOffsetProvider = std::function<TimeSpan(std::int64_t utcTicks)>;

class DateTime {
public:
    static constexpr std::int64_t MaxTicks = 3'155'378'975'999'999'999;     // 9999-12-31 23:59:59.9999999
    static constexpr std::int64_t UnixEpochTicks = 621'355'968'000'000'000; // 1970-01-01 00:00:00

    constexpr DateTime() = default;
    // Ticks outside 0..MaxTicks are clamped.
    explicit DateTime(std::int64_t ticks, EDateTimeKind kind = EDateTimeKind::UTC);
    // Throws std::out_of_range for a field outside its calendar range (a programming error);
    // use TryCreate for values that come from data.
    DateTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0, int millisecond = 0,
             EDateTimeKind kind = EDateTimeKind::UTC);
    static std::optional<DateTime> TryCreate(int year, int month, int day, int hour = 0, int minute = 0, int second = 0,
                                             int millisecond = 0, EDateTimeKind kind = EDateTimeKind::UTC);

    static DateTime MinValue() { return DateTime(0); }
    static DateTime MaxValue() { return DateTime(MaxTicks); }
    static DateTime UnixEpoch() { return DateTime(UnixEpochTicks); }

    static bool IsLeapYear(int year);
    // 0 for a month outside 1..12.
    static int DaysInMonth(int year, int month);

    constexpr std::int64_t Ticks() const { return m_ticks; }
    constexpr EDateTimeKind Kind() const { return m_kind; }
    int Year() const;
    int Month() const;
    int Day() const;
    int Hour() const { return static_cast<int>(m_ticks / TimeSpan::TicksPerHour % 24); }
    int Minute() const { return static_cast<int>(m_ticks / TimeSpan::TicksPerMinute % 60); }
    int Second() const { return static_cast<int>(m_ticks / TimeSpan::TicksPerSecond % 60); }
    int Millisecond() const { return static_cast<int>(m_ticks / TimeSpan::TicksPerMillisecond % 1000); }
    // The midnight that starts this day, same kind.
    DateTime Date() const;
    TimeSpan TimeOfDay() const { return TimeSpan(m_ticks % TimeSpan::TicksPerDay); }
    EDayOfWeek DayOfWeek() const;
    int DayOfYear() const; // 1..366

    DateTime AddTicks(std::int64_t ticks) const;
    DateTime Add(TimeSpan span) const { return AddTicks(span.Ticks()); }
    // Fractions are kept to the nearest tick.
    DateTime AddDays(double days) const;
    DateTime AddHours(double hours) const;
    DateTime AddMinutes(double minutes) const;
    DateTime AddSeconds(double seconds) const;
    DateTime AddMilliseconds(double milliseconds) const;
    // Calendar months/years; a day beyond the target month's end becomes its last day
    // (Jan 31 + 1 month = Feb 28, or Feb 29 in a leap year). The time of day is kept.
    DateTime AddMonths(int months) const;
    DateTime AddYears(int years) const;

    DateTime operator+(TimeSpan span) const { return Add(span); }
    DateTime operator-(TimeSpan span) const { return AddTicks(-span.Ticks()); }
    TimeSpan operator-(DateTime other) const { return TimeSpan(m_ticks - other.m_ticks); }
    DateTime& operator+=(TimeSpan span) { return *this = Add(span); }
    DateTime& operator-=(TimeSpan span) { return *this = *this - span; }
    bool operator==(const DateTime& other) const { return m_ticks == other.m_ticks; }
    std::strong_ordering operator<=>(const DateTime& other) const { return m_ticks <=> other.m_ticks; }

    // Whole seconds / milliseconds since 1970-01-01 00:00, rounded down. The tick count is taken
    // as it stands whatever the kind (call ToUniversalTime first for a local time).
    std::int64_t ToUnixTimeSeconds() const;
    std::int64_t ToUnixTimeMilliseconds() const;
    static DateTime FromUnixTimeSeconds(std::int64_t seconds);
    static DateTime FromUnixTimeMilliseconds(std::int64_t milliseconds);

    // Conversions through the installed offset provider; a value already of the wanted kind is
    // returned unchanged.
    DateTime ToLocalTime() const;
    DateTime ToUniversalTime() const;
    // Replaces the offset source (tests install a fixed offset); an empty function restores
    // the default, the system's offset via localtime_r.
    static void SetUtcOffsetProvider(UtcOffsetProvider provider);
    static TimeSpan UtcOffsetAt(std::int64_t utcTicks);

    // Invariant-culture texts. Standard patterns: "d" MM/dd/yyyy, "D" dddd, dd MMMM yyyy,
    // "t" HH:mm, "T" HH:mm:ss, "f" / "F" the "D" form with HH:mm / HH:mm:ss, "g" / "G" (and
    // ToString()) MM/dd/yyyy HH:mm / HH:mm:ss, "M" MMMM dd, "Y" yyyy MMMM, "s"
    // yyyy-MM-ddTHH:mm:ss, "u" yyyy-MM-dd HH:mm:ssZ, "U" the "F" form of the UTC time,
    // "o" yyyy-MM-ddTHH:mm:ss.fffffffK, "r" RFC 1123. Custom patterns: y…yyyyy, M…MMMM, d…dddd,
    // h/hh (12-hour, 12 for 0), H/HH, m/mm, s/ss, f…fffffff, F…FFFFFFF (trailing zeros and a
    // point before nothing dropped), t/tt (A/P, AM/PM), K / z…zzz (zone), ':' and '/',
    // 'quoted' / "quoted" literals, \x escapes, "%x" for a one-letter custom pattern; every other
    // character is literal. A malformed pattern (8+ f's, unterminated quote, trailing
    // backslash, a lone unknown letter) gives nullopt from TryFormat, "" from ToString.
    std::string ToString() const;
    std::optional<std::string> TryFormat(std::string_view format) const;
    std::string ToString(std::string_view format) const { return TryFormat(format).value_or(std::string{}); }

private:
    std::int64_t m_ticks = 0;
    EDateTimeKind m_kind = EDateTimeKind::UTC;
};

} // namespace engine
