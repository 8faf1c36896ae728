/*
 * Fixes the direction once, at wake-up; a target set later does not change it.
 */
#include "game/battle/projectiles/projectile.h"

#include "engine/random/random.h"

namespace korvane {

void Projectile::Awake()
{
    engine::Vector3 direction;
    if (engine::Transform* target = Target.Get()) {
        direction = target->Position() - GetTransform()->Position();
    } else {
        const float x = engine::Random::Range(-1.0f, 1.0f);
        const float y = engine::Random::Range(-1.0f, 1.0f);
        direction = {x, y, 0.0f};
    }
    // A length of 1e-5 or less gives a zero direction instead of a division by almost nothing.
    m_direction = direction.Magnitude() > 1e-5f ? direction.Normalized() : engine::Vector3{};
}

} // namespace korvane
