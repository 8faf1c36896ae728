#pragma once
// The small state machine that drives battle units (monster and dice states, the actor controller).
// One update enters a pending state, updates the current one and asks its transitions for the next;
// a fired transition exits the current state at once and the next state is entered at the following
// update. Owners call UpdateState once per frame.
//
// Ownership: the machine and the transitions refer to states without owning them; whoever builds the
// machine (a controller) owns its states for at least as long as the machine is used. A state owns its
// transitions.

#include "engine/core/pooled.h"
#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace korvane {

class State;

// A transition whose answer is "next while test(owner)", with a test that has no side effects
// beyond the transition's own call, can hand that form to its state: the state then asks the test
// straight from its own storage and never touches the transition object in the frame loop.
struct DirectTransition {
    bool (*test)(const void* owner) = nullptr;
    const void* owner = nullptr;
    State* next = nullptr;
};

class ITransition : public engine::Pooled {
public:
    virtual ~ITransition() = default;
    // The state to move to, or nullptr to stay.
    virtual State* GetNextState() = 0;
    // A state keeps a copy of a transition's direct form, so a transition is disposed through its
    // state (State::Dispose), never alone.
    virtual void Dispose() {}
    // Fills the direct form and answers true when GetNextState is exactly that form.
    virtual bool Direct(DirectTransition& direct) const
    {
        (void)direct;
        return false;
    }
};

class State : public engine::Pooled {
public:
    virtual ~State();

    // from: the previous current state (nullptr for the entry state); via: the transition that chose
    // this state (nullptr for the entry state).
    virtual void OnStateEnter(State* from, ITransition* via) = 0;
    virtual void OnStateUpdate() = 0;
    virtual void OnStateExit(State* to, ITransition* via) = 0;
    // Disposes every transition in list order, then empties the list.
    virtual void Dispose();

    // Asks the transitions in the order they were added; the first one that yields a state wins.
    // The leading run of direct forms is asked here, inline in the machine's update; the rest
    // through the transitions.
    bool GetNextState(State*& to, ITransition*& via)
    {
        for (std::uint32_t i = 0; i < m_directCount; ++i) {
            const DirectTransition& direct = m_direct[i];
            if (direct.test(direct.owner) && direct.next) {
                to = direct.next;
                via = transitions[i].get();
                return true;
            }
        }
        return m_directCount < m_count ? AskTransitions(to, via) : None(to, via);
    }

    State* SetTransition(std::unique_ptr<ITransition> transition);
    State* SetTransition(std::vector<std::unique_ptr<ITransition>> transitions);

    // From the shared pool: every spawn gives its unit's states a few transitions each.
    using TransitionList = engine::PooledVector<std::unique_ptr<ITransition>>;
    const TransitionList& Transitions() const { return transitions; }

private:
    void Append(std::unique_ptr<ITransition> transition);
    // The transitions past the direct forms.
    bool AskTransitions(State*& to, ITransition*& via);
    static bool None(State*& to, ITransition*& via)
    {
        to = nullptr;
        via = nullptr;
        return false;
    }

    // The direct forms of the leading transitions that have one, kept in the state so that a
    // machine's update reads its current state and nothing else for a transition that does not
    // fire. Three cover every state of a battle unit; they come first, next to the vtable pointer
    // that the update reads anyway, and the list is read only when a transition fires.
    static constexpr std::size_t kDirectSlots = 3;
    std::array<DirectTransition, kDirectSlots> m_direct{};
    std::uint32_t m_directCount = 0;
    std::uint32_t m_count = 0; // transitions.size()
    // Private, as m_direct and the counts mirror it.
    TransitionList transitions;
};

// Fires towards `next` while the condition holds; built without a condition it never fires.
class ConditionalTransition : public ITransition {
public:
    ConditionalTransition(State* next, std::function<bool()> condition);
    State* GetNextState() override;
    void Dispose() override;

private:
    State* next;
    std::function<bool()> condition;
};

// Lets an outside decision (a controller's requested state) interrupt the current state at any update:
// fires towards whatever the getter returns, except back to `from` unless canTransitionToSelf.
class InterruptibleTransition : public ITransition {
public:
    InterruptibleTransition(State* from, std::function<State*()> getter, bool canTransitionToSelf);
    State* GetNextState() override;
    void Dispose() override;

private:
    State* from;
    std::function<State*()> getter;
    bool canTransitionToSelf;
};

// Fires towards `next` while a const member predicate of `owner` holds; with no owner it never
// fires. The predicate is called directly, and the state asks it without going through this object.
template <class Owner, bool (Owner::*Predicate)() const> class MemberTransition final : public ITransition {
public:
    MemberTransition(State* next, const Owner* owner) : next(next), owner(owner) {}
    State* GetNextState() override { return owner && Test(owner) ? next : nullptr; }
    void Dispose() override
    {
        next = nullptr;
        owner = nullptr;
    }
    bool Direct(DirectTransition& direct) const override
    {
        if (!owner)
            return false;
        direct = {&Test, owner, next};
        return true;
    }

private:
    static bool Test(const void* owner) { return (static_cast<const Owner*>(owner)->*Predicate)(); }

    State* next;
    const Owner* owner;
};

class FiniteStateMachine : public engine::Pooled {
public:
    virtual ~FiniteStateMachine() = default;

    // Appends the state unless it is already in the list.
    void AddState(State* state);
    // Starts with entryState (entered and updated inside this call unless an update is running).
    // Does nothing when already started. A state never added is a programming error (a failed
    // ENGINE_CHECK: the machine stays unstarted).
    void StartFSM(State* entryState);
    // Starts with the first state; does nothing without states.
    void StartFSM();
    // One update when started and no update is running (a hook calling it from inside an update is ignored).
    void UpdateState()
    {
        if (started && !updating)
            UpdateCore();
    }
    // Disposes every state in list order and empties the list; current, pending and started stay as they are.
    virtual void Dispose();

    State* CurrentState() const { return currentState; }
    State* NextState() const { return nextState; }
    bool Started() const { return started; }
    // From the shared pool, as the transitions.
    using StateList = engine::PooledVector<State*>;
    const StateList& States() const { return states; }

protected:
    // Observation hooks for subclasses; empty here.
    virtual void OnStateEnter(State*) {}
    virtual void OnStateUpdate(State*) {}
    virtual void OnStateExit(State*) {}

private:
    void UpdateCore();

    State* currentState = nullptr;
    State* nextState = nullptr;
    ITransition* transitionToNextState = nullptr;
    StateList states;
    bool started = false;
    bool updating = false;
};

// Chained set-up helpers: append to a state and hand it back typed as its own class.
template <class TState> TState* SetTransition(TState* state, State* next)
{
    state->SetTransition(std::make_unique<ConditionalTransition>(next, [] { return true; }));
    return state;
}

template <class TState> TState* SetTransition(TState* state, State* next, std::function<bool()> condition)
{
    state->SetTransition(std::make_unique<ConditionalTransition>(next, std::move(condition)));
    return state;
}

template <class T> struct PredicateOwner;
template <class C> struct PredicateOwner<bool (C::*)() const> {
    using type = C;
};

// The transition asks owner->*Predicate(), a const member without side effects.
template <auto Predicate, class TState>
TState* SetTransition(TState* state, State* next, const typename PredicateOwner<decltype(Predicate)>::type* owner)
{
    using Owner = typename PredicateOwner<decltype(Predicate)>::type;
    state->SetTransition(std::make_unique<MemberTransition<Owner, Predicate>>(next, owner));
    return state;
}

template <class TState> TState* SetTransition(TState* from, std::function<State*()> getter, bool canTransitionToSelf)
{
    from->SetTransition(std::make_unique<InterruptibleTransition>(from, std::move(getter), canTransitionToSelf));
    return from;
}

} // namespace korvane
