// The states of a dice unit's machine. Idle and Ghost only animate; Move steps the unit's mover
// and turns the body by the way it moved; StageClear sends the body 11 units up and turns it
// upright while it is in view; Death plays "death" for a stage lost. StageFail and Invincible
// exist for the editor's needs and are not built in a stage.
#pragma once

#include <memory>

#include "engine/core/ref.h"
#include "engine/math/vector.h"
#include "game/battle/actors/control/actor_fsm.h"
#include "game/battle/dice/dice_actor.h"
#include "game/battle/motion/movers.h"

namespace korvane {

class DiceController;

class DiceState : public ActorState<DiceActor> {
public:
    DiceState(DiceActor* body, DiceController* controller);

protected:
    DiceController* Controller() const;

private:
    engine::Ref<DiceController> m_controller;
};

class DiceStateIdle : public DiceState {
public:
    using DiceState::DiceState;
};

class DiceStateMove : public DiceState {
public:
    DiceStateMove(DiceActor* body, DiceController* controller, IControllableMove* mover);
    void OnStateUpdate() override;
    engine::Vector3 MoveDelta() const { return m_moveDelta; }

private:
    IControllableMove* m_mover; // owned by the controller
    engine::Vector3 m_moveDelta{};
};

class DiceStateDeath : public DiceState {
public:
    using DiceState::DiceState;
    void OnStateEnter(State* from, ITransition* via) override;
};

class DiceStateGhost : public DiceState {
public:
    using DiceState::DiceState;
    void OnStateEnter(State* from, ITransition* via) override;
};

class DiceStateStageClear : public DiceState {
public:
    static constexpr float kRise = 11.0f;     // world units
    static constexpr float kRiseSpeed = 5.0f; // units per second

    DiceStateStageClear(DiceActor* body, DiceController* controller, bool playIdle = true);
    void OnStateEnter(State* from, ITransition* via) override;
    void OnStateUpdate() override;
    void OnStateExit(State* to, ITransition* via) override;

private:
    std::unique_ptr<TweenMover> m_mover;
    engine::Vector3 m_dir{0.0f, 1.0f, 0.0f};
    engine::Vector3 m_dest{};
};

class DiceStateStageFail : public DiceStateStageClear {
public:
    DiceStateStageFail(DiceActor* body, DiceController* controller) : DiceStateStageClear(body, controller, false) {}
};

class DiceStateInvincible : public DiceState {
public:
    using DiceState::DiceState;
    void OnStateEnter(State* from, ITransition* via) override;
    void OnStateExit(State* to, ITransition* via) override;
};

} // namespace korvane
