/*
 * Builds one skill-level row, describes its fields to the table serializer and produces the
 * description text shown to players. The constructor and the descriptor follow the same field
 * order, numbered 0 to 9. GetDesc reads three of those fields and changes none, so it can be
 * called repeatedly on a loaded row.
 */
#include "game/tables/rows/row_active_skill_modifier.h"

#include <utility>

#include "engine/text/composite_format.h"
#include "game/tables/loader/table.h"
#include "game/tables/rows/row_text.h"

namespace Vessa {

// Inside the initializers the name in brackets is the parameter, which hides the member. Strings
// are taken by value and moved, and the empty body matters because a moved-from parameter must not
// be read there.
RowActiveSkillModifier::RowActiveSkillModifier(std::string Key, std::string SkillDesc, std::string SkillAddr,
                                               float SkillCoolTime, float SkillDam, std::int32_t RequireGauge,
                                               std::string CurrencyType, std::int32_t LevelUpCost,
                                               std::string NextLevelKey, std::int32_t ActivationMiniDice) :
      Key(std::move(Key)),
      SkillDesc(std::move(SkillDesc)),
      SkillAddr(std::move(SkillAddr)),
      SkillCoolTime(SkillCoolTime),
      SkillDam(SkillDam),
      RequireGauge(RequireGauge),
      CurrencyType(std::move(CurrencyType)),
      LevelUpCost(LevelUpCost),
      NextLevelKey(std::move(NextLevelKey)),
      ActivationMiniDice(ActivationMiniDice)
{}

const Kavro::ClassDescriptor<RowActiveSkillModifier>& RowActiveSkillModifier::Descriptor()
{
    // Built once, on the first call, and shared by later callers through the returned reference.
    static const Kavro::ClassDescriptor<RowActiveSkillModifier> descriptor{
        "RowActiveSkillModifier",
        {
            KAVRO_FIELD(RowActiveSkillModifier, 0, Key),
            KAVRO_FIELD(RowActiveSkillModifier, 1, SkillDesc),
            KAVRO_FIELD(RowActiveSkillModifier, 2, SkillAddr),
            KAVRO_FIELD(RowActiveSkillModifier, 3, SkillCoolTime),
            KAVRO_FIELD(RowActiveSkillModifier, 4, SkillDam),
            KAVRO_FIELD(RowActiveSkillModifier, 5, RequireGauge),
            KAVRO_FIELD(RowActiveSkillModifier, 6, CurrencyType),
            KAVRO_FIELD(RowActiveSkillModifier, 7, LevelUpCost),
            KAVRO_FIELD(RowActiveSkillModifier, 8, NextLevelKey),
            KAVRO_FIELD(RowActiveSkillModifier, 9, ActivationMiniDice),
        }};
    return descriptor;
}

std::string RowActiveSkillModifier::GetDesc() const
{
    // Floats with the default number text (shortest form); a text whose placeholders do not fit
    // the two arguments is shown as it stands rather than failing.
    const std::string format = RowText::Localize(SkillDesc);
    // With SkillCoolTime 8 and SkillDam 1.5 the arguments are 8 and 150. The factor of 100 applies
    // to the text alone; SkillDam itself stays a multiplier.
    return engine::Format(format, SkillCoolTime, SkillDam * 100.0f).value_or(format);
}

} // namespace Vessa

PELLAM_TABLE_INSTANTIATE(Vessa::RowActiveSkillModifier)
