/*
 * Builds an enumeration's name table by splitting the text of its member list at the commas and
 * pairing each name, by position, with the value handed in beside it.
 */
#include "game/tables/serialization/enum_names.h"

#include <cassert>

namespace Kavro::Detail {

namespace {

std::string_view Trim(std::string_view text)
{
    const auto isSpace = [](char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; };
    while (!text.empty() && isSpace(text.front())) {
        text.remove_prefix(1);
    }
    while (!text.empty() && isSpace(text.back())) {
        text.remove_suffix(1);
    }
    return text;
}

} // namespace

EnumInfo MakeEnumInfo(std::string_view name, std::string_view memberList, std::initializer_list<std::int64_t> values)
{
    std::vector<EnumEntry> entries;
    entries.reserve(values.size());
    auto value = values.begin();
    int depth = 0;
    std::size_t start = 0;
    for (std::size_t i = 0; i <= memberList.size(); ++i) {
        // One step past the end a comma is assumed, so the last member is closed like the others.
        const char c = i < memberList.size() ? memberList[i] : ',';
        if (c == '(') {
            ++depth;
        } else if (c == ')') {
            // Commas inside parentheses do not separate members: "A = F(1, 2), B" gives A and B.
            --depth;
        } else if (c == ',' && depth == 0) {
            std::string_view member = memberList.substr(start, i - start);
            member = Trim(member.substr(0, member.find('=')));
            // A comma at the end of the list leaves an empty piece, which must not use up a value.
            if (!member.empty() && value != values.end()) {
                entries.push_back({*value, member});
                ++value;
            }
            start = i + 1;
        }
    }
    assert(entries.size() == values.size() && "KAVRO_ENUM: member list and values disagree");
    return EnumInfo(name, std::move(entries));
}

} // namespace Kavro::Detail
