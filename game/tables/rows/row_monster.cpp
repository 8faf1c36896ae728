/*
 * Holds the behaviour of monster rows: construction, the field list for serialization, and the
 * conversion of base values into stat operations. GetStatOperations reads the current fields on
 * each call and keeps no cached list, so the row must be filled before the call for its values to
 * appear.
 */
#include "game/tables/rows/row_monster.h"

#include <utility>

#include "game/tables/loader/table.h"

namespace Vessa {

// DefaultPower, DefaultEnergy and Shield are adjacent 64-bit parameters, so their order matters
// and a mix-up compiles. DropLvMin and DropLvMax are likewise stored as passed, without being put
// in order.
RowMonster::RowMonster(std::string Key, std::string NameKey, std::string DescKey, std::string PrefabAddr,
                       std::string IconAddr, std::int64_t DefaultPower, std::int64_t DefaultEnergy, std::int64_t Shield,
                       float MoveSpeed, bool IsBoss, std::int32_t DropLvMin, std::int32_t DropLvMax,
                       std::vector<std::string> SkillAddrs) :
      Key(std::move(Key)),
      NameKey(std::move(NameKey)),
      DescKey(std::move(DescKey)),
      PrefabAddr(std::move(PrefabAddr)),
      IconAddr(std::move(IconAddr)),
      DefaultPower(DefaultPower),
      DefaultEnergy(DefaultEnergy),
      Shield(Shield),
      MoveSpeed(MoveSpeed),
      IsBoss(IsBoss),
      DropLvMin(DropLvMin),
      DropLvMax(DropLvMax),
      SkillAddrs(std::move(SkillAddrs))
{}

const Kavro::ClassDescriptor<RowMonster>& RowMonster::Descriptor()
{
    // Fields are numbered 0 to 12, matching the constructor's parameters; DefaultEnergy is 6 here
    // although it feeds the HP stat.
    static const Kavro::ClassDescriptor<RowMonster> descriptor{"RowMonster",
                                                               {
                                                                   KAVRO_FIELD(RowMonster, 0, Key),
                                                                   KAVRO_FIELD(RowMonster, 1, NameKey),
                                                                   KAVRO_FIELD(RowMonster, 2, DescKey),
                                                                   KAVRO_FIELD(RowMonster, 3, PrefabAddr),
                                                                   KAVRO_FIELD(RowMonster, 4, IconAddr),
                                                                   KAVRO_FIELD(RowMonster, 5, DefaultPower),
                                                                   KAVRO_FIELD(RowMonster, 6, DefaultEnergy),
                                                                   KAVRO_FIELD(RowMonster, 7, Shield),
                                                                   KAVRO_FIELD(RowMonster, 8, MoveSpeed),
                                                                   KAVRO_FIELD(RowMonster, 9, IsBoss),
                                                                   KAVRO_FIELD(RowMonster, 10, DropLvMin),
                                                                   KAVRO_FIELD(RowMonster, 11, DropLvMax),
                                                                   KAVRO_FIELD(RowMonster, 12, SkillAddrs),
                                                               }};
    return descriptor;
}

// Four of the row's fields become operations; the boss flag, drop levels and skills add none. With
// MoveSpeed 2.5, DefaultPower 120, Shield 30 and DefaultEnergy 500, the list is MOVESPEED 2.5,
// POWER 120, SHIELD 30, HP 500.
korvane::StatOperationList RowMonster::GetStatOperations() const
{
    using korvane::EStat;
    using korvane::EStatOperate;
    using korvane::StatOperation;
    // Zero values still produce an operation, so the list has four entries for every row. The
    // label is the same for all monsters and does not tell which key an operation came from. The
    // casts to double are exact up to 9007199254740992 (2 to the power 53); beyond that, whole
    // numbers may be rounded.
    return {
        StatOperation::Make(EStat::MOVESPEED, EStatOperate::ABSOLUTE, MoveSpeed, "Table:RowMonster"),
        StatOperation::Make(EStat::POWER, EStatOperate::ABSOLUTE, static_cast<double>(DefaultPower),
                            "Table:RowMonster"),
        StatOperation::Make(EStat::SHIELD, EStatOperate::ABSOLUTE, static_cast<double>(Shield), "Table:RowMonster"),
        StatOperation::Make(EStat::HP, EStatOperate::ABSOLUTE, static_cast<double>(DefaultEnergy), "Table:RowMonster"),
    };
}

} // namespace Vessa

PELLAM_TABLE_INSTANTIATE(Vessa::RowMonster)
