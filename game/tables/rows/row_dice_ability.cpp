/*
 * Fills a dice-ability row from ready-made values and gives out one shared descriptor that pairs a
 * number with each member. The constructor and the descriptor follow the member order of the
 * header, so a new member has to be added in all three places. The row computes nothing itself:
 * rates and value bounds are kept exactly as passed in.
 */
#include "game/tables/rows/row_dice_ability.h"

#include <utility>

#include "game/tables/loader/table.h"

namespace Vessa {

// Strings come in by value and are moved into the members; inside the parentheses of each
// initialiser the name means the parameter, not the member. MinValue and MaxValue are neighbouring
// floats and are not compared, so swapped arguments would compile and be stored as given.
RowDiceAbility::RowDiceAbility(std::string Key, std::string DescColor, std::int32_t RateValue, float RateWeight,
                               korvane::EDiceGrade AbilityGrade, korvane::EStat StatType, korvane::EStatOperate StatOp,
                               float MinValue, float MaxValue, std::string LockCurrencyType, std::int32_t LockCost) :
      Key(std::move(Key)),
      DescColor(std::move(DescColor)),
      RateValue(RateValue),
      RateWeight(RateWeight),
      AbilityGrade(AbilityGrade),
      StatType(StatType),
      StatOp(StatOp),
      MinValue(MinValue),
      MaxValue(MaxValue),
      LockCurrencyType(std::move(LockCurrencyType)),
      LockCost(LockCost)
{}

const Kavro::ClassDescriptor<RowDiceAbility>& RowDiceAbility::Descriptor()
{
    // Built on the first call and reused afterwards; the language makes concurrent first calls
    // wait until it is complete.
    static const Kavro::ClassDescriptor<RowDiceAbility> descriptor{"RowDiceAbility",
                                                                   {
                                                                       KAVRO_FIELD(RowDiceAbility, 0, Key),
                                                                       KAVRO_FIELD(RowDiceAbility, 1, DescColor),
                                                                       KAVRO_FIELD(RowDiceAbility, 2, RateValue),
                                                                       KAVRO_FIELD(RowDiceAbility, 3, RateWeight),
                                                                       KAVRO_FIELD(RowDiceAbility, 4, AbilityGrade),
                                                                       KAVRO_FIELD(RowDiceAbility, 5, StatType),
                                                                       KAVRO_FIELD(RowDiceAbility, 6, StatOp),
                                                                       KAVRO_FIELD(RowDiceAbility, 7, MinValue),
                                                                       KAVRO_FIELD(RowDiceAbility, 8, MaxValue),
                                                                       KAVRO_FIELD(RowDiceAbility, 9, LockCurrencyType),
                                                                       KAVRO_FIELD(RowDiceAbility, 10, LockCost),
                                                                   }};
    return descriptor;
}

} // namespace Vessa

PELLAM_TABLE_INSTANTIATE(Vessa::RowDiceAbility)
