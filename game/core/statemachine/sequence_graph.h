#pragma once
// A node-graph runner for scripted behaviour: like the state machine, but nodes carry actions and
// readiness conditions, and a finished node without a transition lets its owner pick the next node
// among the ready ones. Kept with the same semantics as the state machine; no game object builds one yet.

#include <functional>
#include <memory>
#include <typeindex>
#include <utility>
#include <vector>

#include "game/core/statemachine/finite_state_machine.h"

namespace korvane {

class SequenceNode;

class ISequenceTransition {
public:
    virtual ~ISequenceTransition() = default;
    virtual SequenceNode* GetNextState() = 0;
    virtual void Dispose() {}
};

class ISequenceActionable {
public:
    virtual ~ISequenceActionable() = default;
    virtual bool IsComplete() const = 0;
    virtual void SetIsComplete(bool complete) = 0;
    virtual void Perform(void* argument) = 0;
    virtual void Dispose() {}
};

class ISufficientCondition {
public:
    virtual ~ISufficientCondition() = default;
    virtual bool ConditionSatisfied() = 0;
};

// Marker of the actor that owns a graph.
class IActorSequenceable {
public:
    virtual ~IActorSequenceable() = default;
};

// Nodes refer to their actions, conditions and transitions; a node owns its transitions, its owner owns
// actions and conditions.
class SequenceNode {
public:
    virtual ~SequenceNode();

    virtual void OnNodeEnter(SequenceNode* from, ISequenceTransition* via) = 0;
    // True when the node considers itself finished.
    virtual bool OnNodeUpdate() = 0;
    virtual void OnNodeExit(SequenceNode* to, ISequenceTransition* via) = 0;
    // Disposes every transition in order and empties the list.
    virtual void Dispose();

    // True when no sufficient condition is unsatisfied.
    bool IsReady() const;
    // False while an action is incomplete; else the first node any transition yields.
    bool GetNextNode(SequenceNode*& to, ISequenceTransition*& via);
    // Appends the condition unless it is already present.
    void AddSufficientCondition(ISufficientCondition* condition);
    SequenceNode* SetTransition(std::unique_ptr<ISequenceTransition> transition);
    SequenceNode* SetTransition(std::vector<std::unique_ptr<ISequenceTransition>> list);

    IActorSequenceable* Actor = nullptr;
    int Priority = 0;
    ISequenceActionable* CurAction = nullptr;
    ISequenceActionable* NextAction = nullptr;
    std::vector<ISufficientCondition*> SufficientConditions;
    std::vector<std::unique_ptr<ISequenceTransition>> Transitions;

protected:
    std::vector<ISequenceActionable*> actions;
};

// Base of the graph's own transitions: GetNextState returns TryGetNextState.
class SequenceTransition : public ISequenceTransition {
public:
    SequenceNode* GetNextState() override { return TryGetNextState(); }
    void Dispose() override {}

protected:
    virtual SequenceNode* TryGetNextState() = 0;
};

class SequenceConditionalTransition : public SequenceTransition {
public:
    SequenceConditionalTransition(SequenceNode* next, std::function<bool()> condition);
    void Dispose() override;

protected:
    SequenceNode* TryGetNextState() override;

private:
    SequenceNode* next;
    std::function<bool()> condition;
};

class SequenceInterruptibleTransition : public SequenceTransition {
public:
    SequenceInterruptibleTransition(SequenceNode* from, std::function<SequenceNode*()> getter,
                                    bool canTransitionToSelf);
    void Dispose() override;

protected:
    SequenceNode* TryGetNextState() override;

private:
    SequenceNode* from;
    std::function<SequenceNode*()> getter;
    bool canTransitionToSelf;
};

class SequenceModule {
public:
    using NextNodeMethod = std::function<SequenceNode*(const std::vector<SequenceNode*>&)>;

    SequenceModule(IActorSequenceable* actor, NextNodeMethod getNextNodeMethod, std::vector<SequenceNode*> nodes);
    virtual ~SequenceModule() = default;

    // Appends the node to the list of its concrete class.
    void AddNode(SequenceNode* node);
    // Does nothing when started. An unknown node is a programming error (a failed ENGINE_CHECK: the
    // module stays unstarted).
    void Run(SequenceNode* entry);
    void UpdateNode();
    void OnNodeComplete(SequenceNode*) {}
    // Empties the node lists.
    virtual void Dispose();

    SequenceNode* CurNode() const { return curNode; }
    IActorSequenceable* Actor() const { return actor; }
    bool Started() const { return started; }
    // Node lists by concrete class, in the order the classes were first added.
    const std::vector<std::pair<std::type_index, std::vector<SequenceNode*>>>& Nodes() const { return nodes; }

protected:
    virtual void OnStateEnter(SequenceNode*) {}
    virtual void OnNodeUpdate(SequenceNode*) {}
    virtual void OnNodeExit(SequenceNode*) {}

private:
    void UpdateCore();
    std::vector<SequenceNode*>* ListOf(const SequenceNode& node);

    std::vector<std::pair<std::type_index, std::vector<SequenceNode*>>> nodes;
    std::vector<SequenceNode*> nextEntryNodes;
    IActorSequenceable* actor;
    SequenceNode* curNode = nullptr;
    SequenceNode* nextNode = nullptr;
    ISequenceTransition* transitionToNextNode = nullptr;
    NextNodeMethod getNextNodeMethod;
    bool started = false;
    bool updating = false;
};

// The state machine's second copy, kept as its own class for graph owners.
class SequenceFiniteStateMachine : public FiniteStateMachine {};

template <class TNode> TNode* SetTransition(TNode* node, SequenceNode* next)
{
    node->SetTransition(std::make_unique<SequenceConditionalTransition>(next, [] { return true; }));
    return node;
}

template <class TNode> TNode* SetTransition(TNode* node, SequenceNode* next, std::function<bool()> condition)
{
    node->SetTransition(std::make_unique<SequenceConditionalTransition>(next, std::move(condition)));
    return node;
}

template <class TNode>
TNode* SetTransition(TNode* from, std::function<SequenceNode*()> getter, bool canTransitionToSelf)
{
    from->SetTransition(
        std::make_unique<SequenceInterruptibleTransition>(from, std::move(getter), canTransitionToSelf));
    return from;
}

} // namespace korvane
