/*
 * Turns the text of a modify operation into a number or a modifier address, depending on its type
 * and operate.
 */
#include "game/skills/skill_ability_operation.h"

#include <charconv>
#include <cmath>

namespace korvane {
namespace {

// The whole text as a finite decimal number, or 0.
double ParseInvariant(const std::string& text)
{
    double value = 0.0;
    const char* begin = text.data();
    const char* end = begin + text.size();
    // from_chars accepts no leading plus, so "+0.25" is read from its second character.
    if (begin != end && *begin == '+')
        ++begin;
    const auto [ptr, ec] = std::from_chars(begin, end, value);
    // Trailing text counts as failure, so "1.5x" gives 0 and not 1.5; from_chars also reads "inf"
    // and "nan", which the finite check turns into 0.
    if (ec != std::errc() || ptr != end || begin == end || !std::isfinite(value))
        return 0.0;
    return value;
}

bool IsNumericType(EModifyType type)
{
    switch (type) {
    case EModifyType::DAMAGE:
    case EModifyType::INCREASE_DAMAGE:
    case EModifyType::INCREASE_SHOOT_COUNT:
    case EModifyType::INCREASE_BOUNCE:
    case EModifyType::INCREASE_SCALE:
        return true;
    default:
        return false;
    }
}

} // namespace

SkillAbilityOperation::SkillAbilityOperation(EModifyType type, EModifyOperate operate, const std::string& value) :
      Type(type),
      Operate(operate)
{
    if (type == EModifyType::ADD_MODIFIER)
        StrValue = value;
    else if (IsNumericType(type) && operate != EModifyOperate::ADDRESS)
        DoubleValue = ParseInvariant(value);
}

} // namespace korvane
