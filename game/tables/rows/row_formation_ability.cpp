/*
 * Builds the row of a formation effect, lists its eleven fields for the table code and turns its
 * starting value into a stat operation. Descriptor numbers the fields 0 to 10 in the order of the
 * constructor's parameters. GetStatOperations reads only StatType and DefaultValue, so the upgrade
 * fields have no influence on its result.
 */
#include "game/tables/rows/row_formation_ability.h"

#include <utility>

#include "game/tables/loader/table.h"

namespace Vessa {

// AddStatRequireLevel and AddStatValue are paired by position, but their lengths are not compared
// here; the data has to supply them equally long.
RowFormationAbility::RowFormationAbility(std::string Key, std::string DescKey, korvane::EStat StatType,
                                         korvane::EStatOperate StatOp, float DefaultValue, float IncreasementValue,
                                         std::int32_t MaxUpgradeCount, std::vector<std::int32_t> AddStatRequireLevel,
                                         std::vector<float> AddStatValue, std::string CurrencyType,
                                         std::vector<std::int32_t> Price) :
      Key(std::move(Key)),
      DescKey(std::move(DescKey)),
      StatType(StatType),
      StatOp(StatOp),
      DefaultValue(DefaultValue),
      IncreasementValue(IncreasementValue),
      MaxUpgradeCount(MaxUpgradeCount),
      AddStatRequireLevel(std::move(AddStatRequireLevel)),
      AddStatValue(std::move(AddStatValue)),
      CurrencyType(std::move(CurrencyType)),
      Price(std::move(Price))
{}

const Kavro::ClassDescriptor<RowFormationAbility>& RowFormationAbility::Descriptor()
{
    static const Kavro::ClassDescriptor<RowFormationAbility> descriptor{
        "RowFormationAbility",
        {
            KAVRO_FIELD(RowFormationAbility, 0, Key),
            KAVRO_FIELD(RowFormationAbility, 1, DescKey),
            KAVRO_FIELD(RowFormationAbility, 2, StatType),
            KAVRO_FIELD(RowFormationAbility, 3, StatOp),
            KAVRO_FIELD(RowFormationAbility, 4, DefaultValue),
            KAVRO_FIELD(RowFormationAbility, 5, IncreasementValue),
            KAVRO_FIELD(RowFormationAbility, 6, MaxUpgradeCount),
            KAVRO_FIELD(RowFormationAbility, 7, AddStatRequireLevel),
            KAVRO_FIELD(RowFormationAbility, 8, AddStatValue),
            KAVRO_FIELD(RowFormationAbility, 9, CurrencyType),
            KAVRO_FIELD(RowFormationAbility, 10, Price),
        }};
    return descriptor;
}

korvane::StatOperationList RowFormationAbility::GetStatOperations() const
{
    // The growth per level is left out: with DefaultValue 5 and IncreasementValue 2 the list holds
    // a single operation of 5. The text is a constant, so the operations of all rows carry the
    // same one.
    return {korvane::StatOperation::Make(StatType, korvane::EStatOperate::ABSOLUTE, DefaultValue,
                                         "Table:RowFormationEffect")};
}

} // namespace Vessa

PELLAM_TABLE_INSTANTIATE(Vessa::RowFormationAbility)
