#pragma once
// Display texts of durations (timers of dungeons, missions and shop products) and conversions
// between tick counts, date-times and Unix timestamps (whole seconds since 1970-01-01 00:00 UTC).

#include <cstdint>
#include <string>

#include "engine/text/date_time.h"
#include "engine/text/time_span.h"

namespace korvane {

// From the most to the least detailed; the adaptive format compares these values.
enum class ETimeFormat : std::int32_t {
    DDHHMM = 0,
    DDHHMMSS = 1,
    HHMM = 2,
    HHMMSS = 3,
    MMSS = 4,
};

class TimeExtensions {
public:
    // "1D 02:03": days, hours 0..23, minutes.
    static std::string ToDDHHMM(engine::TimeSpan span);
    // "1D 02:03:04".
    static std::string ToDDHHMMSS(engine::TimeSpan span);
    // "02:03": the hours component (whole days not shown) and minutes.
    static std::string ToHHMM(engine::TimeSpan span);
    // "26:03:04": hours including whole days, minutes, seconds. The flag has no effect.
    static std::string ToHHMMSS(engine::TimeSpan span, bool isMinimumFormat = false);
    // "65:07": minutes including days and hours, seconds.
    static std::string ToMMSS(engine::TimeSpan span);

    // The format of that value; the empty text for a value outside the enumeration.
    static std::string ToFormattedString(engine::TimeSpan span, ETimeFormat format);
    // Drops leading zero fields (no days: HHMM/HHMMSS; no hours: MMSS), but never goes below
    // `minimum` in detail.
    static std::string ToFormattedString(engine::TimeSpan span, ETimeFormat format, ETimeFormat minimum);

    static engine::TimeSpan ToTimeSpan(std::int64_t ticks) { return engine::TimeSpan(ticks); }
    static engine::DateTime ToDateTime(std::int64_t ticks)
    {
        return engine::DateTime(ticks, engine::EDateTimeKind::UTC);
    }
    static engine::DateTime TimestampToDateTime(std::int64_t timestamp);
    // Whole seconds (rounded down) from the tick counts, whatever the date-time's kind.
    static std::int64_t DateTimeToTimestamp(engine::DateTime dateTime);
};

} // namespace korvane

namespace Pellam::Extensions {
// The in-house copy of the same helpers.
using TimeExtensions = korvane::TimeExtensions;
} // namespace Pellam::Extensions
