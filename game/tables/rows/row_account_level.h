// One account level (the key is the level as decimal text) with its reward and shop price step.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "game/tables/loader/row.h"
#include "game/tables/rows/shared_enums.h"
#include "game/tables/serialization/class_descriptor.h"

namespace Vessa {

struct RowAccountLevel : Pellam::Table::IRow<std::string> {
    std::string Key; // level
    // experience to the next level; 0 marks the highest level, after which experience stays 0
    std::int32_t RequireExp = 0;
    std::vector<korvane::EItemType> RewardType; // kinds of the level reward
    std::vector<std::string> RewardKey;         // keys of the level reward
    std::vector<std::string> RewardValue;       // amounts of the level reward as text
    // key of the product whose price rises after each purchase at this level
    std::string IncreaseGachaKey;
    // price rise per purchase (the new price is clamped to 0 … CostMax)
    std::int32_t IncreaseCostValue = 0;
    std::int32_t CostMax = 0; // highest price of that product

    RowAccountLevel() = default;
    RowAccountLevel(std::string Key, std::int32_t RequireExp, std::vector<korvane::EItemType> RewardType,
                    std::vector<std::string> RewardKey, std::vector<std::string> RewardValue,
                    std::string IncreaseGachaKey, std::int32_t IncreaseCostValue, std::int32_t CostMax);

    static const Kavro::ClassDescriptor<RowAccountLevel>& Descriptor();
    const std::string& GetKey() const override { return Key; }
};

} // namespace Vessa
