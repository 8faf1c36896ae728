/*
 * Moves transforms step by step: along a fixed direction, toward a target, after a formation
 * centre or by the player's drag. Owners are held by handle and looked up when needed, so a
 * destroyed one is skipped. The straight movers still report their displacement without an owner,
 * while the target, formation and input movers report none. Turns go through a cached
 * look-rotation. TweenMover differs: its MoveTo starts a tween and its step reports zero.
 */
#include "game/battle/motion/movers.h"

#include <cmath>
#include <cstring>
#include <limits>

#include "engine/render/screen.h"
#include "engine/runtime/time.h"
#include "engine/tween/tween_runtime.h"
#include "game/core/input/input_controller.h"

namespace korvane {

engine::Quaternion TurnTo(engine::Vector3 direction)
{
    return engine::Quaternion::LookRotation(engine::Vector3::Forward(), direction);
}

engine::Quaternion CachedTurn::Of(engine::Vector3 direction)
{
    // The flag keeps the first call from comparing with a direction that was never stored. A
    // bitwise difference without a numeric one, such as 0 against -0, only costs a recomputation.
    if (!m_valid || std::memcmp(&direction, &m_direction, sizeof direction) != 0) {
        m_direction = direction;
        m_rotation = TurnTo(direction);
        m_valid = true;
    }
    return m_rotation;
}

namespace {

// Translates in world space; returns the step. A translation cannot destroy the owner, so the
// movers look their owner's handle up once a step and keep the pointer for the turn after it.
engine::Vector3 Step(engine::Transform* owner, engine::Vector3 step)
{
    if (owner)
        owner->Translate(step, engine::ESpace::WORLD);
    return step;
}

} // namespace

DirectionalMover::DirectionalMover(engine::Transform* owner, engine::Rigidbody* body, engine::Vector3 direction,
                                   float speed) :
      m_owner(owner),
      m_body(body),
      m_direction(direction),
      m_speed(speed)
{}

engine::Vector3 DirectionalMover::UpdateMove(float dt)
{
    engine::Transform* owner = m_owner.Get();
    // The direction is used as given, not normalized, so its length scales the speed: (0, 2, 0) at
    // speed 3 for 0.5 s moves 3 units.
    const engine::Vector3 m = Step(owner, m_direction * m_speed * dt);
    if (owner)
        owner->SetRotation(m_turn.Of(m_direction));
    return m;
}

TransformMover::TransformMover(engine::Transform* owner, engine::Vector3 direction, float speed, EBodyPointType point) :
      m_owner(owner),
      m_direction(direction),
      m_speed(speed)
{
    (void)point;
}

engine::Vector3 TransformMover::UpdateMove(float dt)
{
    engine::Transform* owner = m_owner.Get();
    const engine::Vector3 m = Step(owner, m_direction * m_speed * dt);
    if (owner)
        owner->SetRotation(m_turn.Of(m_direction));
    return m;
}

RigidbodyMover::RigidbodyMover(engine::Transform* owner, engine::Rigidbody* body, engine::Vector3 direction,
                               float speed, const engine::AnimationCurve* speedCurve, bool fixedRotation) :
      m_owner(owner),
      m_body(body),
      m_direction(direction),
      m_speed(speed),
      m_speedCurve(speedCurve),
      m_fixedRotation(fixedRotation)
{}

engine::Vector3 RigidbodyMover::UpdateMove(float dt)
{
    float speed = m_speed;
    // The curve is read at the time before this step and the clock advances at the end, so with dt
    // = 0.5 the steps use the curve at 0, 0.5, 1.
    if (m_speedCurve)
        speed *= m_speedCurve->Evaluate(m_elapsed);
    engine::Transform* owner = m_owner.Get();
    const engine::Vector3 m = Step(owner, m_direction * speed * dt);
    if (owner && !m_fixedRotation)
        owner->SetRotation(m_turn.Of(m_direction));
    m_elapsed += dt;
    return m;
}

RotateAroundMover::RotateAroundMover(engine::Transform* owner, engine::Rigidbody* body, engine::Transform* pivot,
                                     engine::Vector3 direction, float speed, const engine::AnimationCurve* speedCurve,
                                     bool fixedRotation) :
      RigidbodyMover(owner, body, direction, speed, speedCurve, fixedRotation),
      m_pivot(pivot)
{
    (void)m_distance;
}

TowardTargetMover::TowardTargetMover(engine::Transform* owner, float speed, TargetGetter getTarget,
                                     engine::Vector3 initialDirection, EBodyPointType point, bool fixedRotation) :
      m_owner(owner),
      m_speed(speed),
      m_getTarget(std::move(getTarget)),
      m_point(point),
      m_direction(initialDirection),
      m_fixedRotation(fixedRotation),
      m_lastPosition(owner ? owner->Position() : engine::Vector3{})
{}

void TowardTargetMover::UpdateTarget(IActorTargetable* target, EBodyPointType point)
{
    m_target = target;
    m_point = point;
}

engine::Vector3 TowardTargetMover::UpdateMove(float dt)
{
    // Cleared before the early return, so that after a step without an owner StepEndPosition does
    // not hand out an old position.
    m_stepEnded = false;
    engine::Transform* owner = m_owner.Get();
    if (!owner)
        return {};
    // Asked anew on each step, so a pointer kept from an earlier step is not followed after its
    // target may have gone.
    m_target = m_getTarget ? m_getTarget() : nullptr;
    const engine::Vector3 position = owner->Position();
    if (m_target && m_point != EBodyPointType::NONE)
        m_direction = (m_target->GetPositionTargeted(m_point) - position).Normalized();
    // A near-zero direction (owner on the target point, or none given yet) falls back to the way
    // something else carried the owner since the last step ended; if nothing did, that difference
    // is zero too.
    if (m_direction.SqrMagnitude() < 1e-10f)
        m_direction = (position - m_lastPosition).Normalized();
    m_moveDelta = m_direction * m_speed * dt;
    // A world translation from the position read above (nothing moved the owner since).
    const engine::Vector3 next = position + m_moveDelta;
    // Position and turn in one call, so that the transform can take them as one change.
    if (m_fixedRotation)
        owner->SetPosition(next);
    else
        owner->SetPositionAndRotation(next, m_turn.Of(m_direction));
    // A root object's position is what was set; under a parent it is read back through the parent.
    m_lastPosition = owner->Parent() ? owner->Position() : next;
    m_stepEnded = true;
    return m_moveDelta;
}

bool TowardTargetMover::StepEndPosition(const engine::Transform* owner, engine::Vector3& position) const
{
    if (!m_stepEnded || !owner || owner != m_owner.Get())
        return false;
    position = m_lastPosition;
    return true;
}

void TweenMover::MoveTo(engine::Vector3 destination, float speed)
{
    engine::Transform* target = m_target.Get();
    if (!target || speed <= 0.0f)
        return;
    // 10 units at speed 5 give 2 s. Speed is thus the average: with the cubic ease-in only an
    // eighth of the way is done at half time.
    const float duration = engine::Vector3::Distance(destination, target->Position()) / speed;
    engine::TweenMove(target, destination, duration, false).SetEase(engine::EEase::IN_CUBIC);
}

engine::Vector3 TweenMover::UpdateMove(float dt)
{
    (void)dt;
    return m_moveDelta;
}

FormationMover::FormationMover(engine::Transform* owner, CentreGetter getCentre, GridCoordinate cell, float smoothTime,
                               float spacing) :
      m_owner(owner),
      m_getCentre(std::move(getCentre)),
      m_cell(cell),
      m_smoothTime(smoothTime),
      m_spacing(spacing)
{}

engine::Vector3 FormationMover::UpdateMove(float dt)
{
    (void)dt;
    engine::Transform* owner = m_owner.Get();
    engine::Transform* centre = m_getCentre ? m_getCentre() : nullptr;
    if (!owner || !centre)
        return {};
    const engine::Vector3 c = centre->Position();
    // Centre (2, 3), spacing 0.5 and cell h 2, v 1 give the goal (3, 3.5).
    const engine::Vector2 goal(c.x + m_spacing * static_cast<float>(m_cell.h),
                               c.y + m_spacing * static_cast<float>(m_cell.v));
    const engine::Vector3 before = owner->Position();
    // SmoothDamp updates m_velocity, which has to survive between steps for the motion to stay
    // smooth; the infinite limit leaves the speed uncapped.
    const engine::Vector2 next =
        engine::Vector2::SmoothDamp({before.x, before.y}, goal, m_velocity, m_smoothTime,
                                    std::numeric_limits<float>::infinity(), engine::Time::DeltaTime());
    owner->SetPosition({next.x, next.y, 0.0f});
    // The move state turns the body by the displacement, not by the position.
    return engine::Vector3(next.x, next.y, 0.0f) - before;
}

InputControlMover::InputControlMover(engine::Transform* owner, float speed, float minDragMagnitude,
                                     const StageAreaInfo* area) :
      m_owner(owner),
      m_speed(speed),
      m_minDragMagnitude(minDragMagnitude),
      m_area(area),
      m_camera(engine::Camera::Main())
{
    if (!area)
        return;
    // Limits for the owner's position, drawn in by the safe margin: centre 0, width 10 and margin
    // 1 give -4 to 4. An unrestricted axis keeps 0 for both, and UpdateMove then does not read
    // them.
    if (area->restrict_width) {
        m_minX = area->center.x - area->width / 2.0f + area->safeAreaWidth;
        m_maxX = area->center.x + area->width / 2.0f - area->safeAreaWidth;
    }
    if (area->restrict_height) {
        m_minY = area->center.y - area->height / 2.0f + area->safeAreaHeight;
        m_maxY = area->center.y + area->height / 2.0f - area->safeAreaHeight;
    }
}

engine::Vector3 InputControlMover::UpdateMove(float dt)
{
    engine::Transform* owner = m_owner.Get();
    engine::Vector2 d = InputController::delta;
    // The threshold is compared with the raw drag, before speed and dt scale it.
    if (!owner || d.Magnitude() < m_minDragMagnitude)
        return {};
    d = d * m_speed * dt;
    if (m_area) {
        const engine::Vector3 p = owner->Position();
        // The full step is kept for the position tests below, so dropping x does not change the
        // outcome for y.
        const engine::Vector2 moved = d;
        // A step over a limit is dropped on that axis, not shortened: from 3.9 a step of 0.3
        // against 4 leaves x at 3.9, while y can still move.
        if (m_area->restrict_width && (p.x + moved.x < m_minX || p.x + moved.x > m_maxX))
            d.x = 0.0f;
        if (m_area->restrict_height && (p.y + moved.y < m_minY || p.y + moved.y > m_maxY))
            d.y = 0.0f;
        if (m_area->restrictInScreen && m_camera) {
            const float sy = m_camera->WorldToScreenPoint({p.x + moved.x, p.y + moved.y, p.z}).y;
            const auto height = static_cast<float>(engine::Screen::Height());
            // Only motion further out is stopped, so this test lets an owner beyond a margin come
            // back. With height 1000, bottom rate 0.1 and top rate 0.2, downward steps stop below
            // 100 and upward ones above 800.
            if (d.y < 0.0f && sy < m_area->areaBottomRate * height)
                d.y = 0.0f;
            else if (d.y > 0.0f && sy > height - m_area->areaTopRate * height)
                d.y = 0.0f;
        }
    }
    owner->Translate({d.x, d.y, 0.0f}, engine::ESpace::SELF);
    return {d.x, d.y, 0.0f};
}

} // namespace korvane
