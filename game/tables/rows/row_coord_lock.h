// One lock of formation cells, grouped by Tag; a stage names the groups in force.
#pragma once

#include <cstdint>
#include <string>

#include "game/tables/loader/row.h"
#include "game/tables/rows/shared_enums.h"
#include "game/tables/serialization/class_descriptor.h"

namespace Vessa {

struct RowCoordLock : Pellam::Table::IRow<std::string> {
    std::string Key; // key
    // group tag; locks are grouped by it and a stage row's CoordLockTag names the groups in force
    std::string Tag;
    // address of the grid-coordinates asset of the locked cells
    std::string CoordAddr;
    // unlock condition
    korvane::ERequireCondition SlotUnlockType = korvane::ERequireCondition::PLAYERLEVEL;
    std::string RequireValue;  // its value
    std::string ConditionDesc; // key of the condition text
    std::string IconAddr;      // icon address

    RowCoordLock() = default;
    RowCoordLock(std::string Key, std::string Tag, std::string CoordAddr, korvane::ERequireCondition SlotUnlockType,
                 std::string RequireValue, std::string ConditionDesc, std::string IconAddr);

    static const Kavro::ClassDescriptor<RowCoordLock>& Descriptor();
    const std::string& GetKey() const override { return Key; }
};

} // namespace Vessa
