/*
 * Translates between enumeration values and member names. MakeEnumInfo builds the table by pairing
 * names with values by position, and the other methods scan it in declaration order. Names are
 * views into the member list text, which must outlive the table.
 */
#include "engine/codec/enum_names.h"

#include "engine/core/check.h"
#include "engine/text/trim.h"

namespace engine {

const EnumEntry* EnumInfo::FindByName(std::string_view name) const
{
    for (const EnumEntry& entry : m_entries) {
        if (entry.name == name) {
            return &entry;
        }
    }
    return nullptr;
}

// When members share a value, the first declared one is returned.
const EnumEntry* EnumInfo::FindByValue(std::int64_t value) const
{
    for (const EnumEntry& entry : m_entries) {
        if (entry.value == value) {
            return &entry;
        }
    }
    return nullptr;
}

std::string EnumInfo::ValueText(std::int64_t value) const
{
    // An exact match goes first, so zero and named combinations keep their own names.
    if (const EnumEntry* entry = FindByValue(value)) {
        return std::string(entry->name);
    }
    std::string text;
    std::int64_t covered = 0;
    for (const EnumEntry& entry : m_entries) {
        // Clearing the lowest set bit leaves zero only for a single-bit value: 4 & 3 is 0, but 6 &
        // 5 is 4.
        if (entry.value > 0 && (entry.value & (entry.value - 1)) == 0 && (value & entry.value) == entry.value) {
            if (!text.empty()) {
                text += '|';
            }
            text.append(entry.name);
            covered |= entry.value;
        }
    }
    // Bits without a member void the whole text: with members 1 and 2, the value 5 covers only 1
    // and gives "".
    return covered == value && value != 0 ? text : std::string();
}

std::optional<std::int64_t> EnumInfo::ParseText(std::string_view text, std::string* unknown) const
{
    std::int64_t combined = 0;
    bool single = true;
    while (true) {
        const std::size_t bar = text.find('|');
        // Without a bar, substr takes all the remaining text. An empty piece, as after a trailing
        // bar, is looked up like any other name.
        const std::string_view name = Trim(text.substr(0, bar));
        const EnumEntry* entry = FindByName(name);
        if (entry == nullptr) {
            if (unknown != nullptr) {
                *unknown = std::string(name);
            }
            return std::nullopt;
        }
        combined = single && bar == std::string_view::npos ? entry->value : (combined | entry->value);
        if (bar == std::string_view::npos) {
            return combined;
        }
        single = false;
        text.remove_prefix(bar + 1);
    }
}

namespace detail {

EnumInfo MakeEnumInfo(std::string_view name, std::string_view memberList, std::initializer_list<std::int64_t> values)
{
    std::vector<EnumEntry> entries;
    entries.reserve(values.size());
    auto value = values.begin();
    int depth = 0;
    std::size_t start = 0;
    for (std::size_t i = 0; i <= memberList.size(); ++i) {
        // A made-up comma past the end closes the last member.
        const char c = i < memberList.size() ? memberList[i] : ',';
        if (c == '(') {
            ++depth;
        } else if (c == ')') {
            --depth;
        } else if (c == ',' && depth == 0) {
            // Only commas outside parentheses split, so "A = F(1, 2), B" yields two members.
            // Cutting at "=" then leaves the bare name, which takes the next value in order.
            std::string_view member = memberList.substr(start, i - start);
            member = Trim(member.substr(0, member.find('=')));
            if (!member.empty() && value != values.end()) {
                entries.push_back({*value, member});
                ++value;
            }
            start = i + 1;
        }
    }
    ENGINE_CHECK(entries.size() == values.size(), EnumInfo(name, entries));
    return EnumInfo(name, std::move(entries));
}

} // namespace detail
} // namespace engine
