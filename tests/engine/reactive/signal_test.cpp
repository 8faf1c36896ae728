/*
 * Checks lists of handlers, above all when they change while they run: a handler may connect,
 * disconnect, emit again or destroy the signal it was called from. A connection handle can outlive
 * its signal, the scoped form ends its connection when destroyed, and the delegate adds return
 * values and removal by object and method. Handlers write to a local log or counter, so the tests
 * compare which calls were made and mostly also their order.
 */
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/reactive/signal.h"

namespace engine {
namespace {

using Log = std::vector<std::string>;

// Builds "<prefix><n><suffix>" (append form: GCC 12 warns falsely on "lit" + std::string temporaries).
inline std::string Tag(const char* prefix, int n, const std::string& suffix = {})
{
    std::string s(prefix);
    s.append(std::to_string(n)).append(suffix);
    return s;
}

TEST(Signal, HandlersRunInConnectionOrderWithArguments)
{
    Signal<int, const std::string&> signal;
    Log log;
    signal.Connect([&](int n, const std::string& s) { log.push_back(Tag("a", n, s)); });
    signal.Connect([&](int n, const std::string& s) { log.push_back(Tag("b", n, s)); });
    signal.Connect([&](int n, const std::string& s) { log.push_back(Tag("c", n, s)); });
    signal.Emit(7, "x");
    EXPECT_EQ(log, (Log{"a7x", "b7x", "c7x"}));
}

TEST(Signal, HandlerConnectedDuringEmitRunsFromTheNextEmit)
{
    Signal<> signal;
    Log log;
    bool added = false;
    signal.Connect([&] {
        log.push_back("first");
        // Without this guard every emit would connect one more late handler, and the second log
        // would no longer show just one.
        if (!added) {
            added = true;
            signal.Connect([&] { log.push_back("late"); });
        }
    });
    signal.Emit();
    EXPECT_EQ(log, (Log{"first"}));
    signal.Emit();
    EXPECT_EQ(log, (Log{"first", "first", "late"}));
}

// Each case: which handler (0..2) disconnects which one while the first emit runs.
struct DisconnectCase {
    const char* name;
    int disconnector;
    int victim;
    // The two logs differ because a handler that disconnects during an emit may already have had
    // its turn in that round.
    Log firstEmit;
    Log secondEmit;
};

class SignalDisconnectDuringEmit : public ::testing::TestWithParam<DisconnectCase> {};

TEST_P(SignalDisconnectDuringEmit, IsSafeAndTakesEffectAtOnce)
{
    const DisconnectCase& c = GetParam();
    Signal<> signal;
    Log log;
    // Sized before any handler is connected, so each handler can reach any of the three handles by
    // index while the signal runs.
    std::vector<Connection> connections(3);
    bool fired = false;
    for (int i = 0; i < 3; ++i) {
        // The index has to be captured by value, since each handler must keep its own number after
        // the loop has moved on.
        connections[static_cast<size_t>(i)] = signal.Connect([&, i] {
            log.push_back(std::to_string(i));
            if (i == c.disconnector && !fired) {
                fired = true;
                connections[static_cast<size_t>(c.victim)].Disconnect();
            }
        });
    }
    signal.Emit();
    EXPECT_EQ(log, c.firstEmit);
    EXPECT_FALSE(connections[static_cast<size_t>(c.victim)].Connected());
    log.clear();
    signal.Emit();
    EXPECT_EQ(log, c.secondEmit);
    EXPECT_EQ(signal.HandlerCount(), 2u);
}

// Handler 1 disconnecting itself still finishes its call. Handler 0 disconnecting 2 keeps it from
// running in the very same emit. Handler 2 disconnecting 0 comes too late for the first emit, so 0
// is missing only from the second.
INSTANTIATE_TEST_SUITE_P(Cases, SignalDisconnectDuringEmit,
                         ::testing::Values(DisconnectCase{"Itself", 1, 1, {"0", "1", "2"}, {"0", "2"}},
                                           DisconnectCase{"ALaterOne", 0, 2, {"0", "1"}, {"0", "1"}},
                                           DisconnectCase{"AnEarlierOne", 2, 0, {"0", "1", "2"}, {"1", "2"}}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Signal, RecursiveEmitIsSafeAndNested)
{
    Signal<int> signal;
    Log log;
    // Emits again from inside the round until the depth reaches 2. The inner rounds finish first,
    // so the second handler hears 2, 1 and 0 while the first heard 0, 1 and 2.
    signal.Connect([&](int depth) {
        log.push_back(Tag("a", depth));
        if (depth < 2)
            signal.Emit(depth + 1);
    });
    signal.Connect([&](int depth) { log.push_back(Tag("b", depth)); });
    signal.Emit(0);
    EXPECT_EQ(log, (Log{"a0", "a1", "a2", "b2", "b1", "b0"}));
}

TEST(Signal, ConnectionsOutlivingTheSignalReadDisconnected)
{
    Connection connection;
    {
        Signal<> signal;
        connection = signal.Connect([] {});
        EXPECT_TRUE(connection.Connected());
    }
    EXPECT_FALSE(connection.Connected());
    connection.Disconnect(); // harmless
}

TEST(Signal, DestroyedByItsOwnHandlerStopsTheEmit)
{
    auto signal = std::make_unique<Signal<>>();
    Log log;
    Connection later;
    // The reset destroys the signal while its Emit is still running. The emit must stop there, so
    // "b" is not logged, and the handle to that handler reads disconnected.
    signal->Connect([&] {
        log.push_back("a");
        signal.reset();
    });
    later = signal->Connect([&] { log.push_back("b"); });
    signal->Emit();
    EXPECT_EQ(log, (Log{"a"}));
    EXPECT_FALSE(later.Connected());
}

TEST(Signal, DisconnectAllAndMovedSignalKeepsItsHandlers)
{
    Signal<> signal;
    int calls = 0;
    Connection c = signal.Connect([&] { ++calls; });
    // The handler moves along, and the handle taken from the old signal still controls it: it
    // reads connected until the new signal drops everything.
    Signal<> moved = std::move(signal);
    moved.Emit();
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(c.Connected());
    moved.DisconnectAll();
    moved.Emit();
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(c.Connected());
    EXPECT_TRUE(moved.Empty());
}

TEST(ScopedConnection, DisconnectsWhenDestroyedAndMovesOwnership)
{
    Signal<> signal;
    int calls = 0;
    ScopedConnection outer;
    {
        ScopedConnection inner = signal.Connect([&] { ++calls; });
        signal.Emit();
        // The move leaves inner with nothing to disconnect, so the end of the block does not touch
        // the handler.
        outer = std::move(inner);
    }
    signal.Emit(); // still connected: ownership moved out before `inner` died
    EXPECT_EQ(calls, 2);
    {
        // Takes the connection over only to end it at the closing brace, so the next emit adds no
        // call.
        ScopedConnection gone = std::move(outer);
    }
    signal.Emit();
    EXPECT_EQ(calls, 2);

    Connection kept;
    {
        ScopedConnection released = signal.Connect([&] { ++calls; });
        // Release gives up ownership and hands back the plain handle, so the handler outlives the
        // scoped object and the count goes on to 3.
        kept = released.Release();
    }
    signal.Emit();
    EXPECT_EQ(calls, 3);
    EXPECT_TRUE(kept.Connected());
}

// A target with one method for each delegate signature in the tests below. It logs under its own
// name, which tells two listeners apart.
struct Listener {
    Log* log;
    std::string name;
    bool Answer(int n)
    {
        log->push_back(Tag(name.c_str(), n));
        return n > 0;
    }
    void Hear(int n) { log->push_back(Tag(name.c_str(), n)); }
};

bool AlwaysFalse(int) { return false; }

TEST(Delegate, BoolFlavourAnswersTheLastHandlersResult)
{
    Delegate<bool(int)> ask;
    EXPECT_FALSE(ask.Invoke(1)); // no handler
    Log log;
    Listener a{&log, "a"};
    ask.Add(&a, &Listener::Answer);
    EXPECT_TRUE(ask.Invoke(1));
    // Added last, so its false becomes the answer. The first handler still runs, as the second a1
    // in the log shows.
    ask.Add(&AlwaysFalse);
    EXPECT_FALSE(ask.Invoke(1)); // last handler answers
    EXPECT_TRUE(ask.Remove(&AlwaysFalse));
    EXPECT_TRUE(ask.Invoke(2));
    EXPECT_EQ(log, (Log{"a1", "a1", "a2"}));
}

TEST(Delegate, RemoveByIdentityTakesTheLastMatchAndMayRunInsideInvoke)
{
    Delegate<void(int)> event;
    Log log;
    Listener a{&log, "a"};
    Listener b{&log, "b"};
    event.Add(&a, &Listener::Hear);
    event.Add(&b, &Listener::Hear);
    event.Add(&a, &Listener::Hear);
    // The list a, b, a becomes a, b. Had the first match been removed, the log would read b1
    // before a1.
    EXPECT_TRUE(event.Remove(&a, &Listener::Hear)); // the second `a`
    event.Invoke(1);
    EXPECT_EQ(log, (Log{"a1", "b1"}));

    // A one-shot handler that removes itself while the event runs.
    struct OneShot {
        Delegate<void(int)>* event;
        int calls = 0;
        // Removes itself while Invoke is still running it. The next Invoke must not find it, so
        // calls stays at 1.
        void Once(int) { ++calls, event->Remove(this, &OneShot::Once); }
    } once{&event};
    event.Add(&once, &OneShot::Once);
    event.Invoke(2);
    event.Invoke(3);
    EXPECT_EQ(once.calls, 1);
    EXPECT_FALSE(event.Remove(&once, &OneShot::Once));
    // A null method matches nothing, even though b itself is still registered. The cast gives the
    // null pointer the member function type that Remove expects.
    EXPECT_FALSE(event.Remove(&b, static_cast<void (Listener::*)(int)>(nullptr)));
}

TEST(Delegate, SetReplacesEveryHandler)
{
    Delegate<void()> event;
    Log log;
    Connection old = event.Add([&] { log.push_back("old"); });
    // Replaces instead of adding, so the earlier handler does not run and its handle reads
    // disconnected.
    event.Set([&] { log.push_back("new"); });
    event.Invoke();
    EXPECT_EQ(log, (Log{"new"}));
    EXPECT_FALSE(old.Connected());
    event.Clear();
    EXPECT_TRUE(event.Empty());

    Delegate<int(int)> twice;
    twice.Add([](int n) { return 2 * n; }); // a capture-free lambda is a plain handler
    EXPECT_EQ(twice.Invoke(21), 42);
}

} // namespace
} // namespace engine
