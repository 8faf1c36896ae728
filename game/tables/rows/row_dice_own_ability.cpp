/*
 * Stores the values of one own-ability row and describes its five members through a descriptor
 * that is built once and shared.
 */
#include "game/tables/rows/row_dice_own_ability.h"

#include <utility>

#include "game/tables/loader/table.h"

namespace Vessa {

// ActivationConditionStats takes a list of stats, while OwnAbilityType takes a single one; an
// empty list is accepted and stored as empty.
RowDiceOwnAbility::RowDiceOwnAbility(std::string Key, std::vector<korvane::EStat> ActivationConditionStats,
                                     korvane::EStatOperate StatOp, korvane::EStat OwnAbilityType,
                                     float OwnAbilityValue) :
      Key(std::move(Key)),
      ActivationConditionStats(std::move(ActivationConditionStats)),
      StatOp(StatOp),
      OwnAbilityType(OwnAbilityType),
      OwnAbilityValue(OwnAbilityValue)
{}

const Kavro::ClassDescriptor<RowDiceOwnAbility>& RowDiceOwnAbility::Descriptor()
{
    // Numbers 0 to 4 follow the order in which the header declares the members.
    static const Kavro::ClassDescriptor<RowDiceOwnAbility> descriptor{
        "RowDiceOwnAbility",
        {
            KAVRO_FIELD(RowDiceOwnAbility, 0, Key),
            KAVRO_FIELD(RowDiceOwnAbility, 1, ActivationConditionStats),
            KAVRO_FIELD(RowDiceOwnAbility, 2, StatOp),
            KAVRO_FIELD(RowDiceOwnAbility, 3, OwnAbilityType),
            KAVRO_FIELD(RowDiceOwnAbility, 4, OwnAbilityValue),
        }};
    return descriptor;
}

} // namespace Vessa

PELLAM_TABLE_INSTANTIATE(Vessa::RowDiceOwnAbility)
