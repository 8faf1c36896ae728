// Whitespace trimming for texts read from data, names and command lines.
#pragma once

#include <string_view>

namespace engine {

// The text without leading and trailing ASCII whitespace (space, tab, line feed, carriage return,
// vertical tab, form feed).
constexpr std::string_view Trim(std::string_view text)
{
    constexpr std::string_view kSpaces = " \t\n\r\v\f";
    const std::size_t first = text.find_first_not_of(kSpaces);
    if (first == std::string_view::npos)
        return {};
    return text.substr(first, text.find_last_not_of(kSpaces) - first + 1);
}

} // namespace engine
