// One slot effect of the formation grid: its ability, tier, weight and prices.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "game/tables/loader/row.h"
#include "game/tables/rows/shared_enums.h"
#include "game/tables/rows/table_enums.h"
#include "game/tables/serialization/class_descriptor.h"

namespace Vessa {

struct RowSlotEffect : Pellam::Table::IRow<std::string> {
    std::string Key;               // key
    std::string NameKey;           // name key
    std::string DescKey;           // description key
    std::string IconAddr;          // icon address
    std::string Type;              // type text
    std::int32_t Tier = 0;         // tier
    std::int32_t Rate = 0;         // rate
    std::int32_t MaxSlotCount = 0; // most grid slots the effect is placed on
    // attribute bits that a skill must all carry for the effect to apply to it
    korvane::ESkillAttributeTag DiceTag = korvane::ESkillAttributeTag{};
    // which table Ability names
    korvane::EAbilityTable AbilityTable = korvane::EAbilityTable::STAT;
    std::string Ability;                       // key of the ability row (SkillAbility or StatAbility)
    std::string AbilityCurrencyType;           // item key of the ability price
    std::int32_t AbilityDefaultPrice = 0;      // first ability price
    std::int32_t AbilityIncreasementPrice = 0; // ability price step
    std::string SlotCurrencyType;              // item key of the slot price
    std::vector<std::int32_t> SlotAddPrice;    // price of each added slot

    RowSlotEffect() = default;
    RowSlotEffect(std::string Key, std::string NameKey, std::string DescKey, std::string IconAddr, std::string Type,
                  std::int32_t Tier, std::int32_t Rate, std::int32_t MaxSlotCount, korvane::ESkillAttributeTag DiceTag,
                  korvane::EAbilityTable AbilityTable, std::string Ability, std::string AbilityCurrencyType,
                  std::int32_t AbilityDefaultPrice, std::int32_t AbilityIncreasementPrice, std::string SlotCurrencyType,
                  std::vector<std::int32_t> SlotAddPrice);

    static const Kavro::ClassDescriptor<RowSlotEffect>& Descriptor();
    const std::string& GetKey() const override { return Key; }

    // The localised text of DescKey.
    std::string Desc() const;
};

} // namespace Vessa
