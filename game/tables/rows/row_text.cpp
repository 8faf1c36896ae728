#include "game/tables/rows/row_text.h"

#include <charconv>
#include <cmath>
#include <utility>
#include <vector>

#include "game/skills/stats/i_stat_row.h"

namespace Vessa {

void RowText::SetLocalizer(Localizer localizer)
{
    korvane::StatRows::SetLocalizer(std::move(localizer));
}

std::string RowText::Localize(std::string_view key)
{
    return korvane::StatRows::Localize(key);
}

std::string RowText::Format(std::string_view format, std::initializer_list<std::string> arguments)
{
    const std::vector<std::string> args(arguments);
    std::string out;
    out.reserve(format.size());
    for (std::size_t i = 0; i < format.size(); ++i)
    {
        const char c = format[i];
        if ((c == '{' || c == '}') && i + 1 < format.size() && format[i + 1] == c)
        {
            out.push_back(c);
            ++i;
            continue;
        }
        if (c == '{')
        {
            const std::size_t close = format.find('}', i);
            if (close != std::string_view::npos)
            {
                std::string_view inner = format.substr(i + 1, close - i - 1);
                inner = inner.substr(0, std::min(inner.find(':'), inner.find(',')));
                std::size_t index = 0;
                const auto [end, error] = std::from_chars(inner.data(), inner.data() + inner.size(), index);
                if (error == std::errc{} && end == inner.data() + inner.size() && !inner.empty() && index < args.size())
                {
                    out += args[index];
                    i = close;
                    continue;
                }
            }
        }
        out.push_back(c);
    }
    return out;
}

std::string RowText::FloatText(float value)
{
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value > 0 ? "∞" : "-∞";
    char buffer[64];
    const float magnitude = std::fabs(value);
    if (magnitude != 0.0f && (magnitude < 1e-5f || magnitude >= 1e15f))
    {
        // Scientific as "1E-05" / "1E+15": upper-case E, a sign and at least two exponent digits.
        const auto result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::scientific);
        std::string text(buffer, result.ptr);
        const std::size_t e = text.find('e');
        std::string_view exponent = std::string_view(text).substr(e + 1);
        const char sign = exponent.front() == '-' ? '-' : '+';
        if (exponent.front() == '-' || exponent.front() == '+') exponent.remove_prefix(1);
        const std::string padding(exponent.size() < 2 ? 2 - exponent.size() : 0, '0');
        return text.substr(0, e) + "E" + sign + padding + std::string(exponent);
    }
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed);
    return std::string(buffer, result.ptr);
}

}  // namespace Vessa
