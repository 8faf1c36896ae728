/*
 * Builds and combines tick counts, clamping to the ends of the 64-bit range where plain arithmetic
 * would overflow. Integer components go through the saturating helpers, floating-point amounts
 * through one shared conversion, and the operators work directly on the stored ticks.
 */
#include "engine/text/time_span.h"

#include <cmath>

namespace engine {
namespace {

std::int64_t SaturatingAdd(std::int64_t a, std::int64_t b)
{
    std::int64_t sum = 0;
    if (__builtin_add_overflow(a, b, &sum)) {
        // A sum overflows only when both operands have the same sign, so the sign of b alone tells
        // which end was passed.
        return b > 0 ? INT64_MAX : INT64_MIN;
    }
    return sum;
}

std::int64_t SaturatingMultiply(std::int64_t a, std::int64_t b)
{
    std::int64_t product = 0;
    if (__builtin_mul_overflow(a, b, &product)) {
        return (a < 0) != (b < 0) ? INT64_MIN : INT64_MAX;
    }
    return product;
}

TimeSpan FromUnits(double value, std::int64_t ticksPerUnit)
{
    if (std::isnan(value)) {
        return TimeSpan::Zero();
    }
    const double ticks = value * static_cast<double>(ticksPerUnit);
    // 9.2e18 is the edge of int64; anything at or past it saturates.
    if (ticks >= 9.2e18) {
        return TimeSpan::MaxValue();
    }
    if (ticks <= -9.2e18) {
        return TimeSpan::MinValue();
    }
    // The checks above keep the argument within the range of the result. Halves of a tick round
    // away from zero.
    return TimeSpan(std::llround(ticks));
}

} // namespace

TimeSpan::TimeSpan(int hours, int minutes, int seconds) : TimeSpan(0, hours, minutes, seconds, 0) {}

TimeSpan::TimeSpan(int days, int hours, int minutes, int seconds, int milliseconds)
{
    // Saturation happens at each step, not on the final sum: 20 million days already clamp to the
    // maximum, and a negative hours component is then subtracted from that clamped value.
    std::int64_t ticks = SaturatingMultiply(days, TicksPerDay);
    ticks = SaturatingAdd(ticks, SaturatingMultiply(hours, TicksPerHour));
    ticks = SaturatingAdd(ticks, SaturatingMultiply(minutes, TicksPerMinute));
    ticks = SaturatingAdd(ticks, SaturatingMultiply(seconds, TicksPerSecond));
    ticks = SaturatingAdd(ticks, SaturatingMultiply(milliseconds, TicksPerMillisecond));
    m_ticks = ticks;
}

TimeSpan TimeSpan::FromDays(double days) { return FromUnits(days, TicksPerDay); }
TimeSpan TimeSpan::FromHours(double hours) { return FromUnits(hours, TicksPerHour); }
TimeSpan TimeSpan::FromMinutes(double minutes) { return FromUnits(minutes, TicksPerMinute); }
TimeSpan TimeSpan::FromSeconds(double seconds) { return FromUnits(seconds, TicksPerSecond); }
TimeSpan TimeSpan::FromMilliseconds(double milliseconds) { return FromUnits(milliseconds, TicksPerMillisecond); }

TimeSpan TimeSpan::Duration() const { return m_ticks < 0 ? Negate() : *this; }

// The lowest value has no positive counterpart in 64 bits, so negating it directly would overflow.
TimeSpan TimeSpan::Negate() const { return TimeSpan(m_ticks == INT64_MIN ? INT64_MAX : -m_ticks); }

TimeSpan TimeSpan::operator+(TimeSpan other) const { return TimeSpan(SaturatingAdd(m_ticks, other.m_ticks)); }

TimeSpan TimeSpan::operator-(TimeSpan other) const
{
    std::int64_t difference = 0;
    // Subtracting directly, rather than adding Negate(), stays exact for MinValue: -1 minus
    // MinValue is precisely INT64_MAX, while the saturated negation would end one tick short.
    if (__builtin_sub_overflow(m_ticks, other.m_ticks, &difference)) {
        return other.m_ticks > 0 ? MinValue() : MaxValue();
    }
    return TimeSpan(difference);
}

} // namespace engine
