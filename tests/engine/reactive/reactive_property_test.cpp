/*
 * Exercises a value that tells its subscribers about changes: subscribing pushes the current value
 * at once, and setting a different one pushes again. The tests collect the pushes in local vectors
 * and compare the whole history, so order and repeats count too. Several of them interfere from
 * inside a callback by ending a subscription, setting the value again or destroying the property.
 */
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/reactive/reactive_property.h"

namespace engine {
namespace {

using Values = std::vector<int>;

TEST(ReactiveProperty, SubscribeDeliversTheCurrentValueThenEachChange)
{
    ReactiveProperty<int> prop(5);
    Values seen;
    Disposable sub = prop.Subscribe([&](int v) { seen.push_back(v); });
    EXPECT_EQ(seen, (Values{5}));
    prop.SetValue(6);
    prop.SetValue(6); // equal: nothing
    prop.SetValue(7);
    // Skips the comparison with the current value, which accounts for the second 7 in the history.
    prop.SetValueAndForceNotify(7);
    EXPECT_EQ(seen, (Values{5, 6, 7, 7}));
    EXPECT_EQ(prop.Value(), 7);
    sub.Dispose();
    prop.SetValue(8);
    EXPECT_EQ(seen, (Values{5, 6, 7, 7}));
}

TEST(ReactiveProperty, ReadOnlyViewSubscribesButCannotSet)
{
    ReactiveProperty<std::string> prop("a");
    const IReadOnlyReactiveProperty<std::string>& view = prop;
    std::vector<std::string> seen;
    // The returned handle is dropped on purpose here; the subscription goes on without it and
    // still receives "b".
    view.Subscribe([&](const std::string& v) { seen.push_back(v); });
    prop.SetValue("b");
    EXPECT_EQ(view.Value(), "b");
    EXPECT_EQ(seen, (std::vector<std::string>{"a", "b"}));
}

TEST(ReactiveProperty, DisposeInsideTheFirstCallbackEndsTheSubscription)
{
    ReactiveProperty<int> prop(0);
    int calls = 0;
    // The callback needs self because it first runs before Subscribe has returned, when sub has
    // not been assigned yet.
    Disposable sub = prop.Subscribe([&](int, Disposable& self) {
        ++calls;
        self.Dispose(); // runs during the push made by Subscribe itself
    });
    EXPECT_TRUE(sub.IsDisposed());
    prop.SetValue(1);
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(prop.HasObservers());
}

TEST(ReactiveProperty, SelfDisposeOnALaterValue)
{
    // The countdown pattern: end the subscription when the value reaches zero.
    ReactiveProperty<int> timer(3);
    Values seen;
    timer.Subscribe([&](int v, Disposable& self) {
        seen.push_back(v);
        if (v <= 0)
            self.Dispose();
    });
    // The subscription ends itself on 0, so the -1 that follows is not recorded.
    for (int v : {2, 1, 0, -1})
        timer.SetValue(v);
    EXPECT_EQ(seen, (Values{3, 2, 1, 0}));
}

TEST(ReactiveProperty, DisposeCompletesSubscribersAndLaterOnes)
{
    ReactiveProperty<int> prop(1);
    int completions = 0;
    Values seen;
    Disposable sub = prop.Subscribe([&](int v) { seen.push_back(v); }, [&] { ++completions; });
    prop.Dispose();
    EXPECT_EQ(completions, 1);
    EXPECT_TRUE(sub.IsDisposed());
    // A disposed property still stores what is set, but no longer pushes it to anyone.
    prop.SetValue(2);
    EXPECT_EQ(prop.Value(), 2);
    // Subscribing after the end gives the completion at once and no value, so seen stays at the
    // single 1.
    Disposable late = prop.Subscribe([&](int v) { seen.push_back(v); }, [&] { ++completions; });
    EXPECT_EQ(completions, 2);
    EXPECT_TRUE(late.IsDisposed());
    EXPECT_EQ(seen, (Values{1}));
    prop.Dispose(); // again: nothing
    EXPECT_EQ(completions, 2);
}

TEST(ReactiveProperty, SubscriberSettingTheValueDoesNotConfuseTheRound)
{
    ReactiveProperty<int> prop(0);
    Values first;
    Values second;
    // Setting 1 reaches this subscriber, which sets 2 before the outer round has got to the second
    // one. The last value a subscriber hears is therefore not necessarily the last one set.
    prop.Subscribe([&](int v) {
        first.push_back(v);
        if (v == 1)
            prop.SetValue(2); // nested change
    });
    prop.Subscribe([&](int v) { second.push_back(v); });
    prop.SetValue(1);
    EXPECT_EQ(first, (Values{0, 1, 2}));
    EXPECT_EQ(second, (Values{0, 2, 1})); // the nested round reaches it before the outer one
}

TEST(ReactiveProperty, DestroyedWhileSubscribedOrFromItsOwnSubscriber)
{
    Disposable outlived;
    {
        ReactiveProperty<int> prop(1);
        outlived = prop.Subscribe([](int) {});
    }
    EXPECT_TRUE(outlived.IsDisposed());
    outlived.Dispose();

    auto prop = std::make_unique<ReactiveProperty<int>>(0);
    Values seen;
    // The reset destroys the property in the middle of its own round. The second subscriber is not
    // reached any more, so no 101 follows the 1.
    prop->Subscribe([&](int v) {
        seen.push_back(v);
        if (v == 1)
            prop.reset();
    });
    prop->Subscribe([&](int v) { seen.push_back(100 + v); });
    prop->SetValue(1);
    EXPECT_EQ(seen, (Values{0, 100, 1}));
}

TEST(ReactiveProperty, DisposingAnotherSubscriptionDuringANotify)
{
    ReactiveProperty<int> prop(0);
    Values seen;
    Disposable second;
    // The handle is captured by reference, as it is assigned only further down. Ending it on 1
    // takes effect within the same round: 11 is missing, not just 12.
    prop.Subscribe([&](int v) {
        seen.push_back(v);
        if (v == 1)
            second.Dispose();
    });
    second = prop.Subscribe([&](int v) { seen.push_back(10 + v); });
    prop.SetValue(1);
    prop.SetValue(2);
    EXPECT_EQ(seen, (Values{0, 10, 1, 2}));
}

TEST(ReactiveProperty, MovedPropertyKeepsItsSubscribers)
{
    ReactiveProperty<int> a(1);
    Values seen;
    a.Subscribe([&](int v) { seen.push_back(v); });
    // The subscription was made on the source, yet it now follows the property it was moved to.
    ReactiveProperty<int> b = std::move(a);
    b.SetValue(2);
    EXPECT_EQ(seen, (Values{1, 2}));
}

} // namespace
} // namespace engine
