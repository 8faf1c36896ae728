// The player object's part in the stage loop: the kill count, the state hand-over and the unit
// steps of ready and play. The units themselves come with the dice of the formation.
#include "engine/routine/waits.h"
#include "game/battle/actors/monster/monster_actor.h"
#include "game/player/korvane_player.h"

namespace korvane {

engine::Transform* KorvanePlayer::GetTransform() { return engine::Behaviour::GetTransform(); }

void KorvanePlayer::GameStateChanged(EGameState state)
{
    if (state == EGameState::ON_READY_FOR_PLAY)
        m_killCount.SetValue(0);
}

engine::Routine KorvanePlayer::ReadyForPlayProgress() { co_return; }

engine::Routine KorvanePlayer::StartPlayProgress() { co_return; }

void KorvanePlayer::Clear() {}

void KorvanePlayer::OnActorDeath(Actor* actor)
{
    if (dynamic_cast<MonsterActor*>(actor))
        m_killCount.SetValue(m_killCount.Value() + 1);
}

} // namespace korvane
