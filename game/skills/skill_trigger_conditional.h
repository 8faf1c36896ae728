// A trigger over a skill's execution condition: the first time the condition holds, it forces
// the skill to perform at once, outside its cool-time cycle. It fires at most once in the life of
// its skill object.
#pragma once

#include <functional>

namespace korvane {

class Condition;
class Skill;

class SkillTriggerConditional {
public:
    SkillTriggerConditional(Condition* condition, Skill* skill) : m_condition(condition), m_skill(skill) {}

    // When not latched, with a skill and a satisfied condition: performs the skill as triggered
    // with the callback, latches and answers true; otherwise false.
    bool Triggered(std::function<void(Skill&)> callback);

    Condition* GetCondition() const { return m_condition; }
    Skill* GetSkill() const { return m_skill; }
    bool Latched() const { return m_latched; }
    int ExecutionCount = 0; // carried with the skill data

private:
    Condition* m_condition; // the skill's own condition
    Skill* m_skill;
    bool m_latched = false;
};

} // namespace korvane
