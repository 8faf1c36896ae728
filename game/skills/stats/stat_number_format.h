// Number texts of stat values: thousands separators, rounding half to even, at most N decimals.
//
// These are the game's shared format helpers ToCurrencyWithDecimal and ToPercentage, which are to
// live with the other format helpers of the core layer; until those are in, the stat model keeps
// its own two (over engine/text's patterns) and switches to the shared ones when they land.
#pragma once

#include <string>

namespace korvane::stat_format {

// value × 10^maxDigit rounded to an integer (halves to even), divided back, then written with the
// pattern "#,0." followed by maxDigit times "#": at least one integer digit, thousands separators,
// no trailing zeros, no decimal point when the decimals are all zero. Invariant separators.
std::string ToCurrencyWithDecimal(double value, int maxDigit);

// ToCurrencyWithDecimal(rate × 100, maxDigit) followed by "%".
std::string ToPercentage(double rate, int maxDigit);

}  // namespace korvane::stat_format
