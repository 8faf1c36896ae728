// ProjectileParam: the authored parameters of a projectile inside a projectile action's dataset.
// The actions read FixedDirection and BounceMax; the projectile object reads the rest.
#pragma once

#include <cstdint>
#include <string>

#include "engine/codec/enum_names.h"
#include "engine/codec/json_fields.h"
#include "engine/codec/json_math.h"
#include "engine/math/curve.h"
#include "engine/math/vector.h"
#include "game/tables/rows/shared_enums.h"

namespace korvane {

// How a projectile moves once its spawn wait is over.
ENGINE_ENUM(EProjectileMovingType, NONE = 0, DIRECTIONAL = 1, GUIDED = 2, RANDOM = 3, TARGET_INITIALED = 4,
            POSITION_INITIALED = 5, ROTATE_AROUND = 6);

struct ProjectileParam {
    EProjectileMovingType MovingType = EProjectileMovingType::TARGET_INITIALED;
    EBodyPointType BodyPointType = EBodyPointType::BODY; // carried, not read
    engine::Vector3 SpawnOffset{};
    float SpawnDur = 0.5f;                  // seconds in place before it moves
    float Speed = 2.0f;                     // units per second
    std::int64_t DamagePerProjectile = 100; // when the skill yields 0
    float ExplosionRadius = 0.0f;           // carried, not read
    std::int32_t BounceMax = 0;
    float LifeTime = 0.0f; // seconds of travel after the spawn wait
    // Non-zero: the launch direction instead of the performer's attack direction.
    engine::Vector3 FixedDirection{};
    bool UseFixedRotation = true;
    engine::Vector3 FixedRotEuler{}; // degrees
    engine::Vector3 InitScale = engine::Vector3::One();
    // Speed factor over the travel time.
    engine::AnimationCurve SpeedCurve = engine::AnimationCurve::Constant(0.0f, 1.0f, 1.0f);
    // A projectile that does not bounce ends at its first hit.
    bool DestroyWhenContact = false;
    std::string HitEffectAddr;
    // Raise SKILL_PROJECTILE_HIT_UNIT at each hit.
    bool TriggerHitEvent = true;

    ENGINE_JSON_FIELDS(MovingType, BodyPointType, SpawnOffset, SpawnDur, Speed, DamagePerProjectile, ExplosionRadius,
                       BounceMax, LifeTime, FixedDirection, UseFixedRotation, FixedRotEuler, InitScale, SpeedCurve,
                       DestroyWhenContact, HitEffectAddr, TriggerHitEvent)
};

} // namespace korvane
