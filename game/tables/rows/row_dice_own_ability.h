// An own ability of a dice kind. Its table is not registered: nothing loads or reads these rows.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "game/skills/stats/e_stat.h"
#include "game/tables/loader/row.h"
#include "game/tables/rows/shared_enums.h"
#include "game/tables/serialization/class_descriptor.h"

namespace Vessa {

struct RowDiceOwnAbility : Pellam::Table::IRow<std::string> {
    std::string Key; // key
    // activating stats
    std::vector<korvane::EStat> ActivationConditionStats;
    // operate kind
    korvane::EStatOperate StatOp = korvane::EStatOperate::ABSOLUTE;
    korvane::EStat OwnAbilityType = korvane::EStat::HP; // stat changed
    float OwnAbilityValue = 0;                          // value

    RowDiceOwnAbility() = default;
    RowDiceOwnAbility(std::string Key, std::vector<korvane::EStat> ActivationConditionStats,
                      korvane::EStatOperate StatOp, korvane::EStat OwnAbilityType, float OwnAbilityValue);

    static const Kavro::ClassDescriptor<RowDiceOwnAbility>& Descriptor();
    const std::string& GetKey() const override { return Key; }
};

} // namespace Vessa
