// The four states that drive a monster's movement and animation.
#pragma once

#include "engine/math/vector.h"
#include "game/battle/actors/control/actor_fsm.h"
#include "game/battle/actors/monster/monster_actor.h"

namespace korvane {

class CharacterStateIdle : public ActorState<MonsterActor> {
public:
    using ActorState::ActorState;
};

// Runs the mover with the body's own time and turns the body by the way it moved.
class CharacterStateMove : public ActorState<MonsterActor> {
public:
    using ActorState::ActorState;
    void OnStateEnter(State* from, ITransition* via) override;
    void OnStateUpdate() override;

private:
    engine::Vector3 m_lastPosition{};
};

// Keeps moving while the skill runs.
class CharacterStateAttack : public ActorState<MonsterActor> {
public:
    using ActorState::ActorState;
    void OnStateUpdate() override;
};

class CharacterStateDeath : public ActorState<MonsterActor> {
public:
    using ActorState::ActorState;
    void OnStateEnter(State* from, ITransition* via) override;
};

} // namespace korvane
