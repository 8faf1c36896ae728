#include <gtest/gtest.h>

#include "engine/reactive/reactive_property.h"
#include "game/core/events/subscriber.h"

namespace korvane {
namespace {

TEST(Subscriber, ClearEndsEverySubscriptionAndTheBagCanBeRefilled)
{
    engine::ReactiveProperty<int> amount(1);
    std::vector<int> seen;
    Subscriber bag;
    bag.Clear(); // empty: nothing happens
    bag.Add(amount.Subscribe([&](int v) { seen.push_back(v); }));
    amount.SetValue(2);
    bag.Clear();
    amount.SetValue(3);
    EXPECT_EQ(seen, (std::vector<int>{1, 2}));
    EXPECT_EQ(bag.Count(), 0u);

    bag.Add(amount.Subscribe([&](int v) { seen.push_back(v * 10); }));
    amount.SetValue(4);
    EXPECT_EQ(seen, (std::vector<int>{1, 2, 30, 40}));
}

TEST(Subscriber, DestroyingTheBagEndsItsSubscriptions)
{
    engine::ReactiveProperty<int> amount(0);
    int calls = 0;
    {
        Subscriber bag;
        auto sub = amount.Subscribe([&](int) { ++calls; });
        bag.Add(sub);
        bag.Add(sub);
    }
    amount.SetValue(5);
    EXPECT_EQ(calls, 1);
}

} // namespace
} // namespace korvane
