// One entry of a gacha pool; the entries with one GachaTag form a pool.
#pragma once

#include <cstdint>
#include <string>

#include "game/tables/loader/row.h"
#include "game/tables/rows/shared_enums.h"
#include "game/tables/serialization/class_descriptor.h"

namespace Vessa {

struct RowGacha : Pellam::Table::IRow<std::string> {
    std::string Key;      // key
    std::string GachaTag; // pool tag
    // when set, Rate is a share of the pool's total in ten-thousandths rather than a weight (the gacha
    // content, turns it into a weight)
    bool FixedRate = false;
    std::int32_t Rate = 0; // weight of the entry in the pool
    // kind of result
    korvane::EItemType ItemType = korvane::EItemType::CURRENCY;
    std::string GachaResultKey; // key of the GachaDice row drawn

    RowGacha() = default;
    RowGacha(std::string Key, std::string GachaTag, bool FixedRate, std::int32_t Rate, korvane::EItemType ItemType,
             std::string GachaResultKey);

    static const Kavro::ClassDescriptor<RowGacha>& Descriptor();
    const std::string& GetKey() const override { return Key; }
};

} // namespace Vessa
