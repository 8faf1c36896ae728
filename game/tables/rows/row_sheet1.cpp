/*
 * Builds rows with several list columns and describes their fields for serialization. Text and
 * lists are moved into the row, which then owns them. The descriptor names the same members in the
 * same order, numbered from 0 to 11, so a change of columns touches the struct, the constructor
 * and the descriptor.
 */
#include "game/tables/rows/row_sheet1.h"

#include <utility>

#include "game/tables/loader/table.h"

namespace Vessa {

// Lists are stored as given: their lengths are not compared and their entries not reordered, so
// entry i of CostTypes still stands beside entry i of CostValues if the caller lined them up. Code
// added to the body would see the parameters, already moved from, under these names; the members
// need this-> there.
RowSheet1::RowSheet1(std::string Key, std::string NameKey, std::string PrefabAddr, std::string OnIconAddr,
                     std::string OffIconAddr, std::vector<std::string> EffDescKey,
                     std::vector<std::string> EffDescColorKey, std::vector<std::string> SkillAbility,
                     std::vector<std::string> CostTypes, std::vector<std::int32_t> CostValues,
                     std::string LevelTextDesc, bool UpgradeCheck) :
      Key(std::move(Key)),
      NameKey(std::move(NameKey)),
      PrefabAddr(std::move(PrefabAddr)),
      OnIconAddr(std::move(OnIconAddr)),
      OffIconAddr(std::move(OffIconAddr)),
      EffDescKey(std::move(EffDescKey)),
      EffDescColorKey(std::move(EffDescColorKey)),
      SkillAbility(std::move(SkillAbility)),
      CostTypes(std::move(CostTypes)),
      CostValues(std::move(CostValues)),
      LevelTextDesc(std::move(LevelTextDesc)),
      UpgradeCheck(UpgradeCheck)
{}

const Kavro::ClassDescriptor<RowSheet1>& RowSheet1::Descriptor()
{
    // The numbers run without a gap in declaration order. EffDescKey to CostValues are vectors,
    // yet each takes a single number like the scalar fields, because a list is one member. The
    // object is created at the first call and shared afterwards.
    static const Kavro::ClassDescriptor<RowSheet1> descriptor{"RowSheet1",
                                                              {
                                                                  KAVRO_FIELD(RowSheet1, 0, Key),
                                                                  KAVRO_FIELD(RowSheet1, 1, NameKey),
                                                                  KAVRO_FIELD(RowSheet1, 2, PrefabAddr),
                                                                  KAVRO_FIELD(RowSheet1, 3, OnIconAddr),
                                                                  KAVRO_FIELD(RowSheet1, 4, OffIconAddr),
                                                                  KAVRO_FIELD(RowSheet1, 5, EffDescKey),
                                                                  KAVRO_FIELD(RowSheet1, 6, EffDescColorKey),
                                                                  KAVRO_FIELD(RowSheet1, 7, SkillAbility),
                                                                  KAVRO_FIELD(RowSheet1, 8, CostTypes),
                                                                  KAVRO_FIELD(RowSheet1, 9, CostValues),
                                                                  KAVRO_FIELD(RowSheet1, 10, LevelTextDesc),
                                                                  KAVRO_FIELD(RowSheet1, 11, UpgradeCheck),
                                                              }};
    return descriptor;
}

} // namespace Vessa

PELLAM_TABLE_INSTANTIATE(Vessa::RowSheet1)
