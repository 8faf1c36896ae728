/*
 * Holds the process-wide Stat table pointer and text lookup, and formats stat values. Stat
 * operations look their row up once, when they are made, so a source installed later does not
 * reach operations that already exist.
 */
#include "game/skills/stats/i_stat_row.h"

#include <cmath>
#include <utility>

#include "game/core/text/string_extensions.h"

namespace korvane {
namespace {

const IStatRowSource*& SourceSlot()
{
    static const IStatRowSource* source = nullptr;
    return source;
}

StatRows::Localizer& LocalizerSlot()
{
    // Built on first use, so it is ready however early a caller installs or asks for a text.
    static StatRows::Localizer localizer;
    return localizer;
}

} // namespace

void StatRows::SetSource(const IStatRowSource* source) { SourceSlot() = source; }
const IStatRowSource* StatRows::Source() { return SourceSlot(); }

const IStatRow* StatRows::Get(EStat key)
{
    const IStatRowSource* source = SourceSlot();
    return source != nullptr ? source->Get(key) : nullptr;
}

void StatRows::SetLocalizer(Localizer localizer) { LocalizerSlot() = std::move(localizer); }

std::string StatRows::Localize(std::string_view key)
{
    const Localizer& localizer = LocalizerSlot();
    return localizer ? localizer(key) : std::string(key);
}

std::string StatValueText(double value, bool isRate, bool isMultiply, int maxDigit)
{
    // The sign is dropped here, so -5 and 5 give the same text.
    const double magnitude = std::fabs(value);
    using Pellam::Extensions::StringExtensions;
    return (isRate || isMultiply) ? StringExtensions::ToPercentage(magnitude, maxDigit)
                                  : StringExtensions::ToCurrencyWithDecimal(magnitude, maxDigit);
}

} // namespace korvane
