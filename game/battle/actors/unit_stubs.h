// Unit components that stand beside the actor controllers as starting points; the battle drives
// its units with actor controllers and never creates these.
#pragma once

#include <memory>

#include "engine/core/behaviour.h"
#include "game/core/statemachine/finite_state_machine.h"

namespace korvane {

// A component around a state machine that never gets states.
class AIController : public engine::Behaviour {
public:
    AIController() : fsm(std::make_unique<FiniteStateMachine>()) {}
    // Starts the machine at its first state (nothing without states).
    virtual void StartAI()
    {
        if (fsm)
            fsm->StartFSM();
    }
    std::unique_ptr<FiniteStateMachine> fsm;

protected:
    void Update() override
    {
        if (fsm)
            fsm->UpdateState();
    }
};

class CharacterActor : public engine::Behaviour {};
class ActorSequencedController : public engine::Behaviour {};

} // namespace korvane
