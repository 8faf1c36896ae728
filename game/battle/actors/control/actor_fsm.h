// The state machine of a unit: ActorState<T> is the base of every unit state (a body and an
// optional mover), ActorFsm the generic machine that can rebind its actor states to a new body,
// and ActorFsmModule<T> the machine of one controller with its states (at most one per type).
#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <typeindex>
#include <utility>
#include <vector>

#include "engine/core/pooled.h"
#include "engine/core/ref.h"
#include "engine/log/log.h"
#include "game/battle/motion/movers.h"
#include "game/core/statemachine/finite_state_machine.h"

namespace korvane {

template <class T> class ActorState : public State {
public:
    explicit ActorState(T* body) : m_body(body) {}

    void UpdateActor(T* body) { m_body = body; }
    // The mover is owned by the controller that built the state.
    void SetMover(IControllableMove* mover) { m_mover = mover; }
    T* Body() const { return m_body.Get(); }
    IControllableMove* Mover() const { return m_mover; }

    void OnStateEnter(State* from, ITransition* via) override
    {
        (void)from;
        (void)via;
    }
    void OnStateUpdate() override {}
    void OnStateExit(State* to, ITransition* via) override
    {
        (void)to;
        (void)via;
    }

private:
    engine::Ref<T> m_body;
    IControllableMove* m_mover = nullptr;
};

class ActorFsm : public FiniteStateMachine {
public:
    // Every state of the machine that is an ActorState<T> gets the body.
    template <class T> void UpdateActor(T* body)
    {
        for (State* state : States())
            if (auto* actorState = dynamic_cast<ActorState<T>*>(state))
                actorState->UpdateActor(body);
    }
};

template <class T> class ActorFsmModule {
public:
    using Initializer = std::function<void(T* body, ActorFsmModule& module)>;

    explicit ActorFsmModule(T* body) : m_body(body) { m_states.reserve(kUsualStates); }
    ActorFsmModule(T* body, const Initializer& initializer) : m_body(body)
    {
        m_states.reserve(kUsualStates);
        if (initializer)
            initializer(body, *this);
    }
    ActorFsmModule(const ActorFsmModule&) = delete;
    ActorFsmModule& operator=(const ActorFsmModule&) = delete;

    // Enters the state under its runtime type and adds it to the machine; a second state of a
    // type is refused (logged) and nullptr returned.
    template <class S> S* AddState(std::unique_ptr<S> state)
    {
        S* raw = state.get();
        return Register(std::move(state)) ? raw : nullptr;
    }
    bool Register(std::unique_ptr<ActorState<T>> state)
    {
        if (!state)
            return false;
        const std::type_index type(typeid(*state));
        for (const auto& [known, existing] : m_states) {
            if (known == type) {
                engine::Log::Error(std::string("ActorFsmModule: a second state of type ") + type.name() +
                                   " was refused");
                return false;
            }
        }
        m_fsm.AddState(state.get());
        m_states.emplace_back(type, std::move(state));
        return true;
    }

    ActorState<T>* GetState(std::type_index type) const
    {
        for (const auto& [known, state] : m_states)
            if (known == type)
                return state.get();
        return nullptr;
    }
    template <class S> S* GetState() const { return static_cast<S*>(GetState(typeid(S))); }
    template <class S> bool IsCurrentState() const
    {
        ActorState<T>* state = GetState(typeid(S));
        return state && m_fsm.CurrentState() == state;
    }
    ActorState<T>* CurState() const { return dynamic_cast<ActorState<T>*>(m_fsm.CurrentState()); }

    // Starts at the first registered state; a running machine keeps its state.
    void StartFsm() { m_fsm.StartFSM(); }
    // One machine step (the delta is not used).
    void Update(float deltaTime)
    {
        (void)deltaTime;
        if (!m_disposed)
            m_fsm.UpdateState();
    }
    // Disposes the machine and every state; the module steps no more.
    void Dispose()
    {
        m_fsm.Dispose();
        m_disposed = true;
    }
    void UpdateActor(T* body)
    {
        m_body = body;
        m_fsm.UpdateActor(body);
    }

    ActorFsm& Fsm() { return m_fsm; }
    T* Body() const { return m_body.Get(); }

private:
    // A unit's machine has four or five states; one allocation holds them all, as a monster's
    // machine is built at every spawn.
    static constexpr std::size_t kUsualStates = 5;

    engine::Ref<T> m_body;
    ActorFsm m_fsm;
    // Owned here; kept after Dispose so that the machine never points at freed states. From the
    // shared pool: every spawn makes a machine.
    engine::PooledVector<std::pair<std::type_index, std::unique_ptr<ActorState<T>>>> m_states;
    bool m_disposed = false;
};

} // namespace korvane
