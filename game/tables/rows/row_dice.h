// One dice kind: its unlock, looks, skills, growth chains and base stats.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "game/skills/stats/i_stats.h"
#include "game/tables/loader/row.h"
#include "game/tables/rows/shared_enums.h"
#include "game/tables/serialization/class_descriptor.h"

namespace Vessa {

struct RowDice : Pellam::Table::IRow<std::string>, korvane::IStats {
    std::string Key;     // dice key
    std::string NameKey; // name (localisation key)
    std::string DescKey; // description key
    // condition that unlocks the dice
    korvane::ERequireCondition RequireCondition = korvane::ERequireCondition::PLAYERLEVEL;
    std::string DescCondition;          // key of the text that describes the unlock condition
    std::string RequireValue;           // value of the unlock condition
    std::string IconAddr;               // icon sprite address
    std::string PrefabAddr;             // address of the dice's template object
    std::vector<std::string> ImageAddr; // image addresses
    // ROYAL or NORMAL
    korvane::EDiceType DiceType = korvane::EDiceType::ROYAL;
    // grade of the dice
    korvane::EDiceGrade Grade = korvane::EDiceGrade::RARE;
    std::string GradeIconAddr;              // grade icon address
    std::vector<std::string> ActiveSkills;  // keys of Skill rows the dice casts
    std::vector<std::string> PassiveSkills; // keys of passive skills
    // address of the grid-pattern asset of the dice's formation effect
    std::string FormationGridAddr;
    std::string FormationAbilityValue; // key of the FormationAbility row of that effect
    std::int32_t RankMax = 0;          // highest rank
    // highest level (a dice made with a higher level is clamped to it; 0 or less becomes 1)
    std::int32_t LevelMax = 0;
    float Power = 0; // base POWER
    float Hp = 0;    // base HP
    float Armor = 0; // base ARMOR
    // key of the first DiceStatModifier row of the dice's level chain
    std::string StatModifier;
    float CriRate = 0;                // base CRIRATE
    float CriDamMultiplier = 0;       // base CRIDAM
    float MoveSpeed = 0;              // base MOVESPEED
    float BossDamScale = 0;           // damage scale against bosses
    std::string UniqueAbility;        // key of the DiceUniqueAbility row
    std::string RankCube;             // key of the DiceCube row
    std::vector<std::string> Rune;    // keys of the DiceRune rows of the dice
    float AttractRadius = 0;          // attract radius
    std::vector<std::string> Compose; // compose keys
    float HalfWidth = 0;              // half width
    // smoothing time of the formation mover that keeps a dice unit that is not input-controlled at its
    // formation offset
    float DampTime = 0;
    // rank required for each ability slot of the dice, one entry per slot
    std::vector<std::int32_t> ActiveAbilityConditionValues;
    float EnergyConsumeInSec = 0; // energy used per second
    float EnergyRegenAmount = 0;  // energy regained
    float DefaultEnergy = 0;      // starting energy
    float Shield = 0;             // shield
    float DashSpeed = 0;          // dash speed
    float ExpScale = 0;           // experience scale
    float GoldScale = 0;          // gold scale

    RowDice() = default;
    RowDice(std::string Key, std::string NameKey, std::string DescKey, korvane::ERequireCondition RequireCondition,
            std::string DescCondition, std::string RequireValue, std::string IconAddr, std::string PrefabAddr,
            std::vector<std::string> ImageAddr, korvane::EDiceType DiceType, korvane::EDiceGrade Grade,
            std::string GradeIconAddr, std::vector<std::string> ActiveSkills, std::vector<std::string> PassiveSkills,
            std::string FormationGridAddr, std::string FormationAbilityValue, std::int32_t RankMax,
            std::int32_t LevelMax, float Power, float Hp, float Armor, std::string StatModifier, float CriRate,
            float CriDamMultiplier, float MoveSpeed, float BossDamScale, std::string UniqueAbility,
            std::string RankCube, std::vector<std::string> Rune, float AttractRadius, std::vector<std::string> Compose,
            float HalfWidth, float DampTime, std::vector<std::int32_t> ActiveAbilityConditionValues,
            float EnergyConsumeInSec, float EnergyRegenAmount, float DefaultEnergy, float Shield, float DashSpeed,
            float ExpScale, float GoldScale);

    static const Kavro::ClassDescriptor<RowDice>& Descriptor();
    const std::string& GetKey() const override { return Key; }

    // New stat operations of this row (not buffs), in a fixed order.
    korvane::StatOperationList GetStatOperations() const override;
};

} // namespace Vessa
