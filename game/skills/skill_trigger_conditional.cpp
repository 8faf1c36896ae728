/*
 * Performs a skill through a condition; the latch is tested first, so a spent trigger never
 * evaluates the condition again.
 */
#include "game/skills/skill_trigger_conditional.h"

#include "game/skills/skill.h"

namespace korvane {

bool SkillTriggerConditional::Triggered(std::function<void(Skill&)> callback)
{
    if (m_latched || !m_skill || !m_condition || !m_condition->Satisfied())
        return false;
    m_skill->PerformTriggered(this, std::move(callback));
    m_latched = true;
    return true;
}

} // namespace korvane
