/*
 * Builds an account level row from its values and lists its fields, numbered 0 to 7, in a
 * descriptor shared by all callers.
 */
#include "game/tables/rows/row_account_level.h"

#include <utility>

#include "game/tables/loader/table.h"

namespace Vessa {

// Parameters and members share names: outside the parentheses is the member, inside the parameter.
// Strings and vectors arrive by value and are moved on, not copied again.
RowAccountLevel::RowAccountLevel(std::string Key, std::int32_t RequireExp, std::vector<korvane::EItemType> RewardType,
                                 std::vector<std::string> RewardKey, std::vector<std::string> RewardValue,
                                 std::string IncreaseGachaKey, std::int32_t IncreaseCostValue, std::int32_t CostMax) :
      Key(std::move(Key)),
      RequireExp(RequireExp),
      RewardType(std::move(RewardType)),
      RewardKey(std::move(RewardKey)),
      RewardValue(std::move(RewardValue)),
      IncreaseGachaKey(std::move(IncreaseGachaKey)),
      IncreaseCostValue(IncreaseCostValue),
      CostMax(CostMax)
{}

const Kavro::ClassDescriptor<RowAccountLevel>& RowAccountLevel::Descriptor()
{
    // Built once, on the first call. Each number belongs to one field, so a new field needs its
    // own.
    static const Kavro::ClassDescriptor<RowAccountLevel> descriptor{
        "RowAccountLevel",
        {
            KAVRO_FIELD(RowAccountLevel, 0, Key),
            KAVRO_FIELD(RowAccountLevel, 1, RequireExp),
            KAVRO_FIELD(RowAccountLevel, 2, RewardType),
            KAVRO_FIELD(RowAccountLevel, 3, RewardKey),
            KAVRO_FIELD(RowAccountLevel, 4, RewardValue),
            KAVRO_FIELD(RowAccountLevel, 5, IncreaseGachaKey),
            KAVRO_FIELD(RowAccountLevel, 6, IncreaseCostValue),
            KAVRO_FIELD(RowAccountLevel, 7, CostMax),
        }};
    return descriptor;
}

} // namespace Vessa

// Stands outside the namespace, hence the qualified type name.
PELLAM_TABLE_INSTANTIATE(Vessa::RowAccountLevel)
