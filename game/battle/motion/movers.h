// Movers: the movement strategies of the battle world. Each moves one transform a step at a time
// and returns the displacement of that step; movers hold no engine callbacks and move only when
// stepped. "Turning to a direction d" sets the owner's world rotation to the look-rotation of
// forward (0, 0, 1) with up d.
#pragma once

#include <functional>

#include "engine/core/pooled.h"
#include "engine/core/ref.h"
#include "engine/core/transform.h"
#include "engine/math/curve.h"
#include "engine/math/vector.h"
#include "engine/physics/physics3d.h"
#include "engine/render/camera.h"
#include "game/battle/actors/actor_interfaces.h"
#include "game/battle/motion/formation_records.h"

namespace korvane {

class IControllableMove : public engine::Pooled {
public:
    virtual ~IControllableMove() = default;
    // Moves the owner for a step of dt seconds; returns the displacement of that step.
    virtual engine::Vector3 UpdateMove(float dt) = 0;
    // Where the last step left `owner` in world space, for a mover that moves exactly that
    // transform and read its position back anyway; false otherwise. Asked right after
    // UpdateMove, before anything else moves the owner, it saves the caller a walk up the parents.
    virtual bool StepEndPosition(const engine::Transform* owner, engine::Vector3& position) const
    {
        (void)owner;
        (void)position;
        return false;
    }
};

class ITargetRequiredMove {
public:
    virtual ~ITargetRequiredMove() = default;
    virtual void UpdateTarget(IActorTargetable* target, EBodyPointType point) = 0;
};

// The look-rotation with view axis +z and up along direction.
engine::Quaternion TurnTo(engine::Vector3 direction);

// TurnTo of the last direction asked, kept: a mover on a straight line, or one whose target has
// not moved, asks for the same turn every step. Directions are compared bit for bit.
class CachedTurn {
public:
    engine::Quaternion Of(engine::Vector3 direction);

private:
    engine::Vector3 m_direction;
    engine::Quaternion m_rotation;
    bool m_valid = false;
};

// Straight along a direction, turning to it.
class DirectionalMover : public IControllableMove {
public:
    DirectionalMover(engine::Transform* owner, engine::Rigidbody* body, engine::Vector3 direction, float speed);
    engine::Vector3 UpdateMove(float dt) override;

private:
    engine::Ref<engine::Transform> m_owner;
    engine::Ref<engine::Rigidbody> m_body;
    engine::Vector3 m_direction;
    float m_speed;
    CachedTurn m_turn;
};

class TransformMover : public IControllableMove {
public:
    TransformMover(engine::Transform* owner, engine::Vector3 direction, float speed, EBodyPointType point);
    engine::Vector3 UpdateMove(float dt) override;

private:
    engine::Ref<engine::Transform> m_owner;
    engine::Vector3 m_direction;
    float m_speed;
    CachedTurn m_turn;
};

// Straight along a direction with an optional speed curve over the elapsed time.
class RigidbodyMover : public IControllableMove {
public:
    RigidbodyMover(engine::Transform* owner, engine::Rigidbody* body, engine::Vector3 direction, float speed,
                   const engine::AnimationCurve* speedCurve, bool fixedRotation);
    engine::Vector3 UpdateMove(float dt) override;

protected:
    engine::Ref<engine::Transform> m_owner;
    engine::Ref<engine::Rigidbody> m_body;
    engine::Vector3 m_direction;
    float m_speed;
    const engine::AnimationCurve* m_speedCurve; // borrowed from the authored data
    bool m_fixedRotation;
    float m_elapsed = 0.0f;
    CachedTurn m_turn;
};

// Steps as the straight mover; the pivot and its distance are kept and not used.
class RotateAroundMover : public RigidbodyMover {
public:
    RotateAroundMover(engine::Transform* owner, engine::Rigidbody* body, engine::Transform* pivot,
                      engine::Vector3 direction, float speed, const engine::AnimationCurve* speedCurve,
                      bool fixedRotation);

private:
    engine::Ref<engine::Transform> m_pivot;
    float m_distance = 0.0f;
};

// Toward a target from a getter; with no target (or a target point NONE) it keeps the way it
// last moved, so a mover built with a zero direction stands still until it has a target.
class TowardTargetMover : public IControllableMove, public ITargetRequiredMove {
public:
    using TargetGetter = std::function<IActorTargetable*()>;

    TowardTargetMover(engine::Transform* owner, float speed, TargetGetter getTarget, engine::Vector3 initialDirection,
                      EBodyPointType point, bool fixedRotation);
    engine::Vector3 UpdateMove(float dt) override;
    bool StepEndPosition(const engine::Transform* owner, engine::Vector3& position) const override;
    void UpdateTarget(IActorTargetable* target, EBodyPointType point) override;

    void SetSpeed(float speed) { m_speed = speed; }
    engine::Vector3 Direction() const { return m_direction; }
    engine::Vector3 MoveDelta() const { return m_moveDelta; }

private:
    engine::Ref<engine::Transform> m_owner;
    float m_speed;
    TargetGetter m_getTarget;
    IActorTargetable* m_target = nullptr; // the getter's last answer, for this step only
    EBodyPointType m_point;
    engine::Vector3 m_direction;
    bool m_fixedRotation;
    engine::Vector3 m_moveDelta{};
    engine::Vector3 m_lastPosition;
    bool m_stepEnded = false; // the last UpdateMove moved the owner and read back m_lastPosition
    CachedTurn m_turn;
};

// Moves by a position tween that runs on its own; the step moves nothing.
class TweenMover : public IControllableMove {
public:
    explicit TweenMover(engine::Transform* target) : m_target(target) {}
    // A position tween to the destination over |destination − position| / speed seconds, InCubic.
    void MoveTo(engine::Vector3 destination, float speed);
    engine::Vector3 UpdateMove(float dt) override;

private:
    engine::Ref<engine::Transform> m_target;
    engine::Vector3 m_moveDelta{};
};

// Follows a formation cell around a centre with a critically damped smoothing.
class FormationMover : public IControllableMove {
public:
    using CentreGetter = std::function<engine::Transform*()>;

    FormationMover(engine::Transform* owner, CentreGetter getCentre, GridCoordinate cell, float smoothTime,
                   float spacing);
    // dt is not used: the smoothing runs on the engine's frame delta. Returns the displacement.
    engine::Vector3 UpdateMove(float dt) override;

private:
    engine::Ref<engine::Transform> m_owner;
    CentreGetter m_getCentre;
    GridCoordinate m_cell;
    float m_smoothTime;
    float m_spacing;
    engine::Vector2 m_velocity{};
};

// The leader's mover: the shared drag direction of the input controller, kept inside the play area.
class InputControlMover : public IControllableMove {
public:
    InputControlMover(engine::Transform* owner, float speed, float minDragMagnitude, const StageAreaInfo* area);
    void ResetOwner(engine::Transform* owner) { m_owner = owner; }
    engine::Vector3 UpdateMove(float dt) override;

private:
    engine::Ref<engine::Transform> m_owner;
    float m_speed;
    float m_minDragMagnitude;
    const StageAreaInfo* m_area; // borrowed; may be none
    engine::Ref<engine::Camera> m_camera;
    float m_minX = 0.0f, m_maxX = 0.0f, m_minY = 0.0f, m_maxY = 0.0f;
};

} // namespace korvane
