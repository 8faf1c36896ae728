#include "game/core/text/string_extensions.h"

#include <array>
#include <cctype>
#include <cmath>
#include <limits>
#include <utility>

#include "engine/text/composite_format.h"
#include "engine/text/hex_color.h"
#include "engine/text/number_format.h"

namespace Pellam::Extensions {
namespace {

constexpr int kMaxDigits = 15; // decimals beyond a double's precision print as zeros anyway

StringExtensions::Localizer& CurrentLocalizer()
{
    static auto* localizer = new StringExtensions::Localizer();
    return *localizer;
}

std::string Localize(std::string_view key)
{
    const StringExtensions::Localizer& localizer = CurrentLocalizer();
    if (localizer)
        return localizer(key);
    return "[-" + std::string(key) + "-]";
}

int ClampDigits(int digits) { return digits < 0 ? 0 : (digits > kMaxDigits ? kMaxDigits : digits); }

// value × 10^digits rounded half to even, divided back. The scaled value stays a double (an
// integer-valued one), so amounts beyond 32 bits keep their digits instead of overflowing.
double RoundScaled(double value, int digits)
{
    const double scale = std::nearbyint(std::pow(10.0, digits));
    const double scaled = std::nearbyint(value * scale); // default rounding mode: halves to even
    if (!std::isfinite(scaled))
        return value; // so large that it has no decimals to round
    return scaled / scale;
}

std::string WithDigits(std::string pattern, int digits, char placeholder)
{
    pattern.append(static_cast<std::size_t>(digits), placeholder);
    return pattern;
}

} // namespace

bool StringExtensions::IsNullOrWhiteSpace(const char* text)
{
    return text == nullptr || IsNullOrWhiteSpace(std::string_view(text));
}

bool StringExtensions::IsNullOrWhiteSpace(std::string_view text)
{
    for (char c : text)
        if (!std::isspace(static_cast<unsigned char>(c)))
            return false;
    return true;
}

std::string& StringExtensions::AppendIndent(std::string& builder, int indent)
{
    if (indent > 0)
        builder.append(static_cast<std::size_t>(indent), '\t');
    return builder;
}

std::string StringExtensions::WrapRichTextColor(std::string_view text, engine::Color colour)
{
    std::string out = "<color=#" + engine::ToHexRgba(colour) + ">";
    out.append(text);
    out += "</color>";
    return out;
}

std::string StringExtensions::WrapBold(std::string_view text) { return "<b>" + std::string(text) + "</b>"; }

std::string StringExtensions::ToCurrency(std::int32_t value) { return engine::FormatNumber(value, "#,0"); }

std::string StringExtensions::ToCurrency(std::int64_t value) { return engine::FormatNumber(value, "#,0"); }

std::string StringExtensions::ToCurrencyWithDecimal(double value, int maxDigit)
{
    const int digits = ClampDigits(maxDigit);
    return engine::FormatNumber(RoundScaled(value, digits), WithDigits("#,0.", digits, '#'),
                                engine::ERounding::HALF_TO_EVEN);
}

std::string StringExtensions::ToCurrencyWithDecimal(float value, int maxDigit)
{
    return ToCurrencyWithDecimal(static_cast<double>(value), maxDigit);
}

std::string StringExtensions::ToPercentage(double rate, int maxDigit)
{
    return ToCurrencyWithDecimal(rate * 100.0, maxDigit) + "%";
}

std::string StringExtensions::ToPercentage(float rate, int maxDigit)
{
    return ToPercentage(static_cast<double>(rate), maxDigit);
}

std::string StringExtensions::ToFixedDigitPercentage(double rate, int digit)
{
    const int digits = ClampDigits(digit);
    // The "%" is appended as text: inside the pattern it would multiply by 100 again.
    return engine::FormatNumber(RoundScaled(rate * 100.0, digits), WithDigits("#,00.", digits, '0'),
                                engine::ERounding::HALF_TO_EVEN) +
        "%";
}

std::string StringExtensions::AsThousandUnit(std::int64_t value)
{
    static constexpr std::array<std::string_view, 5> kUnits = {"", "K", "M", "B", "T"};
    if (value == 0)
        return "0";
    // Magnitude as unsigned so that the most negative amount has one too.
    std::uint64_t rest = value < 0 ? 0 - static_cast<std::uint64_t>(value) : static_cast<std::uint64_t>(value);
    std::string text;
    for (std::size_t unit = 0; rest != 0; ++unit) {
        const bool top = unit + 1 == kUnits.size();
        // The last unit takes everything above it, however many digits that is.
        const std::uint64_t group = top ? rest : rest % 1000;
        rest = top ? 0 : rest / 1000;
        if (group != 0)
            text = std::to_string(group) + std::string(kUnits[unit]) + text;
    }
    return value < 0 ? "-" + text : text;
}

std::string StringExtensions::ToErrorMessageText(int result)
{
    if (result == 1015)
        return Localize("fail_auth");
    const std::string pattern = Localize("general_error");
    return engine::Format(pattern, result).value_or(pattern);
}

StringExtensions::Localizer StringExtensions::SetLocalizer(Localizer localizer)
{
    return std::exchange(CurrentLocalizer(), std::move(localizer));
}

} // namespace Pellam::Extensions
