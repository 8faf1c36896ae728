// The unique ability of a dice kind.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "game/skills/stats/e_stat.h"
#include "game/tables/loader/row.h"
#include "game/tables/rows/shared_enums.h"
#include "game/tables/serialization/class_descriptor.h"

namespace Vessa {

struct RowDiceUniqueAbility : Pellam::Table::IRow<std::string> {
    std::string Key; // key
    // stats that activate the ability
    std::vector<korvane::EStat> ActivationConditionStats;
    // operate kind
    korvane::EStatOperate StatOp = korvane::EStatOperate::ABSOLUTE;
    korvane::EStat StatType = korvane::EStat::HP; // stat changed
    float Value = 0;                              // value

    RowDiceUniqueAbility() = default;
    RowDiceUniqueAbility(std::string Key, std::vector<korvane::EStat> ActivationConditionStats,
                         korvane::EStatOperate StatOp, korvane::EStat StatType, float Value);

    static const Kavro::ClassDescriptor<RowDiceUniqueAbility>& Descriptor();
    const std::string& GetKey() const override { return Key; }
};

} // namespace Vessa
