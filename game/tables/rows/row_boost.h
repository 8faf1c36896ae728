// One boost: how it charges, its bounds and its reward.
#pragma once

#include <cstdint>
#include <string>

#include "game/tables/loader/row.h"
#include "game/tables/rows/table_enums.h"
#include "game/tables/serialization/class_descriptor.h"

namespace Vessa {

struct RowBoost : Pellam::Table::IRow<std::string> {
    std::string Key;      // key
    std::string NameKey;  // name key
    std::string DescKey;  // description key
    std::string IconAddr; // icon address
    // GOLD_PER_KILL 0, BONUS_PER_CLEAR 1, BONUS_PER_GACHA 2
    korvane::EBoostType Type = korvane::EBoostType::GOLD_PER_KILL;
    std::int64_t DefaultValue = 0; // charged value that a new boost starts with
    std::int64_t Min = 0;          // lowest value
    // INTERVAL_SECOND 0, INTERVAL_DAILY 1, GACHA 2
    korvane::EChargeType ChargeType = korvane::EChargeType::INTERVAL_SECOND;
    // charge interval in seconds, as a decimal number in text
    std::string ParamForCharge;
    std::int64_t ChargeValue = 0; // value added per charge
    // charge limit of the boost (its starting charge maximum)
    std::int64_t ChargeMax = 0;
    // highest charged value; added charge is clamped to 0 … ValueMax
    std::int64_t ValueMax = 0;
    float BoostConsumeValue = 0; // value used per use
    // how the reward applies
    korvane::EModifyOperate RewardOperate = korvane::EModifyOperate::ADDRESS;
    // ITEM 0
    korvane::ERewardType RewardType = korvane::ERewardType::ITEM;
    std::string RewardKey;        // item key of the reward
    std::int64_t RewardValue = 0; // reward amount

    RowBoost() = default;
    RowBoost(std::string Key, std::string NameKey, std::string DescKey, std::string IconAddr, korvane::EBoostType Type,
             std::int64_t DefaultValue, std::int64_t Min, korvane::EChargeType ChargeType, std::string ParamForCharge,
             std::int64_t ChargeValue, std::int64_t ChargeMax, std::int64_t ValueMax, float BoostConsumeValue,
             korvane::EModifyOperate RewardOperate, korvane::ERewardType RewardType, std::string RewardKey,
             std::int64_t RewardValue);

    static const Kavro::ClassDescriptor<RowBoost>& Descriptor();
    const std::string& GetKey() const override { return Key; }
};

} // namespace Vessa
