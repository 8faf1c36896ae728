// One ability of the pool from which dice abilities are drawn.
#pragma once

#include <cstdint>
#include <string>

#include "game/skills/stats/e_stat.h"
#include "game/tables/loader/row.h"
#include "game/tables/rows/shared_enums.h"
#include "game/tables/serialization/class_descriptor.h"

namespace Vessa {

struct RowDiceAbility : Pellam::Table::IRow<std::string> {
    std::string Key;       // ability key
    std::string DescColor; // colour of the description
    // weight of the ability in the pool from which abilities are drawn
    std::int32_t RateValue = 0;
    float RateWeight = 0; // rate weight
    // grade shown for the ability
    korvane::EDiceGrade AbilityGrade = korvane::EDiceGrade::RARE;
    korvane::EStat StatType = korvane::EStat::HP; // stat changed
    // operate kind
    korvane::EStatOperate StatOp = korvane::EStatOperate::ABSOLUTE;
    float MinValue = 0;           // lowest rolled value
    float MaxValue = 0;           // highest rolled value
    std::string LockCurrencyType; // item key of the lock cost
    // added to the cost of changing the dice's abilities for each active ability that is locked
    std::int32_t LockCost = 0;

    RowDiceAbility() = default;
    RowDiceAbility(std::string Key, std::string DescColor, std::int32_t RateValue, float RateWeight,
                   korvane::EDiceGrade AbilityGrade, korvane::EStat StatType, korvane::EStatOperate StatOp,
                   float MinValue, float MaxValue, std::string LockCurrencyType, std::int32_t LockCost);

    static const Kavro::ClassDescriptor<RowDiceAbility>& Descriptor();
    const std::string& GetKey() const override { return Key; }
};

} // namespace Vessa
