/*
 * Expands composite format strings in a single pass from left to right. Format copies literal text
 * and resolves doubled braces itself; at a single "{" it lets ReadItem parse the item and move the
 * shared position past the closing brace. The chosen argument then turns itself into text through
 * ToText, and AppendAligned pads it into the output. A failure at any stage returns nullopt, and
 * the text built so far is dropped.
 */
#include "engine/text/composite_format.h"

namespace engine {
namespace {

constexpr int kIndexLimit = 1'000'000;

struct Item {
    int index = 0;
    int width = 0; // negative: left-aligned
    // A view into the caller's format string, empty when the item has no format part.
    std::string_view format;
};

// Reads the digits at `pos`; nullopt when there are none or the value reaches kIndexLimit.
std::optional<int> ReadNumber(std::string_view text, std::size_t& pos)
{
    const std::size_t start = pos;
    int value = 0;
    while (pos < text.size() && text[pos] >= '0' && text[pos] <= '9') {
        value = value * 10 + (text[pos] - '0');
        // Checked after each digit, so value stays below 1,000,000 before the next multiplication
        // and the int cannot overflow.
        if (value >= kIndexLimit) {
            return std::nullopt;
        }
        ++pos;
    }
    if (pos == start) {
        return std::nullopt;
    }
    return value;
}

void SkipSpaces(std::string_view text, std::size_t& pos)
{
    while (pos < text.size() && text[pos] == ' ') {
        ++pos;
    }
}

// Parses an item whose '{' is at text[pos - 1]; leaves pos after its '}'.
std::optional<Item> ReadItem(std::string_view text, std::size_t& pos)
{
    // For "{0,-8:N0}" this gives index 0, width -8 and format "N0". Spaces may follow the index
    // and surround the width, but none may stand before the index or between '-' and its digits.
    Item item;
    const std::optional<int> index = ReadNumber(text, pos);
    if (!index) {
        return std::nullopt;
    }
    item.index = *index;
    SkipSpaces(text, pos);
    if (pos < text.size() && text[pos] == ',') {
        ++pos;
        SkipSpaces(text, pos);
        const bool left = pos < text.size() && text[pos] == '-';
        if (left) {
            ++pos;
        }
        const std::optional<int> width = ReadNumber(text, pos);
        if (!width) {
            return std::nullopt;
        }
        item.width = left ? -*width : *width;
        SkipSpaces(text, pos);
    }
    if (pos < text.size() && text[pos] == ':') {
        const std::size_t start = ++pos;
        // The first '}' ends the item, so a format part cannot contain one: in "{0:N0}}" the
        // second brace is left over and makes Format fail.
        while (pos < text.size() && text[pos] != '}') {
            if (text[pos] == '{') {
                return std::nullopt;
            }
            ++pos;
        }
        item.format = text.substr(start, pos - start);
    }
    if (pos >= text.size() || text[pos] != '}') {
        return std::nullopt;
    }
    ++pos;
    return item;
}

std::size_t Utf8Length(std::string_view text)
{
    std::size_t count = 0;
    for (const char c : text) {
        // UTF-8 continuation bytes have the form 10xxxxxx; counting the others counts code points,
        // so the two bytes of "é" count as one.
        if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) {
            ++count;
        }
    }
    return count;
}

void AppendAligned(std::string& out, const std::string& text, int width)
{
    const std::size_t wanted = static_cast<std::size_t>(width < 0 ? -width : width);
    const std::size_t length = Utf8Length(text);
    // The comparison keeps the unsigned subtraction from wrapping. Text longer than the width is
    // kept whole; "ab" with width -5 gets three spaces after it.
    const std::size_t padding = wanted > length ? wanted - length : 0;
    if (width > 0) {
        out.append(padding, ' ');
    }
    out += text;
    if (width < 0) {
        out.append(padding, ' ');
    }
}

} // namespace

std::optional<std::string> FormatArg::ToText(std::string_view format) const
{
    // Each alternative of m_value has an overload of its exact type, so no argument is converted
    // on the way. Only the numbers, DateTime and TimeSpan can fail here.
    struct Visitor {
        std::string_view format;
        std::optional<std::string> operator()(const detail::NumberInput& number) const
        {
            return detail::FormatNumberInput(number, format, ERounding::HALF_AWAY_FROM_ZERO);
        }
        std::optional<std::string> operator()(bool value) const { return std::string(value ? "True" : "False"); }
        std::optional<std::string> operator()(const std::string& value) const { return value; }
        std::optional<std::string> operator()(const DateTime& value) const { return value.TryFormat(format); }
        std::optional<std::string> operator()(const TimeSpan& value) const { return value.TryFormat(format); }
    };
    return std::visit(Visitor{format}, m_value);
}

std::optional<std::string> Format(std::string_view format, std::span<const FormatArg> args)
{
    std::string out;
    out.reserve(format.size());
    std::size_t pos = 0;
    while (pos < format.size()) {
        const char c = format[pos];
        if (c == '}') {
            if (pos + 1 < format.size() && format[pos + 1] == '}') {
                out.push_back('}');
                pos += 2;
                continue;
            }
            return std::nullopt;
        }
        if (c != '{') {
            out.push_back(c);
            ++pos;
            continue;
        }
        // Doubled braces are consumed in pairs before an item is tried: "{{{0}}}" with the
        // argument 7 gives "{7}".
        if (pos + 1 < format.size() && format[pos + 1] == '{') {
            out.push_back('{');
            pos += 2;
            continue;
        }
        ++pos;
        const std::optional<Item> item = ReadItem(format, pos);
        // ReadNumber accepts no minus sign, so the index is not negative and the cast keeps its
        // value.
        if (!item || static_cast<std::size_t>(item->index) >= args.size()) {
            return std::nullopt;
        }
        const std::optional<std::string> text = args[static_cast<std::size_t>(item->index)].ToText(item->format);
        if (!text) {
            return std::nullopt;
        }
        AppendAligned(out, *text, item->width);
    }
    return out;
}

} // namespace engine
