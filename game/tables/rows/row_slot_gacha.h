// One slot-effect gacha: the tiers it draws, the slot-count weights and its prices.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "game/tables/loader/row.h"
#include "game/tables/rows/table_enums.h"
#include "game/tables/serialization/class_descriptor.h"

namespace Vessa {

struct RowSlotGacha : Pellam::Table::IRow<std::string> {
    std::string Key; // key
    // NORMAL 0, EVENT 1, SPECIAL 2
    korvane::ESlotGachaType Type = korvane::ESlotGachaType::NORMAL;
    std::int32_t Active = 0;                 // active flag
    std::int32_t RequireLevel = 0;           // level needed
    std::int32_t MinTier = 0;                // lowest slot-effect Tier that the gacha draws
    std::int32_t MaxTier = 0;                // highest slot-effect Tier that the gacha draws
    std::vector<std::int32_t> SlotCountRate; // weights of the slot counts
    std::string GachaCurrencyType;           // item key of the price
    std::int32_t DefaultPrice = 0;           // first price
    std::int32_t IncreasementPrice = 0;      // price step
    std::int32_t MaxPrice = 0;               // highest price

    RowSlotGacha() = default;
    RowSlotGacha(std::string Key, korvane::ESlotGachaType Type, std::int32_t Active, std::int32_t RequireLevel,
                 std::int32_t MinTier, std::int32_t MaxTier, std::vector<std::int32_t> SlotCountRate,
                 std::string GachaCurrencyType, std::int32_t DefaultPrice, std::int32_t IncreasementPrice,
                 std::int32_t MaxPrice);

    static const Kavro::ClassDescriptor<RowSlotGacha>& Descriptor();
    const std::string& GetKey() const override { return Key; }
};

} // namespace Vessa
