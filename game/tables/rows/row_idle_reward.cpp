/*
 * Builds idle reward rows and describes their layout to the table serialization. The constructor
 * fills a row in one step, while Descriptor hands out a single shared list of the row's fields.
 */
#include "game/tables/rows/row_idle_reward.h"

#include <utility>

#include "game/tables/loader/table.h"

namespace Vessa {

// Strings are taken by value and moved on, so a temporary argument is never copied. Inside each
// pair of parentheses the name means the parameter, not the field.
RowIdleReward::RowIdleReward(std::string Key, korvane::ERequireCondition ConditionType, std::string ConditionValue,
                             korvane::EItemType ItemType, std::string ItemKey, std::int64_t Value) :
      Key(std::move(Key)),
      ConditionType(ConditionType),
      ConditionValue(std::move(ConditionValue)),
      ItemType(ItemType),
      ItemKey(std::move(ItemKey)),
      Value(Value)
{}

const Kavro::ClassDescriptor<RowIdleReward>& RowIdleReward::Descriptor()
{
    // Built on the first call and shared by all later ones; the numbers 0 to 5 follow the
    // declaration order of the fields.
    static const Kavro::ClassDescriptor<RowIdleReward> descriptor{"RowIdleReward",
                                                                  {
                                                                      KAVRO_FIELD(RowIdleReward, 0, Key),
                                                                      KAVRO_FIELD(RowIdleReward, 1, ConditionType),
                                                                      KAVRO_FIELD(RowIdleReward, 2, ConditionValue),
                                                                      KAVRO_FIELD(RowIdleReward, 3, ItemType),
                                                                      KAVRO_FIELD(RowIdleReward, 4, ItemKey),
                                                                      KAVRO_FIELD(RowIdleReward, 5, Value),
                                                                  }};
    return descriptor;
}

} // namespace Vessa

PELLAM_TABLE_INSTANTIATE(Vessa::RowIdleReward)
