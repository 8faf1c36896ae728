// A skill performer that stands on a body and answers with fixed values, for tests of what skills
// and indicators ask of a performer.
#pragma once

#include <memory>

#include "engine/core/ref.h"
#include "game/battle/actors/actor.h"
#include "game/skills/performer/i_skill_action_performable.h"

namespace korvane::testing {

class FakePerformer : public ISkillActionPerformable {
public:
    explicit FakePerformer(Actor* body) : m_body(body) {}

    engine::Transform* PerformerTrans() const override { return m_body ? m_body->CachedTransform() : nullptr; }
    engine::Routine PerformCastingTime(const CastingIndicatorParam*) override { return {}; }
    engine::Behaviour* Behaviour() const override { return m_body.Get(); }
    engine::Vector3 PerformerAttackDir() const override { return attackDirection; }
    engine::Vector3 PerformerPos() const override { return m_body ? m_body->W_Pos() : engine::Vector3{}; }
    Indicator2D* GetIndicator2D() const override { return indicator; }
    void SetIndicator2D(Indicator2D* value) override { indicator = value; }
    std::unique_ptr<Condition> ConstructSkillCondition(ETypeConditionExecutive, const ConditionDataset*) override
    {
        return condition ? std::move(condition) : nullptr;
    }

    engine::Vector3 attackDirection{0.0f, -1.0f, 0.0f};
    Indicator2D* indicator = nullptr;
    // Handed out once by ConstructSkillCondition.
    std::unique_ptr<Condition> condition;

private:
    engine::Ref<Actor> m_body;
};

} // namespace korvane::testing
