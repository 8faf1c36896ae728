#include "engine/text/decimal_digits.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>

namespace engine::detail {
namespace {

// The digits stand after the point, so dropping trailing zeros leaves the value and the scale
// unchanged.
void Normalise(DecimalDigits& number)
{
    while (!number.digits.empty() && number.digits.back() == '0') {
        number.digits.pop_back();
    }
    if (number.digits.empty()) {
        number.scale = 0;
    }
}

// Parses std::to_chars' scientific form "d.ddde+XX" (the sign is taken separately).
DecimalDigits FromScientific(const char* first, const char* last, bool negative)
{
    DecimalDigits result;
    result.negative = negative;
    const char* p = first;
    if (p != last && *p == '-') {
        ++p;
    }
    for (; p != last && *p != 'e'; ++p) {
        if (*p >= '0' && *p <= '9') {
            result.digits.push_back(*p);
        }
    }
    int exponent = 0;
    if (p != last) {
        ++p; // 'e'
        if (p != last && *p == '+') {
            ++p;
        }
        // from_chars does not accept a leading plus, so it was skipped above.
        std::from_chars(p, last, exponent);
    }
    const auto firstNonZero = result.digits.find_first_not_of('0');
    if (firstNonZero == std::string::npos) {
        result.digits.clear();
        result.scale = 0;
        return result;
    }
    result.digits.erase(0, firstNonZero);
    // The text has one digit before its point and the scale counts from before the first digit,
    // hence the + 1. 1250 prints as 1.25e+03 and becomes digits 125 with scale 4.
    result.scale = exponent + 1 - static_cast<int>(firstNonZero);
    Normalise(result);
    return result;
}

// A template so that a float keeps its own shortest digits: 0.1f gives 1, while widening it to
// double first would give 10000000149011612. signbit also keeps the sign of -0.0.
template <typename Float> DecimalDigits FromFloating(Float value)
{
    char buffer[64];
    const auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::scientific);
    if (ec != std::errc{}) {
        return DecimalDigits{};
    }
    return FromScientific(buffer, end, std::signbit(value));
}

} // namespace

DecimalDigits DigitsOf(std::uint64_t magnitude, bool negative)
{
    DecimalDigits result;
    result.negative = negative;
    if (magnitude == 0) {
        return result;
    }
    result.digits = std::to_string(magnitude);
    // The scale must be taken before Normalise strips zeros: 1200 becomes digits 12 with scale 4.
    result.scale = static_cast<int>(result.digits.size());
    Normalise(result);
    return result;
}

DecimalDigits DigitsOf(std::int64_t value)
{
    // Magnitude computed in unsigned arithmetic so that INT64_MIN is exact.
    const std::uint64_t magnitude =
        value < 0 ? std::uint64_t{0} - static_cast<std::uint64_t>(value) : static_cast<std::uint64_t>(value);
    return DigitsOf(magnitude, value < 0);
}

DecimalDigits DigitsOf(double value) { return FromFloating(value); }
DecimalDigits DigitsOf(float value) { return FromFloating(value); }

void RoundToSignificant(DecimalDigits& number, int count, ERounding rounding)
{
    const int size = static_cast<int>(number.digits.size());
    if (count >= size) {
        return;
    }
    if (count < 0) {
        // The rounding place lies above the first digit by more than one: far below a half.
        number.digits.clear();
        number.scale = 0;
        return;
    }
    const char dropped = number.digits[static_cast<std::size_t>(count)];
    bool up = false;
    if (dropped > '5') {
        up = true;
    } else if (dropped == '5') {
        const bool beyondHalf = count + 1 < size; // digits carry no trailing zeros
        if (beyondHalf || rounding == ERounding::HALF_AWAY_FROM_ZERO) {
            up = true;
        } else {
            // In an exact tie the last kept digit decides: 0.125 to two digits stays 0.12. With
            // count 0 the digit before is an implied zero, which is even, so 0.5 goes to 0.
            up = count > 0 && (number.digits[static_cast<std::size_t>(count - 1)] - '0') % 2 == 1;
        }
    }
    number.digits.resize(static_cast<std::size_t>(count));
    if (up) {
        // Nines that carry become zeros and are cut off. If all kept digits are nines, or none are
        // kept, a single 1 remains one place higher: 9.99 to two digits becomes 10.
        int i = count - 1;
        while (i >= 0 && number.digits[static_cast<std::size_t>(i)] == '9') {
            --i;
        }
        if (i < 0) {
            number.digits.assign(1, '1'); // (not = "1": GCC 12 warns falsely there)
            number.scale += 1;
        } else {
            number.digits[static_cast<std::size_t>(i)] += 1;
            number.digits.resize(static_cast<std::size_t>(i + 1));
        }
    }
    Normalise(number);
}

void RoundToDecimals(DecimalDigits& number, int decimals, ERounding rounding)
{
    if (number.IsZero()) {
        return;
    }
    // Clamped so that the sum cannot overflow; doubles have at most ~770 significant digits.
    decimals = std::clamp(decimals, -10000, 10000);
    // The scale is the number of digits before the point, so 123.456 with one decimal keeps 3 + 1
    // digits and gives 123.5.
    RoundToSignificant(number, number.scale + decimals, rounding);
}

double ToDouble(const DecimalDigits& number)
{
    if (number.IsZero()) {
        return number.negative ? -0.0 : 0.0;
    }
    std::string text;
    if (number.negative) {
        text.push_back('-');
    }
    text += number.digits;
    text += 'e';
    // The digits are written as a whole number, so the exponent drops by their count: 125 with
    // scale 4 becomes 125e1.
    text += std::to_string(number.scale - static_cast<int>(number.digits.size()));
    double value = 0.0;
    const auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    (void)ptr;
    // from_chars leaves value untouched here, so without this branch the result would be 0.
    // Rounding the largest double to one digit gives 2e308, which ends up here.
    if (ec == std::errc::result_out_of_range) {
        // Overflow only: underflow cannot come from rounding a representable value.
        return number.negative ? -std::numeric_limits<double>::infinity() : std::numeric_limits<double>::infinity();
    }
    return value;
}

} // namespace engine::detail
