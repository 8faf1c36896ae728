// Number texts of stat values: thousands separators, rounding half to even, at most N decimals.
//
// PRIVATE STAND-IN: the game's shared format helpers (ToCurrencyWithDecimal, ToPercentage) belong to
// game/core/util and the numeric patterns to engine/text; neither is available to this module yet.
// These two functions give exactly the texts those helpers are specified to give (invariant
// separators "," and ".") and are to be replaced by calls to them once they land.
#pragma once

#include <string>

namespace korvane::stat_format {

// value rounded to maxDigit decimals (halves to even) in the pattern "#,0.##…" (maxDigit times "#"):
// at least one integer digit, no trailing zeros, no decimal point when the decimals are all zero.
std::string ToCurrencyWithDecimal(double value, int maxDigit);

// ToCurrencyWithDecimal(rate × 100, maxDigit) followed by "%".
std::string ToPercentage(double rate, int maxDigit);

}  // namespace korvane::stat_format
