// What a skill and its actions need of the unit that performs them; the unit controllers
// implement it.
#pragma once

#include <memory>

#include "engine/core/behaviour.h"
#include "engine/core/transform.h"
#include "engine/math/vector.h"
#include "engine/routine/routine.h"
#include "game/skills/performer/casting_indicator_param.h"
#include "game/skills/performer/skill_condition.h"

namespace korvane {

class Indicator2D;

class ISkillActionPerformable {
public:
    virtual ~ISkillActionPerformable() = default;

    // The unit's transform.
    virtual engine::Transform* PerformerTrans() const = 0;
    // A routine that plays the casting and waits for it; ends at once for no parameter.
    virtual engine::Routine PerformCastingTime(const CastingIndicatorParam* param) = 0;
    // The object skill routines run on; stopping its routines stops the skill's timing.
    virtual engine::Behaviour* Behaviour() const = 0;
    virtual engine::Vector3 PerformerAttackDir() const = 0;
    virtual engine::Vector3 PerformerPos() const = 0;
    // The casting indicator currently shown, none otherwise.
    virtual Indicator2D* GetIndicator2D() const = 0;
    virtual void SetIndicator2D(Indicator2D* indicator) = 0;
    // The execution condition of a skill for this unit, or none.
    virtual std::unique_ptr<Condition> ConstructSkillCondition(ETypeConditionExecutive type,
                                                               const ConditionDataset* dataset) = 0;
};

} // namespace korvane
