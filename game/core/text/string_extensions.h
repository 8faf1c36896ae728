#pragma once
// Display texts of amounts, prices and percentages, and small text helpers. Every number shown to
// the player goes through here so that separators ("," groups, "." point), rounding (halves to
// even) and digit counts are the same on every screen.

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "engine/math/color.h"

namespace Pellam::Extensions {

class StringExtensions {
public:
    // Gives the text of a localisation key in the current language (the localisation service
    // installs it; until then keys come back as "[-key-]").
    using Localizer = std::function<std::string(std::string_view key)>;

    static bool IsNullOrWhiteSpace(const char* text);
    static bool IsNullOrWhiteSpace(std::string_view text);
    // Appends `indent` tab characters.
    static std::string& AppendIndent(std::string& builder, int indent);

    // "<color=#RRGGBBAA>text</color>", channels 0..1 scaled to 0..255 and rounded.
    static std::string WrapRichTextColor(std::string_view text, engine::Color colour);
    static std::string WrapBold(std::string_view text);

    // Whole amount with thousands separators: -1234567 gives "-1,234,567".
    static std::string ToCurrency(std::int32_t value);
    static std::string ToCurrency(std::int64_t value);
    // Rounded to maxDigit decimals (halves to even), thousands separators, at least one integer
    // digit, no trailing zeros: (1234.5678, 2) gives "1,234.57", (3, 2) gives "3".
    static std::string ToCurrencyWithDecimal(double value, int maxDigit);
    static std::string ToCurrencyWithDecimal(float value, int maxDigit);
    // ToCurrencyWithDecimal(rate × 100, maxDigit) + "%": (0.125, 1) gives "12.5%".
    static std::string ToPercentage(double rate, int maxDigit);
    static std::string ToPercentage(float rate, int maxDigit);
    // rate × 100 rounded to `digit` decimals, at least two integer digits and exactly `digit`
    // decimals, then "%": (0.05, 1) gives "05.0%".
    static std::string ToFixedDigitPercentage(double rate, int digit);
    // Groups of three digits with the units "", K, M, B, T, zero groups left out: 1500 gives
    // "1K500", 1000001 gives "1M1". Amounts of 10^15 and more keep T as their top unit
    // ("1000T"); negative amounts keep their sign.
    static std::string AsThousandUnit(std::int64_t value);

    // The player-facing text of a failed result code: "fail_auth" for 1015, otherwise
    // "general_error" with the code as its argument {0}.
    static std::string ToErrorMessageText(int result);
    // Installs the localiser (an empty one restores the fallback); returns the previous one.
    static Localizer SetLocalizer(Localizer localizer);
};

} // namespace Pellam::Extensions
