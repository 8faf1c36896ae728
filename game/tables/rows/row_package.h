// The content of a package product; three parallel arrays, one entry per content.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "game/tables/loader/row.h"
#include "game/tables/rows/table_enums.h"
#include "game/tables/serialization/class_descriptor.h"

namespace Vessa {

struct RowPackage : Pellam::Table::IRow<std::string> {
    std::string Key; // key
    // kind of each content
    std::vector<korvane::EProductContentType> ProductContentType;
    std::vector<std::string> ItemKey;    // key of each content
    std::vector<std::int32_t> ItemValue; // amount of each content

    RowPackage() = default;
    RowPackage(std::string Key, std::vector<korvane::EProductContentType> ProductContentType,
               std::vector<std::string> ItemKey, std::vector<std::int32_t> ItemValue);

    static const Kavro::ClassDescriptor<RowPackage>& Descriptor();
    const std::string& GetKey() const override { return Key; }
};

} // namespace Vessa
