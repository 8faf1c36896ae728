// Indicator2D: the base of the casting indicators, the ground marks that show where a cast will
// land while it runs. The performer's casting routine takes one from the object pool by the
// dataset's indicator address, initialises it, waits the casting duration and hands it back.
// The shapes (line, arc, fan, circle) derive from it and fill OnInitialize and their frame steps.
#pragma once

#include <optional>

#include "engine/anim/animator.h"
#include "engine/core/behaviour.h"
#include "engine/core/ref.h"
#include "game/services/assets/i_pool_object.h"
#include "game/skills/performer/casting_indicator_param.h"

namespace korvane {

class ISkillActionPerformable;

class Indicator2D : public engine::Behaviour, public IPoolObject {
public:
    // Keeps the parameter and the owner and registers with the owner; takes its timer and the
    // animator's speed from the casting duration; places and turns itself; then OnInitialize.
    void Initialize(const CastingIndicatorParam& param, ISkillActionPerformable* owner);

    const std::optional<CastingIndicatorParam>& IndicatorParam() const { return m_param; }
    // The performer; none once it was destroyed (a performer that is a scene object is watched).
    ISkillActionPerformable* Owner() const;
    float Timer() const { return m_timer; }
    // The animator that plays the fill; the object's own when the template left it unset.
    void SetAnimator(engine::Animator* animator) { m_animator = animator; }
    engine::Animator* GetAnimator() const { return m_animator.Get(); }
    // Seconds of the cast the indicator was initialised for (0 before).
    float CastingDuration() const;

    // Taken: the object becomes active; returned: inactive; hidden: owner and parameter dropped.
    void OnGetFromPool() override;
    void OnReleaseFromPool() override;
    void ClearWhenHide() override;
    void OnDestroyFromPool() override {}

protected:
    virtual void OnInitialize(const CastingIndicatorParam& param) = 0;
    void Awake() override;

    float m_timer = 0.0f; // seconds of the cast left, for shapes that fill by their own timer

private:
    std::optional<CastingIndicatorParam> m_param;
    ISkillActionPerformable* m_owner = nullptr;
    engine::Ref<engine::Object> m_ownerObject; // set when the owner is a scene object
    bool m_ownerWatched = false;
    engine::Ref<engine::Animator> m_animator;
};

} // namespace korvane
