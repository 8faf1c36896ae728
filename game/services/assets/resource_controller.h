// ResourceController: the one place where scene objects made from templates wait for reuse, one
// pool per template address (made on first use). Get hands objects out, Release takes them back
// (deactivated and moved under the controller, so they survive scene loads until the rebuild);
// at every change of the active scene every pool is destroyed and the fixed pools are made again.
// It also keeps the monster-controller template, a stat-icon cache and pass-through sprite loads.
//
// The battle layer tells the controller about its classes at start-up:
//   RegisterFixedPool<DamageText>("UiPrefab/Common/damagetext.prefab") types a fixed pool (until
//   then the fixed pools hand out the templates' Transform);
//   RegisterRootType<Effect>(EPoolRoot::EFFECT), RegisterRootType<ProjectileObj>(EPoolRoot::PROJECTILE)
//   choose the roots that `enslave` puts objects under;
//   RegisterForceReleaseExemptType<DiceActor>() keeps dice actors out of ForceReleaseAll.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/asset_reference.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/log/log.h"
#include "game/core/singleton/singleton.h"
#include "game/services/assets/asset_loader.h"
#include "game/services/assets/object_pool_class.h"
#include "game/services/assets/pointer_map.h"
#include "game/services/scenes/i_scene_change_receiver.h"
#include "game/skills/stats/e_stat.h"

namespace korvane {

enum class EPoolRoot { NONE, EFFECT, PROJECTILE };

class ResourceController : public SceneSingleton<ResourceController>, public ISceneChangeReceiver {
public:
    static constexpr std::string_view kMonsterControllerAddress = "Monster/monstercontroller.prefab";
    static constexpr int kPoolCapacity = 1000;

    using PoolFactory = std::function<std::unique_ptr<ObjectPoolClass>(std::string_view path)>;
    using ObjectRule = std::function<bool(const engine::GameObject*)>;

    // ---- taking and returning objects ----
    // An object of the template at path (its pool is made on first use), under parent when one
    // is given; with enslave, effects and projectiles go under their roots first. Objects that
    // are not pool-aware are activated here. Nothing when the pool gives nothing of type T.
    template <class T> T* Get(std::string_view path, engine::Transform* parent = nullptr, bool enslave = true);
    // Hands a component's object back to its pool; an object no pool handed out (or already
    // handed back) is only deactivated.
    template <class T> void Release(T* component)
    {
        if (!component)
            return;
        if (auto* asComponent = dynamic_cast<engine::Component*>(component))
            ReleaseObject(asComponent->GetGameObject(), asComponent);
    }
    // The same for a scene object; nothing for one that is not out of a pool.
    void Release(engine::GameObject* object);
    // Makes the pool of path when there is none, without taking an object.
    template <class T> void PreCache(std::string_view path)
    {
        if (!FindPool(path))
            CreatePool<T>(path);
    }
    // Leaves `count` ready objects in the pool of path (takes them all, then hands them back).
    template <class T> void WarmUp(std::string_view path, int count);
    // Returns every object that is out, except the exempt ones (dice actors), and forgets all.
    void ForceReleaseAll();

    // A new copy of the monster-controller template under root (not pooled).
    engine::GameObject* GetCharacterController(engine::Transform* root);
    // The stat's icon from its Stat row's IconAddr, loaded once per stat (also when it failed).
    engine::AssetPtr<engine::Sprite> GetStatIcon(EStat stat);
    // AssetLoader::LoadSprite of the argument; `caching` has no effect.
    engine::AssetPtr<engine::Sprite> GetSprite(const engine::SpriteReference& reference, bool caching = false);
    engine::AssetPtr<engine::Sprite> GetSprite(std::string_view address, bool caching = false);

    // Empties the maps, loads the monster-controller template when unset, makes the fixed pools.
    void Initialize();
    // Destroys every stored object of every pool, then forgets pools and objects that are out.
    void Dispose();

    // ---- what the battle layer registers ----
    template <class T> static void RegisterFixedPool(std::string address)
    {
        SetFixedPool(std::move(address), [](std::string_view path) { return MakePool<T>(path); });
    }
    static void SetFixedPool(std::string address, PoolFactory factory);
    template <class T> static void RegisterRootType(EPoolRoot root)
    {
        SetRootRule(root,
                    [](const engine::GameObject* object) { return object && object->GetComponent<T>() != nullptr; });
    }
    static void SetRootRule(EPoolRoot root, ObjectRule rule);
    template <class T> static void RegisterForceReleaseExemptType()
    {
        SetForceReleaseExemptRule(
            [](const engine::GameObject* object) { return object && object->GetComponent<T>() != nullptr; });
    }
    static void SetForceReleaseExemptRule(ObjectRule rule);
    // Back to the three fixed pools typed as Transform, and no root or exemption rules (tests).
    static void ResetRegistrations();
    static std::vector<std::string> FixedPoolAddresses();
    // A pool of the template at path handing out T (what a registered fixed pool is made with).
    template <class T> static std::unique_ptr<ObjectPoolClass> MakeFixedPoolOf(std::string_view path)
    {
        return MakePool<T>(path);
    }

    // ---- scene data and state ----
    engine::Ref<engine::Transform> EffectRoot;
    engine::Ref<engine::Transform> ProjectileRoot;
    engine::Ref<engine::GameObject> monsterControllerPrefab;

    ObjectPoolClass* FindPool(std::string_view path) const;
    std::vector<std::string> PoolAddresses() const;
    // Whether a scene object is currently out of a pool.
    bool IsSpawned(const engine::GameObject* object) const;
    std::size_t SpawnedCount() const;

    // Rebuilds the pools once per newly active scene, whether the scene controller reports the
    // change or the controller hears it from the scene manager itself.
    void OnActiveSceneChange(engine::Scene previous, engine::Scene next) override;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    struct Spawned {
        engine::Ref<engine::GameObject> object;
        ObjectPoolClass* pool = nullptr;
    };

    template <class T> static std::unique_ptr<ObjectPoolClass> MakePool(std::string_view path)
    {
        T* prefab = AssetLoader::Load<T>(path);
        if (!prefab)
            engine::Log::Warning("Invalid Prefab Addr : " + std::string(path));
        return std::make_unique<ObjectPoolClassInstance<T>>(AssetLoader::Store(), prefab, kPoolCapacity, true);
    }
    template <class T> ObjectPoolClass* CreatePool(std::string_view path) { return AddPool(path, MakePool<T>(path)); }
    ObjectPoolClass* AddPool(std::string_view path, std::unique_ptr<ObjectPoolClass> pool);
    // Steps 4 to 8 of Get for an object the pool gave.
    engine::Component* Place(engine::Component* object, ObjectPoolClass* pool, engine::Transform* parent, bool enslave);
    void ReleaseObject(engine::GameObject* object, engine::Component* component);
    const Spawned* FindSpawned(const engine::GameObject* object) const;
    void RememberSpawned(engine::GameObject* object, ObjectPoolClass* pool);
    void ForgetSpawned(const engine::GameObject* object);
    void RebuildFor(engine::Scene next);

    std::map<std::string, std::unique_ptr<ObjectPoolClass>, std::less<>> m_poolDic;
    // The pools turn over every frame in battle: a flat table keeps a hand-out or a hand-back to
    // a probe or two, with no node made per object.
    PointerMap<engine::GameObject, Spawned> m_spawnedObj;
    std::map<EStat, engine::AssetPtr<engine::Sprite>> m_cachedStatIcon;
    int m_sceneListener = 0;
    engine::Scene m_rebuiltFor;
};

template <class T> T* ResourceController::Get(std::string_view path, engine::Transform* parent, bool enslave)
{
    ObjectPoolClass* pool = FindPool(path);
    if (!pool)
        pool = CreatePool<T>(path);
    engine::Component* object = pool->Get();
    if (!object)
        return nullptr;
    T* typed = dynamic_cast<T*>(object);
    if (!typed) {
        // The pool holds another type: the object goes straight back instead of being lost.
        pool->Release(object);
        return nullptr;
    }
    Place(object, pool, parent, enslave);
    return typed;
}

template <class T> void ResourceController::WarmUp(std::string_view path, int count)
{
    std::vector<T*> taken;
    for (int i = 0; i < count; ++i) {
        T* object = Get<T>(path, nullptr, true);
        if (!object)
            break;
        taken.push_back(object);
    }
    for (T* object : taken)
        Release(object);
}

} // namespace korvane
