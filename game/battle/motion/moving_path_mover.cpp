/*
 * Walks an owner through a path's waypoints by phases, one per waypoint. ResetMovingPath fixes the
 * start position and opens phase 0; UpdateMove counts down the wait, then places the owner on the
 * curve and calls ResetPhase when the moving time is used up. m_update holds while a next waypoint
 * exists; without one the mover rests.
 */
#include "game/battle/motion/moving_path_mover.h"

#include "game/battle/actors/actor.h"

namespace korvane {

MovingPathMover::MovingPathMover(engine::Transform* owner, MovingPath* path) { ResetMovingPath(owner, path); }

MovingPathMover::MovingPathMover(Actor* actor, MovingPath* path)
{
    // Set only here: ResetMovingPath leaves the rotatable alone, so a restart keeps turning the
    // same body.
    if (actor)
        m_rotatable = actor->BodyRotatable();
    ResetMovingPath(actor ? actor->CachedTransform() : nullptr, path);
}

void MovingPathMover::ResetMovingPath(engine::Transform* owner, MovingPath* path)
{
    m_owner = owner;
    m_startPosition = owner ? owner->Position() : engine::Vector3{};
    m_path = path;
    ResetPhase(true);
}

void MovingPathMover::ResetPhase(bool initial)
{
    m_update = false;
    m_index = initial ? 0 : m_index + 1;
    const MovingPath* path = m_path.Get();
    const int count = path ? static_cast<int>(path->Waypoints().size()) : 0;
    // An index past the end, or no path, leaves m_update false, so UpdateMove opens no further
    // phase.
    if (m_index >= count)
        return;
    m_elapsed = 0.0f;
    m_start = path->Waypoints()[static_cast<std::size_t>(m_index)];
    m_stayLeft = m_start.StayDur;
    m_movingDur = m_start.MovingDur > 0.0f ? m_start.MovingDur : 0.0f;
    if (m_index + 1 < count) {
        m_destination = path->Waypoints()[static_cast<std::size_t>(m_index + 1)];
        m_update = true;
    }
}

engine::Vector3 MovingPathMover::UpdateMove(float dt)
{
    // The call that uses up the wait still returns no movement; moving begins on the next one.
    if (m_stayLeft > 0.0f) {
        m_stayLeft -= dt;
        return {};
    }
    bool entered = false;
    if (m_update && m_elapsed >= m_movingDur) {
        ResetPhase(false);
        entered = true;
    }
    engine::Transform* owner = m_owner.Get();
    const MovingPath* path = m_path.Get();
    // Entering the last waypoint's phase moves onto that waypoint once; then the mover rests.
    const bool arriving = entered && !m_update && m_index < static_cast<int>(path ? path->Waypoints().size() : 0);
    if ((!m_update && !arriving) || !owner || !path)
        return {};
    const engine::Vector3 p0 = owner->Position();
    // A phase without a moving time ends at its destination at once.
    const float t = arriving ? 0.0f : (m_movingDur > 0.0f ? m_elapsed / m_movingDur : 1.0f);
    // The whole part of the path position is the waypoint index and the fraction is the phase's
    // progress: index 1 with 0.5 s of 2 s gives 1.25. The goal is measured from the start
    // position, so the step also makes up for any displacement since the last call.
    const engine::Vector3 goal = m_startPosition + path->EvaluateLocalPosition(t + static_cast<float>(m_index));
    owner->Translate(goal - p0, engine::ESpace::WORLD);
    if (engine::Transform* rotatable = m_rotatable.Get())
        rotatable->SetRotation(TurnTo((goal - p0).Normalized()));
    m_elapsed += dt;
    return goal - p0;
}

} // namespace korvane
