/*
 * Supplies the constructor and the field descriptor of the time reward row; the rest of the row is
 * plain data declared in its header.
 */
#include "game/tables/rows/row_time_reward.h"

#include <utility>

#include "game/tables/loader/table.h"

namespace Vessa {

// Strings and vectors are taken by value and moved into the members, so a caller passing
// temporaries pays for no deep copy.
RowTimeReward::RowTimeReward(std::string Key, std::int64_t Time, std::vector<std::string> ItemRewardTypeKey,
                             std::vector<std::int64_t> ItemRewardTime) :
      Key(std::move(Key)),
      Time(Time),
      ItemRewardTypeKey(std::move(ItemRewardTypeKey)),
      ItemRewardTime(std::move(ItemRewardTime))
{}

// The static local is built once, on the first call, and later calls return the same object.
const Kavro::ClassDescriptor<RowTimeReward>& RowTimeReward::Descriptor()
{
    static const Kavro::ClassDescriptor<RowTimeReward> descriptor{"RowTimeReward",
                                                                  {
                                                                      KAVRO_FIELD(RowTimeReward, 0, Key),
                                                                      KAVRO_FIELD(RowTimeReward, 1, Time),
                                                                      KAVRO_FIELD(RowTimeReward, 2, ItemRewardTypeKey),
                                                                      KAVRO_FIELD(RowTimeReward, 3, ItemRewardTime),
                                                                  }};
    return descriptor;
}

} // namespace Vessa

PELLAM_TABLE_INSTANTIATE(Vessa::RowTimeReward)
