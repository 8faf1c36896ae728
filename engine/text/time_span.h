// A signed duration in 100-nanosecond ticks, as the game stores it in its save records.
#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

class TimeSpan {
public:
    static constexpr std::int64_t TicksPerMillisecond = 10'000;
    static constexpr std::int64_t TicksPerSecond = 10'000'000;
    static constexpr std::int64_t TicksPerMinute = 600'000'000;
    static constexpr std::int64_t TicksPerHour = 36'000'000'000;
    static constexpr std::int64_t TicksPerDay = 864'000'000'000;

    constexpr TimeSpan() = default;
    constexpr explicit TimeSpan(std::int64_t ticks) : m_ticks(ticks) {}
    // Components may be of any sign and size; they are summed (saturating at Min/MaxValue).
    TimeSpan(int hours, int minutes, int seconds);
    TimeSpan(int days, int hours, int minutes, int seconds, int milliseconds = 0);

    static constexpr TimeSpan Zero() { return TimeSpan(0); }
    static constexpr TimeSpan MinValue() { return TimeSpan(INT64_MIN); }
    static constexpr TimeSpan MaxValue() { return TimeSpan(INT64_MAX); }

    static constexpr TimeSpan FromTicks(std::int64_t ticks) { return TimeSpan(ticks); }
    // Rounded to the nearest tick; NaN gives zero and out-of-range values saturate.
    static TimeSpan FromDays(double days);
    static TimeSpan FromHours(double hours);
    static TimeSpan FromMinutes(double minutes);
    static TimeSpan FromSeconds(double seconds);
    static TimeSpan FromMilliseconds(double milliseconds);

    constexpr std::int64_t Ticks() const { return m_ticks; }
    // Components truncate toward zero and share the span's sign (-90 s: Minutes -1, Seconds -30).
    constexpr int Days() const { return static_cast<int>(m_ticks / TicksPerDay); }
    constexpr int Hours() const { return static_cast<int>(m_ticks / TicksPerHour % 24); }
    constexpr int Minutes() const { return static_cast<int>(m_ticks / TicksPerMinute % 60); }
    constexpr int Seconds() const { return static_cast<int>(m_ticks / TicksPerSecond % 60); }
    constexpr int Milliseconds() const { return static_cast<int>(m_ticks / TicksPerMillisecond % 1000); }

    double TotalDays() const { return static_cast<double>(m_ticks) / TicksPerDay; }
    double TotalHours() const { return static_cast<double>(m_ticks) / TicksPerHour; }
    double TotalMinutes() const { return static_cast<double>(m_ticks) / TicksPerMinute; }
    double TotalSeconds() const { return static_cast<double>(m_ticks) / TicksPerSecond; }
    double TotalMilliseconds() const { return static_cast<double>(m_ticks) / TicksPerMillisecond; }

    // Absolute value (MinValue saturates to MaxValue).
    TimeSpan Duration() const;
    TimeSpan Negate() const;

    // Sums and differences saturate at MinValue/MaxValue instead of wrapping.
    TimeSpan operator+(TimeSpan other) const;
    TimeSpan operator-(TimeSpan other) const;
    TimeSpan operator-() const { return Negate(); }
    TimeSpan& operator+=(TimeSpan other) { return *this = *this + other; }
    TimeSpan& operator-=(TimeSpan other) { return *this = *this - other; }
    constexpr auto operator<=>(const TimeSpan&) const = default;

    // "c" form: [-][d.]hh:mm:ss[.fffffff] ("1.02:03:04", "00:00:00.5000000").
    std::string ToString() const;
    // Standard "c" (also "t", "T"), "g" ([-][d:]h:mm:ss[.FFFFFFF]) and "G"
    // ([-]d:hh:mm:ss.fffffff), or a custom pattern of d…dddddddd, h/hh, m/mm, s/ss, f…fffffff,
    // F…FFFFFFF with literals only as \x or 'quoted' ("hh\\:mm\\:ss", "d\\.hh", "mm\\:ss").
    // Custom patterns write magnitudes, never a sign. Any other character is a malformed
    // pattern: nullopt from TryFormat, the empty text from ToString.
    std::optional<std::string> TryFormat(std::string_view format) const;
    std::string ToString(std::string_view format) const { return TryFormat(format).value_or(std::string{}); }

private:
    std::int64_t m_ticks = 0;
};

} // namespace engine
