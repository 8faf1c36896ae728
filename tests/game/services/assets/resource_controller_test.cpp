/*
 * Takes pooled objects from the resource controller, gives them back, and checks where they end
 * up: their parent, their active flag and the count of stored objects per address. The fixture
 * registers a template for each address and a root for two component types before the controller
 * is fetched, since a Get needs both. Pool-aware objects append to one shared hook log, which
 * shows the order of the callbacks and is emptied before each test. Later tests load scenes to
 * watch the pools being rebuilt, fill the stat table to look up icons, and check the placeholder
 * templates on a store of their own.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/game_object.h"
#include "engine/scene/scene_manager.h"
#include "game/services/assets/resource_controller.h"
#include "game/tables/tables.h"
#include "tests/game/services/support/game_content_fixture.h"

namespace korvane {
namespace {

// Hook names in the order they ran, shared by all bullets. It lives outside the objects so that it
// can still be read after the pool has destroyed them.
std::vector<std::string> g_hooks;

// A pool-aware object: activates and deactivates itself.
class Bullet : public engine::Behaviour, public IPoolObject {
public:
    // Read back inside the hook itself, so it proves the object was active before Get returned and
    // not activated by the controller afterwards.
    bool activeWhenGot = false;
    void OnGetFromPool() override
    {
        g_hooks.push_back("get");
        GetGameObject()->SetActive(true);
        activeWhenGot = GetGameObject()->ActiveSelf();
    }
    void OnReleaseFromPool() override
    {
        g_hooks.push_back("release");
        GetGameObject()->SetActive(false);
    }
    // Expected to run before OnReleaseFromPool: one release logs "clear" and then "release".
    void ClearWhenHide() override { g_hooks.push_back("clear"); }
    // Logged when the controller drops a stored object at a scene change; objects that are out at
    // that moment are expected to log nothing.
    void OnDestroyFromPool() override { g_hooks.push_back("destroy"); }
};
class Spark : public engine::Behaviour {}; // a plain effect
class Die : public engine::Behaviour {};   // stands for the dice actor
// Fills the addresses whose component type does not matter here, and serves as the wrong type when
// asking the bullet pool for something it does not hold.
class Other : public engine::Behaviour {};

class ResourceControllerTest : public testing::GameContentFixture {
protected:
    static void SetUpTestSuite()
    {
        GameContentFixture::SetUpTestSuite();
        // The atlas holds "hp" and no other sprite, so a lookup of "power" in the same atlas must
        // fail.
        Write("Atlas/stat.spriteatlas", R"([{"name": "hp"}])");
    }
    void SetUp() override
    {
        GameContentFixture::SetUp();
        // The log is a global, so entries from an earlier test would otherwise be counted in this
        // one.
        g_hooks.clear();
        // Type registrations are static and outlive a test. They are reset here before the new
        // ones are added, and again in TearDown so that nothing leaks into another suite.
        ResourceController::ResetRegistrations();
        ResourceController::RegisterRootType<Spark>(EPoolRoot::EFFECT);
        ResourceController::RegisterRootType<Bullet>(EPoolRoot::PROJECTILE);
        ResourceController::RegisterForceReleaseExemptType<Die>();
        Register<Bullet>("Effect/bullet.prefab");
        Register<Spark>("Effect/spark.prefab");
        Register<Die>("Dice/DiceDefault.prefab");
        // The first three are the addresses of the pools rebuilt at a scene change. The monster
        // controller is no pool: a test expects its prefab to be set with no call beyond this
        // setup, so its template is registered before instance() runs.
        for (const char* address : {"UiPrefab/Common/damagetext.prefab", "DropObj/drop_exp.prefab",
                                    "DropObj/drop_gold.prefab", "Monster/monstercontroller.prefab"})
            Register<Other>(address);
        // The builders are empty because the tests need the change of scene, not any content in
        // it.
        engine::SceneManager::RegisterScene("Lobby", [] {});
        engine::SceneManager::RegisterScene("InGame", [] {});
        controller = ResourceController::instance();
        // Roots for objects handed out without a parent. Released objects do not stay here; they
        // move under the controller's own transform.
        effectRoot = engine::GameObject::Create("EffectRoot")->GetTransform();
        projectileRoot = engine::GameObject::Create("ProjectileRoot")->GetTransform();
        controller->EffectRoot = effectRoot;
        controller->ProjectileRoot = projectileRoot;
    }
    void TearDown() override
    {
        ResourceController::ResetRegistrations();
        GameContentFixture::TearDown();
    }
    // T decides which component the pool at this address holds. The odd local position {1, 2, 3}
    // lets a test tell a kept placement from one reset to zero when the object is moved under
    // another parent.
    template <class T> void Register(const std::string& address)
    {
        Store().RegisterTemplate(address, [] {
            engine::GameObject* root = engine::GameObject::Create("Template");
            root->GetTransform()->SetLocalPosition({1, 2, 3});
            root->AddComponent<T>();
            return root;
        });
    }

    ResourceController* controller = nullptr;
    engine::Transform* effectRoot = nullptr;
    engine::Transform* projectileRoot = nullptr;
};

TEST_F(ResourceControllerTest, HandsBackTheLastReleasedObjectAndReleasesTwiceOnlyByDeactivating)
{
    Bullet* first = controller->Get<Bullet>("Effect/bullet.prefab");
    ASSERT_NE(first, nullptr);
    EXPECT_TRUE(first->activeWhenGot) << "a pool-aware object activates itself";
    EXPECT_EQ(first->GetTransform()->Parent(), projectileRoot);
    EXPECT_EQ(first->GetTransform()->LocalPosition(), (engine::Vector3{1, 2, 3})) << "local placement kept";
    EXPECT_TRUE(controller->IsSpawned(first->GetGameObject()));
    // The first bullet is still out, so the pool has nothing stored and must make another object.
    Bullet* second = controller->Get<Bullet>("Effect/bullet.prefab");
    EXPECT_NE(second, first);

    controller->Release(first);
    // Two gets and one release: the release adds "clear" and "release", which makes four entries.
    EXPECT_EQ(g_hooks, (std::vector<std::string>{"get", "get", "clear", "release"}));
    EXPECT_FALSE(first->GetGameObject()->ActiveSelf());
    EXPECT_EQ(first->GetTransform()->Parent(), controller->GetTransform());
    // The object is no longer counted as out, so this call takes the path of an unknown object.
    // Storing it again would make the count 2, and two later Gets would then share one bullet.
    controller->Release(first);
    EXPECT_EQ(g_hooks.size(), 4u) << "a second release runs no hooks";
    EXPECT_EQ(controller->FindPool("Effect/bullet.prefab")->CountInactive(), 1);

    EXPECT_EQ(controller->Get<Bullet>("Effect/bullet.prefab"), first);
    // Both bullets are out, so this Get has to make a third one. It has no Other component, so the
    // caller gets null and the new object goes into the pool, which raises the count from 0 to 1.
    EXPECT_EQ(controller->Get<Other>("Effect/bullet.prefab"), nullptr) << "the pool holds another type";
    EXPECT_EQ(controller->FindPool("Effect/bullet.prefab")->CountInactive(), 1) << "that object went back";

    // An object that never came from a pool is only deactivated where it is.
    engine::GameObject* loose = engine::GameObject::Create("Loose");
    auto* looseSpark = loose->AddComponent<Spark>();
    controller->Release(looseSpark);
    EXPECT_FALSE(loose->ActiveSelf());
    EXPECT_EQ(loose->GetTransform()->Parent(), nullptr);
}

TEST_F(ResourceControllerTest, ParentWinsOverTheRootAndPlainObjectsAreActivatedByTheController)
{
    engine::Transform* parent = engine::GameObject::Create("Parent")->GetTransform();
    // Spark has a registered root, yet the parent passed in wins. The next Get passes none and
    // falls back to that root.
    Spark* spark = controller->Get<Spark>("Effect/spark.prefab", parent, true);
    ASSERT_NE(spark, nullptr);
    EXPECT_EQ(spark->GetTransform()->Parent(), parent);
    EXPECT_TRUE(spark->GetGameObject()->ActiveSelf());
    Spark* rooted = controller->Get<Spark>("Effect/spark.prefab");
    EXPECT_EQ(rooted->GetTransform()->Parent(), effectRoot);
    controller->Release(rooted);
    EXPECT_FALSE(rooted->GetGameObject()->ActiveSelf());

    // The capture must be open before the failing Get, or the message would be missed.
    engine::ScopedLogCapture capture;
    EXPECT_EQ(controller->Get<Spark>("Effect/unknown.prefab"), nullptr);
    EXPECT_TRUE(capture.Contains("Invalid Prefab Addr : Effect/unknown.prefab"));
    EXPECT_NE(controller->FindPool("Effect/unknown.prefab"), nullptr) << "the pool is still made";
}

TEST_F(ResourceControllerTest, WarmUpLeavesCountObjectsAndPreCacheTakesNone)
{
    controller->WarmUp<Bullet>("Effect/bullet.prefab", 20);
    // All 20 objects must be stored at the end and none counted as out. PreCache below makes the
    // pool but leaves it empty.
    EXPECT_EQ(controller->FindPool("Effect/bullet.prefab")->CountInactive(), 20);
    EXPECT_EQ(controller->SpawnedCount(), 0u);
    controller->PreCache<Spark>("Effect/spark.prefab");
    ASSERT_NE(controller->FindPool("Effect/spark.prefab"), nullptr);
    EXPECT_EQ(controller->FindPool("Effect/spark.prefab")->CountInactive(), 0);
}

TEST_F(ResourceControllerTest, ForceReleaseAllReturnsEverythingButDiceActors)
{
    Bullet* bullet = controller->Get<Bullet>("Effect/bullet.prefab");
    Spark* spark = controller->Get<Spark>("Effect/spark.prefab");
    Die* die = controller->Get<Die>("Dice/DiceDefault.prefab");
    Spark* gone = controller->Get<Spark>("Effect/spark.prefab");
    // No frame is stepped between this call and ForceReleaseAll, which therefore meets an object
    // already marked for destruction and must not store it.
    engine::Object::Destroy(gone->GetGameObject());
    // An object whose pool's component was removed is only deactivated.
    Bullet* stripped = controller->Get<Bullet>("Effect/bullet.prefab");
    // Taken before the component is destroyed, because "stripped" may not be used after
    // DestroyImmediate.
    engine::GameObject* strippedObject = stripped->GetGameObject();
    engine::Object::DestroyImmediate(stripped);

    controller->ForceReleaseAll();
    EXPECT_EQ(controller->SpawnedCount(), 0u);
    EXPECT_FALSE(bullet->GetGameObject()->ActiveSelf());
    EXPECT_FALSE(spark->GetGameObject()->ActiveSelf());
    EXPECT_EQ(spark->GetTransform()->Parent(), controller->GetTransform());
    EXPECT_TRUE(die->GetGameObject()->ActiveSelf()) << "the dice actor stays where it is";
    EXPECT_FALSE(strippedObject->ActiveSelf());
    // Two bullets were out, but the stripped one has no component to store, so one is left. The
    // spark pool likewise gets back "spark" and not "gone".
    EXPECT_EQ(controller->FindPool("Effect/bullet.prefab")->CountInactive(), 1);
    EXPECT_EQ(controller->FindPool("Effect/spark.prefab")->CountInactive(), 1);

    // ForceReleaseAll left the die active but stopped tracking it. This release therefore
    // deactivates it without storing it, and the count stays 0.
    controller->Release(die);
    EXPECT_FALSE(die->GetGameObject()->ActiveSelf()) << "forgotten: only deactivated";
    EXPECT_EQ(controller->FindPool("Dice/DiceDefault.prefab")->CountInactive(), 0);
}

// The entries of objects handed back are reused for the next objects handed out: each must then
// belong to its new object and pool only.
TEST_F(ResourceControllerTest, AnEntryReusedForAnotherObjectSendsItToItsOwnPool)
{
    Bullet* a = controller->Get<Bullet>("Effect/bullet.prefab");
    Bullet* b = controller->Get<Bullet>("Effect/bullet.prefab");
    Bullet* c = controller->Get<Bullet>("Effect/bullet.prefab");
    Spark* spark = controller->Get<Spark>("Effect/spark.prefab");
    controller->Release(a);
    controller->Release(b);
    EXPECT_FALSE(controller->IsSpawned(a->GetGameObject()));
    // Four objects were handed out and two came back, which leaves c and the first spark.
    EXPECT_EQ(controller->SpawnedCount(), 2u);

    Spark* second = controller->Get<Spark>("Effect/spark.prefab");
    EXPECT_TRUE(controller->IsSpawned(second->GetGameObject()));
    // If the entry b gave up now serves the new spark, looking up b must not find it.
    EXPECT_FALSE(controller->IsSpawned(b->GetGameObject()));
    controller->Release(second);
    EXPECT_EQ(controller->FindPool("Effect/spark.prefab")->CountInactive(), 1);
    EXPECT_EQ(controller->FindPool("Effect/bullet.prefab")->CountInactive(), 2);

    // Only the first spark is still out after this: a, b and "second" were released before and c
    // is gone.
    engine::Object::DestroyImmediate(c->GetGameObject());
    EXPECT_EQ(controller->SpawnedCount(), 1u) << "an object destroyed while out no longer counts";
    // The last one released comes out first: a went in before b, so b is returned and then a.
    EXPECT_EQ(controller->Get<Bullet>("Effect/bullet.prefab"), b);
    EXPECT_EQ(controller->Get<Bullet>("Effect/bullet.prefab"), a);
    EXPECT_EQ(controller->SpawnedCount(), 3u);
    controller->Release(spark);
    controller->Release(a);
    EXPECT_EQ(controller->FindPool("Effect/spark.prefab")->CountInactive(), 2);
    EXPECT_EQ(controller->FindPool("Effect/bullet.prefab")->CountInactive(), 1);
    // The bullet b is the one object still out. The spark pool holds "second" and the first spark,
    // the bullet pool holds a.
    EXPECT_EQ(controller->SpawnedCount(), 1u);
}

TEST_F(ResourceControllerTest, SceneChangeDestroysStoredObjectsAndRebuildsTheFixedPools)
{
    // Start from a loaded scene, so that the load of InGame below is a real change from one scene
    // to another.
    engine::SceneManager::LoadSceneAsync("Lobby");
    runner->Step(2);
    Bullet* stored = controller->Get<Bullet>("Effect/bullet.prefab");
    Bullet* out = controller->Get<Bullet>("Effect/bullet.prefab", engine::GameObject::Create("Holder")->GetTransform());
    controller->Release(stored);
    // A raw pointer cannot tell whether its object still exists; the Ref turns false once it is
    // destroyed.
    engine::Ref<Bullet> storedRef(stored);
    g_hooks.clear();

    engine::SceneManager::LoadSceneAsync("InGame");
    runner->Step(2);
    ASSERT_TRUE(ResourceController::HasInstance()) << "the controller survives the load";
    EXPECT_FALSE(storedRef) << "stored objects are destroyed at the rebuild";
    // One entry for two bullets: the stored one gets the hook, the one under Holder does not.
    EXPECT_EQ(g_hooks, std::vector<std::string>{"destroy"});
    // The bullet pool is gone and the three fixed pools are back, listed in sorted order.
    EXPECT_EQ(controller->PoolAddresses(),
              (std::vector<std::string>{"DropObj/drop_exp.prefab", "DropObj/drop_gold.prefab",
                                        "UiPrefab/Common/damagetext.prefab"}));
    EXPECT_EQ(controller->SpawnedCount(), 0u);
    (void)out;
}

TEST_F(ResourceControllerTest, MonsterControllersStatIconsAndSprites)
{
    ASSERT_TRUE(controller->monsterControllerPrefab);
    engine::Transform* root = engine::GameObject::Create("Root")->GetTransform();
    engine::GameObject* copy = controller->GetCharacterController(root);
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->GetTransform()->Parent(), root);
    EXPECT_NE(copy, controller->monsterControllerPrefab.Get());
    // The copy is made outside the pools, so it is not tracked and a Release would merely
    // deactivate it.
    EXPECT_FALSE(controller->IsSpawned(copy));

    // One row for each stat, with the index as its key. Two of them get an icon address below:
    // "hp" is in the atlas and "power" is not, so the second lookup gives null just like a row
    // without an address.
    std::vector<Vessa::RowStat> rows(kStatCount);
    for (std::int32_t i = 0; i < kStatCount; ++i) {
        rows[i].Key = static_cast<EStat>(i);
        rows[i].MinValue = "MIN";
        rows[i].MaxValue = "MAX";
    }
    rows[static_cast<int>(EStat::HP)].IconAddr = "Atlas/stat.spriteatlas[hp]";
    rows[static_cast<int>(EStat::POWER)].IconAddr = "Atlas/stat.spriteatlas[power]";
    const auto status = Vessa::Tables::Stat().Load(rows);
    ASSERT_TRUE(status.ok) << status.error;
    auto icon = controller->GetStatIcon(EStat::HP);
    ASSERT_NE(icon, nullptr);
    EXPECT_EQ(icon->name, "hp");
    EXPECT_EQ(controller->GetStatIcon(EStat::POWER), nullptr);
    EXPECT_EQ(controller->GetStatIcon(EStat::ARMOR), nullptr) << "no icon address";
    EXPECT_EQ(controller->GetSprite("Atlas/stat.spriteatlas[hp]", true)->name, "hp");
    EXPECT_EQ(controller->GetSprite("none"), nullptr);
}

} // namespace
} // namespace korvane

#include "game/services/assets/placeholder_templates.h"

namespace korvane {
namespace {

TEST(PlaceholderTemplates, FillOnlyTheAddressesWithoutABuilder)
{
    engine::HeadlessRunner runner;
    engine::AssetStore store;
    store.RegisterTemplate("Monster/monstercontroller.prefab", [] { return engine::GameObject::Create("Mine"); });
    // One address already has a builder, so the count is one less than the list, and that builder
    // is kept. The second call finds a builder everywhere and adds 0.
    EXPECT_EQ(RegisterPlaceholderTemplates(store), static_cast<int>(FixedTemplateAddresses().size()) - 1);
    EXPECT_EQ(store.LoadTemplate("Monster/monstercontroller.prefab")->Name(), "Mine");
    // A placeholder is named after the last part of its address, without the folders and the
    // extension.
    EXPECT_EQ(store.LoadTemplate("UiPrefab/InGame/hp_gauge_royal.prefab")->Name(), "hp_gauge_royal");
    EXPECT_EQ(RegisterPlaceholderTemplates(store), 0);
}

} // namespace
} // namespace korvane

namespace korvane {
namespace {

TEST_F(ResourceControllerTest, AReportedSceneChangeRebuildsOnlyOncePerScene)
{
    engine::SceneManager::LoadSceneAsync("Lobby");
    runner->Step(2);
    Bullet* stored = controller->Get<Bullet>("Effect/bullet.prefab");
    controller->Release(stored);
    engine::Ref<Bullet> storedRef(stored);
    g_hooks.clear();
    // The scene controller reporting the change the controller already heard of changes nothing.
    controller->OnActiveSceneChange(engine::Scene(), engine::SceneManager::GetActiveScene());
    EXPECT_TRUE(storedRef);
    EXPECT_TRUE(g_hooks.empty());
}

} // namespace
} // namespace korvane
