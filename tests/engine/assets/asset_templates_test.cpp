/*
 * Exercises the asset store's prefab-like templates from registration to release. A builder
 * function registered under an address runs on first load; the store keeps the resulting object
 * tree asleep outside the scenes, and Instantiate makes awake copies of it. The fixture registers
 * one monster template for each test, and the tests watch the build counter, the static Awake
 * counter and the captured log to see what the store did. Later tests reach the same store through
 * references read from JSON and through coroutines that the frame runner drives.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/assets/asset_reference.h"
#include "engine/assets/asset_store.h"
#include "engine/codec/json_record.h"
#include "engine/core/behaviour.h"
#include "engine/core/game_object.h"
#include "engine/log/log.h"
#include "engine/routine/waits.h"
#include "engine/runtime/headless_runner.h"
#include "engine/scene/scene_manager.h"
#include "tests/engine/assets/content_fixture.h"

namespace engine {
namespace {

// Records what a copy looks like at the moment it wakes. The static count is shared by all
// instances and outlives a test, so the fixture sets it back to 0 before each one.
class Counter : public Behaviour {
public:
    static inline int awakes = 0;
    int value = 0;
    Vector3 placeAtAwake;

protected:
    void Awake() override
    {
        ++awakes;
        placeAtAwake = GetGameObject()->GetTransform()->LocalPosition();
    }
};

// Sits only on the child object, so it shows whether a lookup stays at the root and whether a copy
// reaches below it.
class Muzzle : public Component {
public:
    int shots = 0;
};

// "Monster/monstercontroller.prefab": a root with a Counter and a child "Muzzle".
GameObject* BuildMonster()
{
    // Built by the store, this tree does not wake: the tests still find the Awake count at 0 after
    // a load. That is why a copy's Awake sees (1, 2, 0) even though the position is set after
    // AddComponent.
    GameObject* root = GameObject::Create("MonsterController");
    root->AddComponent<Counter>()->value = 7;
    root->GetTransform()->SetLocalPosition({1, 2, 0});
    GameObject* muzzle = GameObject::Create("Muzzle", root->GetTransform());
    muzzle->AddComponent<Muzzle>();
    return root;
}

class AssetTemplates : public testing::ContentFixture {
protected:
    void SetUp() override
    {
        ContentFixture::SetUp();
        Counter::awakes = 0;
        builds = 0;
        // The builder captures the fixture and counts its runs, so the tests can tell a stored
        // template from a rebuilt one. The store has to be gone before the fixture is, which
        // TearDown ensures.
        store->RegisterTemplate("Monster/monstercontroller.prefab", [this] {
            ++builds;
            return BuildMonster();
        });
    }
    void TearDown() override
    {
        // The base TearDown is not called; resetting the store is all it does, and that happens
        // here. The store goes first, then the scene objects.
        store.reset();
        SceneManager::Reset();
    }

    HeadlessRunner runner;
    int builds = 0;
};

TEST_F(AssetTemplates, StoredTemplateIsBuiltOnceOutsideEveryScene)
{
    GameObject* stored = store->LoadTemplate("Monster/monstercontroller.prefab");
    ASSERT_NE(stored, nullptr);
    // The same pointer comes back, so a second load hands out the stored object and leaves the
    // build count at 1.
    EXPECT_EQ(store->LoadTemplate("Monster/monstercontroller.prefab"), stored);
    EXPECT_EQ(builds, 1);
    EXPECT_EQ(stored->Name(), "MonsterController");
    EXPECT_EQ(Counter::awakes, 0); // a template never wakes
    EXPECT_FALSE(stored->ActiveInHierarchy());
    EXPECT_EQ(GameObject::Find("MonsterController"), nullptr); // nor is it found among scene objects
    Counter* counter = store->LoadComponent<Counter>("Monster/monstercontroller.prefab");
    ASSERT_NE(counter, nullptr);
    EXPECT_EQ(counter->value, 7);
    EXPECT_EQ(counter->GetGameObject(), stored);
    // The tree does hold a Muzzle, but on the child. LoadComponent looks at the root object alone
    // and gives null instead of searching downwards.
    EXPECT_EQ(store->LoadComponent<Muzzle>("Monster/monstercontroller.prefab"), nullptr); // only the root's

    // It survives a scene load.
    SceneManager::RegisterScene("Lobby", [] { GameObject::Create("LobbyRoot"); });
    // The scene load is asynchronous, so frames are stepped before the store is asked again. The
    // same pointer and a build count still at 1 show that the template was kept, not rebuilt.
    SceneManager::LoadSceneAsync("Lobby");
    runner.Step(2);
    EXPECT_EQ(store->LoadTemplate("Monster/monstercontroller.prefab"), stored);
    EXPECT_EQ(builds, 1);
}

TEST_F(AssetTemplates, InstantiatingTwiceGivesIndependentCopies)
{
    GameObject* stored = store->LoadTemplate("Monster/monstercontroller.prefab");
    GameObject* a = store->Instantiate("Monster/monstercontroller.prefab");
    GameObject* b = store->Instantiate("Monster/monstercontroller.prefab");
    ASSERT_TRUE(a && b);
    EXPECT_NE(a, b);
    EXPECT_NE(a, stored);
    // Two copies give a count of exactly 2; the explicit template load above adds nothing to it.
    EXPECT_EQ(Counter::awakes, 2);                   // each copy's creation callbacks ran
    EXPECT_EQ(a->GetTransform()->Parent(), nullptr); // at the top of the active scene
    EXPECT_TRUE(a->ActiveInHierarchy());
    EXPECT_EQ(GameObject::Find("MonsterController/Muzzle")->Name(), "Muzzle");

    // Changes one copy at the root and in the child, then reads the other copy and the template.
    // Values of 7 and 0 there mean that components are duplicated at both levels, not shared.
    a->GetComponent<Counter>()->value = 99;
    a->GetTransform()->Find("Muzzle")->GetGameObject()->GetComponent<Muzzle>()->shots = 3;
    EXPECT_EQ(b->GetComponent<Counter>()->value, 7);
    EXPECT_EQ(stored->GetComponent<Counter>()->value, 7);
    EXPECT_EQ(b->GetTransform()->Find("Muzzle")->GetGameObject()->GetComponent<Muzzle>()->shots, 0);

    // A Ref tests false once its object is destroyed, which a raw pointer cannot show. It is taken
    // before the destroy, and one frame is stepped so that the destroy has taken effect when the
    // Ref is checked.
    Ref<GameObject> keptB = b;
    Object::Destroy(a);
    runner.Step(1);
    EXPECT_TRUE(keptB);
    EXPECT_EQ(keptB->GetComponent<Counter>()->value, 7);
    EXPECT_EQ(store->LoadTemplate("Monster/monstercontroller.prefab"), stored);
}

TEST_F(AssetTemplates, CopiesGoUnderAParentOrToAPlaceBeforeTheyWake)
{
    GameObject* holder = GameObject::Create("Player");
    // The parent stands away from the origin so that local and world placement differ. A copy that
    // kept (1, 2, 0) as its world position would end up with local position (-9, 2, 0) under this
    // parent.
    holder->GetTransform()->SetPosition({10, 0, 0});
    GameObject* child = store->Instantiate("Monster/monstercontroller.prefab", holder->GetTransform());
    ASSERT_NE(child, nullptr);
    EXPECT_EQ(child->GetTransform()->Parent(), holder->GetTransform());
    EXPECT_EQ(child->GetTransform()->LocalPosition(), (Vector3{1, 2, 0})); // the builder's local placement
    EXPECT_EQ(child->GetComponent<Counter>()->placeAtAwake, (Vector3{1, 2, 0}));

    GameObject* placed =
        store->Instantiate("Monster/monstercontroller.prefab", Vector3{5, 6, 0}, Quaternion::Identity(), nullptr);
    ASSERT_NE(placed, nullptr);
    // The given place replaces the builder's (1, 2, 0) before Awake runs. Setting it after waking
    // would leave (1, 2, 0) recorded here.
    EXPECT_EQ(placed->GetComponent<Counter>()->placeAtAwake, (Vector3{5, 6, 0}));

    // Under an inactive parent the copy is created but does not wake. The count stands at 2 from
    // the copies above and becomes 3 on activation: the hidden copy wakes, while the first child,
    // also under this holder, does not wake a second time.
    holder->SetActive(false);
    int before = Counter::awakes;
    GameObject* hidden = store->Instantiate("Monster/monstercontroller.prefab", holder->GetTransform());
    EXPECT_EQ(Counter::awakes, before); // wakes when first active
    holder->SetActive(true);
    EXPECT_EQ(Counter::awakes, before + 1);
    EXPECT_TRUE(hidden->ActiveInHierarchy());
}

TEST_F(AssetTemplates, InstantiateFromTheTemplateObjectOrOneOfItsComponents)
{
    GameObject* stored = store->LoadTemplate("Monster/monstercontroller.prefab");
    GameObject* copy = store->Instantiate(stored);
    ASSERT_NE(copy, nullptr);
    EXPECT_NE(copy, stored);
    EXPECT_EQ(copy->Name(), "MonsterController");

    // Given a component of a template, the store copies the whole tree and returns the matching
    // component of the copy. The parent check below proves it, since a copy of the child alone
    // would have no MonsterController above it.
    const Muzzle* templateMuzzle = stored->GetTransform()->Find("Muzzle")->GetGameObject()->GetComponent<Muzzle>();
    Muzzle* muzzle = store->Instantiate(templateMuzzle);
    ASSERT_NE(muzzle, nullptr);
    EXPECT_NE(muzzle, templateMuzzle);
    EXPECT_EQ(muzzle->GetGameObject()->Name(), "Muzzle");
    EXPECT_EQ(muzzle->GetGameObject()->GetTransform()->Parent()->GetGameObject()->Name(), "MonsterController");

    // An ordinary scene object is refused with a log line and a null result, even though it is a
    // valid GameObject.
    GameObject* sceneObject = GameObject::Create("NotATemplate");
    EXPECT_EQ(store->Instantiate(sceneObject), nullptr);
    EXPECT_TRUE(capture.Contains("not the root of a stored template"));
}

TEST_F(AssetTemplates, UnknownOrWrongAddressesGiveNothing)
{
    // The word "none" and the empty address both mean that no asset is wanted, so they give null
    // without a log line.
    EXPECT_EQ(store->LoadTemplate("none"), nullptr);
    EXPECT_EQ(store->Instantiate(""), nullptr);
    EXPECT_TRUE(Logged().empty());
    EXPECT_EQ(store->LoadTemplate("Effect/eff_missing.prefab"), nullptr);
    EXPECT_EQ(store->Instantiate("Effect/eff_missing.prefab"), nullptr);
    // This file exists in the fixture's content folder, so the refusal concerns the kind of
    // address, not a missing file. The four failing calls from the missing effect to the path with
    // ".." leave four log lines in all.
    EXPECT_EQ(store->LoadTemplate("Text/readme.txt"), nullptr);
    EXPECT_EQ(store->LoadTemplate("../Monster/monstercontroller.prefab"), nullptr);
    EXPECT_EQ(Logged().size(), 4u);
    store->RegisterTemplate("Text/readme.txt", BuildMonster); // refused: not a template address
    EXPECT_FALSE(store->IsTemplateRegistered("Text/readme.txt"));
    EXPECT_EQ(Logged().size(), 5u);

    // Registration accepts a builder without running it; the null result only shows at the load.
    // The address therefore still appears in the list at the end.
    store->RegisterTemplate("Effect/broken.prefab", [] { return static_cast<GameObject*>(nullptr); });
    EXPECT_EQ(store->LoadTemplate("Effect/broken.prefab"), nullptr);
    // The return type is spelled out because a body that only throws would be deduced as void. The
    // store catches the exception, logs its message and returns null, so a failing builder does
    // not unwind into the caller.
    store->RegisterTemplate("Effect/throws.prefab", []() -> GameObject* { throw std::runtime_error("bad builder"); });
    EXPECT_EQ(store->Instantiate("Effect/throws.prefab"), nullptr);
    EXPECT_TRUE(capture.Contains("bad builder"));
    // The refused address is not listed; the registered ones are, in address order.
    EXPECT_EQ(
        store->TemplateAddresses(),
        (std::vector<std::string>{"Effect/broken.prefab", "Effect/throws.prefab", "Monster/monstercontroller.prefab"}));
}

TEST_F(AssetTemplates, ReleasingTheLastLoadFreesTheTemplate)
{
    Ref<GameObject> stored = store->LoadTemplate("Monster/monstercontroller.prefab");
    // The result is ignored, but the call still counts as a load. Two loads need two releases: the
    // count goes from 2 to 1 and the template stays, then to 0 and it is destroyed.
    store->LoadTemplate("Monster/monstercontroller.prefab");
    store->Release("Monster/monstercontroller.prefab");
    EXPECT_TRUE(stored);
    store->Release("Monster/monstercontroller.prefab");
    EXPECT_FALSE(stored);
    EXPECT_NE(store->LoadTemplate("Monster/monstercontroller.prefab"), nullptr);
    // The load after the final release has to run the builder again, hence 2.
    EXPECT_EQ(builds, 2);
}

// Settings that hold template references.
struct TemplateSettings {
    TemplateReference controller;
    TemplateReference none;
    ENGINE_JSON_FIELDS(controller, none)
};

TEST_F(AssetTemplates, TemplateReferencesFromSettingsJson)
{
    std::string error;
    const auto settings = codec::ReadJson<TemplateSettings>(
        R"({"controller": "Monster/monstercontroller.prefab", "none": "none"})", &error);
    ASSERT_TRUE(settings) << error;
    auto reference = settings->controller;
    // A reference holds no store, so one is passed with each call. It yields the very object the
    // store returns for that address, not a template of its own.
    EXPECT_EQ(reference.Load(*store), store->LoadTemplate("Monster/monstercontroller.prefab"));
    EXPECT_EQ(reference.LoadComponent<Counter>(*store)->value, 7);
    GameObject* copy = reference.Instantiate(*store);
    ASSERT_NE(copy, nullptr);
    EXPECT_TRUE(copy->ActiveInHierarchy());
    auto none = settings->none;
    // The text "none" parses without error but becomes a reference without a valid key. Using it
    // gives null and logs nothing, just as the plain address does.
    EXPECT_FALSE(none.RuntimeKeyIsValid());
    EXPECT_EQ(none.Instantiate(*store), nullptr);
    EXPECT_TRUE(Logged().empty());
}

// The asynchronous loading routine the game uses: wait for the handle, hand the asset over on
// success, release the load in every case.
class Loader : public Behaviour {
public:
    // Borrowed, not owned. It must be set before a routine starts, because the routines use it
    // without a check, and the store has to outlive them.
    AssetStore* store = nullptr;
    std::vector<std::string> got;
    // Written by Load only, so it holds the frame of whichever Load finished last.
    int frameDone = -1;
    int finished = 0;

    // The address is taken by value so that the coroutine frame owns it. A reference to the
    // caller's temporary string would dangle once the starting expression has ended.
    Routine Load(std::string address)
    {
        auto handle = store->LoadAsync<TextAsset>(address);
        co_await handle;
        if (handle.Status() == EAsyncStatus::SUCCEEDED)
            got.emplace_back(handle.Result()->Text());
        // Comes after the last use of the result; the text is already stored in got by then. A
        // failed load reaches this line too.
        handle.Release();
        frameDone = static_cast<int>(RoutineScheduler::Frame());
        ++finished;
    }

    // Tests the result instead of the status, and keeps its load: the handle is not released
    // explicitly, which is why the test still counts one load of the template at the end.
    Routine LoadTemplate(std::string address)
    {
        auto handle = store->LoadTemplateAsync(address);
        co_await handle;
        if (handle.Result())
            got.push_back(handle.Result()->Name());
        ++finished;
    }
};

TEST_F(AssetTemplates, RoutinesWaitForAsynchronousLoads)
{
    // The store joins the frame loop before any load is started, and the start frame is read after
    // the first step, so the expected completion is exactly one frame later.
    store->AttachToFrameLoop();
    runner.Step(1);
    Loader* loader = GameObject::Create("Loader")->AddComponent<Loader>();
    loader->store = store.get();
    const int startFrame = static_cast<int>(RoutineScheduler::Frame());
    loader->StartRoutine(loader->Load("Text/readme.txt"));
    loader->StartRoutine(loader->Load("Text/missing.txt"));
    loader->StartRoutine(loader->LoadTemplate("Monster/monstercontroller.prefab"));
    // Starting a routine completes nothing by itself; all three finish within the next frame.
    EXPECT_EQ(loader->finished, 0);
    runner.Step(1);
    EXPECT_EQ(loader->finished, 3);
    EXPECT_EQ(loader->frameDone, startFrame + 1);
    // The missing file adds no entry but still counts as finished. The two others appear in the
    // order they were started.
    EXPECT_EQ(loader->got, (std::vector<std::string>{"hello", "MonsterController"}));
    EXPECT_EQ(store->LoadCount("Text/readme.txt"), 0); // released after use
    EXPECT_EQ(store->LoadCount("Monster/monstercontroller.prefab"), 1);
}

} // namespace
} // namespace engine
