#include "game/core/statemachine/sequence_graph.h"

#include <algorithm>

#include "engine/core/check.h"

namespace korvane {

SequenceNode::~SequenceNode() = default;

void SequenceNode::Dispose()
{
    for (auto& transition : Transitions)
        transition->Dispose();
    Transitions.clear();
}

bool SequenceNode::IsReady() const
{
    return std::all_of(SufficientConditions.begin(), SufficientConditions.end(),
                       [](ISufficientCondition* c) { return c->ConditionSatisfied(); });
}

bool SequenceNode::GetNextNode(SequenceNode*& to, ISequenceTransition*& via)
{
    to = nullptr;
    via = nullptr;
    for (ISequenceActionable* action : actions)
        if (!action->IsComplete())
            return false;
    for (auto& transition : Transitions) {
        if (SequenceNode* next = transition->GetNextState()) {
            to = next;
            via = transition.get();
            return true;
        }
    }
    return false;
}

void SequenceNode::AddSufficientCondition(ISufficientCondition* condition)
{
    if (std::find(SufficientConditions.begin(), SufficientConditions.end(), condition) == SufficientConditions.end())
        SufficientConditions.push_back(condition);
}

SequenceNode* SequenceNode::SetTransition(std::unique_ptr<ISequenceTransition> transition)
{
    Transitions.push_back(std::move(transition));
    return this;
}

SequenceNode* SequenceNode::SetTransition(std::vector<std::unique_ptr<ISequenceTransition>> list)
{
    for (auto& transition : list)
        Transitions.push_back(std::move(transition));
    return this;
}

SequenceConditionalTransition::SequenceConditionalTransition(SequenceNode* next, std::function<bool()> condition) :
      next(next),
      condition(condition ? std::move(condition) : std::function<bool()>([] { return false; }))
{}

SequenceNode* SequenceConditionalTransition::TryGetNextState() { return condition && condition() ? next : nullptr; }

void SequenceConditionalTransition::Dispose()
{
    next = nullptr;
    condition = nullptr;
}

SequenceInterruptibleTransition::SequenceInterruptibleTransition(SequenceNode* from,
                                                                 std::function<SequenceNode*()> getter,
                                                                 bool canTransitionToSelf) :
      from(from),
      getter(std::move(getter)),
      canTransitionToSelf(canTransitionToSelf)
{}

SequenceNode* SequenceInterruptibleTransition::TryGetNextState()
{
    if (!getter)
        return nullptr;
    SequenceNode* node = getter();
    if (node == nullptr)
        return nullptr;
    return canTransitionToSelf || node != from ? node : nullptr;
}

void SequenceInterruptibleTransition::Dispose()
{
    from = nullptr;
    getter = nullptr;
}

SequenceModule::SequenceModule(IActorSequenceable* actor, NextNodeMethod getNextNodeMethod,
                               std::vector<SequenceNode*> list) :
      actor(actor),
      getNextNodeMethod(std::move(getNextNodeMethod))
{
    for (SequenceNode* node : list)
        AddNode(node);
}

std::vector<SequenceNode*>* SequenceModule::ListOf(const SequenceNode& node)
{
    const std::type_index type(typeid(node));
    for (auto& [key, list] : nodes)
        if (key == type)
            return &list;
    return nullptr;
}

void SequenceModule::AddNode(SequenceNode* node)
{
    if (node == nullptr)
        return;
    if (auto* list = ListOf(*node))
        list->push_back(node);
    else
        nodes.emplace_back(std::type_index(typeid(*node)), std::vector<SequenceNode*>{node});
}

void SequenceModule::Run(SequenceNode* entry)
{
    if (started)
        return;
    auto* list = entry ? ListOf(*entry) : nullptr;
    ENGINE_CHECK(list != nullptr && std::find(list->begin(), list->end(), entry) != list->end());
    nextNode = entry;
    transitionToNextNode = nullptr;
    started = true;
    if (!updating)
        UpdateCore();
}

void SequenceModule::UpdateNode()
{
    if (started && !updating)
        UpdateCore();
}

void SequenceModule::Dispose()
{
    nodes.clear();
    nextEntryNodes.clear();
}

void SequenceModule::UpdateCore()
{
    updating = true;
    struct Guard {
        bool& flag;
        ~Guard() { flag = false; }
    } guard{updating};

    if (nextNode != nullptr) {
        SequenceNode* previous = curNode;
        curNode = nextNode;
        curNode->OnNodeEnter(previous, transitionToNextNode);
        OnStateEnter(curNode);
        nextNode = nullptr;
        transitionToNextNode = nullptr;
    }
    if (curNode == nullptr)
        return;

    const bool finished = curNode->OnNodeUpdate();
    OnNodeUpdate(curNode);

    SequenceNode* to = nullptr;
    ISequenceTransition* via = nullptr;
    if (curNode->GetNextNode(to, via)) {
        curNode->OnNodeExit(to, via);
        OnNodeExit(curNode);
        nextNode = to;
        transitionToNextNode = via;
        return;
    }
    if (!finished || !getNextNodeMethod)
        return;

    nextEntryNodes.clear();
    for (auto& [type, list] : nodes)
        for (SequenceNode* node : list)
            if (node->IsReady())
                nextEntryNodes.push_back(node);
    if (SequenceNode* chosen = getNextNodeMethod(nextEntryNodes)) {
        curNode->OnNodeExit(chosen, nullptr);
        OnNodeExit(curNode);
        nextNode = chosen;
        transitionToNextNode = nullptr;
    }
}

} // namespace korvane
