/*
 * Turns a stat ability row into the stat model's operations and into display text. Both paths
 * build an operation from the same four inputs, StatType, StatOp, Value and DESCRIPTION, so the
 * text describes the operation that is handed out. The bands and their weights take no part in
 * either.
 */
#include "game/tables/rows/row_stat_ability.h"

#include <utility>

#include "game/tables/loader/table.h"

namespace Vessa {

RowStatAbility::RowStatAbility(std::string Key, std::string DescKey, korvane::EStat StatType,
                               korvane::EStatOperate StatOp, float Value, std::vector<float> ValueRangeMin,
                               std::vector<float> ValueRangeMax, std::vector<std::int32_t> ValueRate,
                               float DefaultValue, float MaxValue, float IncreasementValue) :
      Key(std::move(Key)),
      DescKey(std::move(DescKey)),
      StatType(StatType),
      StatOp(StatOp),
      Value(Value),
      ValueRangeMin(std::move(ValueRangeMin)),
      ValueRangeMax(std::move(ValueRangeMax)),
      ValueRate(std::move(ValueRate)),
      DefaultValue(DefaultValue),
      MaxValue(MaxValue),
      IncreasementValue(IncreasementValue)
{}

// One shared descriptor, created on first use. Its numbers 0 to 10 follow the member order in the
// struct.
const Kavro::ClassDescriptor<RowStatAbility>& RowStatAbility::Descriptor()
{
    static const Kavro::ClassDescriptor<RowStatAbility> descriptor{
        "RowStatAbility",
        {
            KAVRO_FIELD(RowStatAbility, 0, Key),
            KAVRO_FIELD(RowStatAbility, 1, DescKey),
            KAVRO_FIELD(RowStatAbility, 2, StatType),
            KAVRO_FIELD(RowStatAbility, 3, StatOp),
            KAVRO_FIELD(RowStatAbility, 4, Value),
            KAVRO_FIELD(RowStatAbility, 5, ValueRangeMin),
            KAVRO_FIELD(RowStatAbility, 6, ValueRangeMax),
            KAVRO_FIELD(RowStatAbility, 7, ValueRate),
            KAVRO_FIELD(RowStatAbility, 8, DefaultValue),
            KAVRO_FIELD(RowStatAbility, 9, MaxValue),
            KAVRO_FIELD(RowStatAbility, 10, IncreasementValue),
        }};
    return descriptor;
}

// Each call makes a fresh one-element list, so nothing is cached and a later change to the row
// shows up in the next call.
korvane::StatOperationList RowStatAbility::GetStatOperations() const
{
    return {korvane::StatOperation::Make(StatType, StatOp, Value, DESCRIPTION)};
}

// The operation is a temporary used only for its text; no list is built.
std::string RowStatAbility::ValueStr() const
{
    return korvane::StatOperation(StatType, StatOp, Value, DESCRIPTION).ValueText();
}

} // namespace Vessa

PELLAM_TABLE_INSTANTIATE(Vessa::RowStatAbility)
