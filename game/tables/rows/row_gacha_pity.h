// A gacha pity: the count of draws until it applies and the pool it then uses.
#pragma once

#include <cstdint>
#include <string>

#include "game/tables/loader/row.h"
#include "game/tables/rows/shared_enums.h"
#include "game/tables/serialization/class_descriptor.h"

namespace Vessa {

struct RowGachaPity : Pellam::Table::IRow<std::string> {
    std::string Key;            // key
    std::string DescKey;        // description key
    std::int32_t PityCount = 0; // draws until the pity applies; the counter starts here
    std::string GachaTag;       // gacha pool used when the pity applies
    // a drawn dice of this grade resets the counter
    korvane::EDiceGrade ResetTargetGrade = korvane::EDiceGrade::RARE;

    RowGachaPity() = default;
    RowGachaPity(std::string Key, std::string DescKey, std::int32_t PityCount, std::string GachaTag,
                 korvane::EDiceGrade ResetTargetGrade);

    static const Kavro::ClassDescriptor<RowGachaPity>& Descriptor();
    const std::string& GetKey() const override { return Key; }
};

} // namespace Vessa
