// Experience values per level. Loaded; nothing reads these rows.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "game/tables/loader/row.h"
#include "game/tables/serialization/class_descriptor.h"

namespace Vessa {

struct RowExpLevelup : Pellam::Table::IRow<std::string> {
    std::string Key;
    std::vector<double> Values;

    RowExpLevelup() = default;
    RowExpLevelup(std::string Key, std::vector<double> Values);

    static const Kavro::ClassDescriptor<RowExpLevelup>& Descriptor();
    const std::string& GetKey() const override { return Key; }
};

} // namespace Vessa
