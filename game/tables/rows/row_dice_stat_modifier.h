// One level band of a dice's level-scaling chain: stat gains per level up to MaxLv, then NextLv.
#pragma once

#include <cstdint>
#include <string>

#include "game/skills/stats/i_stats.h"
#include "game/tables/loader/row.h"
#include "game/tables/serialization/class_descriptor.h"

namespace Vessa {

struct RowDiceStatModifier : Pellam::Table::IRow<std::string>, korvane::IStats {
    std::string Key;        // modifier key
    double HpScale = 0;     // HP per level
    double PowerScale = 0;  // POWER per level
    double ArmorScale = 0;  // ARMOR per level
    std::int32_t MaxLv = 0; // last level of this band
    std::string NextLv;     // key of the next band's row

    RowDiceStatModifier() = default;
    RowDiceStatModifier(std::string Key, double HpScale, double PowerScale, double ArmorScale, std::int32_t MaxLv,
                        std::string NextLv);

    static const Kavro::ClassDescriptor<RowDiceStatModifier>& Descriptor();
    const std::string& GetKey() const override { return Key; }

    // New stat operations of this row (not buffs), in a fixed order.
    korvane::StatOperationList GetStatOperations() const override;
};

} // namespace Vessa
