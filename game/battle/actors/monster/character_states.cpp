/*
 * Moves a monster and turns it to face its way: the move and attack states both step the mover
 * with the body's own time, but only the move state compares positions to choose a side.
 */
#include "game/battle/actors/monster/character_states.h"

#include "engine/core/frame_profile.h"

namespace korvane {
namespace {

int MoverSlot()
{
    static const int slot = engine::FrameProfile::Slot("movers");
    return slot;
}

} // namespace

void CharacterStateMove::OnStateEnter(State* from, ITransition* via)
{
    ActorState::OnStateEnter(from, via);
    if (MonsterActor* body = Body())
        m_lastPosition = body->W_Pos();
}

void CharacterStateMove::OnStateUpdate()
{
    MonsterActor* body = Body();
    if (!body)
        return;
    IControllableMove* mover = Mover();
    if (mover) {
        engine::ProfileScope scope(MoverSlot());
        mover->UpdateMove(body->ActorTime().deltaTime());
    }
    engine::Vector3 position;
    // The body's current position stands in when there is no mover or the mover gives no end
    // position.
    if (!mover || !mover->StepEndPosition(body->CachedTransform(), position))
        position = body->W_Pos();
    const engine::Vector3 moved = position - m_lastPosition;
    // The squared 1e-10 is a step of 0.00001 units; a shorter one leaves m_lastPosition alone, so
    // slow movement adds up until it counts.
    if (moved.SqrMagnitude() < 1e-10f)
        return;
    const engine::Vector3 direction = moved.Normalized();
    body->UpdateDirection(direction, direction.x > 0.0f ? EDirection::DIR_RIGHT : EDirection::DIR_LEFT);
    m_lastPosition = position;
}

void CharacterStateAttack::OnStateUpdate()
{
    MonsterActor* body = Body();
    if (IControllableMove* mover = Mover(); body && mover) {
        engine::ProfileScope scope(MoverSlot());
        mover->UpdateMove(body->ActorTime().deltaTime());
    }
}

void CharacterStateDeath::OnStateEnter(State* from, ITransition* via)
{
    ActorState::OnStateEnter(from, via);
    if (MonsterActor* body = Body())
        body->PlayAnimation("death");
}

} // namespace korvane
