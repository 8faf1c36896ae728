// KorvaneSkill: the game's skill over one Skill-table row at a level (monster skills have no
// row), with the attribute tags of its row and the modifier row of its level.
#pragma once

#include <cstdint>

#include "game/skills/skill.h"

namespace Vessa {
struct RowSkill;
struct RowActiveSkillModifier;
} // namespace Vessa

namespace korvane {

class KorvaneSkill : public Skill {
public:
    // With a row, the skill's attribute tags are the OR of the row's entries (0 without one).
    KorvaneSkill(const Vessa::RowSkill* row, int level);

    const Vessa::RowSkill* Row() const { return m_row; }
    int Level() const { return m_level; }
    // The modifier row of the current level, or none.
    const Vessa::RowActiveSkillModifier* RowActiveSkillModifier() const { return m_modifierRow; }
    std::int32_t SkillAttributeTag() const { return m_attributeTag; }

    virtual void OnApplyLevel(int level) { (void)level; }

protected:
    const Vessa::RowSkill* m_row;
    int m_level;
    const Vessa::RowActiveSkillModifier* m_modifierRow = nullptr;
    std::int32_t m_attributeTag = 0;
};

} // namespace korvane
