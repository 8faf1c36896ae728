// An idle reward and its condition. Loaded; nothing reads these rows.
#pragma once

#include <cstdint>
#include <string>

#include "game/tables/loader/row.h"
#include "game/tables/rows/shared_enums.h"
#include "game/tables/serialization/class_descriptor.h"

namespace Vessa {

struct RowIdleReward : Pellam::Table::IRow<std::string> {
    std::string Key;
    korvane::ERequireCondition ConditionType = korvane::ERequireCondition::PLAYERLEVEL;
    // Kept as text, unlike the 64-bit ConditionValue of RowMission, so a numeric condition has to
    // be parsed before it can be compared.
    std::string ConditionValue;
    korvane::EItemType ItemType = korvane::EItemType::CURRENCY;
    std::string ItemKey;
    std::int64_t Value = 0;

    RowIdleReward() = default;
    RowIdleReward(std::string Key, korvane::ERequireCondition ConditionType, std::string ConditionValue,
                  korvane::EItemType ItemType, std::string ItemKey, std::int64_t Value);

    static const Kavro::ClassDescriptor<RowIdleReward>& Descriptor();
    // Returns a reference into this row, so it is valid only while the row lives and shows any
    // later change to Key.
    const std::string& GetKey() const override { return Key; }
};

} // namespace Vessa
