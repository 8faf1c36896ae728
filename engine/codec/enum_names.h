// Names of enumeration members, for data written by name (table sources, settings assets, saved
// records) and for messages.
//
//   ENGINE_ENUM(EStat, HP, POWER = 3, ARMOR);          // defines enum class EStat : std::int32_t
//   ENGINE_ENUM_NAMES(EOther, FIRST, SECOND = 4);     // names for an enum declared elsewhere
//
// Either macro goes at namespace scope, in the namespace of the enumeration (the names are found
// by argument-dependent lookup of EngineEnumInfo), and in the enumeration's own header, so that
// every reader of the enumeration sees its names. Members may carry integer values (literals or
// constant expressions that do not name other members); no trailing comma.
#pragma once

#include <concepts>
#include <cstdint>
#include <initializer_list>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace engine {

struct EnumEntry {
    std::int64_t value = 0;
    std::string_view name;
};

// The members of one enumeration, in declaration order.
class EnumInfo {
public:
    EnumInfo(std::string_view name, std::vector<EnumEntry> entries) : m_name(name), m_entries(std::move(entries)) {}

    std::string_view Name() const { return m_name; }
    std::span<const EnumEntry> Entries() const { return m_entries; }
    const EnumEntry* FindByName(std::string_view name) const;
    const EnumEntry* FindByValue(std::int64_t value) const;

    // The text of a value: its member's name or, for a flag set, the names of its single-bit
    // members joined by "|" ("SCATTER|BOOM"); "" when the members do not make up the value.
    std::string ValueText(std::int64_t value) const;
    // The value of a member name or of names joined by "|" (spaces around a name are ignored);
    // nothing, with the unknown name in *unknown, when a name is not a member.
    std::optional<std::int64_t> ParseText(std::string_view text, std::string* unknown = nullptr) const;

private:
    std::string_view m_name;
    std::vector<EnumEntry> m_entries;
};

template <class E>
concept NamedEnum = std::is_enum_v<E> && requires(E e)
{
    {
        EngineEnumInfo(e)
        } -> std::same_as<const EnumInfo&>;
};

// The name of a value ("" when the enumeration has no names or no member has that value).
template <class E> std::string_view EnumName(E value)
{
    if constexpr (NamedEnum<E>) {
        const EnumEntry* entry = EngineEnumInfo(E{}).FindByValue(static_cast<std::int64_t>(value));
        return entry == nullptr ? std::string_view{} : entry->name;
    } else {
        return {};
    }
}

// The member of that name, or nothing.
template <NamedEnum E> std::optional<E> EnumFromName(std::string_view name)
{
    const EnumEntry* entry = EngineEnumInfo(E{}).FindByName(name);
    if (entry == nullptr) {
        return std::nullopt;
    }
    return static_cast<E>(entry->value);
}

namespace detail {

// Turns "Name::X = 5" into the value of Name::X: the cast binds before the assignment, which is
// then ignored.
template <class E> struct IgnoreAssign {
    std::int64_t value;
    constexpr IgnoreAssign(E e) : value(static_cast<std::int64_t>(e)) {} // NOLINT(implicit)
    template <class Any> constexpr const IgnoreAssign& operator=(const Any&) const { return *this; }
    constexpr operator std::int64_t() const { return value; } // NOLINT(implicit)
};

// Builds the names from the stringised member list ("HP, POWER = 3, ARMOR").
EnumInfo MakeEnumInfo(std::string_view name, std::string_view memberList, std::initializer_list<std::int64_t> values);

} // namespace detail
} // namespace engine

// Expands macro(fixed, item) for every item (up to 1024 items).
#define ENGINE_DETAIL_PARENS ()
#define ENGINE_DETAIL_EXPAND(...)                                                                                      \
    ENGINE_DETAIL_EXPAND4(ENGINE_DETAIL_EXPAND4(ENGINE_DETAIL_EXPAND4(ENGINE_DETAIL_EXPAND4(__VA_ARGS__))))
#define ENGINE_DETAIL_EXPAND4(...)                                                                                     \
    ENGINE_DETAIL_EXPAND3(ENGINE_DETAIL_EXPAND3(ENGINE_DETAIL_EXPAND3(ENGINE_DETAIL_EXPAND3(__VA_ARGS__))))
#define ENGINE_DETAIL_EXPAND3(...)                                                                                     \
    ENGINE_DETAIL_EXPAND2(ENGINE_DETAIL_EXPAND2(ENGINE_DETAIL_EXPAND2(ENGINE_DETAIL_EXPAND2(__VA_ARGS__))))
#define ENGINE_DETAIL_EXPAND2(...)                                                                                     \
    ENGINE_DETAIL_EXPAND1(ENGINE_DETAIL_EXPAND1(ENGINE_DETAIL_EXPAND1(ENGINE_DETAIL_EXPAND1(__VA_ARGS__))))
#define ENGINE_DETAIL_EXPAND1(...) __VA_ARGS__
#define ENGINE_DETAIL_FOR_EACH(macro, fixed, ...)                                                                      \
    __VA_OPT__(ENGINE_DETAIL_EXPAND(ENGINE_DETAIL_FOR_EACH_HELPER(macro, fixed, __VA_ARGS__)))
#define ENGINE_DETAIL_FOR_EACH_HELPER(macro, fixed, item, ...)                                                         \
    macro(fixed, item) __VA_OPT__(ENGINE_DETAIL_FOR_EACH_AGAIN ENGINE_DETAIL_PARENS(macro, fixed, __VA_ARGS__))
#define ENGINE_DETAIL_FOR_EACH_AGAIN() ENGINE_DETAIL_FOR_EACH_HELPER

#define ENGINE_DETAIL_ENUM_VALUE(EnumType, member)                                                                     \
    static_cast<std::int64_t>((::engine::detail::IgnoreAssign<EnumType>)EnumType::member),

#define ENGINE_ENUM_NAMES(EnumType, ...)                                                                               \
    [[maybe_unused]] inline const ::engine::EnumInfo& EngineEnumInfo(EnumType)                                         \
    {                                                                                                                  \
        static const ::engine::EnumInfo info = ::engine::detail::MakeEnumInfo(                                         \
            #EnumType, #__VA_ARGS__, {ENGINE_DETAIL_FOR_EACH(ENGINE_DETAIL_ENUM_VALUE, EnumType, __VA_ARGS__)});       \
        return info;                                                                                                   \
    }

#define ENGINE_ENUM(EnumType, ...)                                                                                     \
    enum class EnumType : std::int32_t { __VA_ARGS__ };                                                                \
    ENGINE_ENUM_NAMES(EnumType, __VA_ARGS__)
