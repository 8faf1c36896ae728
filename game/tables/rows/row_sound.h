// One sound effect or music clip by key.
#pragma once

#include <cstdint>
#include <string>

#include "game/tables/loader/row.h"
#include "game/tables/rows/table_enums.h"
#include "game/tables/serialization/class_descriptor.h"

namespace Vessa {

struct RowSound : Pellam::Table::IRow<std::string> {
    std::string Key;  // sound key
    std::string Addr; // address of the audio clip
    // BGM 0, FX 1, ENV 2
    korvane::ESoundType Type = korvane::ESoundType::BGM;
    // NORMAL 0, D2 1, D3 2
    korvane::ESoundSpaceType SpaceType = korvane::ESoundSpaceType::NORMAL;

    RowSound() = default;
    RowSound(std::string Key, std::string Addr, korvane::ESoundType Type, korvane::ESoundSpaceType SpaceType);

    static const Kavro::ClassDescriptor<RowSound>& Descriptor();
    const std::string& GetKey() const override { return Key; }
};

} // namespace Vessa
