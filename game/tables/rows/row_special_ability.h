// One node of the special-ability tree.
#pragma once

#include <cstdint>
#include <string>

#include "game/tables/loader/row.h"
#include "game/tables/rows/table_enums.h"
#include "game/tables/serialization/class_descriptor.h"

namespace Vessa {

struct RowSpecialAbility : Pellam::Table::IRow<std::string> {
    std::string Key;                 // key
    std::string NameKey;             // name key
    std::string DescKey;             // description key
    std::int32_t ConditionLevel = 0; // level needed
    std::int32_t Tier = 0;           // tier of the node
    // step of the tree that the node belongs to (nodes with one Locate form one step)
    std::int32_t Locate = 0;
    // key of the node that this node links to; empty for none
    std::string Linked;
    // kind of effect
    korvane::EAbilityTable EffectType = korvane::EAbilityTable::STAT;
    std::string EffectValue;    // effect value (a row key or a number, by kind)
    std::string CostType;       // item key of the cost
    std::int64_t CostValue = 0; // cost
    std::string IconPrefabAddr; // icon template address

    RowSpecialAbility() = default;
    RowSpecialAbility(std::string Key, std::string NameKey, std::string DescKey, std::int32_t ConditionLevel,
                      std::int32_t Tier, std::int32_t Locate, std::string Linked, korvane::EAbilityTable EffectType,
                      std::string EffectValue, std::string CostType, std::int64_t CostValue,
                      std::string IconPrefabAddr);

    static const Kavro::ClassDescriptor<RowSpecialAbility>& Descriptor();
    const std::string& GetKey() const override { return Key; }
};

} // namespace Vessa
