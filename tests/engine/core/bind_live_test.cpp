/*
 * Binds members and lambdas of a small behaviour through engine::BindLive, stores the results in
 * std::function and calls them before and after the object's handles end. The counter itself shows
 * whether a call went through. Destroyed counters are still read through their raw pointers, which
 * works because these tests step no frame after the destroy and the memory stays until a frame
 * ends.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/bind_live.h"
#include "engine/core/game_object.h"
#include "engine/runtime/headless_runner.h"

namespace {

class Counter : public engine::Behaviour {
public:
    void Hit() { ++hits; }
    void Add(int amount) { hits += amount; }
    int Hits() const { return hits; }

    int hits = 0;
    std::function<void()> during; // run inside Hit calls made through Reenter
    // Counts before running the hook, so the hook sees its own call in hits, and the count stands
    // even if the hook destroys this object.
    void Reenter()
    {
        ++hits;
        if (during)
            during();
    }
};

class BindLiveTest : public ::testing::Test {
protected:
    Counter* Make() { return engine::GameObject::Create("Counter")->AddComponent<Counter>(); }

    engine::HeadlessRunner runner;
};

TEST_F(BindLiveTest, TheBoundCallRunsWhileTheObjectLives)
{
    Counter* counter = Make();
    const std::function<void()> hit = engine::BindLive(counter, &Counter::Hit);
    const std::function<void(int)> add = engine::BindLive(counter, &Counter::Add);
    const std::function<void(int)> lambda = engine::BindLive(counter, [](Counter& c, int n) { c.hits += 10 * n; });
    hit();
    add(5);
    lambda(2);
    // One from hit, 5 from add and 10 * 2 from the lambda.
    EXPECT_EQ(counter->hits, 26);
}

TEST_F(BindLiveTest, AMemberNamedAsATemplateArgumentKeepsOnlyTheHandle)
{
    Counter* counter = Make();
    // The member is part of the closure's type here, so only the handle is stored. The two
    // static_asserts stop the build if the closure grows or its copy is no longer trivial.
    const auto bound = engine::BindLive<&Counter::Add>(counter);
    static_assert(sizeof(bound) == sizeof(engine::Ref<Counter>));
    static_assert(std::is_trivially_copyable_v<decltype(bound)>);
    const std::function<void(int)> add = bound;
    add(3);
    EXPECT_EQ(counter->hits, 3);
    engine::Object::Destroy(counter);
    add(3);
    EXPECT_EQ(counter->hits, 3);
}

TEST_F(BindLiveTest, ValuesComeFromTheObjectThenTheFallbackOnceItIsGone)
{
    Counter* counter = Make();
    counter->hits = 4;
    const std::function<int()> plain = engine::BindLive(counter, &Counter::Hits);
    // The third argument is returned once the handle is empty. Without it the caller gets 0 for an
    // int.
    const std::function<int()> withFallback = engine::BindLive(counter, &Counter::Hits, -1);
    EXPECT_EQ(plain(), 4);
    EXPECT_EQ(withFallback(), 4);
    engine::Object::Destroy(counter);
    EXPECT_EQ(plain(), 0);
    EXPECT_EQ(withFallback(), -1);
}

// What ends the Ref: destroying the object, its game object, or a pool's release (EndHandles).
// A LifeRef given instead outlives the release and ends with the destroy only.
struct EndCase {
    const char* name;
    // A plain function pointer is enough because the lambdas in the cases capture nothing.
    void (*end)(Counter*);
    bool runsThroughRef;
    bool runsThroughLifeRef;
};

class BindLiveEnd : public BindLiveTest, public ::testing::WithParamInterface<EndCase> {};

TEST_P(BindLiveEnd, TheBoundCallDoesNothingOnceTheHandleEnds)
{
    Counter* counter = Make();
    const std::function<void()> byRef = engine::BindLive(counter, &Counter::Hit);
    const std::function<void()> byLife = engine::BindLive(engine::LifeRef<Counter>(counter), &Counter::Hit);
    GetParam().end(counter);
    byRef();
    EXPECT_EQ(counter->hits, GetParam().runsThroughRef ? 1 : 0);
    // Separates the two counts: in the Alive case both calls go through, and the second would
    // otherwise read 2.
    counter->hits = 0;
    byLife();
    EXPECT_EQ(counter->hits, GetParam().runsThroughLifeRef ? 1 : 0);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, BindLiveEnd,
    ::testing::Values(EndCase{"Alive", [](Counter*) {}, true, true},
                      EndCase{"Destroyed", [](Counter* c) { engine::Object::Destroy(c); }, false, false},
                      EndCase{"GameObjectDestroyed", [](Counter* c) { engine::Object::Destroy(c->GetGameObject()); },
                              false, false},
                      EndCase{"ReleasedToItsPool", [](Counter* c) { engine::Object::EndHandles(c); }, false, true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(BindLiveTest, ACallThatDestroysItsObjectFinishesAndTheNextDoesNothing)
{
    Counter* counter = Make();
    const std::function<void()> call = engine::BindLive(counter, &Counter::Reenter);
    // Runs in the middle of Reenter, which must still be able to return normally.
    counter->during = [counter] { engine::Object::Destroy(counter); };
    call();
    EXPECT_EQ(counter->hits, 1);
    call();
    EXPECT_EQ(counter->hits, 1);
}

TEST_F(BindLiveTest, ACallMayCallItselfAgainWhileTheObjectLives)
{
    Counter* counter = Make();
    // Declared before the hook, which captures it by reference in order to call it from inside
    // itself.
    std::function<void()> call = engine::BindLive(counter, &Counter::Reenter);
    std::vector<int> seen;
    counter->during = [&] {
        seen.push_back(counter->hits);
        // The first call sees 1 and calls again. The second sees 2, destroys the object, and its
        // own nested call finds the handle empty, so seen ends as {1, 2}.
        if (counter->hits == 2)
            engine::Object::Destroy(counter);
        call(); // runs once more while alive, then does nothing once destroyed inside
    };
    call();
    EXPECT_EQ(seen, (std::vector<int>{1, 2}));
    EXPECT_EQ(counter->hits, 2);
}

} // namespace
