/*
 * Builds a boost row from its values and publishes the field list that table serialization uses.
 * The row is plain data: charging, consuming and rewarding happen in code that reads it, not here.
 * Constructor parameters, member declarations and descriptor numbers share one order, 0 to 16, so
 * a new field has to be placed consistently in all of them.
 */
#include "game/tables/rows/row_boost.h"

#include <utility>

#include "game/tables/loader/table.h"

namespace Vessa {

// Values are stored as given: DefaultValue is not compared with Min or ValueMax, and
// ParamForCharge stays text without being parsed. ChargeValue, ChargeMax and ValueMax are
// neighbours of the same type, so the compiler accepts them in swapped order; check their
// positions at each call.
RowBoost::RowBoost(std::string Key, std::string NameKey, std::string DescKey, std::string IconAddr,
                   korvane::EBoostType Type, std::int64_t DefaultValue, std::int64_t Min,
                   korvane::EChargeType ChargeType, std::string ParamForCharge, std::int64_t ChargeValue,
                   std::int64_t ChargeMax, std::int64_t ValueMax, float BoostConsumeValue,
                   korvane::EModifyOperate RewardOperate, korvane::ERewardType RewardType, std::string RewardKey,
                   std::int64_t RewardValue) :
      Key(std::move(Key)),
      NameKey(std::move(NameKey)),
      DescKey(std::move(DescKey)),
      IconAddr(std::move(IconAddr)),
      Type(Type),
      DefaultValue(DefaultValue),
      Min(Min),
      ChargeType(ChargeType),
      ParamForCharge(std::move(ParamForCharge)),
      ChargeValue(ChargeValue),
      ChargeMax(ChargeMax),
      ValueMax(ValueMax),
      BoostConsumeValue(BoostConsumeValue),
      RewardOperate(RewardOperate),
      RewardType(RewardType),
      RewardKey(std::move(RewardKey)),
      RewardValue(RewardValue)
{}

// Needs no row object, so table code can ask for the layout before a single row exists.
const Kavro::ClassDescriptor<RowBoost>& RowBoost::Descriptor()
{
    // The function-local static is constructed on the first call, and C++ guarantees that
    // concurrent first calls construct it once. BoostConsumeValue, number 12, is a float among
    // 64-bit integers, so the member types matter as well as the numbers.
    static const Kavro::ClassDescriptor<RowBoost> descriptor{"RowBoost",
                                                             {
                                                                 KAVRO_FIELD(RowBoost, 0, Key),
                                                                 KAVRO_FIELD(RowBoost, 1, NameKey),
                                                                 KAVRO_FIELD(RowBoost, 2, DescKey),
                                                                 KAVRO_FIELD(RowBoost, 3, IconAddr),
                                                                 KAVRO_FIELD(RowBoost, 4, Type),
                                                                 KAVRO_FIELD(RowBoost, 5, DefaultValue),
                                                                 KAVRO_FIELD(RowBoost, 6, Min),
                                                                 KAVRO_FIELD(RowBoost, 7, ChargeType),
                                                                 KAVRO_FIELD(RowBoost, 8, ParamForCharge),
                                                                 KAVRO_FIELD(RowBoost, 9, ChargeValue),
                                                                 KAVRO_FIELD(RowBoost, 10, ChargeMax),
                                                                 KAVRO_FIELD(RowBoost, 11, ValueMax),
                                                                 KAVRO_FIELD(RowBoost, 12, BoostConsumeValue),
                                                                 KAVRO_FIELD(RowBoost, 13, RewardOperate),
                                                                 KAVRO_FIELD(RowBoost, 14, RewardType),
                                                                 KAVRO_FIELD(RowBoost, 15, RewardKey),
                                                                 KAVRO_FIELD(RowBoost, 16, RewardValue),
                                                             }};
    return descriptor;
}

} // namespace Vessa

// Placed after the namespace closes, which is why the row type is written with its full Vessa
// name.
PELLAM_TABLE_INSTANTIATE(Vessa::RowBoost)
