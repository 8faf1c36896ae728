/*
 * Holds what the indicator shapes share: setup for a cast, access to the performer, and the pool
 * callbacks. Initialize stores the parameter and owner first and calls OnInitialize last, so a
 * shape finds the owner, timer and placement ready.
 */
#include "game/battle/presentation/indicator_2d.h"

#include "engine/core/game_object.h"
#include "engine/math/quaternion.h"
#include "game/skills/performer/i_skill_action_performable.h"

namespace korvane {

void Indicator2D::Awake()
{
    if (!m_animator)
        m_animator = GetComponent<engine::Animator>();
}

void Indicator2D::Initialize(const CastingIndicatorParam& param, ISkillActionPerformable* owner)
{
    m_param = param;
    m_owner = owner;
    // An owner that is not an engine object gives null here and stays unwatched; Owner() then
    // returns its plain pointer, so it must outlive its use.
    m_ownerObject = dynamic_cast<engine::Object*>(owner);
    m_ownerWatched = static_cast<bool>(m_ownerObject);
    if (owner)
        owner->SetIndicator2D(this);

    const SkillActionDataset* dataset = param.dataSet;
    const float duration = dataset ? dataset->CastingDuration : 0.0f;
    m_timer = duration;
    if (engine::Animator* animator = m_animator.Get()) {
        // The fill animation starts over for every cast, also on a reused indicator.
        animator->Rebind();
        // A one-second fill animation played at 1 / duration lasts the whole cast: 2.5 s gives
        // speed 0.4. The check avoids dividing by zero.
        if (duration > 0.0f)
            animator->SetSpeed(1.0f / duration);
    }

    engine::Transform* transform = GetTransform();
    const engine::Vector3 offset = dataset ? dataset->IndicatorOffset : engine::Vector3{};
    engine::Behaviour* anchor = owner ? owner->Behaviour() : nullptr;
    if (dataset && dataset->IndicatorAttachToCaster && anchor) {
        transform->SetParent(anchor->GetTransform(), true);
        transform->SetLocalPosition(offset);
    } else if (owner) {
        // Without attachment the offset is added in world space, and the mark stays unparented to
        // the caster by this call.
        transform->SetPosition(owner->PerformerPos() + offset);
    }

    // A dataset angle of 0 counts as unset: 0 with a parameter angle of 30 gives 30, while 45 wins
    // over it.
    const float angle = dataset && dataset->IndicatorAngle != 0.0f ? dataset->IndicatorAngle : param.angle;
    transform->SetLocalRotation(engine::Quaternion::Euler(0.0f, 0.0f, angle));
    OnInitialize(param);
}

ISkillActionPerformable* Indicator2D::Owner() const
{
    if (m_ownerWatched && !m_ownerObject)
        return nullptr;
    return m_owner;
}

float Indicator2D::CastingDuration() const
{
    return m_param && m_param->dataSet ? m_param->dataSet->CastingDuration : 0.0f;
}

void Indicator2D::OnGetFromPool() { GetGameObject()->SetActive(true); }

void Indicator2D::OnReleaseFromPool() { GetGameObject()->SetActive(false); }

void Indicator2D::ClearWhenHide()
{
    m_owner = nullptr;
    m_ownerObject.Reset();
    m_ownerWatched = false;
    m_param.reset();
}

} // namespace korvane
