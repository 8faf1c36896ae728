/*
 * Parses a date-time text from left to right into a UTC DateTime. A small cursor class consumes
 * characters, and the parser asks it for each field in order, giving up at the first one that does
 * not fit. Calendar validity is decided only after the whole text has been consumed, when the
 * fields are handed to DateTime::TryCreate. The fraction and zone offset are kept apart as ticks
 * and applied to the created time at the end.
 */
#include "engine/text/iso8601.h"

namespace engine {
namespace {

class Reader {
public:
    explicit Reader(std::string_view text) : m_text(text) {}

    bool AtEnd() const { return m_pos >= m_text.size(); }
    char Peek() const { return AtEnd() ? '\0' : m_text[m_pos]; }
    // Moves on only when the character matches, so a failed call can probe for an optional part
    // without losing the position.
    bool Take(char c)
    {
        if (Peek() != c) {
            return false;
        }
        ++m_pos;
        return true;
    }
    // Exactly `count` decimal digits.
    std::optional<int> Digits(int count)
    {
        int value = 0;
        for (int i = 0; i < count; ++i) {
            const char c = Peek();
            if (c < '0' || c > '9') {
                return std::nullopt;
            }
            value = value * 10 + (c - '0');
            ++m_pos;
        }
        return value;
    }
    // 1..9 digits scaled to ticks (seven digits).
    std::optional<std::int64_t> Fraction()
    {
        std::int64_t ticks = 0;
        int count = 0;
        while (Peek() >= '0' && Peek() <= '9') {
            // Digits past the seventh are still counted, so the length limit below sees them, but
            // they add nothing to the ticks.
            if (count < 7) {
                ticks = ticks * 10 + (Peek() - '0');
            }
            ++count;
            ++m_pos;
        }
        if (count == 0 || count > 9) {
            return std::nullopt;
        }
        // Short fractions are scaled up: ".5" reads 5, then six more factors of ten give 5,000,000
        // ticks, half a second.
        for (int i = count; i < 7; ++i) {
            ticks *= 10;
        }
        return ticks;
    }

private:
    std::string_view m_text;
    std::size_t m_pos = 0;
};

} // namespace

std::optional<DateTime> ParseIso8601(std::string_view text)
{
    Reader in(text);
    const auto year = in.Digits(4);
    if (!year || !in.Take('-')) {
        return std::nullopt;
    }
    const auto month = in.Digits(2);
    if (!month || !in.Take('-')) {
        return std::nullopt;
    }
    const auto day = in.Digits(2);
    if (!day || !in.Take('T')) {
        return std::nullopt;
    }
    const auto hour = in.Digits(2);
    if (!hour || !in.Take(':')) {
        return std::nullopt;
    }
    const auto minute = in.Digits(2);
    if (!minute) {
        return std::nullopt;
    }
    int second = 0;
    std::int64_t fraction = 0;
    if (in.Take(':')) {
        const auto s = in.Digits(2);
        if (!s) {
            return std::nullopt;
        }
        second = *s;
        if (in.Take('.') || in.Take(',')) {
            const auto f = in.Fraction();
            if (!f) {
                return std::nullopt;
            }
            fraction = *f;
        }
    }
    std::int64_t offsetTicks = 0;
    if (in.Take('Z')) {
        // UTC
    } else if (in.Peek() == '+' || in.Peek() == '-') {
        const bool negative = in.Peek() == '-';
        in.Take(in.Peek());
        const auto offsetHours = in.Digits(2);
        if (!offsetHours || !in.Take(':')) {
            return std::nullopt;
        }
        const auto offsetMinutes = in.Digits(2);
        // The limit is tested in total minutes: "+14:00" is 840 and passes, "+14:01" is 841 and
        // fails.
        if (!offsetMinutes || *offsetMinutes > 59 || *offsetHours * 60 + *offsetMinutes > 14 * 60) {
            return std::nullopt;
        }
        offsetTicks =
            (*offsetHours * TimeSpan::TicksPerHour + *offsetMinutes * TimeSpan::TicksPerMinute) * (negative ? -1 : 1);
    }
    if (!in.AtEnd()) {
        return std::nullopt;
    }
    const std::optional<DateTime> local = DateTime::TryCreate(*year, *month, *day, *hour, *minute, second);
    if (!local) {
        return std::nullopt;
    }
    // Local time is UTC plus the offset, so the offset is subtracted: 12:00+02:00 becomes 10:00.
    // This can push a valid local time past either end of the range, hence the check that follows.
    const std::int64_t utcTicks = local->Ticks() + fraction - offsetTicks;
    if (utcTicks < 0 || utcTicks > DateTime::MaxTicks) {
        return std::nullopt;
    }
    return DateTime(utcTicks, EDateTimeKind::UTC);
}

} // namespace engine
