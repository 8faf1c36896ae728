/*
 * Builds a dungeon row from its fourteen values and lists its fields for the table code. The
 * constructor fills the row in one step, taking over the strings and the price list it is given.
 * Descriptor lists the same members, numbered 0 to 13 in the order of the constructor's
 * parameters, so a new or moved field has to be changed in both places and in the header. Neither
 * function checks a value, so a row holds exactly what it was given.
 */
#include "game/tables/rows/row_dungeon.h"

#include <utility>

#include "game/tables/loader/table.h"

namespace Vessa {

// Parameters and members share their names: in Key(std::move(Key)) the outer name is the member
// and the inner one the parameter. In the body a bare Key would mean the moved-from parameter, so
// code added there has to write this->Key.
RowDungeon::RowDungeon(std::string Key, std::string NameKey, std::string ImgAddr, std::string PrefabAddr,
                       korvane::ERequireCondition ConditionType, std::int64_t ConditionValue, std::string ConditionDesc,
                       std::string StageTag, std::int64_t ResetTime, std::int64_t ResetValue, std::int64_t ValueMax,
                       std::string PurchaseCostType, std::vector<std::int64_t> CostValue, std::int64_t Amount) :
      Key(std::move(Key)),
      NameKey(std::move(NameKey)),
      ImgAddr(std::move(ImgAddr)),
      PrefabAddr(std::move(PrefabAddr)),
      ConditionType(ConditionType),
      ConditionValue(ConditionValue),
      ConditionDesc(std::move(ConditionDesc)),
      StageTag(std::move(StageTag)),
      ResetTime(ResetTime),
      ResetValue(ResetValue),
      ValueMax(ValueMax),
      PurchaseCostType(std::move(PurchaseCostType)),
      CostValue(std::move(CostValue)),
      Amount(Amount)
{}

const Kavro::ClassDescriptor<RowDungeon>& RowDungeon::Descriptor()
{
    // Built on the first call and kept until the program ends; the language runs this
    // initialisation once even if several threads arrive together.
    static const Kavro::ClassDescriptor<RowDungeon> descriptor{"RowDungeon",
                                                               {
                                                                   KAVRO_FIELD(RowDungeon, 0, Key),
                                                                   KAVRO_FIELD(RowDungeon, 1, NameKey),
                                                                   KAVRO_FIELD(RowDungeon, 2, ImgAddr),
                                                                   KAVRO_FIELD(RowDungeon, 3, PrefabAddr),
                                                                   KAVRO_FIELD(RowDungeon, 4, ConditionType),
                                                                   KAVRO_FIELD(RowDungeon, 5, ConditionValue),
                                                                   KAVRO_FIELD(RowDungeon, 6, ConditionDesc),
                                                                   KAVRO_FIELD(RowDungeon, 7, StageTag),
                                                                   KAVRO_FIELD(RowDungeon, 8, ResetTime),
                                                                   KAVRO_FIELD(RowDungeon, 9, ResetValue),
                                                                   KAVRO_FIELD(RowDungeon, 10, ValueMax),
                                                                   KAVRO_FIELD(RowDungeon, 11, PurchaseCostType),
                                                                   KAVRO_FIELD(RowDungeon, 12, CostValue),
                                                                   KAVRO_FIELD(RowDungeon, 13, Amount),
                                                               }};
    return descriptor;
}

} // namespace Vessa

PELLAM_TABLE_INSTANTIATE(Vessa::RowDungeon)
