/*
 * Runs the per-state behaviour of a dice body. The move state steps a mover it borrows from the
 * controller and turns the body by the result, the stage clear state steps a tween mover of its
 * own, and the remaining overrides start an animation or switch a flag. Both steps use the body's
 * own ActorTime. The controller is fetched through a Ref at each use and checked for null.
 */
#include "game/battle/dice/dice_states.h"

#include "engine/math/quaternion.h"
#include "game/battle/dice/dice_controller.h"

namespace korvane {

namespace {
// Compared with a squared length, so 1e-10 is the same limit of 1e-5 units as kNoDirection,
// without a square root.
constexpr float kNoMoveSqr = 1e-10f;
constexpr float kNoDirection = 1e-5f;

float BodyDelta(DiceActor* body) { return body ? body->ActorTime().deltaTime() : 0.0f; }
} // namespace

DiceState::DiceState(DiceActor* body, DiceController* controller) : ActorState(body), m_controller(controller) {}

DiceController* DiceState::Controller() const { return m_controller.Get(); }

DiceStateMove::DiceStateMove(DiceActor* body, DiceController* controller, IControllableMove* mover) :
      DiceState(body, controller),
      m_mover(mover)
{}

void DiceStateMove::OnStateUpdate()
{
    DiceActor* body = Body();
    if (!m_mover || !body)
        return;
    m_moveDelta = m_mover->UpdateMove(BodyDelta(body));
    // The small step is already stored, so MoveDelta() reports the standstill, while
    // AttackDirection and the facing keep their last values.
    if (m_moveDelta.SqrMagnitude() <= kNoMoveSqr)
        return;
    if (DiceController* controller = Controller())
        controller->AttackDirection =
            m_moveDelta.Magnitude() > kNoDirection ? m_moveDelta.Normalized() : engine::Vector3{};
    body->UpdateDirection(m_moveDelta.x > 0.0f ? EDirection::DIR_RIGHT : EDirection::DIR_LEFT);
}

void DiceStateDeath::OnStateEnter(State* from, ITransition* via)
{
    DiceState::OnStateEnter(from, via);
    if (DiceActor* body = Body())
        body->PlayAnimation("death");
}

void DiceStateGhost::OnStateEnter(State* from, ITransition* via)
{
    DiceState::OnStateEnter(from, via);
    if (DiceActor* body = Body())
        body->PlayAnimation("ghost");
}

DiceStateStageClear::DiceStateStageClear(DiceActor* body, DiceController* controller, bool playIdle) :
      DiceState(body, controller)
{
    if (body) {
        m_mover = std::make_unique<TweenMover>(body->GetTransform());
        if (playIdle)
            body->PlayAnimation("idle");
    }
}

void DiceStateStageClear::OnStateEnter(State* from, ITransition* via)
{
    DiceState::OnStateEnter(from, via);
    DiceActor* body = Body();
    if (!body)
        return;
    // OnStateExit drops the mover, so each entry needs a fresh one. The target is relative to
    // where the body stands now: from y = 2 it rises to 13, about 2.2 seconds at 5 units per
    // second.
    m_mover = std::make_unique<TweenMover>(body->GetTransform());
    m_dest = body->W_Pos() + engine::Vector3{0.0f, kRise, 0.0f};
    m_mover->MoveTo(m_dest, kRiseSpeed);
}

void DiceStateStageClear::OnStateUpdate()
{
    DiceActor* body = Body();
    if (!body || !body->InView())
        return;
    const float delta = BodyDelta(body);
    if (m_mover)
        (void)m_mover->UpdateMove(delta);
    // Forward +z with up +y is the identity rotation, so the body turns back to its unrotated
    // pose.
    const engine::Quaternion upright = engine::Quaternion::LookRotation({0.0f, 0.0f, 1.0f}, m_dir);
    // The turn is bounded by the frame's time in seconds, read as degrees.
    body->SetW_Rot(engine::Quaternion::RotateTowards(body->W_Rot(), upright, delta));
}

void DiceStateStageClear::OnStateExit(State* to, ITransition* via)
{
    DiceState::OnStateExit(to, via);
    // A running rise finishes on its own.
    m_mover.reset();
}

void DiceStateInvincible::OnStateEnter(State* from, ITransition* via)
{
    DiceState::OnStateEnter(from, via);
    if (DiceController* controller = Controller())
        controller->SetInvincible(true);
}

void DiceStateInvincible::OnStateExit(State* to, ITransition* via)
{
    DiceState::OnStateExit(to, via);
    if (DiceController* controller = Controller())
        controller->SetInvincible(false);
}

} // namespace korvane
