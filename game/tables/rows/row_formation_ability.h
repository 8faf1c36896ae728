// The formation effect of a royal dice: its stat, level values and upgrade prices.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "game/skills/stats/e_stat.h"
#include "game/skills/stats/i_stats.h"
#include "game/tables/loader/row.h"
#include "game/tables/rows/shared_enums.h"
#include "game/tables/serialization/class_descriptor.h"

namespace Vessa {

struct RowFormationAbility : Pellam::Table::IRow<std::string>, korvane::IStats {
    std::string Key;                              // key
    std::string DescKey;                          // description key
    korvane::EStat StatType = korvane::EStat::HP; // stat of the effect
    // display form: ABSOLUTE shows the value, any other shows a percentage; the value itself always adds as
    // ABSOLUTE
    korvane::EStatOperate StatOp = korvane::EStatOperate::ABSOLUTE;
    float DefaultValue = 0;                        // value at level 1
    float IncreasementValue = 0;                   // value added per level
    std::int32_t MaxUpgradeCount = 0;              // highest level
    std::vector<std::int32_t> AddStatRequireLevel; // levels at which an extra value is added
    std::vector<float> AddStatValue;               // the extra value for each of those levels, in order
    std::string CurrencyType;                      // item key of the upgrade price
    std::vector<std::int32_t> Price;               // upgrade price by current level (entry level - 1)

    RowFormationAbility() = default;
    RowFormationAbility(std::string Key, std::string DescKey, korvane::EStat StatType, korvane::EStatOperate StatOp,
                        float DefaultValue, float IncreasementValue, std::int32_t MaxUpgradeCount,
                        std::vector<std::int32_t> AddStatRequireLevel, std::vector<float> AddStatValue,
                        std::string CurrencyType, std::vector<std::int32_t> Price);

    static const Kavro::ClassDescriptor<RowFormationAbility>& Descriptor();
    const std::string& GetKey() const override { return Key; }

    // One new operation of the level-1 value: ABSOLUTE whatever StatOp holds (StatOp only picks the
    // display form).
    korvane::StatOperationList GetStatOperations() const override;
};

} // namespace Vessa
