// One named option value of the slot-effect gacha (for example "effect_preset_count").
#pragma once

#include <cstdint>
#include <string>

#include "game/tables/loader/row.h"
#include "game/tables/serialization/class_descriptor.h"

namespace Vessa {

struct RowOption : Pellam::Table::IRow<std::string> {
    std::string Key;   // option name
    std::string Value; // option value as text

    RowOption() = default;
    RowOption(std::string Key, std::string Value);

    static const Kavro::ClassDescriptor<RowOption>& Descriptor();
    const std::string& GetKey() const override { return Key; }
};

} // namespace Vessa
