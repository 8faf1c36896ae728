/*
 * Builds the nodes of the special-ability tree and lists their twelve fields. The tree exists only
 * as data in the rows: Linked holds another node's key and Locate groups nodes into steps, so no
 * row owns or points to another one.
 */
#include "game/tables/rows/row_special_ability.h"

#include <utility>

#include "game/tables/loader/table.h"

namespace Vessa {

// EffectValue stays text because its meaning depends on EffectType, so the two have to be passed
// as a matching pair. CostValue is 64-bit, unlike the level and tier numbers, and can hold costs
// above 2,147,483,647. ConditionLevel, Tier and Locate share one type, and only their order
// separates them.
RowSpecialAbility::RowSpecialAbility(std::string Key, std::string NameKey, std::string DescKey,
                                     std::int32_t ConditionLevel, std::int32_t Tier, std::int32_t Locate,
                                     std::string Linked, korvane::EAbilityTable EffectType, std::string EffectValue,
                                     std::string CostType, std::int64_t CostValue, std::string IconPrefabAddr) :
      Key(std::move(Key)),
      NameKey(std::move(NameKey)),
      DescKey(std::move(DescKey)),
      ConditionLevel(ConditionLevel),
      Tier(Tier),
      Locate(Locate),
      Linked(std::move(Linked)),
      EffectType(EffectType),
      EffectValue(std::move(EffectValue)),
      CostType(std::move(CostType)),
      CostValue(CostValue),
      IconPrefabAddr(std::move(IconPrefabAddr))
{}

const Kavro::ClassDescriptor<RowSpecialAbility>& RowSpecialAbility::Descriptor()
{
    static const Kavro::ClassDescriptor<RowSpecialAbility> descriptor{
        "RowSpecialAbility",
        {
            KAVRO_FIELD(RowSpecialAbility, 0, Key),
            KAVRO_FIELD(RowSpecialAbility, 1, NameKey),
            KAVRO_FIELD(RowSpecialAbility, 2, DescKey),
            KAVRO_FIELD(RowSpecialAbility, 3, ConditionLevel),
            KAVRO_FIELD(RowSpecialAbility, 4, Tier),
            KAVRO_FIELD(RowSpecialAbility, 5, Locate),
            KAVRO_FIELD(RowSpecialAbility, 6, Linked),
            KAVRO_FIELD(RowSpecialAbility, 7, EffectType),
            KAVRO_FIELD(RowSpecialAbility, 8, EffectValue),
            KAVRO_FIELD(RowSpecialAbility, 9, CostType),
            KAVRO_FIELD(RowSpecialAbility, 10, CostValue),
            KAVRO_FIELD(RowSpecialAbility, 11, IconPrefabAddr),
        }};
    return descriptor;
}

} // namespace Vessa

PELLAM_TABLE_INSTANTIATE(Vessa::RowSpecialAbility)
