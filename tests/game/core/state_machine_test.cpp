#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

#include "engine/log/log.h"
#include "game/core/statemachine/finite_state_machine.h"
#include "game/core/statemachine/sequence_graph.h"
#include "tests/support/expect_check.h"

namespace korvane {
namespace {

struct Log {
    std::vector<std::string> lines;
};

class NamedState : public State {
public:
    NamedState(std::string name, Log& log) : name(std::move(name)), log(log) {}
    void OnStateEnter(State* from, ITransition*) override
    {
        log.lines.push_back("enter " + name + " from " + Name(from));
    }
    void OnStateUpdate() override { log.lines.push_back("update " + name); }
    void OnStateExit(State* to, ITransition*) override { log.lines.push_back("exit " + name + " to " + Name(to)); }
    static std::string Name(State* s) { return s ? static_cast<NamedState*>(s)->name : "none"; }

    std::string name;
    Log& log;
};

class ReentrantMachine : public FiniteStateMachine {
protected:
    void OnStateUpdate(State*) override
    {
        UpdateState();
        StartFSM();
        ++hookUpdates;
    }

public:
    int hookUpdates = 0;
};

TEST(FiniteStateMachine, EntersOnNextUpdateAfterExit)
{
    Log log;
    NamedState idle("idle", log), move("move", log);
    bool go = false;
    SetTransition(&idle, &move, [&] { return go; });
    SetTransition(&move, &idle); // always fires

    FiniteStateMachine fsm;
    fsm.AddState(&idle);
    fsm.AddState(&move);
    fsm.StartFSM(&idle);
    EXPECT_EQ(log.lines, (std::vector<std::string>{"enter idle from none", "update idle"}));

    log.lines.clear();
    go = true;
    fsm.UpdateState();
    // Exited at once, but the machine still reports the exited state until the next update.
    EXPECT_EQ(log.lines, (std::vector<std::string>{"update idle", "exit idle to move"}));
    EXPECT_EQ(fsm.CurrentState(), &idle);
    EXPECT_EQ(fsm.NextState(), &move);

    log.lines.clear();
    go = false; // conditions are not asked again for a pending state
    fsm.UpdateState();
    EXPECT_EQ(log.lines, (std::vector<std::string>{"enter move from idle", "update move", "exit move to idle"}));
    EXPECT_EQ(fsm.CurrentState(), &move);
}

TEST(FiniteStateMachine, StartRules)
{
    Log log;
    NamedState a("a", log), b("b", log), stranger("x", log);
    FiniteStateMachine empty;
    empty.StartFSM();
    EXPECT_FALSE(empty.Started());
    empty.UpdateState();
    EXPECT_TRUE(log.lines.empty());

    FiniteStateMachine fsm;
    fsm.AddState(&a);
    fsm.AddState(&a);
    fsm.AddState(&b);
    EXPECT_EQ(fsm.States().size(), 2u);
    EXPECT_CHECK_FAILS(fsm.StartFSM(&stranger));
    EXPECT_FALSE(fsm.Started());
    fsm.StartFSM();
    EXPECT_EQ(fsm.CurrentState(), &a);
    fsm.StartFSM(&b); // a second start changes nothing
    EXPECT_EQ(fsm.CurrentState(), &a);
    EXPECT_EQ(fsm.NextState(), nullptr);
}

TEST(FiniteStateMachine, TransitionPriorityAndKinds)
{
    Log log;
    NamedState a("a", log), b("b", log), c("c", log);
    State* requested = nullptr;
    SetTransition(&a, &b, [] { return true; });
    SetTransition(&a, &c, [] { return true; });
    a.SetTransition(std::make_unique<ConditionalTransition>(&c, nullptr)); // never fires
    FiniteStateMachine fsm;
    for (State* s : {&a, &b, &c})
        fsm.AddState(s);
    fsm.StartFSM(&a);
    EXPECT_EQ(fsm.NextState(), &b); // the first-added transition wins ties

    ConditionalTransition never(&c, nullptr);
    EXPECT_EQ(never.GetNextState(), nullptr);

    InterruptibleTransition noSelf(
        &b, [&] { return requested; }, false);
    InterruptibleTransition self(
        &b, [&] { return requested; }, true);
    EXPECT_EQ(noSelf.GetNextState(), nullptr);
    requested = &b;
    EXPECT_EQ(noSelf.GetNextState(), nullptr);
    EXPECT_EQ(self.GetNextState(), &b);
    requested = &c;
    EXPECT_EQ(noSelf.GetNextState(), &c);
}

TEST(FiniteStateMachine, SelfTransitionReentersWithItselfAsFrom)
{
    Log log;
    NamedState a("a", log);
    State* requested = &a;
    SetTransition(
        &a, [&] { return requested; }, true);
    FiniteStateMachine fsm;
    fsm.AddState(&a);
    fsm.StartFSM(&a);
    log.lines.clear();
    fsm.UpdateState();
    EXPECT_EQ(log.lines, (std::vector<std::string>{"enter a from a", "update a", "exit a to a"}));
}

TEST(FiniteStateMachine, HooksCannotNestUpdatesAndDisposeEmptiesStates)
{
    Log log;
    NamedState a("a", log);
    SetTransition(&a, &a, [] { return false; });
    ReentrantMachine fsm;
    fsm.AddState(&a);
    fsm.StartFSM(&a);
    fsm.UpdateState();
    EXPECT_EQ(fsm.hookUpdates, 2);
    EXPECT_EQ(std::count(log.lines.begin(), log.lines.end(), "update a"), 2);

    fsm.Dispose();
    EXPECT_TRUE(fsm.States().empty());
    EXPECT_TRUE(a.Transitions().empty());
    EXPECT_TRUE(fsm.Started());
}

struct Conditions {
    bool first = false, second = false, fourth = false, fifth = false;
    bool First() const { return first; }
    bool Second() const { return second; }
    bool Fourth() const { return fourth; }
    bool Fifth() const { return fifth; }
};

// Leading member transitions are asked from the state's own copy, the others through the
// transition: the order of the list and the transition reported as `via` must not depend on
// which way is taken.
TEST(FiniteStateMachine, MemberTransitionsKeepListOrderAmongOtherKinds)
{
    Log log;
    NamedState from("from", log), a("a", log), b("b", log), c("c", log), d("d", log), e("e", log);
    Conditions cond;
    bool third = false;
    int thirdAsked = 0;
    SetTransition<&Conditions::First>(&from, &a, &cond);
    SetTransition<&Conditions::Second>(&from, &b, &cond);
    SetTransition(&from, &c, [&] {
        ++thirdAsked;
        return third;
    });
    SetTransition<&Conditions::Fourth>(&from, &d, &cond);
    SetTransition<&Conditions::Fifth>(&from, &e, &cond);
    SetTransition<&Conditions::First>(&from, &a, static_cast<const Conditions*>(nullptr)); // never fires
    ASSERT_EQ(from.Transitions().size(), 6u);

    struct Case {
        bool first, second, third, fourth, fifth;
        State* to;
        int via;
        int thirdAsked;
    };
    const Case cases[] = {
        {false, false, false, false, false, nullptr, -1, 1}, {true, true, true, true, true, &a, 0, 0},
        {false, true, true, false, false, &b, 1, 0},         {false, false, true, true, false, &c, 2, 1},
        {false, false, false, true, true, &d, 3, 1},         {false, false, false, false, true, &e, 4, 1},
    };
    for (const Case& k : cases) {
        cond = {k.first, k.second, k.fourth, k.fifth};
        third = k.third;
        thirdAsked = 0;
        State* to = &from;
        ITransition* via = nullptr;
        EXPECT_EQ(from.GetNextState(to, via), k.to != nullptr);
        EXPECT_EQ(to, k.to);
        EXPECT_EQ(via, k.via < 0 ? nullptr : from.Transitions()[static_cast<std::size_t>(k.via)].get());
        EXPECT_EQ(thirdAsked, k.thirdAsked);
    }

    // More member transitions than a state keeps direct forms of: the others are asked in turn.
    NamedState many("many", log);
    SetTransition<&Conditions::First>(&many, &a, &cond);
    SetTransition<&Conditions::Second>(&many, &b, &cond);
    SetTransition<&Conditions::Fourth>(&many, &d, &cond);
    SetTransition<&Conditions::Fifth>(&many, &e, &cond);
    for (const auto& [fourth, to, index] : {std::tuple{true, &d, 2}, {false, &e, 3}}) {
        cond = {false, false, fourth, true};
        State* next = nullptr;
        ITransition* through = nullptr;
        EXPECT_TRUE(many.GetNextState(next, through));
        EXPECT_EQ(next, to);
        EXPECT_EQ(through, many.Transitions()[static_cast<std::size_t>(index)].get());
    }

    // A disposed state fires no more, and a disposed member transition answers nothing; a state
    // given transitions again after a dispose asks the new ones.
    MemberTransition<Conditions, &Conditions::First> alone(&a, &cond);
    cond.first = true;
    EXPECT_EQ(alone.GetNextState(), &a);
    alone.Dispose();
    EXPECT_EQ(alone.GetNextState(), nullptr);
    from.Dispose();
    State* to = nullptr;
    ITransition* via = nullptr;
    EXPECT_FALSE(from.GetNextState(to, via));
    SetTransition<&Conditions::Fifth>(&from, &e, &cond);
    cond.fifth = true;
    EXPECT_TRUE(from.GetNextState(to, via));
    EXPECT_EQ(to, &e);
    EXPECT_EQ(via, from.Transitions().front().get());
}

class Step : public SequenceNode {
public:
    explicit Step(bool finishes) : finishes(finishes) {}
    void OnNodeEnter(SequenceNode*, ISequenceTransition*) override { ++entered; }
    bool OnNodeUpdate() override { return finishes; }
    void OnNodeExit(SequenceNode*, ISequenceTransition*) override { ++exited; }
    void AddAction(ISequenceActionable* action) { actions.push_back(action); }

    bool finishes;
    int entered = 0;
    int exited = 0;
};

class OtherStep : public Step {
public:
    using Step::Step;
};

struct Action : ISequenceActionable {
    bool complete = false;
    bool IsComplete() const override { return complete; }
    void SetIsComplete(bool c) override { complete = c; }
    void Perform(void*) override {}
};

struct Flag : ISufficientCondition {
    bool value = true;
    bool ConditionSatisfied() override { return value; }
};

TEST(SequenceModule, IncompleteActionBlocksTransitionsButNotTheOwnersChoice)
{
    Step first(true), second(false);
    OtherStep third(false);
    Action action;
    first.AddAction(&action);
    SetTransition(&first, &second);
    Flag notReady;
    notReady.value = false;
    second.AddSufficientCondition(&notReady);
    second.AddSufficientCondition(&notReady);
    EXPECT_EQ(second.SufficientConditions.size(), 1u);

    std::vector<SequenceNode*> offered;
    SequenceModule module(nullptr,
                          [&](const std::vector<SequenceNode*>& ready) {
                              offered = ready;
                              return ready.back();
                          },
                          {&first, &third, &second});
    module.Run(&first);
    // The action is incomplete, so the transition to `second` is not asked; the fallback picks among
    // the ready nodes, class by class in the order the classes were added.
    EXPECT_EQ(offered, (std::vector<SequenceNode*>{&first, &third}));
    module.UpdateNode();
    EXPECT_EQ(module.CurNode(), &third);
    EXPECT_EQ(third.entered, 1);
}

TEST(SequenceModule, FinishedNodeWithoutTransitionsMayChooseItself)
{
    Step only(true);
    SequenceModule module(nullptr, [](const std::vector<SequenceNode*>& ready) { return ready.front(); }, {&only});
    Step stranger(true);
    EXPECT_CHECK_FAILS(module.Run(&stranger));
    module.Run(&only);
    module.UpdateNode();
    EXPECT_EQ(only.entered, 2);
    EXPECT_EQ(only.exited, 2);
}

} // namespace
} // namespace korvane
