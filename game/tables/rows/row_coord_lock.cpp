/*
 * Builds a cell-lock row and lists its seven fields for table serialization. The locked cells
 * themselves are not in the row, which carries just the address of the asset that holds them.
 */
#include "game/tables/rows/row_coord_lock.h"

#include <utility>

#include "game/tables/loader/table.h"

namespace Vessa {

// Tag is stored without a uniqueness check, since several locks may share one group; Key is what
// GetKey returns to identify the row.
RowCoordLock::RowCoordLock(std::string Key, std::string Tag, std::string CoordAddr,
                           korvane::ERequireCondition SlotUnlockType, std::string RequireValue,
                           std::string ConditionDesc, std::string IconAddr) :
      Key(std::move(Key)),
      Tag(std::move(Tag)),
      CoordAddr(std::move(CoordAddr)),
      SlotUnlockType(SlotUnlockType),
      RequireValue(std::move(RequireValue)),
      ConditionDesc(std::move(ConditionDesc)),
      IconAddr(std::move(IconAddr))
{}

const Kavro::ClassDescriptor<RowCoordLock>& RowCoordLock::Descriptor()
{
    // SlotUnlockType, number 3, gives meaning to the text in RequireValue, number 4, so the two
    // need to be changed together.
    static const Kavro::ClassDescriptor<RowCoordLock> descriptor{"RowCoordLock",
                                                                 {
                                                                     KAVRO_FIELD(RowCoordLock, 0, Key),
                                                                     KAVRO_FIELD(RowCoordLock, 1, Tag),
                                                                     KAVRO_FIELD(RowCoordLock, 2, CoordAddr),
                                                                     KAVRO_FIELD(RowCoordLock, 3, SlotUnlockType),
                                                                     KAVRO_FIELD(RowCoordLock, 4, RequireValue),
                                                                     KAVRO_FIELD(RowCoordLock, 5, ConditionDesc),
                                                                     KAVRO_FIELD(RowCoordLock, 6, IconAddr),
                                                                 }};
    return descriptor;
}

} // namespace Vessa

PELLAM_TABLE_INSTANTIATE(Vessa::RowCoordLock)
