// The roles a battle body plays toward the rest of the battle code.
#pragma once

#include <string>

#include "engine/math/vector.h"
#include "game/tables/rows/shared_enums.h"

namespace korvane {

struct SDamageInfo;

// Takes a hit.
class IDamageTakable {
public:
    virtual ~IDamageTakable() = default;
    virtual void TakeDamage(SDamageInfo info) = 0;
};

// Can be aimed at.
class IActorTargetable {
public:
    virtual ~IActorTargetable() = default;
    // World position of a point of the body.
    virtual engine::Vector3 GetPositionTargeted(EBodyPointType point) = 0;
    // Whether the unit may still be targeted (alive, or at least on screen).
    virtual bool IsValidTarget() = 0;
};

// Names itself in the tracker list of the units it targets.
class IActorTrackable {
public:
    virtual ~IActorTrackable() = default;
    virtual const std::string& TrackerType() const = 0;
};

// Whatever can be named as the author of a hit (actors, projectiles, damage actions).
class IDamageInstigator {
public:
    virtual ~IDamageInstigator() = default;
};

// The author of a heal (heal and control-cool-time actions).
class IHealInstigator {
public:
    virtual ~IHealInstigator() = default;
};

// A spawned object that the spawn controller can take back when a stage's spawns end.
class IObjectSpawnable {
public:
    virtual ~IObjectSpawnable() = default;
    virtual void ReleaseFromSpawn() = 0;
};

} // namespace korvane
