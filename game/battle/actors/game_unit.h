// GameUnit: the base of every object placed in the battle world (actors, effects, pick-ups,
// obstacles). Position, rotation and scale go through virtual accessors so that a body can answer
// for a part of itself.
#pragma once

#include "engine/core/behaviour.h"
#include "engine/core/game_object.h"
#include "engine/math/quaternion.h"
#include "engine/math/vector.h"

namespace korvane {

class GameUnit : public engine::Behaviour {
public:
    engine::Transform* CachedTransform() const { return GetTransform(); }
    engine::GameObject* CachedGo() const { return GetGameObject(); }

    // World and local placement; Euler angles in degrees, each read back in 0..360.
    virtual engine::Vector3 W_Pos() const;
    virtual void SetW_Pos(engine::Vector3 position);
    virtual engine::Vector3 L_Pos() const;
    virtual void SetL_Pos(engine::Vector3 position);
    virtual engine::Quaternion W_Rot() const;
    virtual void SetW_Rot(engine::Quaternion rotation);
    virtual engine::Vector3 W_Euler() const;
    virtual void SetW_Euler(engine::Vector3 euler);
    virtual engine::Quaternion L_Rot() const;
    virtual void SetL_Rot(engine::Quaternion rotation);
    virtual engine::Vector3 L_Euler() const;
    virtual void SetL_Euler(engine::Vector3 euler);
    virtual engine::Vector3 L_Scale() const;
    virtual void SetL_Scale(engine::Vector3 scale);

protected:
    // The wake-up hook: subclasses run the base first.
    void Awake() override {}
};

// Scenery that blocks or marks the play area; it adds nothing to a unit.
class Obstacle : public GameUnit {};

} // namespace korvane
