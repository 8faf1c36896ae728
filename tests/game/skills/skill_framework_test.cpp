// The skill framework with a test-only action kind: binding copies the modifiers and clones the
// actions per unit, a perform raises SKILL_ATTACK and only the performing skill's handlers act,
// the master clone completes the skill, and a released skill hears nothing more.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/log/log.h"
#include "engine/runtime/time.h"
#include "game/core/events/game_event_handler.h"
#include "game/skills/active_skill.h"
#include "game/skills/stats/actor_run_time_data.h"
#include "tests/support/battle/battle_fixture.h"
#include "tests/support/battle/fake_performer.h"
#include "tests/support/battle/test_action.h"
#include "tests/support/battle/test_actors.h"

namespace korvane {
namespace {

using testing::FakePerformer;
using testing::MakeHandler;
using testing::MakeModifierAsset;
using testing::MakeTestAction;
using testing::TestAction;

// Sums the listeners of all event types, so a leftover registration shows up whatever its event.
// Others may be registered too, so compare with a count taken beforehand and not with zero.
std::size_t ListenerCount()
{
    std::size_t count = 0;
    for (const auto& [type, event] : GameEventHandler::instance()->Events())
        count += event.ListenerCount();
    return count;
}

// One unit: a body, its performer and one active skill over a shared asset.
struct Unit {
    // The asset is applied before the skill is bound. Binding hands out the address of the data
    // member, so a Unit has to stay where it was built and must not be copied or moved.
    Unit(const std::string& name, const std::shared_ptr<const SkillAsset>& asset)
    {
        body = testing::MakeActor(name, {});
        performer = std::make_unique<FakePerformer>(body);
        skill = std::make_unique<ActiveSkill>(nullptr, 1);
        skill->ApplyAsset(asset);
        skill->ApplyTo(performer.get(), body, &data, nullptr);
    }
    // The reference points into the skill's modifiers. Release empties them, so fetch nothing
    // through it afterwards. The indexes are not checked.
    SkillActionEventHandler& Handler(std::size_t modifier = 0, std::size_t handler = 0)
    {
        return skill->Modifiers()[modifier]->EventHandledAction[handler];
    }

    testing::TestActor* body = nullptr;
    std::unique_ptr<FakePerformer> performer;
    ActorRunTimeData data;
    // Declared last, so it is destroyed before the performer and data it was bound to.
    std::unique_ptr<ActiveSkill> skill;
};

class SkillFrameworkTest : public testing::BattleFixture {
protected:
    void SetUp() override
    {
        BattleFixture::SetUp();
        auto skillAsset = std::make_shared<SkillAsset>();
        skillAsset->Key = "test_skill";
        skillAsset->TargetingType = ETargetingType::TT_NONE;
        skillAsset->CoolTime = 0.0f;
        // Filled in while still mutable, then kept as const, because several units share it.
        asset = skillAsset;
    }

    std::shared_ptr<const SkillAsset> asset;
};

TEST_F(SkillFrameworkTest, TwoUnitsShareAnAssetAndOnlyThePerformersClonesAct)
{
    auto action = MakeTestAction();
    auto modifier = MakeModifierAsset({MakeHandler(EGameEvent::SKILL_ATTACK, {action})});
    Unit a("UnitA", asset);
    Unit b("UnitB", asset);
    a.skill->AddCloneModifier(modifier);
    b.skill->AddCloneModifier(modifier);

    // Each unit has its own copy and its own clone, which shares the authored dataset.
    ASSERT_EQ(a.skill->Modifiers().size(), 1u);
    // at() and the pointer checks stop the test cleanly if a clone is missing or of another kind.
    auto* cloneA = dynamic_cast<TestAction*>(a.Handler().RuntimeActions().at(0).get());
    auto* cloneB = dynamic_cast<TestAction*>(b.Handler().RuntimeActions().at(0).get());
    ASSERT_NE(cloneA, nullptr);
    ASSERT_NE(cloneB, nullptr);
    EXPECT_NE(cloneA, cloneB);
    EXPECT_NE(cloneA, action.get());
    // The log sits in this shared dataset, so the authored action's log shows what the clones of
    // both units did.
    EXPECT_EQ(cloneA->Dataset.get(), action->Dataset.get());
    EXPECT_EQ(cloneA->Source(), action.get());
    EXPECT_EQ(cloneA->OwnActor(), a.body);

    a.skill->Perform(nullptr);
    const auto& log = *action->Data().Log;
    // Both units' handlers listen to SKILL_ATTACK, yet one act is logged: a handler ignores an
    // attack that names another skill.
    ASSERT_EQ(log.Count("act"), 1);
    EXPECT_EQ(log.entries[0].unit, "UnitA");
    EXPECT_FALSE(a.skill->IsPending()); // the master completed it at once
    EXPECT_FALSE(b.skill->IsPending());
    b.skill->Perform(nullptr);
    ASSERT_EQ(log.Count("act"), 2);
    EXPECT_EQ(log.entries[2].unit, "UnitB");
}

TEST_F(SkillFrameworkTest, TheMasterIsTheFirstCloneWhoseActionIsAMaster)
{
    // The first argument makes an action a master. With PROJECTILE_DESTROYED nothing completes by
    // itself, so the test decides the order through Report.
    auto first = MakeTestAction(false, 0.0f, EActionFinishType::PROJECTILE_DESTROYED);
    auto second = MakeTestAction(true, 0.0f, EActionFinishType::PROJECTILE_DESTROYED);
    auto third = MakeTestAction(true, 0.0f, EActionFinishType::PROJECTILE_DESTROYED);
    Unit unit("Unit", asset);
    unit.skill->AddCloneModifier(MakeModifierAsset({MakeHandler(EGameEvent::SKILL_ATTACK, {first, second, third})}));
    const SkillActionEventHandler& handler = unit.Handler();
    ASSERT_EQ(handler.RuntimeActions().size(), 3u);
    EXPECT_EQ(handler.MasterAction(), handler.RuntimeActions()[1].get());
    // The authored master is the action in the asset, while MasterAction is this unit's clone of
    // it.
    EXPECT_EQ(handler.AuthoredMaster(), second.get());

    int completions = 0;
    unit.skill->Perform([&](Skill&) { ++completions; });
    auto clone = [&](std::size_t i) { return dynamic_cast<TestAction*>(handler.RuntimeActions()[i].get()); };
    // The third action is a master too, but it comes after the second, so its report leaves the
    // skill pending just as the follower's does.
    clone(2)->Report();
    clone(0)->Report();
    EXPECT_TRUE(unit.skill->IsPending());
    clone(1)->Report();
    EXPECT_FALSE(unit.skill->IsPending());
    EXPECT_EQ(completions, 1);
}

TEST_F(SkillFrameworkTest, AnActionPerformedTwiceIsListedTwiceAndEachCompletionTakesOneListing)
{
    auto action = MakeTestAction(true, 0.0f, EActionFinishType::PROJECTILE_DESTROYED);
    Unit unit("Unit", asset);
    unit.skill->AddCloneModifier(MakeModifierAsset({MakeHandler(EGameEvent::SKILL_ATTACK, {action})}));
    SkillActionEventHandler& handler = unit.Handler();
    // Performs the handler directly, without an attack event. The same clone is performed twice,
    // and both runs stay open until a report.
    handler.Perform(nullptr);
    handler.Perform(nullptr);
    ASSERT_EQ(handler.ActiveActions().size(), 2u);
    auto* clone = dynamic_cast<TestAction*>(handler.RuntimeActions()[0].get());
    // Takes off one listing and not every entry for this clone; otherwise the second run would be
    // lost from the list.
    clone->Report();
    EXPECT_EQ(handler.ActiveActions().size(), 1u);
    clone->Report();
    EXPECT_TRUE(handler.ActiveActions().empty());

    // An action that completes while it is performed takes its own listing off.
    auto instant = MakeTestAction();
    Unit other("Other", asset);
    other.skill->AddCloneModifier(MakeModifierAsset({MakeHandler(EGameEvent::SKILL_ATTACK, {instant})}));
    // The completion arrives while Perform is still running. The action must already be listed by
    // then, or the removal would find nothing and a stale listing would stay behind.
    other.Handler().Perform(nullptr);
    other.Handler().Perform(nullptr);
    EXPECT_TRUE(other.Handler().ActiveActions().empty());
}

TEST_F(SkillFrameworkTest, AfterReleaseRaisingTheEventDoesNothingAndTheListenersAreGone)
{
    // Taken before the unit is built, so the later comparisons cover just what its skill
    // registered.
    const std::size_t before = ListenerCount();
    auto onAttack = MakeTestAction();
    auto onDeath = MakeTestAction();
    Unit unit("Unit", asset);
    unit.skill->AddCloneModifier(MakeModifierAsset(
        {MakeHandler(EGameEvent::SKILL_ATTACK, {onAttack}), MakeHandler(EGameEvent::ACTOR_DEATH, {onDeath})}));
    EXPECT_GT(ListenerCount(), before);

    // A handler of an event without a skill acts on any raise.
    EventActorDeath death(EGameEvent::ACTOR_DEATH, nullptr, "mon_slime", nullptr, nullptr);
    GameEventHandler::RaiseEvent(death);
    EXPECT_EQ(onDeath->Data().Log->Count("act"), 1);

    unit.skill->Release();
    EXPECT_TRUE(unit.skill->Modifiers().empty());
    EXPECT_EQ(ListenerCount(), before);
    EventActorDeath again(EGameEvent::ACTOR_DEATH, nullptr, "mon_slime", nullptr, nullptr);
    GameEventHandler::RaiseEvent(again);
    // Names the released skill itself, so its old handler would act on this event if it were still
    // listening.
    EventParamSkillAttack attack(EGameEvent::SKILL_ATTACK, unit.skill.get(), unit.skill.get(), 0.0f);
    GameEventHandler::RaiseEvent(attack);
    EXPECT_EQ(onDeath->Data().Log->Count("act"), 1);
    EXPECT_EQ(onAttack->Data().Log->Count("act"), 0);

    // Destroying a bound skill without a release leaves the bus too.
    Unit dropped("Dropped", asset);
    // Uses the same death action again, so its shared log still stands at 1 and any further act
    // would show.
    dropped.skill->AddCloneModifier(MakeModifierAsset({MakeHandler(EGameEvent::ACTOR_DEATH, {onDeath})}));
    dropped.skill.reset();
    EXPECT_EQ(ListenerCount(), before);
    GameEventHandler::RaiseEvent(again);
    EXPECT_EQ(onDeath->Data().Log->Count("act"), 1);
}

// The skill's handler acts inside the raise itself and not a frame later. The action then runs for
// 1 s, which shows that acting and completing are separate moments.
TEST_F(SkillFrameworkTest, AnActionWithoutCastingActsBeforeTheRaiseReturns)
{
    auto action = MakeTestAction(true, 1.0f);
    Unit unit("Unit", asset);
    unit.skill->AddCloneModifier(MakeModifierAsset({MakeHandler(EGameEvent::SKILL_ATTACK, {action})}));
    int raises = 0;
    // Stays at -1 if the listener is never called, which tells that apart from a listener that saw
    // no act.
    int actsSeenByALaterListener = -1;
    // Registered after the skill's handler and called after it, so it sees the act already logged.
    GameEventHandler::RegisterListener(EGameEvent::SKILL_ATTACK,
                                       GameEventCallback(GameEventCallback::Function([&](GameEventParam&) {
                                           ++raises;
                                           actsSeenByALaterListener = action->Data().Log->Count("act");
                                       })));
    unit.skill->Perform(nullptr);
    EXPECT_EQ(raises, 1);
    EXPECT_EQ(actsSeenByALaterListener, 1);
    EXPECT_TRUE(unit.skill->IsPending());
    StepSeconds(1.05);
    EXPECT_FALSE(unit.skill->IsPending()); // PERFORM_FINISH once the kind's routine ended
    ASSERT_EQ(action->Data().Log->Times("end").size(), 1u);
    EXPECT_NEAR(action->Data().Log->Times("end")[0], 1.0, 1e-6);
}

// There are two routines per run: the perform routine, which reports completion, and the kind's
// own routine, which it starts and waits for. Performing again stops the first sort only.
TEST_F(SkillFrameworkTest, StoppingAPerformRoutineLeavesTheRoutineItStartedRunning)
{
    auto action = MakeTestAction(true, 1.0f);
    Unit unit("Unit", asset);
    unit.skill->AddCloneModifier(MakeModifierAsset({MakeHandler(EGameEvent::SKILL_ATTACK, {action})}));
    auto* clone = dynamic_cast<TestAction*>(unit.Handler().RuntimeActions()[0].get());
    int completions = 0;
    unit.skill->Perform([&](Skill&) { ++completions; });
    StepSeconds(0.5);
    clone->PerformAction(nullptr); // stops the first perform routine, not the routine it started
    const auto& log = *action->Data().Log;
    EXPECT_EQ(log.Count("act"), 2);
    // Time is now 1.05 s, just past the end of the first run's own routine at 1.0 s and before the
    // second's at 1.5 s.
    StepSeconds(0.55);
    ASSERT_EQ(log.Count("end"), 1); // the first run's own routine ended at 1 s
    EXPECT_NEAR(log.Times("end")[0], 1.0, 1e-6);
    EXPECT_EQ(completions, 0); // but the stopped run reports nothing
    // At 1.55 s the second run has ended as well. Two routines ended, but only the second had a
    // perform routine left to report it.
    StepSeconds(0.5);
    EXPECT_EQ(log.Count("end"), 2);
    EXPECT_EQ(completions, 1);
}

TEST_F(SkillFrameworkTest, AReleasedActionsRoutineRunsOnAndItsReportIsDropped)
{
    auto action = MakeTestAction(true, 1.0f);
    Unit unit("Unit", asset);
    unit.skill->AddCloneModifier(MakeModifierAsset({MakeHandler(EGameEvent::SKILL_ATTACK, {action})}));
    // A weak pointer, so that the test does not itself keep the clone alive and hide when it is
    // freed.
    std::weak_ptr<ISkillActionable> clone = unit.Handler().RuntimeActions()[0];
    int completions = 0;
    unit.skill->Perform([&](Skill&) { ++completions; });
    unit.skill->Release();
    EXPECT_FALSE(clone.expired()); // the kind's routine still holds it
    StepSeconds(1.1);
    EXPECT_EQ(action->Data().Log->Count("end"), 1);
    // The routine held the last reference, so its end frees the clone.
    EXPECT_TRUE(clone.expired());
    EXPECT_EQ(completions, 0);

    // A report that reaches a disposed action goes nowhere.
    auto reporter = MakeTestAction(true, 0.0f, EActionFinishType::PROJECTILE_DESTROYED);
    Unit other("Other", asset);
    other.skill->AddCloneModifier(MakeModifierAsset({MakeHandler(EGameEvent::SKILL_ATTACK, {reporter})}));
    // A strong reference this time, so that there is still a clone to report after the release.
    auto held = std::dynamic_pointer_cast<TestAction>(other.Handler().RuntimeActions()[0]);
    other.skill->Perform([&](Skill&) { ++completions; });
    other.skill->Release();
    held->Report();
    EXPECT_EQ(completions, 0);
    // With the report dropped nothing ends the performance, and releasing does not clear the
    // pending state.
    EXPECT_TRUE(other.skill->IsPending());
}

// The skill's completion may release it while the master clone is still reporting: the report
// ends there, and the callbacks it was calling stay valid until it returns.
TEST_F(SkillFrameworkTest, ACompletionThatReleasesTheSkillEndsTheReport)
{
    auto reporter = MakeTestAction(true, 0.0f, EActionFinishType::PROJECTILE_DESTROYED);
    Unit unit("Unit", asset);
    unit.skill->AddCloneModifier(MakeModifierAsset({MakeHandler(EGameEvent::SKILL_ATTACK, {reporter})}));
    auto held = std::dynamic_pointer_cast<TestAction>(unit.Handler().RuntimeActions()[0]);
    // Watches whether anything besides held still owns the clone at the end.
    std::weak_ptr<ISkillActionable> watched = held;
    int completions = 0;
    // The release runs inside the clone's own report and drops the skill's modifiers along with
    // their clones, so the code further up the call must not touch them on the way back.
    unit.skill->Perform([&](Skill& skill) {
        ++completions;
        skill.Release();
    });
    held->Report();
    EXPECT_EQ(completions, 1);
    EXPECT_TRUE(unit.skill->Modifiers().empty());
    held->Report(); // disposed: goes nowhere
    EXPECT_EQ(completions, 1);
    held.reset();
    // Neither the skill nor a callback keeps the clone alive once the test lets go.
    EXPECT_TRUE(watched.expired());
}

TEST_F(SkillFrameworkTest, ATriggeredPerformanceForcesEveryHandlerWithoutAnAttack)
{
    auto onAttack = MakeTestAction();
    // Not a master, and bound to a hit event that is never raised here. It can act only because
    // the performance is forced.
    auto onHit = MakeTestAction(false);
    Unit unit("Unit", asset);
    unit.skill->AddCloneModifier(MakeModifierAsset({MakeHandler(EGameEvent::SKILL_ATTACK, {onAttack}),
                                                    MakeHandler(EGameEvent::SKILL_PROJECTILE_HIT_UNIT, {onHit})}));
    // Counts real attacks. It must stay at zero, or other listeners would take a triggered
    // performance for one.
    int attacks = 0;
    GameEventHandler::RegisterListener(
        EGameEvent::SKILL_ATTACK, GameEventCallback(GameEventCallback::Function([&](GameEventParam&) { ++attacks; })));
    int completions = 0;
    unit.skill->PerformTriggered(nullptr, [&](Skill&) { ++completions; });
    EXPECT_EQ(attacks, 0);
    EXPECT_EQ(onAttack->Data().Log->Count("act"), 1);
    EXPECT_EQ(onHit->Data().Log->Count("act"), 1);
    // The completion comes from onAttack, the one master among the two handlers.
    EXPECT_EQ(completions, 1);
}

TEST_F(SkillFrameworkTest, AModifierAddressThatLoadsNothingIsLoggedAndAddsNothing)
{
    Unit unit("Unit", asset);
    engine::ScopedLogCapture logs;
    // A failed load is no error for the caller: the skill stays as it was, and the log names the
    // address.
    unit.skill->AddModifier("Skill/Modifier/nowhere.asset");
    EXPECT_TRUE(unit.skill->Modifiers().empty());
    EXPECT_TRUE(logs.Contains("Skill/Modifier/nowhere.asset"));
}

TEST_F(SkillFrameworkTest, ASkillThatCanNeverCompleteIsToldApartAndLoggedAtBind)
{
    struct Case {
        const char* name;
        engine::PooledVector<SkillActionEventHandler> handlers;
        bool fault;
    };
    // Each call makes a new action, so no two cases share one.
    auto master = [] { return MakeTestAction(true); };
    auto follower = [] { return MakeTestAction(false); };
    // A skill can complete only if a handler of the given event has a master. A follower beside
    // the master does no harm, but a master that waits for hits does not count, since a perform
    // raises SKILL_ATTACK and a hit may never come.
    const std::vector<Case> cases = {
        {"a master on the attack", {MakeHandler(EGameEvent::SKILL_ATTACK, {follower(), master()})}, false},
        {"no master on the attack", {MakeHandler(EGameEvent::SKILL_ATTACK, {follower()})}, true},
        {"a master only on hits", {MakeHandler(EGameEvent::SKILL_PROJECTILE_HIT_UNIT, {master()})}, true},
        {"nothing at all", {}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto modifier = MakeModifierAsset(c.handlers);
        // The array points into modifier, which must therefore stay alive during the call.
        const SkillModifier* const modifiers[] = {&modifier->Context};
        // An empty text means that the skill can complete; otherwise the text describes the fault.
        EXPECT_EQ(CompletionFault(modifiers, EGameEvent::SKILL_ATTACK).empty(), !c.fault);
    }
    engine::ScopedLogCapture logs;
    // Binding makes this check itself and only logs the result. The other tests bind the same bare
    // asset and add their modifiers later, and their skills still perform.
    Unit unit("Unit", asset); // an asset without modifiers
    EXPECT_TRUE(logs.Contains("no handler listens to SKILL_ATTACK"));
}

} // namespace
} // namespace korvane
