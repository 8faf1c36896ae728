// One item (currencies and other stock) with its start amount and bounds.
#pragma once

#include <cstdint>
#include <string>

#include "game/tables/loader/row.h"
#include "game/tables/rows/shared_enums.h"
#include "game/tables/serialization/class_descriptor.h"

namespace Vessa {

struct RowItem : Pellam::Table::IRow<std::string> {
    std::string Key;     // item key
    std::string NameKey; // name key
    std::string DescKey; // description key
    // item kind
    korvane::EItemType Type = korvane::EItemType::CURRENCY;
    bool Stack = false;            // stackable flag
    std::int64_t DefaultValue = 0; // amount a new player starts with
    std::int64_t Min = 0;          // lowest amount held
    std::int64_t Max = 0;          // highest amount held
    std::string IconAddr;          // icon address

    RowItem() = default;
    RowItem(std::string Key, std::string NameKey, std::string DescKey, korvane::EItemType Type, bool Stack,
            std::int64_t DefaultValue, std::int64_t Min, std::int64_t Max, std::string IconAddr);

    static const Kavro::ClassDescriptor<RowItem>& Descriptor();
    const std::string& GetKey() const override { return Key; }
};

} // namespace Vessa
