/*
 * Sends values into a subject or a property and checks what arrives after the operators in
 * between. A subject pushes a value only to those subscribed at that moment, while a property also
 * pushes its current value on subscribing, so the operator table lists results for both points in
 * time. When a chain completes or is disposed, it must also let go of its source, which the tests
 * read from HasObservers.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/reactive/disposable.h"
#include "engine/reactive/reactive_property.h"
#include "engine/reactive/subject.h"

namespace engine {
namespace {

using Values = std::vector<int>;

// Builds "<prefix><n><suffix>" (append form: GCC 12 warns falsely on "lit" + std::string temporaries).
inline std::string Tag(const char* prefix, int n, const std::string& suffix = {})
{
    std::string s(prefix);
    s.append(std::to_string(n)).append(suffix);
    return s;
}

TEST(Subject, DeliversToSubscribersInOrderUntilCompleted)
{
    Subject<int> subject;
    std::vector<std::string> log;
    subject.OnNext(0); // nobody listens
    subject.Subscribe([&](int v) { log.push_back(Tag("a", v)); }, [&] { log.push_back("a-done"); });
    subject.Subscribe([&](int v) { log.push_back(Tag("b", v)); });
    subject.OnNext(1);
    subject.OnCompleted();
    // Values after the completion are dropped, so neither subscriber logs a 2.
    subject.OnNext(2);
    // Subscribing to a completed subject gives the completion at once. The value handler is there
    // to prove that it is not called.
    subject.Subscribe([&](int) { log.push_back("late"); }, [&] { log.push_back("late-done"); });
    EXPECT_EQ(log, (std::vector<std::string>{"a1", "b1", "a-done", "late-done"}));
    EXPECT_FALSE(subject.HasObservers());
}

TEST(Subject, UnitStreamAndSubscriptionBag)
{
    Subject<Unit> clicks;
    int count = 0;
    CompositeDisposable bag;
    // The bag holds the only handle, so clearing it is what ends the subscription, and the second
    // click is not counted.
    bag.Add(clicks.Subscribe([&] { ++count; }));
    clicks.OnNext({});
    bag.Clear();
    clicks.OnNext({});
    EXPECT_EQ(count, 1);
}

struct OperatorCase {
    const char* name;
    // A plain function pointer, so only lambdas without captures can be used in the table.
    Observable<int> (*build)(Observable<int>);
    Values afterSubscribe; // the property starts at 0
    // The whole history, including the values already listed in afterSubscribe, since the same
    // vector is compared twice.
    Values afterChanges;   // then set to 1, 2, 3, 4
    bool completes;
};

class Operators : public ::testing::TestWithParam<OperatorCase> {};

TEST_P(Operators, OnAPropertyStream)
{
    const OperatorCase& c = GetParam();
    ReactiveProperty<int> prop(0);
    Values seen;
    bool completed = false;
    Disposable sub =
        c.build(prop.AsObservable()).Subscribe([&](int v) { seen.push_back(v); }, [&] { completed = true; });
    EXPECT_EQ(seen, c.afterSubscribe);
    for (int v : {1, 2, 3, 4})
        prop.SetValue(v);
    EXPECT_EQ(seen, c.afterChanges);
    EXPECT_EQ(completed, c.completes);
    // Completion, a disposed handle and a source without observers go together: an operator that
    // completes early must not stay hooked to the property.
    EXPECT_EQ(sub.IsDisposed(), c.completes);
    EXPECT_EQ(prop.HasObservers(), !c.completes);
}

INSTANTIATE_TEST_SUITE_P(
    Table, Operators,
    ::testing::Values(
        OperatorCase{"Skip1", [](Observable<int> o) { return o.Skip(1); }, {}, {1, 2, 3, 4}, false},
        OperatorCase{"Where",
                     [](Observable<int> o) { return o.Where([](int v) { return v % 2 == 0; }); },
                     {0},
                     {0, 2, 4},
                     false},
        OperatorCase{"Select",
                     [](Observable<int> o) { return o.Select([](int v) { return v * 10; }); },
                     {0},
                     {0, 10, 20, 30, 40},
                     false},
        OperatorCase{"First", [](Observable<int> o) { return o.First(); }, {0}, {0}, true},
        OperatorCase{"SkipThenFirst", [](Observable<int> o) { return o.Skip(1).First(); }, {}, {1}, true},
        OperatorCase{
            "FirstMatching", [](Observable<int> o) { return o.First([](int v) { return v > 2; }); }, {}, {3}, true},
        OperatorCase{"SkipWhereSelect",
                     [](Observable<int> o) {
                         // The starting 0 is skipped, 2 is filtered out, and 1, 3 and 4 arrive
                         // negated. The order of the operators matters: the filter sees the values
                         // before their sign changes.
                         return o.Skip(1).Where([](int v) { return v != 2; }).Select([](int v) { return -v; });
                     },
                     {},
                     {-1, -3, -4},
                     false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Operators, SelectChangesTheTypeAndStreamsAreReusable)
{
    Subject<int> subject;
    Observable<std::string> texts = subject.AsObservable().Select([](int v) { return std::to_string(v) + "!"; });
    std::vector<std::string> a;
    std::vector<std::string> b;
    texts.Subscribe([&](const std::string& s) { a.push_back(s); });
    subject.OnNext(1);
    // Subscribed after 1 was sent, so its skip uses up 2 and only "3!" arrives. The first
    // subscription to the same stream is not affected.
    texts.Skip(1).Subscribe([&](const std::string& s) { b.push_back(s); }); // its own skip count
    subject.OnNext(2);
    subject.OnNext(3);
    EXPECT_EQ(a, (std::vector<std::string>{"1!", "2!", "3!"}));
    EXPECT_EQ(b, (std::vector<std::string>{"3!"}));
}

TEST(Operators, CompletionPassesThroughAndDisposeStopsTheChain)
{
    Subject<int> subject;
    Values seen;
    int completions = 0;
    Disposable sub = subject.AsObservable()
                         .Where([](int v) { return v > 0; })
                         .Subscribe([&](int v) { seen.push_back(v); }, [&] { ++completions; });
    subject.OnNext(1);
    // Ends the whole chain, so the subject has no observers left although only the handle of the
    // last stage was disposed.
    sub.Dispose();
    subject.OnNext(2);
    EXPECT_EQ(seen, (Values{1}));
    EXPECT_FALSE(subject.HasObservers());

    subject.AsObservable().First().Subscribe([&](int v) { seen.push_back(v); }, [&] { ++completions; });
    subject.OnCompleted(); // completes without a value
    // The one completion comes from the First chain. The filtered chain was disposed earlier, so
    // it does not count a completion of its own.
    EXPECT_EQ(completions, 1);
    // A default-made stream has no source to wait for, so the subscription is over as soon as it
    // is made.
    EXPECT_EQ(Observable<int>().Subscribe([](int) {}).IsDisposed(), true);

    // A hand-made observer (the form custom sources receive) subscribes as it is.
    Observer<int> observer{[&](const int& v, detail::Link&) { seen.push_back(v); }, nullptr};
    Subject<int> other;
    other.Subscribe(observer);
    other.OnNext(5);
    EXPECT_EQ(seen.back(), 5);
}

} // namespace
} // namespace engine
