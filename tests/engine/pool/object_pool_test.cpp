#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/game_object.h"
#include "engine/log/log.h"
#include "engine/pool/object_pool.h"
#include "engine/runtime/headless_runner.h"

namespace engine {
namespace {

struct Item {
    int id = 0;
};

class ObjectPoolTest : public ::testing::Test {
protected:
    std::unique_ptr<ObjectPool<Item*>> MakePool(int capacity, int maxSize)
    {
        ObjectPool<Item*>::Hooks hooks;
        hooks.create = [this] {
            owned.push_back(std::make_unique<Item>());
            owned.back()->id = static_cast<int>(owned.size());
            return owned.back().get();
        };
        hooks.onGet = [this](Item*& item) { events.push_back("get " + std::to_string(item->id)); };
        hooks.onRelease = [this](Item*& item) { events.push_back("release " + std::to_string(item->id)); };
        hooks.onDestroy = [this](Item*& item) { events.push_back("destroy " + std::to_string(item->id)); };
        return std::make_unique<ObjectPool<Item*>>(hooks, true, capacity, maxSize);
    }

    std::vector<std::unique_ptr<Item>> owned;
    std::vector<std::string> events;
};

TEST_F(ObjectPoolTest, HandsOutTheMostRecentlyReleasedObjectFirst)
{
    auto pool = MakePool(4, 100);
    Item* a = pool->Get();
    Item* b = pool->Get();
    pool->Release(a);
    pool->Release(b);
    EXPECT_EQ(pool->Get(), b);
    EXPECT_EQ(pool->Get(), a);
    EXPECT_NE(pool->Get(), nullptr); // stack empty: a new one
    EXPECT_EQ(owned.size(), 3u);
    EXPECT_EQ(pool->CountAll(), 3);
    EXPECT_EQ(pool->CountActive(), 3);
    EXPECT_EQ(events.front(), "get 1");
}

TEST_F(ObjectPoolTest, ObjectsReleasedBeyondTheMaximumAreDestroyed)
{
    auto pool = MakePool(1, 2);
    Item* a = pool->Get();
    Item* b = pool->Get();
    Item* c = pool->Get();
    pool->Release(a);
    pool->Release(b);
    pool->Release(c);
    EXPECT_EQ(pool->CountInactive(), 2);
    EXPECT_EQ(events.back(), "destroy 3");
    EXPECT_EQ(pool->CountAll(), 2);
}

TEST_F(ObjectPoolTest, ClearDestroysEveryStoredObjectAndDoubleReleaseIsRefused)
{
    auto pool = MakePool(2, 10);
    Item* a = pool->Get();
    Item* b = pool->Get();
    pool->Release(a);
    {
        ScopedLogCapture capture;
        pool->Release(a);
        EXPECT_TRUE(capture.Contains("already stored"));
    }
    EXPECT_EQ(pool->CountInactive(), 1);
    pool->Clear();
    EXPECT_EQ(pool->CountInactive(), 0);
    EXPECT_EQ(events.back(), "destroy 1");
    EXPECT_EQ(pool->CountActive(), 1); // b is still out and untracked
    (void)b;
}

TEST_F(ObjectPoolTest, InvalidStoredEntriesAreDroppedWithoutHooks)
{
    ObjectPool<Item*>::Hooks hooks;
    std::vector<Item*> dead;
    hooks.create = [this] {
        owned.push_back(std::make_unique<Item>());
        return owned.back().get();
    };
    hooks.onDestroy = [this](Item*&) { events.push_back("destroy"); };
    hooks.isValid = [&dead](Item* const& item) { return std::find(dead.begin(), dead.end(), item) == dead.end(); };
    ObjectPool<Item*> pool(hooks);
    Item* a = pool.Get();
    Item* b = pool.Get();
    pool.Release(a);
    pool.Release(b);
    dead.push_back(b);
    EXPECT_EQ(pool.Get(), a) << "the dead entry on top is skipped";
    pool.Release(a);
    dead.push_back(a);
    pool.Clear();
    EXPECT_TRUE(events.empty());
    EXPECT_EQ(pool.CountAll(), 0);
}

} // namespace
} // namespace engine

namespace engine {
namespace {

// The double-release index against a plain model: keys that collide on their home slot and leave
// in every order must stay findable (the removal shifts later keys of a run back), and so must
// the keys held when it is made roomier.
TEST(PoolKeySetTest, AgreesWithAPlainSetThroughInsertsAndRemovals)
{
    detail::PoolKeySet set;
    std::vector<std::uint64_t> model;
    std::uint64_t state = 12345;
    for (int step = 0; step < 20000; ++step) {
        state = state * 6364136223846793005ull + 1442695040888963407ull;
        // Few distinct keys, many of them multiples of a power of two, so runs form and wrap.
        const std::uint64_t key = ((state >> 33) % 300 + 1) << ((state >> 20) % 3 * 16);
        const bool present = std::find(model.begin(), model.end(), key) != model.end();
        ASSERT_EQ(set.Contains(key), present) << "step " << step;
        if (step % 4000 == 3999)
            set.Reserve(std::size_t{64} << (step / 4000));
        if ((state >> 40) % 3 == 0 || present) {
            set.Erase(key);
            model.erase(std::remove(model.begin(), model.end(), key), model.end());
        } else {
            set.Insert(key);
            model.push_back(key);
        }
    }
    for (std::uint64_t key : model)
        EXPECT_TRUE(set.Contains(key));
}

// A stored handle whose object was destroyed never stands for the object made in its place.
TEST(PoolHandleTest, ANewObjectInADestroyedStoredObjectsSlotIsNotTakenForIt)
{
    HeadlessRunner runner;
    ObjectPool<Ref<GameObject>>::Hooks hooks;
    hooks.create = [] { return Ref<GameObject>(GameObject::Create("Pooled")); };
    hooks.isValid = [](const Ref<GameObject>& handle) { return static_cast<bool>(handle); };
    ObjectPool<Ref<GameObject>> pool(hooks);
    GameObject* first = pool.Get().Get();
    pool.Release(Ref<GameObject>(first));
    Object::DestroyImmediate(first);
    runner.Step(1);
    GameObject* second = GameObject::Create("Other");
    {
        ScopedLogCapture capture;
        pool.Release(Ref<GameObject>(second));
        EXPECT_FALSE(capture.Contains("already stored"));
        pool.Release(Ref<GameObject>(second));
        EXPECT_TRUE(capture.Contains("already stored"));
    }
    EXPECT_EQ(pool.CountInactive(), 2);
    EXPECT_EQ(pool.Get().Get(), second);
    EXPECT_FALSE(pool.Contains(Ref<GameObject>(second)));
}

struct Part : Behaviour {};

// What a pooled object is built of: a root with a part of its own and a child.
Ref<Part> MakeTemplate()
{
    GameObject* root = GameObject::Create("Pooled");
    root->AddComponent<Part>();
    GameObject::Create("child", root->GetTransform());
    return Ref<Part>(root->AddComponent<Part>());
}

// A release ends a use: a handle kept from it, or made while the object was stored, reads empty
// and stays so when the pool hands the object to its next taker, whose own handles read it. The
// handles the object keeps to its other parts (its other components, its children) and LifeRefs
// still read them; the object's destruction ends those too.
TEST(PoolHandleTest, AHandleKeptAcrossAReleaseNeverSeesTheNextTakerWhileTheTemplatesOwnPartsStay)
{
    HeadlessRunner runner;
    ObjectPool<Ref<Part>>::Hooks hooks;
    hooks.create = [] { return MakeTemplate(); };
    hooks.isValid = [](const Ref<Part>& handle) { return static_cast<bool>(handle); };
    ObjectPool<Ref<Part>> pool(hooks);

    Ref<Part> taken = pool.Get();
    Part* part = taken.Get();
    GameObject* object = part->GetGameObject();
    const Ref<Part> keptPart = taken;
    const Ref<GameObject> keptObject(object);
    const Ref<Object> keptAsBase(part);
    const Ref<Part> otherPart(object->GetComponents<Part>().front());
    ASSERT_NE(otherPart.Get(), part);
    const Ref<Transform> child(object->GetTransform()->GetChild(0));
    const Ref<Transform> ownTransform(object->GetTransform());
    const LifeRef<Part> ownPart(part);
    const LifeRef<GameObject> ownObject(object);

    pool.Release(taken);
    EXPECT_FALSE(keptPart);
    EXPECT_FALSE(keptObject);
    EXPECT_FALSE(keptAsBase);
    EXPECT_FALSE(keptPart == part) << "compared with the object it was made for, it reads empty too";
    const Ref<Part> whileStored(part);
    EXPECT_TRUE(whileStored);

    const Ref<Part> next = pool.Get();
    ASSERT_EQ(next.Get(), part) << "the same object is handed out again";
    EXPECT_EQ(Ref<GameObject>(object).Get(), object);
    for (const bool stale : {keptPart.IsEmpty(), keptObject.IsEmpty(), keptAsBase.IsEmpty(), whileStored.IsEmpty()})
        EXPECT_TRUE(stale);
    EXPECT_EQ(otherPart.Get(), object->GetComponents<Part>().front());
    EXPECT_EQ(child.Get(), object->GetTransform()->GetChild(0));
    EXPECT_EQ(ownTransform.Get(), object->GetTransform());
    EXPECT_EQ(ownPart.Get(), part);
    EXPECT_EQ(ownObject.Get(), object);

    // The double-release check knows the object by its handle of the moment.
    pool.Release(next);
    {
        ScopedLogCapture capture;
        pool.Release(Ref<Part>(part));
        EXPECT_TRUE(capture.Contains("already stored"));
    }
    EXPECT_EQ(pool.CountInactive(), 1);
    Object::DestroyImmediate(object);
    EXPECT_FALSE(ownPart);
    EXPECT_FALSE(ownObject);
    EXPECT_FALSE(otherPart);
    EXPECT_FALSE(child);
    runner.Step(1);
    EXPECT_TRUE(pool.Get()) << "a destroyed stored object is dropped for a new one";
    EXPECT_FALSE(ownPart) << "nor is the new one, made in its place, taken for it";
}

} // namespace
} // namespace engine
