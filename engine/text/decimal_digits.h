// Decimal digit strings of numbers: the common ground of rounding and number formatting.
// Floating-point values are taken by their shortest round-trip decimal digits (the digits the
// value prints with), so every rounding rule in this module works on the decimal text a reader
// sees rather than on the binary fraction behind it.
#pragma once

#include <cstdint>
#include <string>

namespace engine {

// How a tie (a dropped part of exactly one half) is resolved.
enum class ERounding {
    HALF_AWAY_FROM_ZERO, // 0.125 -> 0.13, -2.5 -> -3
    HALF_TO_EVEN,        // 0.125 -> 0.12, 0.135 -> 0.14, 2.5 -> 2
};

namespace detail {

// value = (negative ? -1 : 1) × 0.d1d2d3… × 10^scale. `digits` holds no leading and no trailing
// zeros; an empty `digits` is zero (scale 0).
struct DecimalDigits {
    bool negative = false;
    std::string digits;
    int scale = 0;

    bool IsZero() const { return digits.empty(); }
};

DecimalDigits DigitsOf(std::uint64_t magnitude, bool negative);
DecimalDigits DigitsOf(std::int64_t value);
// Finite values only. The shortest digits that read back as the same double / float.
DecimalDigits DigitsOf(double value);
DecimalDigits DigitsOf(float value);

// Keeps the first `count` significant digits (count <= 0 rounds at or above the first digit),
// resolving the dropped rest by `rounding`. The result stays normalised.
void RoundToSignificant(DecimalDigits& number, int count, ERounding rounding);
// Keeps `decimals` digits after the decimal point (negative: rounds to tens, hundreds, ...).
void RoundToDecimals(DecimalDigits& number, int decimals, ERounding rounding);

// Reads the digits back as the nearest double.
double ToDouble(const DecimalDigits& number);

} // namespace detail
} // namespace engine
