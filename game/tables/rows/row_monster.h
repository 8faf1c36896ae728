// One monster kind: its body, base stats, drop levels and skills.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "game/skills/stats/i_stats.h"
#include "game/tables/loader/row.h"
#include "game/tables/serialization/class_descriptor.h"

namespace Vessa {

struct RowMonster : Pellam::Table::IRow<std::string>, korvane::IStats {
    std::string Key;                     // monster key
    std::string NameKey;                 // name key
    std::string DescKey;                 // description key
    std::string PrefabAddr;              // address of the monster's actor template (pooled)
    std::string IconAddr;                // icon address
    std::int64_t DefaultPower = 0;       // base POWER
    std::int64_t DefaultEnergy = 0;      // base HP (also the monster's starting HP)
    std::int64_t Shield = 0;             // base SHIELD
    float MoveSpeed = 0;                 // base MOVESPEED
    bool IsBoss = false;                 // boss flag (boss-kill missions, boss-kill count)
    std::int32_t DropLvMin = 0;          // lowest drop level
    std::int32_t DropLvMax = 0;          // highest drop level
    std::vector<std::string> SkillAddrs; // addresses of the monster's skill assets

    RowMonster() = default;
    RowMonster(std::string Key, std::string NameKey, std::string DescKey, std::string PrefabAddr, std::string IconAddr,
               std::int64_t DefaultPower, std::int64_t DefaultEnergy, std::int64_t Shield, float MoveSpeed, bool IsBoss,
               std::int32_t DropLvMin, std::int32_t DropLvMax, std::vector<std::string> SkillAddrs);

    static const Kavro::ClassDescriptor<RowMonster>& Descriptor();
    const std::string& GetKey() const override { return Key; }

    // New stat operations of this row (not buffs), in a fixed order.
    korvane::StatOperationList GetStatOperations() const override;
};

} // namespace Vessa
