/*
 * Carries the per-level scales of one level band and converts them to stat operations. MaxLv and
 * NextLv are only stored and described here; moving on to the next band is up to the code that
 * uses the row.
 */
#include "game/tables/rows/row_dice_stat_modifier.h"

#include <utility>

#include "game/tables/loader/table.h"

namespace Vessa {

RowDiceStatModifier::RowDiceStatModifier(std::string Key, double HpScale, double PowerScale, double ArmorScale,
                                         std::int32_t MaxLv, std::string NextLv) :
      Key(std::move(Key)),
      HpScale(HpScale),
      PowerScale(PowerScale),
      ArmorScale(ArmorScale),
      MaxLv(MaxLv),
      NextLv(std::move(NextLv))
{}

const Kavro::ClassDescriptor<RowDiceStatModifier>& RowDiceStatModifier::Descriptor()
{
    static const Kavro::ClassDescriptor<RowDiceStatModifier> descriptor{
        "RowDiceStatModifier",
        {
            KAVRO_FIELD(RowDiceStatModifier, 0, Key),
            KAVRO_FIELD(RowDiceStatModifier, 1, HpScale),
            KAVRO_FIELD(RowDiceStatModifier, 2, PowerScale),
            KAVRO_FIELD(RowDiceStatModifier, 3, ArmorScale),
            KAVRO_FIELD(RowDiceStatModifier, 4, MaxLv),
            KAVRO_FIELD(RowDiceStatModifier, 5, NextLv),
        }};
    return descriptor;
}

korvane::StatOperationList RowDiceStatModifier::GetStatOperations() const
{
    using korvane::EStat;
    using korvane::EStatOperate;
    using korvane::StatOperation;
    // Each scale goes in as it stands, with no level multiplied in: HpScale 1.5 is passed as 1.5
    // whatever the level. Unlike the operations of RowDiceRank, these use MULTIPLY, come in the
    // order HP, POWER, ARMOR and carry a separate label per stat.
    return {
        StatOperation::Make(EStat::HP, EStatOperate::MULTIPLY, HpScale, "Hp_Per_Lv"),
        StatOperation::Make(EStat::POWER, EStatOperate::MULTIPLY, PowerScale, "Power_Per_Lv"),
        StatOperation::Make(EStat::ARMOR, EStatOperate::MULTIPLY, ArmorScale, "Armor_Per_Lv"),
    };
}

} // namespace Vessa

PELLAM_TABLE_INSTANTIATE(Vessa::RowDiceStatModifier)
