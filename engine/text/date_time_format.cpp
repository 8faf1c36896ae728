// Text forms of DateTime and TimeSpan with .NET-style patterns in the invariant culture.
#include <cstdlib>

#include "engine/text/date_time.h"

namespace engine {
namespace {

// The order must match EDayOfWeek, where SUNDAY is 0, because FormatDateTimeCustom uses the enum
// value as the index here and in the abbreviations.
constexpr const char* kDayNames[7] = {"Sunday", "Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday"};
constexpr const char* kDayAbbreviations[7] = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
// Months count from 1, so both month tables are read at month - 1.
constexpr const char* kMonthNames[12] = {"January", "February", "March",     "April",   "May",      "June",
                                         "July",    "August",   "September", "October", "November", "December"};
constexpr const char* kMonthAbbreviations[12] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                                 "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};

// Zeros are added on the left up to minDigits, but a longer number is not cut: 2024 with minDigits
// 3 stays 2024. The value must not be negative, since to_string's minus sign would count as a
// digit and end up after the zeros.
void AppendPadded(std::string& out, std::int64_t value, int minDigits)
{
    const std::string digits = std::to_string(value);
    if (static_cast<int>(digits.size()) < minDigits) {
        out.append(static_cast<std::size_t>(minDigits) - digits.size(), '0');
    }
    out += digits;
}

// Number of repeats of s[i] starting at i.
std::size_t RunLength(std::string_view s, std::size_t i)
{
    std::size_t j = i;
    while (j < s.size() && s[j] == s[i]) {
        ++j;
    }
    return j - i;
}

// The first `count` digits (1..7) of the seven-digit tick fraction; trimmed drops trailing zeros.
std::string FractionDigits(std::int64_t fractionTicks, std::size_t count, bool trimmed)
{
    std::string digits;
    AppendPadded(digits, fractionTicks, 7);
    // Digits are cut, not rounded: 9999999 ticks shown with three digits read 999, so nothing ever
    // has to carry into the seconds. A count above 7 would make resize append null characters,
    // which is why the custom formatters refuse longer runs first.
    digits.resize(count);
    if (trimmed) {
        // With a count of 3, 1200000 ticks give 120 and then 12. A zero fraction ends up as an
        // empty string, which the date formatter tests for.
        while (!digits.empty() && digits.back() == '0') {
            digits.pop_back();
        }
    }
    return digits;
}

// Appends a quoted literal starting at s[i] (the quote); returns false when it is unterminated.
bool AppendQuoted(std::string& out, std::string_view s, std::size_t& i)
{
    const char quote = s[i];
    std::size_t j = i + 1;
    while (j < s.size() && s[j] != quote) {
        // A backslash inside the quotes takes the next character as it is, so an escaped quote
        // does not end the literal.
        if (s[j] == '\\' && j + 1 < s.size()) {
            ++j;
        }
        out.push_back(s[j]);
        ++j;
    }
    if (j >= s.size()) {
        return false;
    }
    // Leaves i on the closing quote, not past it, because the caller's loop steps over it with its
    // own ++i. On failure i is unchanged but out may hold part of the literal, so callers must
    // drop out.
    i = j;
    return true;
}

// The width is the number of z's: 1 gives hours unpadded, 2 pads them, and 3 or more adds the
// minutes. An offset of -330 minutes gives "-5", "-05" and "-05:30". The sign is written first and
// the parts come from the magnitude, because dividing -30 minutes by 60 gives 0 hours and would
// lose the minus.
void AppendOffset(std::string& out, TimeSpan offset, std::size_t width)
{
    const std::int64_t totalMinutes = offset.Ticks() / TimeSpan::TicksPerMinute;
    out.push_back(totalMinutes < 0 ? '-' : '+');
    const std::int64_t magnitude = std::llabs(totalMinutes);
    AppendPadded(out, magnitude / 60, width >= 2 ? 2 : 1);
    if (width >= 3) {
        out.push_back(':');
        AppendPadded(out, magnitude % 60, 2);
    }
}

// The offset of a local value is found by converting it to UTC and subtracting, which works
// because DateTime's subtraction looks at the ticks only and ignores the differing kinds.
TimeSpan OffsetOf(const DateTime& value)
{
    if (value.Kind() == EDateTimeKind::UTC) {
        return TimeSpan::Zero();
    }
    return value - value.ToUniversalTime();
}

// Walks the pattern once, taking each run of one letter as a single field. Each case must leave i
// on the last character it used, since the loop's ++i then moves to the next field. Any malformed
// piece gives nullopt and discards the text built so far.
std::optional<std::string> FormatDateTimeCustom(const DateTime& value, std::string_view s)
{
    std::string out;
    const int year = value.Year();
    const int month = value.Month();
    const int day = value.Day();
    for (std::size_t i = 0; i < s.size(); ++i) {
        const char c = s[i];
        const std::size_t n = RunLength(s, i);
        switch (c) {
        case 'y':
            // The year 2005 gives "5" for y, "05" for yy, "2005" for yyyy and "02005" for yyyyy.
            // Only the one- and two-letter forms drop the century.
            if (n == 1) {
                AppendPadded(out, year % 100, 1);
            } else if (n == 2) {
                AppendPadded(out, year % 100, 2);
            } else {
                AppendPadded(out, year, static_cast<int>(n));
            }
            i += n - 1;
            break;
        case 'M':
            if (n <= 2) {
                AppendPadded(out, month, static_cast<int>(n));
            } else {
                out += (n == 3 ? kMonthAbbreviations : kMonthNames)[month - 1];
            }
            i += n - 1;
            break;
        case 'd':
            if (n <= 2) {
                AppendPadded(out, day, static_cast<int>(n));
            } else {
                out += (n == 3 ? kDayAbbreviations : kDayNames)[static_cast<int>(value.DayOfWeek())];
            }
            i += n - 1;
            break;
        case 'h': {
            // Hours 0 and 12 both read 12, and 13 reads 1.
            const int hour12 = value.Hour() % 12 == 0 ? 12 : value.Hour() % 12;
            AppendPadded(out, hour12, n >= 2 ? 2 : 1);
            i += n - 1;
            break;
        }
        case 'H':
            AppendPadded(out, value.Hour(), n >= 2 ? 2 : 1);
            i += n - 1;
            break;
        case 'm':
            AppendPadded(out, value.Minute(), n >= 2 ? 2 : 1);
            i += n - 1;
            break;
        case 's':
            AppendPadded(out, value.Second(), n >= 2 ? 2 : 1);
            i += n - 1;
            break;
        case 'f':
        case 'F': {
            // A tick is a ten-millionth of a second, so there are only seven digits to show.
            if (n > 7) {
                return std::nullopt;
            }
            const std::string digits = FractionDigits(value.Ticks() % TimeSpan::TicksPerSecond, n, c == 'F');
            if (digits.empty() && !out.empty() && out.back() == '.') {
                out.pop_back(); // "ss.FFF" with no fraction reads "05", not "05."
            }
            out += digits;
            i += n - 1;
            break;
        }
        case 't':
            if (n == 1) {
                out.push_back(value.Hour() < 12 ? 'A' : 'P');
            } else {
                out += value.Hour() < 12 ? "AM" : "PM";
            }
            i += n - 1;
            break;
        // K is not taken as a run: i stays on this letter, so a second K would write the zone
        // again.
        case 'K':
            if (value.Kind() == EDateTimeKind::UTC) {
                out.push_back('Z');
            } else {
                AppendOffset(out, OffsetOf(value), 3);
            }
            break;
        case 'z':
            AppendOffset(out, OffsetOf(value), n);
            i += n - 1;
            break;
        case '\'':
        case '"':
            // AppendQuoted has already moved i, so n must not be added. For an empty literal ''
            // the run length is 2, and adding it would skip pattern text after the closing quote.
            if (!AppendQuoted(out, s, i)) {
                return std::nullopt;
            }
            break;
        case '\\':
            if (i + 1 >= s.size()) {
                return std::nullopt;
            }
            // Stepping i onto the escaped character before copying it keeps the loop from reading
            // it as a field letter.
            out.push_back(s[++i]);
            break;
        case '%':
            // "%d": lets a one-letter custom pattern be told from a standard one.
            if (i + 1 >= s.size() || s[i + 1] == '%') {
                return std::nullopt;
            }
            // Only the percent sign is used up; the letter after it is handled on the next turn as
            // an ordinary custom field.
            break;
        default:
            out.push_back(c); // ':' and '/' are the invariant separators themselves
            break;
        }
    }
    return out;
}

// Expands a one-letter format into a custom pattern for FormatDateTimeCustom. The views point at
// string literals, so they stay valid after the return.
std::optional<std::string_view> StandardDatePattern(char letter)
{
    switch (letter) {
    case 'd':
        return "MM/dd/yyyy";
    case 'D':
        return "dddd, dd MMMM yyyy";
    case 't':
        return "HH:mm";
    case 'T':
        return "HH:mm:ss";
    case 'f':
        return "dddd, dd MMMM yyyy HH:mm";
    case 'F':
        return "dddd, dd MMMM yyyy HH:mm:ss";
    case 'g':
        return "MM/dd/yyyy HH:mm";
    case 'G':
        return "MM/dd/yyyy HH:mm:ss";
    case 'm':
    case 'M':
        return "MMMM dd";
    case 'y':
    case 'Y':
        return "yyyy MMMM";
    case 's':
        return "yyyy'-'MM'-'dd'T'HH':'mm':'ss";
    case 'u':
        return "yyyy'-'MM'-'dd HH':'mm':'ss'Z'";
    // Same pattern as 'F'; the conversion to UTC happens in TryFormat, not here.
    case 'U':
        return "dddd, dd MMMM yyyy HH:mm:ss";
    case 'o':
    case 'O':
        return "yyyy'-'MM'-'dd'T'HH':'mm':'ss'.'fffffffK";
    case 'r':
    case 'R':
        // GMT has to be quoted, because a bare M would be replaced by the month number.
        return "ddd, dd MMM yyyy HH':'mm':'ss 'GMT'";
    default:
        return std::nullopt;
    }
}

// ---- TimeSpan ----

struct SpanParts {
    // The sign is kept apart, and the fields below are all magnitudes. Days are unbounded by a
    // calendar, while hours stay in 0..23 and minutes and seconds in 0..59.
    bool negative;
    std::uint64_t days;
    int hours;
    int minutes;
    int seconds;
    std::int64_t fraction; // ticks below a second
};

SpanParts PartsOf(TimeSpan span)
{
    const std::int64_t ticks = span.Ticks();
    // Negating in unsigned arithmetic keeps the most negative tick count exact; negating it as a
    // signed value would overflow.
    const std::uint64_t magnitude =
        ticks < 0 ? std::uint64_t{0} - static_cast<std::uint64_t>(ticks) : static_cast<std::uint64_t>(ticks);
    const auto perDay = static_cast<std::uint64_t>(TimeSpan::TicksPerDay);
    const std::uint64_t rest = magnitude % perDay;
    return SpanParts{ticks < 0,
                     magnitude / perDay,
                     static_cast<int>(rest / TimeSpan::TicksPerHour),
                     static_cast<int>(rest / TimeSpan::TicksPerMinute % 60),
                     static_cast<int>(rest / TimeSpan::TicksPerSecond % 60),
                     static_cast<std::int64_t>(rest % TimeSpan::TicksPerSecond)};
}

// Counterpart of AppendPadded for the day count, which SpanParts holds unsigned.
void AppendPaddedUnsigned(std::string& out, std::uint64_t value, int minDigits)
{
    const std::string digits = std::to_string(value);
    if (static_cast<int>(digits.size()) < minDigits) {
        out.append(static_cast<std::size_t>(minDigits) - digits.size(), '0');
    }
    out += digits;
}

// Days and fraction appear only when they are not zero, and the fraction then has all seven
// digits. One day, 2:03:04 and a half second gives "1.02:03:04.5000000"; a zero span gives
// "00:00:00".
std::string FormatSpanConstant(const SpanParts& p)
{
    std::string out = p.negative ? "-" : "";
    if (p.days > 0) {
        AppendPaddedUnsigned(out, p.days, 1);
        out.push_back('.');
    }
    AppendPadded(out, p.hours, 2);
    out.push_back(':');
    AppendPadded(out, p.minutes, 2);
    out.push_back(':');
    AppendPadded(out, p.seconds, 2);
    if (p.fraction > 0) {
        out.push_back('.');
        AppendPadded(out, p.fraction, 7);
    }
    return out;
}

// Days are followed by a colon here, not a point. For one day, 2:03:04 and a half second, the
// short form gives "1:2:03:04.5" and the long form "1:02:03:04.5000000". The long form writes days
// and fraction even when they are zero.
std::string FormatSpanGeneral(const SpanParts& p, bool longForm)
{
    std::string out = p.negative ? "-" : "";
    if (longForm || p.days > 0) {
        AppendPaddedUnsigned(out, p.days, 1);
        out.push_back(':');
    }
    AppendPadded(out, p.hours, longForm ? 2 : 1);
    out.push_back(':');
    AppendPadded(out, p.minutes, 2);
    out.push_back(':');
    AppendPadded(out, p.seconds, 2);
    if (longForm) {
        out.push_back('.');
        AppendPadded(out, p.fraction, 7);
    } else if (p.fraction > 0) {
        out.push_back('.');
        out += FractionDigits(p.fraction, 7, true);
    }
    return out;
}

// The sign is not written, so spans of one hour and minus one hour give the same text. Separators
// must be quoted or escaped, as in hh\:mm.
std::optional<std::string> FormatSpanCustom(const SpanParts& p, std::string_view s)
{
    std::string out;
    for (std::size_t i = 0; i < s.size(); ++i) {
        const char c = s[i];
        const std::size_t n = RunLength(s, i);
        switch (c) {
        case 'd':
            if (n > 8) {
                return std::nullopt;
            }
            AppendPaddedUnsigned(out, p.days, static_cast<int>(n));
            break;
        case 'h':
        case 'm':
        case 's': {
            if (n > 2) {
                return std::nullopt;
            }
            const int part = c == 'h' ? p.hours : (c == 'm' ? p.minutes : p.seconds);
            AppendPadded(out, part, static_cast<int>(n));
            break;
        }
        case 'f':
        case 'F':
            if (n > 7) {
                return std::nullopt;
            }
            out += FractionDigits(p.fraction, n, c == 'F');
            break;
        case '\'':
        case '"':
            if (!AppendQuoted(out, s, i)) {
                return std::nullopt;
            }
            // These cases have set i themselves, so they use continue to skip the run adjustment
            // at the end of the loop body.
            continue;
        case '\\':
            if (i + 1 >= s.size()) {
                return std::nullopt;
            }
            out.push_back(s[++i]);
            continue;
        case '%':
            if (i + 1 >= s.size() || s[i + 1] == '%') {
                return std::nullopt;
            }
            continue;
        default:
            return std::nullopt; // unescaped literals are not allowed in span patterns
        }
        i += n - 1;
    }
    return out;
}

} // namespace

std::string DateTime::ToString() const { return TryFormat("G").value_or(std::string{}); }

std::optional<std::string> DateTime::TryFormat(std::string_view format) const
{
    if (format.empty()) {
        format = "G";
    }
    // A single character is looked up as a standard format and is never tried as a custom one;
    // "%d" has two characters and so goes to the custom formatter.
    if (format.size() == 1) {
        const std::optional<std::string_view> pattern = StandardDatePattern(format[0]);
        if (!pattern) {
            return std::nullopt;
        }
        // Only 'U' converts the value first; the other letters show the ticks as they stand.
        const DateTime shown = format[0] == 'U' ? ToUniversalTime() : *this;
        return FormatDateTimeCustom(shown, *pattern);
    }
    return FormatDateTimeCustom(*this, format);
}

std::string TimeSpan::ToString() const { return FormatSpanConstant(PartsOf(*this)); }

// An empty format means the constant form, the same text as ToString(). A lone 'h' gives nullopt,
// so "%h" is needed to show just the hours.
std::optional<std::string> TimeSpan::TryFormat(std::string_view format) const
{
    const SpanParts parts = PartsOf(*this);
    if (format.empty()) {
        return FormatSpanConstant(parts);
    }
    if (format.size() == 1) {
        switch (format[0]) {
        case 'c':
        case 't':
        case 'T':
            return FormatSpanConstant(parts);
        case 'g':
            return FormatSpanGeneral(parts, false);
        case 'G':
            return FormatSpanGeneral(parts, true);
        default:
            return std::nullopt;
        }
    }
    return FormatSpanCustom(parts, format);
}

} // namespace engine
