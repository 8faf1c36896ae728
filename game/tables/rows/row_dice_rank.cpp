/*
 * Keeps the bonus, cost and reward values of one dice rank and turns its three scales into stat
 * operations on request. The constructor and the descriptor cover all fifteen members, whereas
 * GetStatOperations reads only HpScale, ArmorScale and PowerScale. It works from the row's current
 * values and stores no result, so a changed scale shows up in the next call.
 */
#include "game/tables/rows/row_dice_rank.h"

#include <utility>

#include "game/tables/loader/table.h"

namespace Vessa {

// HpScale, PowerScale and ArmorScale are three floats in a row, and the costs and the gauge are
// all 32-bit integers, so arguments in the wrong order still compile. Costs and gauge are not
// range-checked; zero and negative numbers are stored as they come.
RowDiceRank::RowDiceRank(std::string Key, korvane::EStatOperate StatOp, float HpScale, float PowerScale,
                         float ArmorScale, std::int32_t RequireGauge, std::string CurrencyType, std::int32_t RankUpCost,
                         std::int32_t ProvideRankCube, std::string ResetCurrencyType, std::int32_t ResetCostValue,
                         korvane::EItemType UserExpType, std::string UserExpKey, std::int32_t UserExpValue,
                         korvane::EDiceGrade Grade) :
      Key(std::move(Key)),
      StatOp(StatOp),
      HpScale(HpScale),
      PowerScale(PowerScale),
      ArmorScale(ArmorScale),
      RequireGauge(RequireGauge),
      CurrencyType(std::move(CurrencyType)),
      RankUpCost(RankUpCost),
      ProvideRankCube(ProvideRankCube),
      ResetCurrencyType(std::move(ResetCurrencyType)),
      ResetCostValue(ResetCostValue),
      UserExpType(UserExpType),
      UserExpKey(std::move(UserExpKey)),
      UserExpValue(UserExpValue),
      Grade(Grade)
{}

const Kavro::ClassDescriptor<RowDiceRank>& RowDiceRank::Descriptor()
{
    // Entry 1 describes StatOp like any other member, although the operations built below do not
    // depend on it.
    static const Kavro::ClassDescriptor<RowDiceRank> descriptor{"RowDiceRank",
                                                                {
                                                                    KAVRO_FIELD(RowDiceRank, 0, Key),
                                                                    KAVRO_FIELD(RowDiceRank, 1, StatOp),
                                                                    KAVRO_FIELD(RowDiceRank, 2, HpScale),
                                                                    KAVRO_FIELD(RowDiceRank, 3, PowerScale),
                                                                    KAVRO_FIELD(RowDiceRank, 4, ArmorScale),
                                                                    KAVRO_FIELD(RowDiceRank, 5, RequireGauge),
                                                                    KAVRO_FIELD(RowDiceRank, 6, CurrencyType),
                                                                    KAVRO_FIELD(RowDiceRank, 7, RankUpCost),
                                                                    KAVRO_FIELD(RowDiceRank, 8, ProvideRankCube),
                                                                    KAVRO_FIELD(RowDiceRank, 9, ResetCurrencyType),
                                                                    KAVRO_FIELD(RowDiceRank, 10, ResetCostValue),
                                                                    KAVRO_FIELD(RowDiceRank, 11, UserExpType),
                                                                    KAVRO_FIELD(RowDiceRank, 12, UserExpKey),
                                                                    KAVRO_FIELD(RowDiceRank, 13, UserExpValue),
                                                                    KAVRO_FIELD(RowDiceRank, 14, Grade),
                                                                }};
    return descriptor;
}

korvane::StatOperationList RowDiceRank::GetStatOperations() const
{
    using korvane::EStat;
    using korvane::EStatOperate;
    using korvane::StatOperation;
    // The order is HP, ARMOR, POWER, while the members are declared HP, POWER, ARMOR. A row with
    // HpScale 5, PowerScale 3 and ArmorScale 2 therefore passes 5, 2, 3. A scale of 0 is not
    // skipped. All three operations carry the same label, so the label alone does not tell which
    // stat is meant.
    return {
        StatOperation::Make(EStat::HP, EStatOperate::PERCENTAGE, HpScale, "Table:RowDiceRank"),
        StatOperation::Make(EStat::ARMOR, EStatOperate::PERCENTAGE, ArmorScale, "Table:RowDiceRank"),
        StatOperation::Make(EStat::POWER, EStatOperate::PERCENTAGE, PowerScale, "Table:RowDiceRank"),
    };
}

} // namespace Vessa

PELLAM_TABLE_INSTANTIATE(Vessa::RowDiceRank)
