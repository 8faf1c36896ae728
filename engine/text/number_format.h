// Number texts with .NET-style format strings in the invariant culture ("," groups, "." point).
//
// Standard formats (a letter and an optional precision): D[n] (integers), N[n], F[n], P[n]
// (× 100, then " %"), E[n], G[n], R, X[n] (integers). N, F and P default to 2 decimals, E to 6.
// "G"/"R" without precision (and the empty format) give the shortest text that reads back as the
// same value; it switches to "d.dddE+XX" once the decimal exponent reaches max(15, number of
// significant digits) — 7 instead of 15 for float — or falls to -5 or below, like the runtime
// the game was written for ("1E+15", "100000000000000", "1E-05", "0.0001", 1e7f -> "1E+07").
// Integers never switch under "G"; "G<n>" rounds to n significant digits and switches once the
// exponent reaches n.
//
// Custom formats: 0 (digit or zero), # (digit if significant), "." (first one is the point), ","
// (between integer placeholders: thousands groups; right before the point or the end: ÷ 1000),
// % (× 100 and a percent sign), E+0 / E-0 / e0 exponents, 'quoted' and "quoted" literals, \x
// escapes, other characters literal, and up to three sections "positive;negative;zero" (the
// negative section is written without a minus sign; the zero section is used when the value
// rounds to zero).
//
// Rounding rule, the same for standard and custom formats: the value's shortest decimal digits
// (see rounding.h) are rounded to the shown precision, ties away from zero by default
// (0.125 "F2" -> "0.13", 2.5 "0" -> "3"); pass ERounding::HALF_TO_EVEN where halves must go to
// the even neighbour (0.125 -> "0.12", 0.135 -> "0.14"). Digits past the shortest form print as
// zeros. A result that rounds to zero carries no minus sign. NaN, "Infinity" and "-Infinity"
// are written as such whatever the format.
//
// A malformed format (an unknown standard letter, D or X for a real number, a precision above
// 999, an unterminated quote or a trailing backslash) gives nullopt from TryFormatNumber; the
// plain FormatNumber gives the empty text then and is meant for formats fixed in code.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

#include "engine/text/decimal_digits.h"

namespace engine {

template <typename T>
concept FormattableNumber =
    std::is_arithmetic_v<T> && !std::is_same_v<T, bool> && !std::is_same_v<T, char> && !std::is_same_v<T, wchar_t> &&
    !std::is_same_v<T, char8_t> && !std::is_same_v<T, char16_t> && !std::is_same_v<T, char32_t>;

namespace detail {

enum class ENumberKind { INTEGER, SINGLE, DOUBLE };

struct NumberInput {
    ENumberKind kind = ENumberKind::INTEGER;
    DecimalDigits digits; // finite values
    bool isNaN = false;
    bool isInfinity = false; // sign in digits.negative
    std::uint64_t bits = 0;  // integers: two's complement bits, for "X"
    int bitWidth = 64;       // integers: width of the source type
};

NumberInput MakeNumberInput(std::int64_t value, int bitWidth);
NumberInput MakeNumberInput(std::uint64_t value, int bitWidth);
NumberInput MakeNumberInput(double value);
NumberInput MakeNumberInput(float value);

std::optional<std::string> FormatNumberInput(const NumberInput& number, std::string_view format, ERounding rounding);

template <FormattableNumber T> NumberInput ToNumberInput(T value)
{
    if constexpr (std::is_same_v<T, float>) {
        return MakeNumberInput(value);
    } else if constexpr (std::is_floating_point_v<T>) {
        return MakeNumberInput(static_cast<double>(value));
    } else if constexpr (std::is_signed_v<T>) {
        return MakeNumberInput(static_cast<std::int64_t>(value), static_cast<int>(sizeof(T) * 8));
    } else {
        return MakeNumberInput(static_cast<std::uint64_t>(value), static_cast<int>(sizeof(T) * 8));
    }
}

} // namespace detail

template <FormattableNumber T>
std::optional<std::string> TryFormatNumber(T value, std::string_view format = {},
                                           ERounding rounding = ERounding::HALF_AWAY_FROM_ZERO)
{
    return detail::FormatNumberInput(detail::ToNumberInput(value), format, rounding);
}

template <FormattableNumber T>
std::string FormatNumber(T value, std::string_view format = {}, ERounding rounding = ERounding::HALF_AWAY_FROM_ZERO)
{
    return TryFormatNumber(value, format, rounding).value_or(std::string{});
}

} // namespace engine

namespace engine::detail {
// The custom-pattern formatter behind FormatNumberInput (finite values only).
std::optional<std::string> FormatCustomNumber(const DecimalDigits& number, std::string_view format, ERounding rounding);
// The digit at decimal exponent `exponent` (the one multiplying 10^exponent), '0' outside.
char DigitAt(const DecimalDigits& number, int exponent);
} // namespace engine::detail
