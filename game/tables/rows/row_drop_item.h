// One item that monsters may drop, with its drop level and weight.
#pragma once

#include <cstdint>
#include <string>

#include "game/tables/loader/row.h"
#include "game/tables/serialization/class_descriptor.h"

namespace Vessa {

struct RowDropItem : Pellam::Table::IRow<std::string> {
    std::string Key;        // key
    std::string Desc;       // description
    std::string ItemType;   // item type
    std::string IconAddr;   // icon address
    std::string PrefabAddr; // template address of the world object
    std::string ContentKey; // content key
    // drop level; the drop controller groups drop items by it
    std::int32_t DorpLv = 0;
    std::int64_t Amount = 0; // amount
    // weight of the item within its level's pool (the pool's denominator is the sum of the weights)
    std::int32_t Probability = 0;
    std::int32_t Tier = 0; // tier

    RowDropItem() = default;
    RowDropItem(std::string Key, std::string Desc, std::string ItemType, std::string IconAddr, std::string PrefabAddr,
                std::string ContentKey, std::int32_t DorpLv, std::int64_t Amount, std::int32_t Probability,
                std::int32_t Tier);

    static const Kavro::ClassDescriptor<RowDropItem>& Descriptor();
    const std::string& GetKey() const override { return Key; }
};

} // namespace Vessa
