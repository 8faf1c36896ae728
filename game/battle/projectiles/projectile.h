// Projectile: the older, minimal projectile component. It keeps its skill, a speed, a life and a
// target, and takes its direction when it wakes; it moves nothing and nothing creates it. The
// battle's projectiles are ProjectileObj.
#pragma once

#include "engine/core/behaviour.h"
#include "engine/core/ref.h"
#include "engine/core/transform.h"
#include "engine/math/vector.h"

namespace korvane {

class Skill;

class Projectile : public engine::Behaviour {
public:
    void Initialize(Skill* skill) { OwnSkill = skill; }

    // Toward the target when one is set, else a random direction on the xy plane.
    engine::Vector3 Direction() const { return m_direction; }

    Skill* OwnSkill = nullptr;
    float speed = 0.0f;
    float life = 5.0f; // seconds
    engine::Ref<engine::Transform> Target;

protected:
    void Awake() override;

private:
    engine::Vector3 m_direction{};
};

} // namespace korvane
