// One entry of the daily random products.
#pragma once

#include <cstdint>
#include <string>

#include "game/tables/loader/row.h"
#include "game/tables/rows/shared_enums.h"
#include "game/tables/rows/table_enums.h"
#include "game/tables/serialization/class_descriptor.h"

namespace Vessa {

struct RowRandomProduct : Pellam::Table::IRow<std::string> {
    std::string Key;     // key
    std::string NameKey; // name key
    std::string DescKey; // description key
    // condition for the entry to be drawn
    korvane::ERequireCondition RequireCondition = korvane::ERequireCondition::PLAYERLEVEL;
    std::string RequireValue; // its value
    std::string IconAddr;     // icon address
    // tag of the random product (a Product row's Tag) that offers the entry
    std::string Tag;
    std::int32_t Rate = 0;      // weight of the entry in its group
    std::string CostType;       // item key of the price
    std::int32_t CostValue = 0; // price
    // kind of content
    korvane::EProductContentType ProductContentType = korvane::EProductContentType::CURRENCY;
    std::string ItemKey;        // content key
    std::int32_t ItemValue = 0; // content amount

    RowRandomProduct() = default;
    RowRandomProduct(std::string Key, std::string NameKey, std::string DescKey,
                     korvane::ERequireCondition RequireCondition, std::string RequireValue, std::string IconAddr,
                     std::string Tag, std::int32_t Rate, std::string CostType, std::int32_t CostValue,
                     korvane::EProductContentType ProductContentType, std::string ItemKey, std::int32_t ItemValue);

    static const Kavro::ClassDescriptor<RowRandomProduct>& Descriptor();
    const std::string& GetKey() const override { return Key; }
};

} // namespace Vessa
