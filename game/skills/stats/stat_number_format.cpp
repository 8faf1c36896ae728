#include "game/skills/stats/stat_number_format.h"

#include <algorithm>
#include <cmath>

#include "engine/text/number_format.h"

namespace korvane::stat_format {

std::string ToCurrencyWithDecimal(double value, int maxDigit) {
  maxDigit = std::clamp(maxDigit, 0, 15);  // beyond 15 a double has no more decimals to show
  const double scale = std::pow(10.0, maxDigit);
  // The rounding happens on the scaled binary value (nearest integer, ties to even); the scaled
  // value is kept as a double, so magnitudes past 32 bits need no special case.
  const double rounded = std::isfinite(value) ? std::nearbyint(value * scale) / scale : value;
  const std::string pattern = "#,0." + std::string(static_cast<size_t>(maxDigit), '#');
  return engine::FormatNumber(rounded, pattern, engine::ERounding::HALF_TO_EVEN);
}

std::string ToPercentage(double rate, int maxDigit) { return ToCurrencyWithDecimal(rate * 100.0, maxDigit) + "%"; }

}  // namespace korvane::stat_format
