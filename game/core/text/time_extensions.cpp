/*
 * Turns time spans into display texts and converts between date-times and Unix seconds. The
 * overload with a minimum lets Adapt choose a shorter layout from the span's components, then
 * passes the result to the plain overload, which dispatches to one formatter per layout. Nothing
 * here holds state, so calls may come in any order.
 */
#include "game/core/text/time_extensions.h"

#include <algorithm>

#include "engine/text/composite_format.h"

namespace korvane {
namespace {

// When engine::Format holds no value the caller gets an empty text, so the formatters have no
// failure to report.
std::string Fmt(std::string_view pattern, std::int64_t a, std::int64_t b)
{
    return engine::Format(pattern, a, b).value_or(std::string{});
}

std::string Fmt(std::string_view pattern, std::int64_t a, std::int64_t b, std::int64_t c)
{
    return engine::Format(pattern, a, b, c).value_or(std::string{});
}

// Whole hours, whole minutes: 64-bit, since folded fields of long spans exceed 32 bits.
std::int64_t TotalWholeHours(engine::TimeSpan span) { return span.Ticks() / engine::TimeSpan::TicksPerHour; }

// The division drops the seconds left over: 1 h 5 min 7 s gives 65.
std::int64_t TotalWholeMinutes(engine::TimeSpan span) { return span.Ticks() / engine::TimeSpan::TicksPerMinute; }

// Steps down one level at a time while the leading component is zero. For 5 min 7 s, DDHHMMSS
// finds no day and goes on as HHMMSS, which finds no hour and gives MMSS.
ETimeFormat Adapt(engine::TimeSpan span, ETimeFormat format)
{
    switch (format) {
    case ETimeFormat::DDHHMM:
        return span.Days() >= 1 ? ETimeFormat::DDHHMM : Adapt(span, ETimeFormat::HHMM);
    case ETimeFormat::HHMM:
        return span.Hours() > 0 ? ETimeFormat::HHMM : ETimeFormat::MMSS;
    case ETimeFormat::DDHHMMSS:
        return span.Days() >= 1 ? ETimeFormat::DDHHMMSS : Adapt(span, ETimeFormat::HHMMSS);
    case ETimeFormat::HHMMSS:
        return span.Hours() > 0 ? ETimeFormat::HHMMSS : ETimeFormat::MMSS;
    default:
        return format;
    }
}

} // namespace

std::string TimeExtensions::ToDDHHMM(engine::TimeSpan span)
{
    return Fmt("{0}D {1:D2}:{2:D2}", span.Days(), span.Hours(), span.Minutes());
}

std::string TimeExtensions::ToDDHHMMSS(engine::TimeSpan span)
{
    return engine::Format("{0}D {1:D2}:{2:D2}:{3:D2}", span.Days(), span.Hours(), span.Minutes(), span.Seconds())
        .value_or(std::string{});
}

std::string TimeExtensions::ToHHMM(engine::TimeSpan span) { return Fmt("{0:D2}:{1:D2}", span.Hours(), span.Minutes()); }

std::string TimeExtensions::ToHHMMSS(engine::TimeSpan span, bool isMinimumFormat)
{
    (void)isMinimumFormat;
    return Fmt("{0:D2}:{1:D2}:{2:D2}", TotalWholeHours(span), span.Minutes(), span.Seconds());
}

std::string TimeExtensions::ToMMSS(engine::TimeSpan span)
{
    return Fmt("{0:D2}:{1:D2}", TotalWholeMinutes(span), span.Seconds());
}

std::string TimeExtensions::ToFormattedString(engine::TimeSpan span, ETimeFormat format)
{
    switch (format) {
    case ETimeFormat::DDHHMM:
        return ToDDHHMM(span);
    case ETimeFormat::DDHHMMSS:
        return ToDDHHMMSS(span);
    case ETimeFormat::HHMM:
        return ToHHMM(span);
    case ETimeFormat::HHMMSS:
        return ToHHMMSS(span, false);
    case ETimeFormat::MMSS:
        return ToMMSS(span);
    }
    return {};
}

std::string TimeExtensions::ToFormattedString(engine::TimeSpan span, ETimeFormat format, ETimeFormat minimum)
{
    const ETimeFormat chosen = Adapt(span, format);
    // Smaller enum values are more detailed, so std::min picks the more detailed of the two. For 5
    // min 7 s with HHMMSS as format and minimum, Adapt gives MMSS (4), the minimum (3) wins and
    // the text is "00:05:07".
    return ToFormattedString(span, std::min(chosen, minimum));
}

engine::DateTime TimeExtensions::TimestampToDateTime(std::int64_t timestamp)
{
    return engine::DateTime::FromUnixTimeSeconds(timestamp);
}

std::int64_t TimeExtensions::DateTimeToTimestamp(engine::DateTime dateTime) { return dateTime.ToUnixTimeSeconds(); }

} // namespace korvane
