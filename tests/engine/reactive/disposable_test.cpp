/*
 * Pins down when a subscription's end action runs: on an explicit Dispose, once for all copies of
 * the handle, and not when a handle merely goes out of scope. The bag adds that ownership, ending
 * what it holds when it is cleared, disposed or destroyed.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/reactive/disposable.h"

namespace engine {
namespace {

using Log = std::vector<std::string>;

TEST(Disposable, CreateRunsItsActionOnceAndCopiesShareIt)
{
    int runs = 0;
    Disposable d = Disposable::Create([&] { ++runs; });
    Disposable copy = d;
    EXPECT_FALSE(copy.IsDisposed());
    copy.Dispose();
    d.Dispose();
    EXPECT_EQ(runs, 1);
    EXPECT_TRUE(d.IsDisposed());
    EXPECT_TRUE(Disposable().IsDisposed());
    Disposable().Dispose(); // empty handle: nothing happens
}

TEST(Disposable, DroppingTheHandleDoesNotDispose)
{
    int runs = 0;
    {
        Disposable d = Disposable::Create([&] { ++runs; });
    }
    EXPECT_EQ(runs, 0);
}

TEST(CompositeDisposable, ClearDisposesInAddOrderAndTheBagRefills)
{
    Log log;
    CompositeDisposable bag;
    bag.Clear(); // empty: nothing
    // The name is captured by value, because the loop variable is gone by the time Clear runs the
    // actions.
    for (const char* name : {"a", "b", "c"})
        bag.Add(Disposable::Create([&log, name] { log.push_back(name); }));
    Disposable twice = Disposable::Create([&log] { log.push_back("t"); });
    bag.Add(twice);
    bag.Add(twice); // disposing an ended subscription again does nothing
    bag.Clear();
    EXPECT_EQ(log, (Log{"a", "b", "c", "t"}));
    EXPECT_EQ(bag.Count(), 0u);

    bag.Add(Disposable::Create([&log] { log.push_back("d"); }));
    EXPECT_EQ(bag.Count(), 1u);
    bag.Clear();
    EXPECT_EQ(log.back(), "d");
}

TEST(CompositeDisposable, DisposedBagEndsLaterAdditionsAtOnce)
{
    int runs = 0;
    CompositeDisposable bag;
    bag.Dispose();
    bag.Add(Disposable::Create([&] { ++runs; }));
    EXPECT_EQ(runs, 1);
    EXPECT_EQ(bag.Count(), 0u);
}

TEST(CompositeDisposable, DestructionDisposesAndAdditionsDuringClearStay)
{
    Log log;
    {
        CompositeDisposable bag;
        // The second subscription is added while Clear is at work. It is left in the bag, so the
        // count is 1 afterwards, and only the bag's destructor ends it.
        bag.Add(Disposable::Create([&] {
            log.push_back("a");
            bag.Add(Disposable::Create([&] { log.push_back("added"); }));
        }));
        bag.Clear();
        EXPECT_EQ(bag.Count(), 1u);
    }
    EXPECT_EQ(log, (Log{"a", "added"}));
}

} // namespace
} // namespace engine
