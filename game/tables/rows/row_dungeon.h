// One dungeon: its unlock, stages by tag, and its daily tickets and their prices.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "game/tables/loader/row.h"
#include "game/tables/rows/shared_enums.h"
#include "game/tables/serialization/class_descriptor.h"

namespace Vessa {

struct RowDungeon : Pellam::Table::IRow<std::string> {
    std::string Key;        // key
    std::string NameKey;    // name key
    std::string ImgAddr;    // image address
    std::string PrefabAddr; // view template address
    // unlock condition
    korvane::ERequireCondition ConditionType = korvane::ERequireCondition::PLAYERLEVEL;
    std::int64_t ConditionValue = 0; // its value
    std::string ConditionDesc;       // key of the condition text
    std::string StageTag;            // the dungeon's stages are those whose Tag equals it
    // time of day of the daily ticket charge, turned into a time span for a daily timer
    std::int64_t ResetTime = 0;
    // tickets after a charge: a charge raises the tickets to this value when they are below it
    std::int64_t ResetValue = 0;
    // most tickets held; ticket counts are clamped to 0 … ValueMax
    std::int64_t ValueMax = 0;
    std::string PurchaseCostType; // item key of the price of a paid charge
    // price of each paid charge of a day, in order; its length is the number of paid charges per day
    std::vector<std::int64_t> CostValue;
    std::int64_t Amount = 0; // amount

    RowDungeon() = default;
    RowDungeon(std::string Key, std::string NameKey, std::string ImgAddr, std::string PrefabAddr,
               korvane::ERequireCondition ConditionType, std::int64_t ConditionValue, std::string ConditionDesc,
               std::string StageTag, std::int64_t ResetTime, std::int64_t ResetValue, std::int64_t ValueMax,
               std::string PurchaseCostType, std::vector<std::int64_t> CostValue, std::int64_t Amount);

    static const Kavro::ClassDescriptor<RowDungeon>& Descriptor();
    const std::string& GetKey() const override { return Key; }
};

} // namespace Vessa
