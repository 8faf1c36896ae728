/*
 * Parses numbers and time spans out of text, giving nullopt rather than a partial result. The four
 * number readers share ReadWhole, which needs std::from_chars to use up the whole trimmed text.
 * ToTimeSpan works from left to right: Digits cuts off each numeric field, the code between checks
 * the separators, and the fields are summed in ticks.
 */
#include "game/core/text/type_extensions.h"

#include <charconv>
#include <cmath>
#include <system_error>

#include "engine/text/trim.h"

namespace Pellam::Extensions {
namespace {

template <class T> std::optional<T> ReadWhole(std::string_view text)
{
    text = engine::Trim(text);
    // std::from_chars takes a minus but no plus, so one plus is dropped here. In "+-5" it stays,
    // which makes the parse fail instead of reading -5.
    if (text.size() > 1 && text.front() == '+' && text[1] != '-')
        text.remove_prefix(1);
    if (text.empty())
        return std::nullopt;
    T value{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The end check refuses trailing characters, as in "12x"; the error also covers values out of
    // range, such as "3000000000" for 32 bits.
    if (error != std::errc() || end != text.data() + text.size())
        return std::nullopt;
    // std::from_chars reads "inf" and "nan" as floating-point values; they are refused here.
    if constexpr (std::is_floating_point_v<T>) {
        if (!std::isfinite(value))
            return std::nullopt;
    }
    return value;
}

// Reads 1..maxDigits decimal digits; advances the text.
std::optional<std::int64_t> Digits(std::string_view& text, std::size_t maxDigits)
{
    std::size_t count = 0;
    std::int64_t value = 0;
    // Digits past the limit stay in the text, so "01:234" leaves a "4" that the final check in
    // ToTimeSpan refuses.
    while (count < text.size() && count < maxDigits && text[count] >= '0' && text[count] <= '9')
        value = value * 10 + (text[count++] - '0');
    if (count == 0)
        return std::nullopt;
    text.remove_prefix(count);
    return value;
}

} // namespace

std::optional<std::int32_t> TypeExtensions::ToInt(std::string_view text) { return ReadWhole<std::int32_t>(text); }

std::optional<std::int64_t> TypeExtensions::ToLong(std::string_view text) { return ReadWhole<std::int64_t>(text); }

std::optional<float> TypeExtensions::ToFloat(std::string_view text) { return ReadWhole<float>(text); }

std::optional<double> TypeExtensions::ToDouble(std::string_view text) { return ReadWhole<double>(text); }

std::optional<engine::TimeSpan> TypeExtensions::ToTimeSpan(std::string_view text)
{
    using engine::TimeSpan;
    text = engine::Trim(text);
    // The sign is taken off first and applied to the whole sum at the end, so "-1.02:00" is minus
    // 26 hours.
    const bool negative = !text.empty() && text.front() == '-';
    if (negative)
        text.remove_prefix(1);
    auto first = Digits(text, 8);
    if (!first)
        return std::nullopt;
    std::int64_t ticks = 0;
    if (text.empty()) {
        ticks = *first * TimeSpan::TicksPerDay; // a lone number counts days
    } else {
        std::int64_t days = 0;
        // What the first number means depends on what follows: the end of the text or "." makes it
        // days, ":" makes it hours.
        std::int64_t hours = *first;
        if (text.front() == '.') {
            text.remove_prefix(1);
            days = *first;
            auto h = Digits(text, 2);
            if (!h)
                return std::nullopt;
            hours = *h;
        }
        if (text.empty() || text.front() != ':')
            return std::nullopt;
        text.remove_prefix(1);
        auto minutes = Digits(text, 2);
        if (!minutes)
            return std::nullopt;
        std::int64_t seconds = 0;
        std::int64_t fraction = 0;
        if (!text.empty() && text.front() == ':') {
            text.remove_prefix(1);
            auto s = Digits(text, 2);
            if (!s)
                return std::nullopt;
            seconds = *s;
            if (!text.empty() && text.front() == '.') {
                text.remove_prefix(1);
                const std::size_t before = text.size();
                auto f = Digits(text, 7);
                if (!f)
                    return std::nullopt;
                fraction = *f;
                // Pads the fraction to seven digits so that it counts ticks of 100 ns: ".5" reads
                // as 5 and becomes 5000000, half a second.
                for (std::size_t n = before - text.size(); n < 7; ++n)
                    fraction *= 10;
            }
        }
        if (!text.empty() || hours > 23 || *minutes > 59 || seconds > 59)
            return std::nullopt;
        ticks = days * TimeSpan::TicksPerDay + hours * TimeSpan::TicksPerHour + *minutes * TimeSpan::TicksPerMinute +
            seconds * TimeSpan::TicksPerSecond + fraction;
    }
    return TimeSpan(negative ? -ticks : ticks);
}

} // namespace Pellam::Extensions
