/*
 * Formats numbers, held as decimal digits plus a scale, according to a format string. Callers
 * first pack a value into a NumberInput; FormatNumberInput then sorts the format into standard or
 * custom, answers NaN and infinities itself, and sends finite values to FormatStandard or
 * FormatCustomNumber. The standard formats round a copy of the digits first and then write sign,
 * digits and exponent from the rounded result. A format that does not apply travels back as
 * nullopt.
 */
#include "engine/text/number_format.h"

#include <algorithm>
#include <cmath>

namespace engine::detail {
namespace {

constexpr int kMaxPrecision = 999;
// Significant digits below which "G" keeps plain notation (see the header).
constexpr int kDoubleGeneralDigits = 15;
constexpr int kSingleGeneralDigits = 7;

bool IsAsciiLetter(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }
char Upper(char c) { return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c; }

// The result of reading a standard format. valid = false means that the text has the standard
// shape but an unusable precision; that must fail, whereas a nullopt from ParseStandard means the
// text is to be tried as a custom pattern.
struct StandardFormat {
    char letter = 'G';  // as written (its case picks the exponent or hex letter case)
    int precision = -1; // -1: not given
    bool valid = true;
};

// A letter followed only by digits is a standard format; anything else is a custom pattern.
std::optional<StandardFormat> ParseStandard(std::string_view format)
{
    if (format.empty()) {
        return StandardFormat{};
    }
    if (!IsAsciiLetter(format[0]) || !std::all_of(format.begin() + 1, format.end(), IsDigit)) {
        return std::nullopt;
    }
    StandardFormat result;
    result.letter = format[0];
    if (format.size() > 1) {
        // At most three digits may follow the letter, which also keeps the sum below far from int
        // overflow.
        if (format.size() > 4) {
            result.valid = false;
            return result;
        }
        int precision = 0;
        for (char c : format.substr(1)) {
            precision = precision * 10 + (c - '0');
        }
        result.precision = precision;
        result.valid = precision <= kMaxPrecision;
    }
    return result;
}

void AppendSign(std::string& out, const DecimalDigits& number)
{
    // Callers round before they come here, so -0.001 under "F2" has already become zero and prints
    // "0.00" without a sign.
    if (number.negative && !number.IsZero()) {
        out.push_back('-');
    }
}

// Integer digits (at least one) with optional thousands groups, then `decimals` digits.
void AppendFixed(std::string& out, const DecimalDigits& number, int decimals, bool groups)
{
    // scale is the number of digits before the decimal point and may be zero or negative. 0.05 has
    // scale -1, yet one integer position is still written, as '0'.
    const int integerDigits = std::max(number.scale, 1);
    for (int e = integerDigits - 1; e >= 0; --e) {
        out.push_back(DigitAt(number, e));
        // A comma follows each digit whose exponent is a positive multiple of three: 1234567 gets
        // one after exponents 6 and 3, giving 1,234,567.
        if (groups && e > 0 && e % 3 == 0) {
            out.push_back(',');
        }
    }
    if (decimals > 0) {
        out.push_back('.');
        for (int e = -1; e >= -decimals; --e) {
            out.push_back(DigitAt(number, e));
        }
    }
}

void AppendExponent(std::string& out, char letter, int exponent, bool alwaysSign, int minDigits)
{
    out.push_back(letter);
    if (exponent < 0) {
        out.push_back('-');
    } else if (alwaysSign) {
        out.push_back('+');
    }
    std::string digits = std::to_string(exponent < 0 ? -exponent : exponent);
    // minDigits is only a minimum: exponent -5 with two digits gives "E-05", while a longer
    // exponent is written whole.
    if (static_cast<int>(digits.size()) < minDigits) {
        out.append(static_cast<std::size_t>(minDigits) - digits.size(), '0');
    }
    out += digits;
}

std::string FormatFixed(DecimalDigits number, int decimals, bool groups, ERounding rounding)
{
    // Rounding must come before the sign and the digits are written, because it can carry into a
    // new integer digit (9.995 at two decimals becomes 10.00) or leave zero. The number is taken
    // by value so that the caller's digits stay as they were.
    RoundToDecimals(number, decimals, rounding);
    std::string out;
    AppendSign(out, number);
    AppendFixed(out, number, decimals, groups);
    return out;
}

std::string FormatScientific(DecimalDigits number, int decimals, char letter, ERounding rounding)
{
    // One digit stands before the point, so the number of significant digits is decimals + 1.
    RoundToSignificant(number, decimals + 1, rounding);
    std::string out;
    AppendSign(out, number);
    // scale counts the digits before the point, so the exponent is one less: 1234.5 has scale 4
    // and ends in E+003. Zero has no leading digit to take and is given exponent 0.
    const int exponent = number.IsZero() ? 0 : number.scale - 1;
    out.push_back(number.IsZero() ? '0' : number.digits[0]);
    if (decimals > 0) {
        out.push_back('.');
        for (int i = 1; i <= decimals; ++i) {
            out.push_back(i < static_cast<int>(number.digits.size()) ? number.digits[static_cast<std::size_t>(i)]
                                                                     : '0');
        }
    }
    AppendExponent(out, letter == 'e' ? 'e' : 'E', exponent, true, 3);
    return out;
}

// Plain notation while the exponent fits `maxDigits`, else d.dddE+XX; no trailing zeros.
std::string FormatGeneral(const DecimalDigits& number, int maxDigits, char letter)
{
    std::string out;
    AppendSign(out, number);
    if (number.IsZero()) {
        out.push_back('0');
        return out;
    }
    // In terms of the exponent, which is scale - 1, this means at least maxDigits or at most -5.
    // 0.0001 has scale -3 and stays plain; 0.00001 has scale -4 and becomes 1E-05.
    const bool scientific = number.scale > maxDigits || number.scale < -3;
    const int pointAfter = scientific ? 1 : number.scale; // digits before the point
    const int size = static_cast<int>(number.digits.size());
    if (pointAfter > 0) {
        for (int i = 0; i < pointAfter; ++i) {
            // Positions past the stored digits are filled with zeros: digits "12" with scale 4
            // print as 1200.
            out.push_back(i < size ? number.digits[static_cast<std::size_t>(i)] : '0');
        }
    } else {
        out.push_back('0');
    }
    if (size > pointAfter) {
        out.push_back('.');
        // A negative scale is the number of zeros between the point and the first digit: 0.00123
        // has digits "123" and scale -2, so "00" goes in before them.
        out.append(static_cast<std::size_t>(std::max(0, -pointAfter)), '0');
        out.append(number.digits, static_cast<std::size_t>(std::max(0, pointAfter)), std::string::npos);
    }
    if (scientific) {
        AppendExponent(out, letter == 'g' ? 'e' : 'E', number.scale - 1, true, 2);
    }
    return out;
}

std::optional<std::string> FormatHex(const NumberInput& number, int minDigits, bool lower)
{
    std::uint64_t bits = number.bits;
    // A negative value arrives sign-extended to 64 bits, so the mask cuts it back to its source
    // width: an 8-bit -1 prints FF. The test is needed because shifting by 64 is undefined.
    if (number.bitWidth < 64) {
        bits &= (std::uint64_t{1} << number.bitWidth) - 1;
    }
    const char* alphabet = lower ? "0123456789abcdef" : "0123456789ABCDEF";
    std::string out;
    // The body runs at least once so that zero still gets a digit. Digits come out lowest first,
    // so the padding is appended and the final reverse turns it into leading zeros: 0x1F with four
    // digits goes from "F1" to "F100" to "001F".
    do {
        out.push_back(alphabet[bits & 0xF]);
        bits >>= 4;
    } while (bits != 0);
    if (static_cast<int>(out.size()) < minDigits) {
        out.append(static_cast<std::size_t>(minDigits) - out.size(), '0');
    }
    std::reverse(out.begin(), out.end());
    return out;
}

std::optional<std::string> FormatStandard(const NumberInput& number, const StandardFormat& format, ERounding rounding)
{
    const bool isInteger = number.kind == ENumberKind::INTEGER;
    const int precision = format.precision;
    DecimalDigits digits = number.digits;
    switch (Upper(format.letter)) {
    case 'D': {
        if (!isInteger) {
            return std::nullopt;
        }
        std::string out;
        AppendSign(out, digits);
        const int length = std::max(digits.scale, 1); // an integer's digits, or "0"
        // The precision is a minimum length, and DigitAt supplies '0' above the top digit: 42
        // under "D5" gives 00042. A precision of -1 leaves the length alone.
        for (int e = std::max(length, precision) - 1; e >= 0; --e) {
            out.push_back(DigitAt(digits, e));
        }
        return out;
    }
    case 'X':
        if (!isInteger) {
            return std::nullopt;
        }
        return FormatHex(number, precision, format.letter == 'x');
    case 'N':
        return FormatFixed(digits, precision < 0 ? 2 : precision, true, rounding);
    case 'F':
        return FormatFixed(digits, precision < 0 ? 2 : precision, false, rounding);
    case 'P': {
        // Moving the decimal point two places multiplies by 100 without any binary error: 0.125
        // prints as 12.50 %.
        if (!digits.IsZero()) {
            digits.scale += 2;
        }
        return FormatFixed(digits, precision < 0 ? 2 : precision, true, rounding) + " %";
    }
    case 'E':
        return FormatScientific(digits, precision < 0 ? 6 : precision, format.letter, rounding);
    case 'G':
    case 'R': {
        // "G0" and any precision given to "R" are not used for rounding; both take the
        // shortest-digits path below.
        if (Upper(format.letter) == 'G' && precision > 0) {
            RoundToSignificant(digits, precision, rounding);
            return FormatGeneral(digits, precision, format.letter);
        }
        int maxDigits = static_cast<int>(digits.digits.size());
        if (isInteger) {
            // With the limit at least as large as scale, the test for large exponents in
            // FormatGeneral cannot succeed, so integers stay in plain notation.
            maxDigits = std::max(maxDigits, digits.scale);
        } else {
            // The floor keeps round values with few digits plain for longer: as a double, 1e14 has
            // scale 15 and is written out, while 1e15 has scale 16 and becomes 1E+15.
            const int floor = number.kind == ENumberKind::SINGLE ? kSingleGeneralDigits : kDoubleGeneralDigits;
            maxDigits = std::max(maxDigits, floor);
        }
        // FormatGeneral recognises only 'g' as the sign for a lower-case exponent, so 'r' is
        // mapped to it.
        return FormatGeneral(digits, maxDigits, format.letter == 'r' ? 'g' : format.letter);
    }
    default:
        return std::nullopt;
    }
}

} // namespace

char DigitAt(const DecimalDigits& number, int exponent)
{
    // digits[0] belongs to exponent scale - 1, and the index grows as the exponent falls. For 12.3
    // (digits "123", scale 2) exponent 0 gives index 1, the '2', and exponent 2 gives index -1,
    // which reads as '0'.
    const long index = static_cast<long>(number.scale) - 1 - exponent;
    if (index < 0 || index >= static_cast<long>(number.digits.size())) {
        return '0';
    }
    return number.digits[static_cast<std::size_t>(index)];
}

NumberInput MakeNumberInput(std::int64_t value, int bitWidth)
{
    NumberInput input;
    input.kind = ENumberKind::INTEGER;
    input.digits = DigitsOf(value);
    // The conversion keeps the two's complement pattern, sign-extended to 64 bits; bitWidth tells
    // FormatHex how much of it belongs to the source type.
    input.bits = static_cast<std::uint64_t>(value);
    input.bitWidth = bitWidth;
    return input;
}

NumberInput MakeNumberInput(std::uint64_t value, int bitWidth)
{
    NumberInput input;
    input.kind = ENumberKind::INTEGER;
    input.digits = DigitsOf(value, false);
    input.bits = value;
    input.bitWidth = bitWidth;
    return input;
}

namespace {
template <typename Float> NumberInput MakeFloatingInput(Float value, ENumberKind kind)
{
    NumberInput input;
    input.kind = kind;
    if (std::isnan(value)) {
        input.isNaN = true;
    } else if (std::isinf(value)) {
        input.isInfinity = true;
        input.digits.negative = value < 0;
    } else {
        input.digits = DigitsOf(value);
    }
    return input;
}
} // namespace

NumberInput MakeNumberInput(double value) { return MakeFloatingInput(value, ENumberKind::DOUBLE); }
NumberInput MakeNumberInput(float value) { return MakeFloatingInput(value, ENumberKind::SINGLE); }

std::optional<std::string> FormatNumberInput(const NumberInput& number, std::string_view format, ERounding rounding)
{
    const std::optional<StandardFormat> standard = ParseStandard(format);
    if (standard && !standard->valid) {
        return std::nullopt;
    }
    // These values carry no usable digits, so they must be answered before either formatter is
    // reached.
    if (number.isNaN || number.isInfinity) {
        // Still reject formats that do not apply to real numbers.
        if (standard && (Upper(standard->letter) == 'D' || Upper(standard->letter) == 'X')) {
            return std::nullopt;
        }
        if (number.isNaN) {
            return std::string("NaN");
        }
        return std::string(number.digits.negative ? "-Infinity" : "Infinity");
    }
    if (standard) {
        return FormatStandard(number, *standard, rounding);
    }
    return FormatCustomNumber(number.digits, format, rounding);
}

} // namespace engine::detail
