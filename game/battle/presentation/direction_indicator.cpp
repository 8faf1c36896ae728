#include "game/battle/presentation/direction_indicator.h"

#include "engine/core/transform.h"
#include "engine/math/quaternion.h"
#include "engine/runtime/time.h"
#include "game/skills/performer/i_skill_action_performable.h"

namespace korvane {

void DirectionIndicator::Update()
{
    ISkillActionPerformable* performer = Target.Get();
    if (!performer)
        return;
    const engine::Vector3 direction = performer->PerformerAttackDir();
    // It keeps turning toward an unchanged direction until it points there, so a marker that was
    // still turning when the direction settled does not stop short.
    const engine::Quaternion wanted = engine::Quaternion::LookRotation(engine::Vector3::Forward(), direction);
    engine::Transform* own = GetTransform();
    own->SetRotation(
        engine::Quaternion::RotateTowards(own->Rotation(), wanted, RotationSpeed * engine::Time::DeltaTime()));
    m_lastDirection = direction;
}

} // namespace korvane
