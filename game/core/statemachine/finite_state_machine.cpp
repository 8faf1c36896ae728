#include "game/core/statemachine/finite_state_machine.h"

#include <algorithm>

#include "engine/core/check.h"

namespace korvane {

State::~State() = default;

void State::Dispose()
{
    for (auto& transition : transitions)
        transition->Dispose();
    transitions.clear();
    m_directCount = 0;
    m_count = 0;
}

bool State::AskTransitions(State*& to, ITransition*& via)
{
    for (std::size_t i = m_directCount; i < m_count; ++i) {
        if (State* next = transitions[i]->GetNextState()) {
            to = next;
            via = transitions[i].get();
            return true;
        }
    }
    return None(to, via);
}

void State::Append(std::unique_ptr<ITransition> transition)
{
    DirectTransition direct;
    if (m_directCount == m_count && m_directCount < kDirectSlots && transition && transition->Direct(direct))
        m_direct[m_directCount++] = direct;
    transitions.push_back(std::move(transition));
    ++m_count;
}

State* State::SetTransition(std::unique_ptr<ITransition> transition)
{
    Append(std::move(transition));
    return this;
}

State* State::SetTransition(std::vector<std::unique_ptr<ITransition>> list)
{
    for (auto& transition : list)
        Append(std::move(transition));
    return this;
}

ConditionalTransition::ConditionalTransition(State* next, std::function<bool()> condition) :
      next(next),
      condition(condition ? std::move(condition) : std::function<bool()>([] { return false; }))
{}

State* ConditionalTransition::GetNextState() { return condition && condition() ? next : nullptr; }

void ConditionalTransition::Dispose()
{
    next = nullptr;
    condition = nullptr;
}

InterruptibleTransition::InterruptibleTransition(State* from, std::function<State*()> getter,
                                                 bool canTransitionToSelf) :
      from(from),
      getter(std::move(getter)),
      canTransitionToSelf(canTransitionToSelf)
{}

State* InterruptibleTransition::GetNextState()
{
    if (!getter)
        return nullptr;
    State* state = getter();
    if (state == nullptr)
        return nullptr;
    return canTransitionToSelf || state != from ? state : nullptr;
}

void InterruptibleTransition::Dispose()
{
    from = nullptr;
    getter = nullptr;
}

void FiniteStateMachine::AddState(State* state)
{
    if (state != nullptr && std::find(states.begin(), states.end(), state) == states.end())
        states.push_back(state);
}

void FiniteStateMachine::StartFSM(State* entryState)
{
    if (started)
        return;
    ENGINE_CHECK(std::find(states.begin(), states.end(), entryState) != states.end());
    nextState = entryState;
    transitionToNextState = nullptr;
    started = true;
    if (!updating)
        UpdateCore();
}

void FiniteStateMachine::StartFSM()
{
    if (!states.empty())
        StartFSM(states.front());
}

void FiniteStateMachine::Dispose()
{
    for (State* state : states)
        state->Dispose();
    states.clear();
}

void FiniteStateMachine::UpdateCore()
{
    updating = true;
    struct Guard {
        bool& flag;
        ~Guard() { flag = false; }
    } guard{updating};

    if (nextState != nullptr) {
        State* from = currentState;
        currentState = nextState;
        currentState->OnStateEnter(from, transitionToNextState);
        OnStateEnter(currentState);
        nextState = nullptr;
        transitionToNextState = nullptr;
    }
    if (currentState == nullptr)
        return;

    currentState->OnStateUpdate();
    OnStateUpdate(currentState);

    State* to = nullptr;
    ITransition* via = nullptr;
    if (currentState->GetNextState(to, via)) {
        currentState->OnStateExit(to, via);
        OnStateExit(currentState);
        nextState = to;
        transitionToNextState = via;
    }
}

} // namespace korvane
