// Names of enumeration members, for the table sources (enumerations by name) and messages.
//
//   KAVRO_ENUM(EStat, HP, POWER = 3, ARMOR);           // defines enum class EStat : std::int32_t
//   KAVRO_ENUM_NAMES(EOther, FIRST, SECOND = 4);      // names for an enum declared elsewhere
//
// Either macro goes at namespace scope, in the namespace of the enumeration (the names are found
// by argument-dependent lookup of KavroEnumInfo). Members may carry integer values (literals or
// constant expressions that do not name other members); no trailing comma. An enumeration without
// names still serialises; only the JSON import and export need them.
#pragma once

#include "game/tables/serialization/type_info.h"

#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string_view>
#include <type_traits>

namespace Kavro {

namespace Detail {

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

} // namespace Detail

template <class E>
concept NamedEnum = std::is_enum_v<E> && requires(E e)
{
    {
        KavroEnumInfo(e)
        } -> std::same_as<const EnumInfo&>;
};

// The name of a value ("" when the enumeration has no names or no member has that value).
template <class E> std::string_view EnumName(E value)
{
    if constexpr (NamedEnum<E>) {
        const EnumEntry* entry = KavroEnumInfo(E{}).FindByValue(static_cast<std::int64_t>(value));
        return entry == nullptr ? std::string_view{} : entry->name;
    } else {
        return {};
    }
}

// The member of that name, or nothing.
template <NamedEnum E> std::optional<E> EnumFromName(std::string_view name)
{
    const EnumEntry* entry = KavroEnumInfo(E{}).FindByName(name);
    if (entry == nullptr) {
        return std::nullopt;
    }
    return static_cast<E>(entry->value);
}

} // namespace Kavro

// Expands macro(fixed, item) for every item (up to 1024 items).
#define KAVRO_DETAIL_PARENS ()
#define KAVRO_DETAIL_EXPAND(...)                                                                                       \
    KAVRO_DETAIL_EXPAND4(KAVRO_DETAIL_EXPAND4(KAVRO_DETAIL_EXPAND4(KAVRO_DETAIL_EXPAND4(__VA_ARGS__))))
#define KAVRO_DETAIL_EXPAND4(...)                                                                                      \
    KAVRO_DETAIL_EXPAND3(KAVRO_DETAIL_EXPAND3(KAVRO_DETAIL_EXPAND3(KAVRO_DETAIL_EXPAND3(__VA_ARGS__))))
#define KAVRO_DETAIL_EXPAND3(...)                                                                                      \
    KAVRO_DETAIL_EXPAND2(KAVRO_DETAIL_EXPAND2(KAVRO_DETAIL_EXPAND2(KAVRO_DETAIL_EXPAND2(__VA_ARGS__))))
#define KAVRO_DETAIL_EXPAND2(...)                                                                                      \
    KAVRO_DETAIL_EXPAND1(KAVRO_DETAIL_EXPAND1(KAVRO_DETAIL_EXPAND1(KAVRO_DETAIL_EXPAND1(__VA_ARGS__))))
#define KAVRO_DETAIL_EXPAND1(...) __VA_ARGS__
#define KAVRO_DETAIL_FOR_EACH(macro, fixed, ...)                                                                       \
    __VA_OPT__(KAVRO_DETAIL_EXPAND(KAVRO_DETAIL_FOR_EACH_HELPER(macro, fixed, __VA_ARGS__)))
#define KAVRO_DETAIL_FOR_EACH_HELPER(macro, fixed, item, ...)                                                          \
    macro(fixed, item) __VA_OPT__(KAVRO_DETAIL_FOR_EACH_AGAIN KAVRO_DETAIL_PARENS(macro, fixed, __VA_ARGS__))
#define KAVRO_DETAIL_FOR_EACH_AGAIN() KAVRO_DETAIL_FOR_EACH_HELPER

#define KAVRO_DETAIL_ENUM_VALUE(EnumType, member)                                                                      \
    static_cast<std::int64_t>((::Kavro::Detail::IgnoreAssign<EnumType>)EnumType::member),

#define KAVRO_ENUM_NAMES(EnumType, ...)                                                                                \
    [[maybe_unused]] inline const ::Kavro::EnumInfo& KavroEnumInfo(EnumType)                                           \
    {                                                                                                                  \
        static const ::Kavro::EnumInfo info = ::Kavro::Detail::MakeEnumInfo(                                           \
            #EnumType, #__VA_ARGS__, {KAVRO_DETAIL_FOR_EACH(KAVRO_DETAIL_ENUM_VALUE, EnumType, __VA_ARGS__)});         \
        return info;                                                                                                   \
    }

#define KAVRO_ENUM(EnumType, ...)                                                                                      \
    enum class EnumType : std::int32_t { __VA_ARGS__ };                                                                \
    KAVRO_ENUM_NAMES(EnumType, __VA_ARGS__)
