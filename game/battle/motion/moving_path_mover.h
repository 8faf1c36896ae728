// MovingPathMover: walks an owner along a moving path, waypoint by waypoint. Each phase waits the
// waypoint's StayDur, then moves to the next waypoint over its MovingDur; the path's waypoints
// are offsets from where the mover started. At the last waypoint the mover stops for good.
#pragma once

#include "engine/core/ref.h"
#include "engine/core/transform.h"
#include "game/battle/motion/movers.h"
#include "game/battle/motion/moving_path.h"

namespace korvane {

class Actor;

class MovingPathMover : public IControllableMove {
public:
    MovingPathMover(engine::Transform* owner, MovingPath* path);
    // Moves the actor's transform and turns its BodyRotatable.
    MovingPathMover(Actor* actor, MovingPath* path);

    // Starts over on the path from the owner's current position.
    void ResetMovingPath(engine::Transform* owner, MovingPath* path);
    engine::Vector3 UpdateMove(float dt) override;

    int CurrentIndex() const { return m_index; }
    bool IsMoving() const { return m_update; }

private:
    void ResetPhase(bool initial);

    engine::Ref<engine::Transform> m_owner;
    engine::Ref<engine::Transform> m_rotatable;
    engine::Ref<MovingPath> m_path;
    int m_index = 0;
    MovingPath::Waypoint m_start;
    MovingPath::Waypoint m_destination;
    float m_stayLeft = 0.0f;
    float m_movingDur = 1.0f;
    float m_elapsed = 0.0f;
    engine::Vector3 m_startPosition{};
    bool m_update = true;
};

} // namespace korvane
