/*
 * Binds a skill to its row and level and merges the row's tags into one bit mask.
 */
#include "game/skills/korvane_skill.h"

#include "game/tables/rows/row_skill.h"

namespace korvane {

KorvaneSkill::KorvaneSkill(const Vessa::RowSkill* row, int level) : m_row(row), m_level(level)
{
    if (!row)
        return;
    for (ESkillAttributeTag tag : row->ActiveSkillTag)
        m_attributeTag |= static_cast<std::int32_t>(tag);
}

} // namespace korvane
