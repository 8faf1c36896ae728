/*
 * Builds skill rows and describes their fields for serialization. The constructor takes over the
 * text and the per-level and tag lists, and the descriptor numbers the same members from 0 to 8.
 * The two stay in step with the struct's declaration order, which is the order to keep when a
 * column is added.
 */
#include "game/tables/rows/row_skill.h"

#include <utility>

#include "game/tables/loader/table.h"

namespace Vessa {

// ActiveSkillModifierKey is not measured against MaxLevel, nor ActiveSkillTag against
// DescActiveSkillTag, so the caller's data must already agree. IsPassive and MaxLevel are
// neighbours, and a bool converts to an integer and back without an error, so take care with their
// order.
RowSkill::RowSkill(std::string Key, std::string NameKey, std::string DescKey, std::string Icon,
                   std::vector<std::string> ActiveSkillModifierKey,
                   std::vector<korvane::ESkillAttributeTag> ActiveSkillTag, std::vector<std::string> DescActiveSkillTag,
                   bool IsPassive, std::int32_t MaxLevel) :
      Key(std::move(Key)),
      NameKey(std::move(NameKey)),
      DescKey(std::move(DescKey)),
      Icon(std::move(Icon)),
      ActiveSkillModifierKey(std::move(ActiveSkillModifierKey)),
      ActiveSkillTag(std::move(ActiveSkillTag)),
      DescActiveSkillTag(std::move(DescActiveSkillTag)),
      IsPassive(IsPassive),
      MaxLevel(MaxLevel)
{}

const Kavro::ClassDescriptor<RowSkill>& RowSkill::Descriptor()
{
    // ActiveSkillTag is a vector of enum values, listed with the same macro as the strings and
    // numbers. The static is built on the first call and reused after it.
    static const Kavro::ClassDescriptor<RowSkill> descriptor{"RowSkill",
                                                             {
                                                                 KAVRO_FIELD(RowSkill, 0, Key),
                                                                 KAVRO_FIELD(RowSkill, 1, NameKey),
                                                                 KAVRO_FIELD(RowSkill, 2, DescKey),
                                                                 KAVRO_FIELD(RowSkill, 3, Icon),
                                                                 KAVRO_FIELD(RowSkill, 4, ActiveSkillModifierKey),
                                                                 KAVRO_FIELD(RowSkill, 5, ActiveSkillTag),
                                                                 KAVRO_FIELD(RowSkill, 6, DescActiveSkillTag),
                                                                 KAVRO_FIELD(RowSkill, 7, IsPassive),
                                                                 KAVRO_FIELD(RowSkill, 8, MaxLevel),
                                                             }};
    return descriptor;
}

} // namespace Vessa

PELLAM_TABLE_INSTANTIATE(Vessa::RowSkill)
