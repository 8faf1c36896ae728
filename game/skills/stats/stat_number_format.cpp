#include "game/skills/stats/stat_number_format.h"

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <limits>

namespace korvane::stat_format {
namespace {

// Inserts "," every three digits of an unsigned integer text.
std::string GroupThousands(const std::string& digits) {
  std::string out;
  out.reserve(digits.size() + digits.size() / 3);
  for (size_t i = 0; i < digits.size(); ++i) {
    if (i != 0 && (digits.size() - i) % 3 == 0) out.push_back(',');
    out.push_back(digits[i]);
  }
  return out;
}

std::string Compose(bool negative, std::string integerDigits, std::string fraction) {
  while (!fraction.empty() && fraction.back() == '0') fraction.pop_back();
  size_t firstNonZero = integerDigits.find_first_not_of('0');
  integerDigits = firstNonZero == std::string::npos ? "0" : integerDigits.substr(firstNonZero);
  const bool isZero = integerDigits == "0" && fraction.empty();
  std::string out = (negative && !isZero) ? "-" : "";
  out += GroupThousands(integerDigits);
  if (!fraction.empty()) out += "." + fraction;
  return out;
}

}  // namespace

std::string ToCurrencyWithDecimal(double value, int maxDigit) {
  if (maxDigit < 0) maxDigit = 0;
  if (maxDigit > 15) maxDigit = 15;  // beyond double precision
  if (std::isnan(value)) return "NaN";
  if (std::isinf(value)) return value > 0 ? "∞" : "-∞";

  const double scale = std::pow(10.0, maxDigit);
  const double scaled = std::nearbyint(value * scale);  // default rounding mode: halves to even
  // The scaled value is held as a 64-bit integer where it fits, so the digits are exact;
  // larger magnitudes (far beyond any stat) fall back to the printf expansion of the rounded value.
  if (std::fabs(scaled) < 9.0e18) {
    const auto integer = static_cast<int64_t>(scaled);
    const bool negative = integer < 0;
    std::string digits = std::to_string(negative ? -static_cast<uint64_t>(integer) : static_cast<uint64_t>(integer));
    if (digits.size() <= static_cast<size_t>(maxDigit)) digits.insert(0, static_cast<size_t>(maxDigit) + 1 - digits.size(), '0');
    const size_t split = digits.size() - static_cast<size_t>(maxDigit);
    return Compose(negative, digits.substr(0, split), digits.substr(split));
  }
  char buffer[400];
  std::snprintf(buffer, sizeof buffer, "%.*f", maxDigit, std::fabs(scaled / scale));
  std::string text = buffer;
  const size_t point = text.find('.');
  return Compose(value < 0, text.substr(0, point), point == std::string::npos ? "" : text.substr(point + 1));
}

std::string ToPercentage(double rate, int maxDigit) { return ToCurrencyWithDecimal(rate * 100.0, maxDigit) + "%"; }

}  // namespace korvane::stat_format
