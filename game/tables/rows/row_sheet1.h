// A sheet with the columns of the rune rows. Its table is not registered: nothing loads or reads these rows.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "game/tables/loader/row.h"
#include "game/tables/serialization/class_descriptor.h"

namespace Vessa {

struct RowSheet1 : Pellam::Table::IRow<std::string> {
    std::string Key;                          // rune key
    std::string NameKey;                      // name key
    std::string PrefabAddr;                   // template address of the rune view
    std::string OnIconAddr;                   // icon address when active
    std::string OffIconAddr;                  // icon address when inactive
    std::vector<std::string> EffDescKey;      // effect description key per level
    std::vector<std::string> EffDescColorKey; // colour key of each effect description
    std::vector<std::string> SkillAbility;    // keys of SkillAbility rows per level
    std::vector<std::string> CostTypes;       // item key of the cost per level
    std::vector<std::int32_t> CostValues;     // cost per level
    std::string LevelTextDesc;                // level text key
    // whether the rune can be upgraded from this level; false stops the upgrade
    bool UpgradeCheck = false;

    RowSheet1() = default;
    RowSheet1(std::string Key, std::string NameKey, std::string PrefabAddr, std::string OnIconAddr,
              std::string OffIconAddr, std::vector<std::string> EffDescKey, std::vector<std::string> EffDescColorKey,
              std::vector<std::string> SkillAbility, std::vector<std::string> CostTypes,
              std::vector<std::int32_t> CostValues, std::string LevelTextDesc, bool UpgradeCheck);

    static const Kavro::ClassDescriptor<RowSheet1>& Descriptor();
    const std::string& GetKey() const override { return Key; }
};

} // namespace Vessa
