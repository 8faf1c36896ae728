/*
 * Builds skill ability rows and describes their fields for serialization. An ability is spread
 * over three parallel lists, with one index standing for one modification, followed by addresses
 * and an attach point that apply to the row as a whole. The lists pass through the constructor
 * unchanged, so their alignment comes from the caller.
 */
#include "game/tables/rows/row_skill_ability.h"

#include <utility>

#include "game/tables/loader/table.h"

namespace Vessa {

// Index i of ModifyType, ModifyOp and Value forms one entry: with two entries, each list needs two
// elements. Moving the lists keeps their order, but nothing here compares their lengths.
// ProjectileAddr, EffectAddr and HitEffectAddr are all strings, so the compiler does not notice an
// exchange.
RowSkillAbility::RowSkillAbility(std::string Key, std::vector<korvane::EModifyType> ModifyType,
                                 std::vector<korvane::EModifyOperate> ModifyOp, std::vector<std::string> Value,
                                 std::string ProjectileAddr, std::string EffectAddr, std::string HitEffectAddr,
                                 korvane::EBodyPointType AttachPoint) :
      Key(std::move(Key)),
      ModifyType(std::move(ModifyType)),
      ModifyOp(std::move(ModifyOp)),
      Value(std::move(Value)),
      ProjectileAddr(std::move(ProjectileAddr)),
      EffectAddr(std::move(EffectAddr)),
      HitEffectAddr(std::move(HitEffectAddr)),
      AttachPoint(AttachPoint)
{}

const Kavro::ClassDescriptor<RowSkillAbility>& RowSkillAbility::Descriptor()
{
    // Value is a list of strings here too, so the descriptor leaves its entries as text. One
    // shared object serves all calls.
    static const Kavro::ClassDescriptor<RowSkillAbility> descriptor{"RowSkillAbility",
                                                                    {
                                                                        KAVRO_FIELD(RowSkillAbility, 0, Key),
                                                                        KAVRO_FIELD(RowSkillAbility, 1, ModifyType),
                                                                        KAVRO_FIELD(RowSkillAbility, 2, ModifyOp),
                                                                        KAVRO_FIELD(RowSkillAbility, 3, Value),
                                                                        KAVRO_FIELD(RowSkillAbility, 4, ProjectileAddr),
                                                                        KAVRO_FIELD(RowSkillAbility, 5, EffectAddr),
                                                                        KAVRO_FIELD(RowSkillAbility, 6, HitEffectAddr),
                                                                        KAVRO_FIELD(RowSkillAbility, 7, AttachPoint),
                                                                    }};
    return descriptor;
}

} // namespace Vessa

PELLAM_TABLE_INSTANTIATE(Vessa::RowSkillAbility)
