// One level of an active skill: its asset, cooldown, damage factor and level-up cost.
#pragma once

#include <cstdint>
#include <string>

#include "game/tables/loader/row.h"
#include "game/tables/serialization/class_descriptor.h"

namespace Vessa {

struct RowActiveSkillModifier : Pellam::Table::IRow<std::string> {
    std::string Key; // key
    // localisation key of a description format with two placeholders: {0} the cooldown, {1} the damage in
    // percent
    std::string SkillDesc;
    // address of the skill asset that the active skill loads for this level
    std::string SkillAddr;
    float SkillCoolTime = 0; // cooldown in seconds
    // damage multiplier: the skill's damage is the caster's power times SkillDam
    float SkillDam = 0;
    std::int32_t RequireGauge = 0; // gauge required
    std::string CurrencyType;      // item key of the level-up cost
    std::int32_t LevelUpCost = 0;  // level-up cost
    std::string NextLevelKey;      // key of the next level's row
    // mini-dice activation count, shown on the dice info tab
    std::int32_t ActivationMiniDice = 0;

    RowActiveSkillModifier() = default;
    RowActiveSkillModifier(std::string Key, std::string SkillDesc, std::string SkillAddr, float SkillCoolTime,
                           float SkillDam, std::int32_t RequireGauge, std::string CurrencyType,
                           std::int32_t LevelUpCost, std::string NextLevelKey, std::int32_t ActivationMiniDice);

    static const Kavro::ClassDescriptor<RowActiveSkillModifier>& Descriptor();
    const std::string& GetKey() const override { return Key; }

    // The localised SkillDesc with {0} the cooldown and {1} the damage in percent (SkillDam × 100).
    std::string GetDesc() const;
};

} // namespace Vessa
