// One player grade's challenge: round stages, final stage, grade reached and reward.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "game/tables/loader/row.h"
#include "game/tables/rows/shared_enums.h"
#include "game/tables/serialization/class_descriptor.h"

namespace Vessa {

struct RowGrade : Pellam::Table::IRow<std::string> {
    std::string Key; // key
    // the player grade this row belongs to
    korvane::EUserGrade UserGrade = korvane::EUserGrade::E5;
    std::string IconAddr;  // grade icon address
    std::string Desc;      // description
    std::string ImageAddr; // image address of the final stage
    // condition to enter
    korvane::ERequireCondition RequireCondition = korvane::ERequireCondition::PLAYERLEVEL;
    std::string ConditionValue;             // its value
    std::vector<std::string> RoundStageKey; // keys of the round stages, in order
    std::string GradeChallengeKey;          // key of the final grade-challenge stage
    // grade reached by clearing it
    korvane::EUserGrade UpgradeGrade = korvane::EUserGrade::E5;
    std::vector<std::string> GradeRewardType;   // item keys of the grade reward
    std::vector<std::int64_t> GradeRewardValue; // amounts, parallel to GradeRewardType

    RowGrade() = default;
    RowGrade(std::string Key, korvane::EUserGrade UserGrade, std::string IconAddr, std::string Desc,
             std::string ImageAddr, korvane::ERequireCondition RequireCondition, std::string ConditionValue,
             std::vector<std::string> RoundStageKey, std::string GradeChallengeKey, korvane::EUserGrade UpgradeGrade,
             std::vector<std::string> GradeRewardType, std::vector<std::int64_t> GradeRewardValue);

    static const Kavro::ClassDescriptor<RowGrade>& Descriptor();
    const std::string& GetKey() const override { return Key; }
};

} // namespace Vessa
