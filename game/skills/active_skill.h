// ActiveSkill: the one kind of skill that performs: its cool-time cycle, its perform delay, the
// forced performance by a trigger, its readiness check (with a target when it needs one) and
// the damage of one hit.
#pragma once

#include <cstdint>
#include <memory>

#include "engine/core/ref.h"
#include "engine/routine/routine.h"
#include "game/core/events/game_event_param.h"
#include "game/skills/korvane_skill.h"

namespace korvane {

class ActiveSkill : public KorvaneSkill {
public:
    // With a row, the level picks the modifier row whose skill asset is applied.
    ActiveSkill(const Vessa::RowSkill* row, int level);
    // A new skill over the source's row at the given level; nothing else is copied.
    static std::unique_ptr<ActiveSkill> Copy(const ActiveSkill& source, int level);

    void Initialize() override;
    void OnApplyLevel(int level) override;
    std::int64_t GetDamage(SDamageInfo& info) override;
    // Not pending, cooled down, condition satisfied and, when a target is needed, one found from
    // the owner's BODY point.
    bool CanPerform() override;
    void Perform(CompletionCallback callback) override;
    void PerformTriggered(SkillTriggerConditional* trigger, CompletionCallback callback) override;
    void OnCompletePerform() override;
    void OnDispose() override;

    // A dice unit's per-frame step: the trigger first, then the cool time, then the condition;
    // true when the skill started performing.
    bool AutoProcess(float deltaTime, CompletionCallback callback);
    // Counts the cool time down (a negative delta lengthens it); false and no change while
    // pending; true when it has run out.
    bool UpdateCool(float deltaTime);
    // A new full cool time; the time already elapsed in the current cycle carries over.
    void UpdateRunTimeCool(float newCoolTime);
    // Restarts the cool time without performing.
    void Skipped();

    float RunTimeCool() const { return m_runTimeCool; }
    // The target found by the last readiness check.
    Actor* Target() const;

private:
    void RaiseAttack();
    static engine::Routine DelayedAttack(engine::Ref<ActiveSkill> skill, float delay);

    float m_runTimeCool = 0.0f;
    engine::Ref<Actor> m_target;
    EventParamSkillAttack m_attackParam;
};

} // namespace korvane
