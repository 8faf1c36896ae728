// DirectionIndicator: a marker that turns toward the attack direction of a performer, at most
// RotationSpeed degrees per second of the engine's frame time, looking along world forward with its
// up axis along the direction.
#pragma once

#include "engine/core/behaviour.h"
#include "engine/core/ref.h"
#include "engine/math/vector.h"

namespace korvane {

class ISkillActionPerformable;

class DirectionIndicator final : public engine::Behaviour {
public:
    // The performer whose attack direction is shown; a performer that is not an engine object
    // cannot be held and shows nothing.
    engine::Ref<ISkillActionPerformable> Target;
    float RotationSpeed = 720.0f; // degrees per second

    engine::Vector3 LastDirection() const { return m_lastDirection; }

protected:
    void Update() override;

private:
    engine::Vector3 m_lastDirection{};
};

} // namespace korvane
