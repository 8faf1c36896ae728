/*
 * Exercises the global event bus: listeners register for an event kind, a raise calls them in
 * order of registration, and the record is disposed when the raise ends. Most tests let listeners
 * write their names into a shared log and compare it with the expected call order. Some listeners
 * also change the registrations, raise further events or throw in the middle of a dispatch. A
 * listener is identified by its receiver and method together, so receivers must keep their address
 * while registered.
 */
#include "game/core/events/game_event_handler.h"

#include <gtest/gtest.h>

#include <deque>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/lifecycle.h"
#include "engine/log/log.h"
#include "engine/runtime/headless_runner.h"
#include "engine/runtime/time.h"
#include "game/tables/rows/table_enums.h"

using korvane::EGameEvent;
using korvane::GameEventCallback;
using korvane::GameEventHandler;
using korvane::GameEventParam;

namespace {

// Gives records a sender that is not null, so that disposal shows as Poster turning null.
struct Poster : korvane::IGameEventPoster {};

// Plain receiver that is not an engine object. It writes into a log owned by the test, so several
// listeners share one call order, and it has two handlers so that two registrations can differ by
// method alone.
struct Listener {
    Listener(std::vector<std::string>& log, std::string name) : log(log), name(std::move(name)) {}
    void OnEvent(GameEventParam& param)
    {
        log.push_back(name);
        // The poster has to be looked at during the call, since the raise clears it before
        // returning.
        sawPoster = param.Poster != nullptr;
        // The hook runs after the name is logged, so whatever it triggers, a nested raise for
        // example, appears later in the log than the listener itself.
        if (then)
            then(param);
    }
    void OnOther(GameEventParam&) { log.push_back(name + " other"); }

    std::vector<std::string>& log;
    std::string name;
    bool sawPoster = false;
    std::function<void(GameEventParam&)> then;
};

// Receiver that is an engine component, so it can be destroyed along with its object while still
// registered.
class ListenerBehaviour : public engine::Behaviour {
public:
    void OnEvent(GameEventParam&) { ++calls; }
    int calls = 0;
};

class GameEventHandlerTest : public ::testing::Test {
protected:
    void Raise(EGameEvent type)
    {
        // Builds a new record for each raise, because a raise leaves its record without a poster.
        GameEventParam param(type, &poster);
        GameEventHandler::RaiseEvent(param);
    }
    std::size_t Listeners(EGameEvent type)
    {
        auto& events = GameEventHandler::instance()->Events();
        // Looks the kind up without inserting it, so asking for the count does not change the bus;
        // a kind the bus does not hold counts as zero.
        auto found = events.find(type);
        return found == events.end() ? 0 : found->second.ListenerCount();
    }

    engine::HeadlessRunner runner;
    Poster poster;
    std::vector<std::string> log;
};

TEST_F(GameEventHandlerTest, TwoRegistrationsGiveTwoCallsAndOneDeregistrationRemovesBoth)
{
    Listener a(log, "a");
    // The bus does not merge equal registrations: the same receiver and method twice means two
    // calls. The third entry differs by method only and so is a separate identity, which the
    // deregistration below leaves in place.
    GameEventHandler::RegisterListener(EGameEvent::ACTOR_DEATH, {&a, &Listener::OnEvent});
    GameEventHandler::RegisterListener(EGameEvent::ACTOR_DEATH, {&a, &Listener::OnEvent});
    GameEventHandler::RegisterListener(EGameEvent::ACTOR_DEATH, {&a, &Listener::OnOther});
    EXPECT_EQ(GameEventHandler::instance()->GetGameObject()->Name(), "[GameEventHandler]");
    Raise(EGameEvent::ACTOR_DEATH);
    EXPECT_EQ(log, (std::vector<std::string>{"a", "a", "a other"}));

    GameEventHandler::DeregisterListener(EGameEvent::ACTOR_DEATH, {&a, &Listener::OnEvent});
    log.clear();
    Raise(EGameEvent::ACTOR_DEATH);
    EXPECT_EQ(log, (std::vector<std::string>{"a other"}));
    // Another kind and an unknown kind are untouched.
    GameEventHandler::DeregisterListener(EGameEvent::ENEMY_WARNING, {&a, &Listener::OnOther});
    EXPECT_EQ(Listeners(EGameEvent::ACTOR_DEATH), 1u);
}

TEST_F(GameEventHandlerTest, ChangesDuringADispatchTakeEffectFromTheNextRaise)
{
    Listener first(log, "first"), second(log, "second"), added(log, "added");
    // While first is being called, it removes second, whose turn is still to come, and adds added.
    // The running raise keeps the listeners it began with, so second is still heard and added has
    // to wait for the next one.
    first.then = [&](GameEventParam&) {
        GameEventHandler::DeregisterListener(EGameEvent::SKILL_ATTACK, {&second, &Listener::OnEvent});
        GameEventHandler::RegisterListener(EGameEvent::SKILL_ATTACK, {&added, &Listener::OnEvent});
        first.then = nullptr;
    };
    GameEventHandler::RegisterListener(EGameEvent::SKILL_ATTACK, {&first, &Listener::OnEvent});
    GameEventHandler::RegisterListener(EGameEvent::SKILL_ATTACK, {&second, &Listener::OnEvent});

    Raise(EGameEvent::SKILL_ATTACK);
    EXPECT_EQ(log, (std::vector<std::string>{"first", "second"}));
    log.clear();
    Raise(EGameEvent::SKILL_ATTACK);
    EXPECT_EQ(log, (std::vector<std::string>{"first", "added"}));
}

TEST_F(GameEventHandlerTest, NestedRaisesRunToCompletionFirst)
{
    Listener outerA(log, "outer a"), outerB(log, "outer b"), inner(log, "inner");
    outerA.then = [&](GameEventParam&) {
        korvane::EventActorDeath death(EGameEvent::ACTOR_DEATH, &poster, "Slime", nullptr, nullptr);
        // This raise runs completely inside outer a's call, so inner is logged before the bus gets
        // to outer b.
        GameEventHandler::RaiseEvent(death);
        // The inner record is disposed as soon as its own raise returns, while the outer dispatch
        // is still under way.
        EXPECT_EQ(death.Poster, nullptr);
    };
    GameEventHandler::RegisterListener(EGameEvent::ACTOR_TAKEDAMAGE, {&outerA, &Listener::OnEvent});
    GameEventHandler::RegisterListener(EGameEvent::ACTOR_TAKEDAMAGE, {&outerB, &Listener::OnEvent});
    GameEventHandler::RegisterListener(EGameEvent::ACTOR_DEATH, {&inner, &Listener::OnEvent});

    korvane::EventActorTakeDamage damage(EGameEvent::ACTOR_TAKEDAMAGE, &poster, nullptr, nullptr, 120, {}, 1);
    GameEventHandler::RaiseEvent(damage);
    EXPECT_EQ(log, (std::vector<std::string>{"outer a", "inner", "outer b"}));
    EXPECT_TRUE(outerB.sawPoster); // the inner raise disposed its own record only
}

TEST_F(GameEventHandlerTest, RecordIsDisposedAfterEveryRaise)
{
    Listener a(log, "a");
    GameEventHandler::RegisterListener(EGameEvent::SKILL_PROJECTILE_HIT_UNIT, {&a, &Listener::OnEvent});
    korvane::EventParamSkillProjectileOnHit hit(EGameEvent::SKILL_PROJECTILE_HIT_UNIT, &poster, nullptr, nullptr);
    GameEventHandler::RaiseEvent(hit);
    EXPECT_TRUE(a.sawPoster);
    // The listener saw the poster during the call, yet it is null once the raise returns, so a
    // caller cannot raise the same record again without refilling it.
    EXPECT_EQ(hit.Poster, nullptr);
    // The projectile refills and raises the same record again.
    hit.Set(EGameEvent::SKILL_PROJECTILE_HIT_UNIT, &poster, nullptr, &poster, nullptr);
    GameEventHandler::RaiseEvent(hit);
    EXPECT_EQ(log.size(), 2u);
    EXPECT_EQ(hit.Poster, nullptr);

    // A kind without listeners only disposes.
    korvane::EnemyWarning warning(EGameEvent::ENEMY_WARNING, &poster, korvane::EWarningType::BOSS, "");
    GameEventHandler::RaiseEvent(warning);
    EXPECT_EQ(warning.Poster, nullptr);
    // Disposal clears the poster but leaves the warning type readable.
    EXPECT_EQ(warning.type, korvane::EWarningType::BOSS);
    EXPECT_EQ(log.size(), 2u);
}

TEST_F(GameEventHandlerTest, RaiseWithoutABusOnlyDisposes)
{
    engine::Time::SetTimeScale(0.0f); // no bus can be created now
    GameEventParam param(EGameEvent::GAME_START, &poster);
    GameEventHandler::RaiseEvent(param);
    EXPECT_EQ(param.Poster, nullptr);
    EXPECT_FALSE(GameEventHandler::HasInstance());
    // Raising does not create the bus as a side effect: no game object exists afterwards, and the
    // record is disposed all the same.
    EXPECT_EQ(engine::Lifecycle::ObjectCount(), 0u);
}

TEST_F(GameEventHandlerTest, DestroyedReceiversAreSkippedAndDropped)
{
    auto* alive = engine::GameObject::Create("Alive")->AddComponent<ListenerBehaviour>();
    auto* dead = engine::GameObject::Create("Dead")->AddComponent<ListenerBehaviour>();
    GameEventHandler::RegisterListener(EGameEvent::ACTOR_TAKEHEAL, {alive, &ListenerBehaviour::OnEvent});
    GameEventHandler::RegisterListener(EGameEvent::ACTOR_TAKEHEAL, {dead, &ListenerBehaviour::OnEvent});
    Raise(EGameEvent::ACTOR_TAKEHEAL);
    EXPECT_EQ(alive->calls, 1);
    EXPECT_EQ(dead->calls, 1);

    engine::Object::Destroy(dead->GetGameObject());
    // The destroyed object has not been freed yet, since no frame has run. The bus must already
    // treat the receiver as gone, and this raise also removes its registration, which brings the
    // count down to 1.
    Raise(EGameEvent::ACTOR_TAKEHEAL);
    EXPECT_EQ(alive->calls, 2);
    // This is the last point at which dead may be read, because the step below frees it.
    EXPECT_EQ(dead->calls, 1);
    EXPECT_EQ(Listeners(EGameEvent::ACTOR_TAKEHEAL), 1u);
    runner.Step(); // the destroyed object is freed; the bus holds nothing of it
    Raise(EGameEvent::ACTOR_TAKEHEAL);
    EXPECT_EQ(alive->calls, 3);
}

TEST_F(GameEventHandlerTest, AThrowingListenerDoesNotStopTheOthers)
{
    engine::ScopedLogCapture capture;
    Listener before(log, "before"), thrower(log, "thrower"), after(log, "after");
    // The exception stops at the bus: it goes to the log, the listeners after the thrower still
    // get their turn and the record is still disposed.
    thrower.then = [](GameEventParam&) { throw std::runtime_error("listener failed"); };
    GameEventHandler::RegisterListener(EGameEvent::ACTOR_DEATH, {&before, &Listener::OnEvent});
    GameEventHandler::RegisterListener(EGameEvent::ACTOR_DEATH, {&thrower, &Listener::OnEvent});
    GameEventHandler::RegisterListener(EGameEvent::ACTOR_DEATH, {&after, &Listener::OnEvent});
    GameEventParam param(EGameEvent::ACTOR_DEATH, &poster);
    EXPECT_NO_THROW(GameEventHandler::RaiseEvent(param));
    EXPECT_EQ(log, (std::vector<std::string>{"before", "thrower", "after"}));
    EXPECT_EQ(param.Poster, nullptr);
    EXPECT_TRUE(capture.Contains("listener failed"));
}

TEST_F(GameEventHandlerTest, CallablesWithoutIdentityAndOwnedCallables)
{
    int anonymous = 0, owned = 0;
    // A bare function has no receiver whose end could silence it, so it hears both raises.
    GameEventHandler::RegisterListener(
        EGameEvent::SKILL_ATTACK,
        GameEventCallback(GameEventCallback::Function([&](GameEventParam&) { ++anonymous; })));
    auto* owner = engine::GameObject::Create("Owner")->AddComponent<ListenerBehaviour>();
    // The lambda uses nothing of its owner; the owner only sets how long it is heard. Once the
    // owner is destroyed the callback is skipped, so it counts one call out of two.
    GameEventHandler::RegisterListener(EGameEvent::SKILL_ATTACK,
                                       GameEventCallback(owner, [&](GameEventParam&) { ++owned; }));
    Raise(EGameEvent::SKILL_ATTACK);
    engine::Object::Destroy(owner->GetGameObject());
    Raise(EGameEvent::SKILL_ATTACK);
    EXPECT_EQ(anonymous, 2);
    EXPECT_EQ(owned, 1);
}

TEST_F(GameEventHandlerTest, ManyDeregistrationsBetweenRaisesKeepTheOrderOfTheRest)
{
    // Removals outside raises, some during one, and a listener coming back: the kind is
    // compacted on the way, and every raise calls exactly who is registered, in order.
    std::deque<Listener> listeners;
    for (int i = 0; i < 8; ++i) {
        listeners.emplace_back(log, std::to_string(i));
        GameEventHandler::RegisterListener(EGameEvent::ACTOR_TAKEDAMAGE, {&listeners.back(), &Listener::OnEvent});
    }
    const auto drop = [&](int i) {
        GameEventHandler::DeregisterListener(EGameEvent::ACTOR_TAKEDAMAGE, {&listeners[i], &Listener::OnEvent});
    };
    drop(1);
    drop(4);
    Raise(EGameEvent::ACTOR_TAKEDAMAGE);
    EXPECT_EQ(log, (std::vector<std::string>{"0", "2", "3", "5", "6", "7"}));
    // A listener that comes back joins at the end and does not regain its old place, so 1 is
    // called after 7.
    GameEventHandler::RegisterListener(EGameEvent::ACTOR_TAKEDAMAGE, {&listeners[1], &Listener::OnEvent});
    // Both removals happen during listener 0's call, so 2 and 6 are still heard in that raise and
    // are missing only from the next.
    listeners[0].then = [&](GameEventParam&) {
        drop(2);
        drop(6);
        listeners[0].then = nullptr;
    };
    log.clear();
    Raise(EGameEvent::ACTOR_TAKEDAMAGE);
    EXPECT_EQ(log, (std::vector<std::string>{"0", "2", "3", "5", "6", "7", "1"}));
    drop(1);
    // Removing an identity that is no longer registered does nothing; the order and the count of
    // the others stay as they were.
    drop(1); // nothing left to remove
    drop(7);
    log.clear();
    Raise(EGameEvent::ACTOR_TAKEDAMAGE);
    EXPECT_EQ(log, (std::vector<std::string>{"0", "3", "5"}));
    EXPECT_EQ(Listeners(EGameEvent::ACTOR_TAKEDAMAGE), 3u);
}

TEST_F(GameEventHandlerTest, DeregistrationFindsEveryRegistrationOfAnIdentityAmongMany)
{
    // Enough listeners to grow the kind's identity index several times and to compact it on the
    // way; some identities registered twice. After each removal a raise calls exactly those left.
    constexpr int kCount = 150;
    std::deque<Listener> listeners;
    std::vector<int> expected;
    for (int i = 0; i < kCount; ++i) {
        listeners.emplace_back(log, std::to_string(i));
        GameEventHandler::RegisterListener(EGameEvent::ACTOR_DEATH, {&listeners.back(), &Listener::OnEvent});
        expected.push_back(i);
    }
    // Every seventh listener, 22 in all, gets a second registration behind the first 150. Its two
    // entries lie far apart, so a removal that stopped at the first match would leave the later
    // one to be called.
    for (int i = 0; i < kCount; i += 7) {
        GameEventHandler::RegisterListener(EGameEvent::ACTOR_DEATH, {&listeners[i], &Listener::OnEvent});
        expected.push_back(i);
    }
    for (int step = 0; step < kCount; ++step) {
        // 37 and 150 share no factor, so the steps reach each index exactly once: 0, 37, 74, 111,
        // 148, 35 and so on.
        const int gone = (step * 37) % kCount; // every listener once, scrambled
        GameEventHandler::DeregisterListener(EGameEvent::ACTOR_DEATH, {&listeners[gone], &Listener::OnEvent});
        // std::erase drops every equal value, just as one deregistration drops both entries of a
        // listener that registered twice.
        std::erase(expected, gone);
        // The order is checked after the first removal, after every tenth step from there and
        // after the last one, so removals also pile up between raises.
        if (step % 10 != 0 && step != kCount - 1)
            continue;
        log.clear();
        Raise(EGameEvent::ACTOR_DEATH);
        std::vector<std::string> names;
        for (int i : expected)
            names.push_back(std::to_string(i));
        ASSERT_EQ(log, names) << "after " << step + 1 << " removals";
    }
    // Zero shows that the second registrations went too, although each listener was deregistered
    // only once.
    EXPECT_EQ(Listeners(EGameEvent::ACTOR_DEATH), 0u);
}

// A record about one subject or another (as a skill's records name their skill).
struct AboutParam : GameEventParam {
    AboutParam(EGameEvent type, const void* about) : GameEventParam(type, nullptr), about(about) {}
    // Returns false when the record names no subject, and such a record reaches even the listeners
    // kept to one subject.
    bool NamesSubject(const void*& subject) const override
    {
        subject = about;
        return about != nullptr;
    }
    const void* about;
};

TEST_F(GameEventHandlerTest, AListenerKeptToOneSubjectHearsOnlyItsRecordsAndThoseOfNone)
{
    // Both values are 0, so only their addresses tell the subjects apart.
    const int a = 0, b = 0;
    std::deque<Listener> listeners;
    for (const char* name : {"any", "a", "b", "a again"})
        listeners.emplace_back(log, name);
    const auto add = [&](Listener& listener, const void* only) {
        // OnlyAbout limits the callback to one subject; given null, it sets no limit and the
        // listener hears every record of the kind.
        GameEventHandler::RegisterListener(EGameEvent::SKILL_ATTACK,
                                           GameEventCallback(&listener, &Listener::OnEvent).OnlyAbout(only));
    };
    add(listeners[0], nullptr);
    add(listeners[1], &a);
    add(listeners[2], &b);
    add(listeners[3], &a);
    // Clears the log first and returns a copy, so each expectation sees the calls of its own raise
    // only.
    const auto raise = [&](const void* about) {
        log.clear();
        AboutParam param(EGameEvent::SKILL_ATTACK, about);
        GameEventHandler::RaiseEvent(param);
        return log;
    };
    EXPECT_EQ(raise(&a), (std::vector<std::string>{"any", "a", "a again"}));
    EXPECT_EQ(raise(&b), (std::vector<std::string>{"any", "b"}));
    EXPECT_EQ(raise(nullptr), (std::vector<std::string>{"any", "a", "b", "a again"}));
    // The subject is read at each listener's turn: a listener that turns the record to another
    // subject hands it on as it now reads.
    listeners[1].then = [&](GameEventParam& param) { static_cast<AboutParam&>(param).about = &b; };
    // The record starts out about a, and the second listener turns it to b. The third listener now
    // matches, while the fourth, kept to a, no longer does and is passed over.
    EXPECT_EQ(raise(&a), (std::vector<std::string>{"any", "a", "b"}));
    listeners[1].then = nullptr;
    // The callback is given here without its subject and still removes the entry, so the subject
    // is not part of a listener's identity.
    GameEventHandler::DeregisterListener(EGameEvent::SKILL_ATTACK, {&listeners[1], &Listener::OnEvent});
    EXPECT_EQ(raise(&a), (std::vector<std::string>{"any", "a again"}));
}

TEST(EGameEvent, HasEightyTwoStableValues)
{
    // The values run from 0 to 81, so 82 is both the count and the first invalid number, which has
    // an empty name below. Inserting a kind in the middle would shift the later ones and fail
    // these checks.
    EXPECT_EQ(korvane::kGameEventCount, 82);
    EXPECT_EQ(static_cast<int>(EGameEvent::SKILL_ATTACK), 19);
    EXPECT_EQ(static_cast<int>(EGameEvent::SKILL_PROJECTILE_HIT_UNIT), 33);
    EXPECT_EQ(static_cast<int>(EGameEvent::MODIFIER_UNIT_MOVED), 60);
    EXPECT_EQ(static_cast<int>(EGameEvent::ACTOR_DEATH), 62);
    EXPECT_EQ(static_cast<int>(EGameEvent::NET_RECEIVE_PACKET), 72);
    EXPECT_EQ(static_cast<int>(EGameEvent::ENEMY_WARNING), 75);
    EXPECT_EQ(static_cast<int>(EGameEvent::ACTOR_TAKEDAMAGE), 76);
    EXPECT_EQ(static_cast<int>(EGameEvent::ACTOR_TAKEHEAL), 77);
    EXPECT_EQ(static_cast<int>(EGameEvent::ACTOR_TAKECONTROLCOOLTIME), 78);
    EXPECT_EQ(static_cast<int>(EGameEvent::SKILL_CASTING_FINISH), 81);
    EXPECT_EQ(korvane::ToString(EGameEvent::SKILL_CASTING_PENDING), "SKILL_CASTING_PENDING");
    EXPECT_EQ(korvane::ToString(static_cast<EGameEvent>(82)), "");
}

} // namespace
