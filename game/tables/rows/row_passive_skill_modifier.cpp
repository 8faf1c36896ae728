/*
 * Implements construction and the field description of passive skill rows, using one order of
 * fields for both.
 */
#include "game/tables/rows/row_passive_skill_modifier.h"

#include <utility>

#include "game/tables/loader/table.h"

namespace Vessa {

// Value1 and Value2 are stored as plain floats with no scaling or unit applied. RequireMaterial
// and RequireValue belong together: one gives the key, the other the amount.
RowPassiveSkillModifier::RowPassiveSkillModifier(std::string Key, std::string SkillDesc, std::string SkillAddr,
                                                 float Value1, float Value2, std::string RequireMaterial,
                                                 std::int32_t RequireValue) :
      Key(std::move(Key)),
      SkillDesc(std::move(SkillDesc)),
      SkillAddr(std::move(SkillAddr)),
      Value1(Value1),
      Value2(Value2),
      RequireMaterial(std::move(RequireMaterial)),
      RequireValue(RequireValue)
{}

const Kavro::ClassDescriptor<RowPassiveSkillModifier>& RowPassiveSkillModifier::Descriptor()
{
    // Initialised once, even when several threads make the first call together. Numbers 0 to 6
    // cover the seven fields, with the material requirement in the last two.
    static const Kavro::ClassDescriptor<RowPassiveSkillModifier> descriptor{
        "RowPassiveSkillModifier",
        {
            KAVRO_FIELD(RowPassiveSkillModifier, 0, Key),
            KAVRO_FIELD(RowPassiveSkillModifier, 1, SkillDesc),
            KAVRO_FIELD(RowPassiveSkillModifier, 2, SkillAddr),
            KAVRO_FIELD(RowPassiveSkillModifier, 3, Value1),
            KAVRO_FIELD(RowPassiveSkillModifier, 4, Value2),
            KAVRO_FIELD(RowPassiveSkillModifier, 5, RequireMaterial),
            KAVRO_FIELD(RowPassiveSkillModifier, 6, RequireValue),
        }};
    return descriptor;
}

} // namespace Vessa

PELLAM_TABLE_INSTANTIATE(Vessa::RowPassiveSkillModifier)
