/*
 * Rounds doubles in decimal: the value is split into digits, rounded there and converted back.
 * Both public functions share this path and differ only in the tie rule.
 */
#include "engine/text/rounding.h"

#include <cmath>

#include "engine/text/decimal_digits.h"

namespace engine {
namespace {

double RoundDecimal(double value, int digits, ERounding rounding)
{
    // Zero returns early, so -0.0 keeps its sign.
    if (!std::isfinite(value) || value == 0.0) {
        return value;
    }
    detail::DecimalDigits number = detail::DigitsOf(value);
    detail::RoundToDecimals(number, digits, rounding);
    return detail::ToDouble(number);
}

} // namespace

double RoundHalfToEven(double value, int digits) { return RoundDecimal(value, digits, ERounding::HALF_TO_EVEN); }

double RoundHalfAwayFromZero(double value, int digits)
{
    return RoundDecimal(value, digits, ERounding::HALF_AWAY_FROM_ZERO);
}

} // namespace engine
