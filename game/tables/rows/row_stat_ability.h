// A stat ability of slot effects and special abilities: a fixed value and the bands of a rolled one.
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

struct RowStatAbility : Pellam::Table::IRow<std::string>, korvane::IStats {
    std::string Key;                              // key
    std::string DescKey;                          // description key
    korvane::EStat StatType = korvane::EStat::HP; // stat changed
    // operate kind
    korvane::EStatOperate StatOp = korvane::EStatOperate::ABSOLUTE;
    float Value = 0;                     // fixed value
    std::vector<float> ValueRangeMin;    // lower bound of the fraction drawn in each band
    std::vector<float> ValueRangeMax;    // upper bound of the fraction drawn in each band
    std::vector<std::int32_t> ValueRate; // weight of each band
    float DefaultValue = 0;              // value at fraction 0
    float MaxValue = 0;                  // value at fraction 1
    float IncreasementValue = 0;         // value step

    RowStatAbility() = default;
    RowStatAbility(std::string Key, std::string DescKey, korvane::EStat StatType, korvane::EStatOperate StatOp,
                   float Value, std::vector<float> ValueRangeMin, std::vector<float> ValueRangeMax,
                   std::vector<std::int32_t> ValueRate, float DefaultValue, float MaxValue, float IncreasementValue);

    static const Kavro::ClassDescriptor<RowStatAbility>& Descriptor();
    const std::string& GetKey() const override { return Key; }

    static constexpr const char* DESCRIPTION = "Table:RowStatAbility";

    // One new operation of StatType, StatOp and the fixed Value.
    korvane::StatOperationList GetStatOperations() const override;
    // The value text of that operation (its value rounded to two decimals first).
    std::string ValueStr() const;
};

} // namespace Vessa
