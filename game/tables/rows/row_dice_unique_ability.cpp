/*
 * Stores one unique-ability row, with a list of activating stats next to the single stat it
 * changes, and exposes its members through a shared descriptor.
 */
#include "game/tables/rows/row_dice_unique_ability.h"

#include <utility>

#include "game/tables/loader/table.h"

namespace Vessa {

// StatOp, StatType and Value are plain values and are copied; only the string and the vector gain
// from being moved.
RowDiceUniqueAbility::RowDiceUniqueAbility(std::string Key, std::vector<korvane::EStat> ActivationConditionStats,
                                           korvane::EStatOperate StatOp, korvane::EStat StatType, float Value) :
      Key(std::move(Key)),
      ActivationConditionStats(std::move(ActivationConditionStats)),
      StatOp(StatOp),
      StatType(StatType),
      Value(Value)
{}

const Kavro::ClassDescriptor<RowDiceUniqueAbility>& RowDiceUniqueAbility::Descriptor()
{
    static const Kavro::ClassDescriptor<RowDiceUniqueAbility> descriptor{
        "RowDiceUniqueAbility",
        {
            KAVRO_FIELD(RowDiceUniqueAbility, 0, Key),
            KAVRO_FIELD(RowDiceUniqueAbility, 1, ActivationConditionStats),
            KAVRO_FIELD(RowDiceUniqueAbility, 2, StatOp),
            KAVRO_FIELD(RowDiceUniqueAbility, 3, StatType),
            KAVRO_FIELD(RowDiceUniqueAbility, 4, Value),
        }};
    // The reference stays valid after the call because the descriptor is static, not a temporary.
    return descriptor;
}

} // namespace Vessa

PELLAM_TABLE_INSTANTIATE(Vessa::RowDiceUniqueAbility)
