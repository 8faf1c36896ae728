// .NET-style composite formatting: "{index[,width][:format]}" items in a text, "{{" and "}}" for
// literal braces. Localised texts are such format strings, filled with the caller's arguments.
//
// Each item writes its argument with the argument's own formatter: numbers through
// number_format.h (no format = the general shortest form), DateTime and TimeSpan through their
// TryFormat (no format = "G" / "c"), bool as "True"/"False", texts and characters as they are
// (the format part is ignored for these three). A positive width pads with spaces on the left,
// a negative one on the right; width counts UTF-8 characters.
//
// Failures give nullopt, never an exception: an index beyond the last argument, a lone "{" or
// "}", an item without its closing brace, a "{" inside a format part, a missing index or width
// digits, an index or width of 1,000,000 or more, or an argument whose format is malformed.
#pragma once

#include <array>
#include <concepts>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <variant>

#include "engine/text/date_time.h"
#include "engine/text/number_format.h"
#include "engine/text/time_span.h"

namespace engine {

// One argument of a composite format, keeping its type so format specifiers apply to it.
class FormatArg {
public:
    template <FormattableNumber T>
    FormatArg(T value) : m_value(detail::ToNumberInput(value)) {} // NOLINT: implicit by design
    FormatArg(bool value) : m_value(value) {}
    FormatArg(char value) : m_value(std::string(1, value)) {}
    FormatArg(const char* value) : m_value(std::string(value != nullptr ? value : "")) {}
    FormatArg(std::string_view value) : m_value(std::string(value)) {}
    FormatArg(std::string value) : m_value(std::move(value)) {}
    FormatArg(DateTime value) : m_value(value) {}
    FormatArg(TimeSpan value) : m_value(value) {}

    // The argument's text with a format part ("N0", "yyyy/MM/dd", "mm\\:ss", or empty).
    std::optional<std::string> ToText(std::string_view format = {}) const;

private:
    std::variant<detail::NumberInput, bool, std::string, DateTime, TimeSpan> m_value;
};

// For argument lists built at run time (a localiser's stored arguments).
std::optional<std::string> Format(std::string_view format, std::span<const FormatArg> args);

template <typename... Args>
requires(std::constructible_from<FormatArg, const Args&>&&...) std::optional<std::string> Format(
    std::string_view format, const Args&... args)
{
    const std::array<FormatArg, sizeof...(Args)> list{FormatArg(args)...};
    return Format(format, std::span<const FormatArg>(list));
}

} // namespace engine
