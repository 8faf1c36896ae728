// A drop list: the DropItem rows of the list.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "game/tables/loader/row.h"
#include "game/tables/serialization/class_descriptor.h"

namespace Vessa {

struct RowDrop : Pellam::Table::IRow<std::string> {
    std::string Key;                  // key
    std::vector<std::string> ItemKey; // keys of the DropItem rows of the list

    RowDrop() = default;
    RowDrop(std::string Key, std::vector<std::string> ItemKey);

    static const Kavro::ClassDescriptor<RowDrop>& Descriptor();
    const std::string& GetKey() const override { return Key; }
};

} // namespace Vessa
