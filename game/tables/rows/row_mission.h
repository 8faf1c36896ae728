// One mission: what it counts, its reward, reset and score.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "game/tables/loader/row.h"
#include "game/tables/rows/shared_enums.h"
#include "game/tables/rows/table_enums.h"
#include "game/tables/serialization/class_descriptor.h"

namespace Vessa {

struct RowMission : Pellam::Table::IRow<std::string> {
    std::string Key; // key
    // mission kind
    korvane::EMissionType Type = korvane::EMissionType::DAILY;
    bool Repeat = false; // repeatable
    std::string NameKey; // name key (a format that shows the condition value)
    // condition counted
    korvane::ERequireCondition ConditionType = korvane::ERequireCondition::PLAYERLEVEL;
    std::string ConditionKey;                   // condition key (for example a stage key)
    std::int64_t ConditionValue = 0;            // count to reach
    std::vector<korvane::EItemType> RewardType; // kinds of the reward
    std::vector<std::string> RewardKey;         // keys of the reward
    std::vector<std::string> RewardValue;       // amounts of the reward as text
    std::int64_t ResetTime = 0;                 // reset time of daily missions, turned into a time span
    // NONE 0, CHAPTER 1, TAP_SHOP 2, TAP_DICE 3: where the mission's shortcut leads
    korvane::EMissionMovementType MissionMovementType = korvane::EMissionMovementType::NONE;
    std::int64_t MissionScore = 0; // mission score granted; 0 or less = none
    // feature the mission belongs to
    korvane::EFeature Feature = korvane::EFeature::CONTENTS;

    RowMission() = default;
    RowMission(std::string Key, korvane::EMissionType Type, bool Repeat, std::string NameKey,
               korvane::ERequireCondition ConditionType, std::string ConditionKey, std::int64_t ConditionValue,
               std::vector<korvane::EItemType> RewardType, std::vector<std::string> RewardKey,
               std::vector<std::string> RewardValue, std::int64_t ResetTime,
               korvane::EMissionMovementType MissionMovementType, std::int64_t MissionScore, korvane::EFeature Feature);

    static const Kavro::ClassDescriptor<RowMission>& Descriptor();
    const std::string& GetKey() const override { return Key; }
};

} // namespace Vessa
