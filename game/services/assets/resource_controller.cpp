/*
 * Hands out pooled scene objects and takes them back, with one pool per address and a table of the
 * objects that are out. Place records an object as it leaves its pool; the release calls use that
 * record to find the pool again, then drop it and return the object. Pools and records are rebuilt
 * when the active scene changes, while the registered factories and rules are process-wide and
 * outlive a controller. Sprites are loaded through AssetLoader and are not pooled.
 */
#include "game/services/assets/resource_controller.h"

#include "engine/scene/scene_manager.h"
#include "game/tables/tables.h"

namespace korvane {
namespace {

// An empty rule matches no object; callers test the rule before they call it.
struct Registrations {
    std::vector<std::pair<std::string, ResourceController::PoolFactory>> fixedPools;
    ResourceController::ObjectRule effectRule;
    ResourceController::ObjectRule projectileRule;
    ResourceController::ObjectRule exemptRule;
};

void SetDefaults(Registrations& registered)
{
    registered = Registrations();
    for (const char* address :
         {"UiPrefab/Common/damagetext.prefab", "DropObj/drop_exp.prefab", "DropObj/drop_gold.prefab"}) {
        // Until SetFixedPool supplies another factory, these pools hand out the plain Transform of
        // each object.
        registered.fixedPools.emplace_back(address, [](std::string_view path) {
            return ResourceController::MakeFixedPoolOf<engine::Transform>(path);
        });
    }
}

Registrations& Registered()
{
    static auto* registrations = [] {
        auto* made = new Registrations();
        SetDefaults(*made);
        return made;
    }();
    return *registrations;
}

} // namespace

// A known address has its factory replaced in place, so each address keeps a single entry. Pools
// already built are not touched; the new factory is used at the next Initialize.
void ResourceController::SetFixedPool(std::string address, PoolFactory factory)
{
    auto& pools = Registered().fixedPools;
    for (auto& [known, made] : pools) {
        if (known == address) {
            made = std::move(factory);
            return;
        }
    }
    pools.emplace_back(std::move(address), std::move(factory));
}

void ResourceController::SetRootRule(EPoolRoot root, ObjectRule rule)
{
    if (root == EPoolRoot::EFFECT)
        Registered().effectRule = std::move(rule);
    if (root == EPoolRoot::PROJECTILE)
        Registered().projectileRule = std::move(rule);
}

void ResourceController::SetForceReleaseExemptRule(ObjectRule rule) { Registered().exemptRule = std::move(rule); }

void ResourceController::ResetRegistrations() { SetDefaults(Registered()); }

std::vector<std::string> ResourceController::FixedPoolAddresses()
{
    std::vector<std::string> out;
    for (const auto& [address, factory] : Registered().fixedPools)
        out.push_back(address);
    return out;
}

void ResourceController::Awake()
{
    if (DestroyIfDuplicate())
        return;
    // The listener holds a Ref instead of this, so a scene change that arrives after the
    // controller is destroyed does nothing.
    m_sceneListener = engine::SceneManager::AddActiveSceneChangedListener(
        [handle = engine::Ref<ResourceController>(this)](engine::Scene, engine::Scene next) {
            if (handle)
                handle->RebuildFor(next);
        });
    Initialize();
}

void ResourceController::OnDestroy()
{
    if (m_sceneListener)
        engine::SceneManager::RemoveActiveSceneChangedListener(m_sceneListener);
    m_sceneListener = 0;
    Dispose();
}

void ResourceController::OnActiveSceneChange(engine::Scene previous, engine::Scene next)
{
    (void)previous;
    RebuildFor(next);
}

void ResourceController::RebuildFor(engine::Scene next)
{
    // A repeated notice for the scene already built for is dropped, because a rebuild would
    // dispose pools that are in use. An invalid scene is never treated as a repeat.
    if (next.IsValid() && next == m_rebuiltFor)
        return;
    m_rebuiltFor = next;
    Dispose();
    Initialize();
}

void ResourceController::Initialize()
{
    m_poolDic.clear();
    m_spawnedObj.Clear();
    // The template is kept across rebuilds; if its load failed, the next Initialize tries again.
    if (!monsterControllerPrefab)
        monsterControllerPrefab = AssetLoader::Load<engine::GameObject>(kMonsterControllerAddress);
    for (const auto& [address, factory] : Registered().fixedPools)
        AddPool(address, factory(address));
}

void ResourceController::Dispose()
{
    for (auto& [address, pool] : m_poolDic)
        pool->Dispose();
    m_poolDic.clear();
    // Records hold raw pool pointers, so they must be cleared whenever the pools are destroyed.
    m_spawnedObj.Clear();
}

// Takes ownership of the pool. The returned pointer is valid until another pool is added at the
// same path or Dispose runs.
ObjectPoolClass* ResourceController::AddPool(std::string_view path, std::unique_ptr<ObjectPoolClass> pool)
{
    ObjectPoolClass* raw = pool.get();
    m_poolDic[std::string(path)] = std::move(pool);
    return raw;
}

ObjectPoolClass* ResourceController::FindPool(std::string_view path) const
{
    auto it = m_poolDic.find(path);
    return it == m_poolDic.end() ? nullptr : it->second.get();
}

std::vector<std::string> ResourceController::PoolAddresses() const
{
    std::vector<std::string> out;
    for (const auto& [address, pool] : m_poolDic)
        out.push_back(address);
    return out;
}

// The table is keyed by raw address, and a new object may be created where a destroyed one used to
// be. The Ref stored in the entry tells them apart: if it no longer resolves to this object, the
// entry is stale and counts as absent.
const ResourceController::Spawned* ResourceController::FindSpawned(const engine::GameObject* object) const
{
    const Spawned* spawned = m_spawnedObj.Find(object);
    if (!spawned || spawned->object.Get() != object)
        return nullptr;
    return spawned;
}

void ResourceController::RememberSpawned(engine::GameObject* object, ObjectPoolClass* pool)
{
    // An object already out keeps its entry; one left by a destroyed object at the same address
    // is taken over.
    Spawned& entry = m_spawnedObj[object];
    if (entry.object.Get() != object)
        entry = Spawned{object, pool};
}

void ResourceController::ForgetSpawned(const engine::GameObject* object) { m_spawnedObj.Erase(object); }

bool ResourceController::IsSpawned(const engine::GameObject* object) const { return FindSpawned(object) != nullptr; }

// Entries of destroyed objects can linger in the table, so this counts live references and may be
// lower than the table's size.
std::size_t ResourceController::SpawnedCount() const
{
    std::size_t count = 0;
    m_spawnedObj.ForEach(
        [&count](const engine::GameObject*, const Spawned& spawned) { count += spawned.object ? 1 : 0; });
    return count;
}

// Last step of a hand-out: chooses the parent, activates the object and records its pool. Both
// object and its owner must be non-null.
engine::Component* ResourceController::Place(engine::Component* object, ObjectPoolClass* pool,
                                             engine::Transform* parent, bool enslave)
{
    engine::GameObject* owner = object->GetGameObject();
    engine::Transform* transform = owner->GetTransform();
    if (enslave) {
        const Registrations& rules = Registered();
        // The projectile rule is asked first, so an object that matches both rules goes under
        // ProjectileRoot.
        if (rules.projectileRule && rules.projectileRule(owner)) {
            transform->SetParent(ProjectileRoot.Get(), false);
        } else if (rules.effectRule && rules.effectRule(owner)) {
            transform->SetParent(EffectRoot.Get(), false);
        }
    }
    // An explicit parent overrides the root chosen above.
    if (parent)
        transform->SetParent(parent, false);
    // Pool-aware components activate themselves in OnGetFromPool, so only the others are switched
    // on here.
    if (!dynamic_cast<IPoolObject*>(object))
        owner->SetActive(true);
    RememberSpawned(owner, pool);
    return object;
}

// An object without a live record is left untouched here, whereas ReleaseObject deactivates it.
void ResourceController::Release(engine::GameObject* object)
{
    const Spawned* spawned = object ? FindSpawned(object) : nullptr;
    if (!spawned)
        return;
    ReleaseObject(object, spawned->pool->FindOn(object));
}

void ResourceController::ReleaseObject(engine::GameObject* object, engine::Component* component)
{
    if (!object)
        return;
    const Spawned* spawned = FindSpawned(object);
    if (!spawned) {
        ForgetSpawned(object); // a stale entry of a destroyed object, if any
        object->SetActive(false);
        return;
    }
    ObjectPoolClass* pool = spawned->pool;
    // The pool's own lookup yields the component type it stores; the caller's component is only a
    // fallback.
    engine::Component* pooled = pool->FindOn(object);
    if (!pooled)
        pooled = component;
    if (!dynamic_cast<IPoolObject*>(pooled))
        object->SetActive(false);
    object->GetTransform()->SetParent(GetTransform(), false);
    // Erasing shifts table slots, so spawned must not be used after this; pool was copied out
    // earlier for that reason. The record also goes before the pool runs its hooks, so a hook that
    // releases the same object again finds no record and cannot return it to the pool twice.
    ForgetSpawned(object);
    pool->Release(pooled);
}

void ResourceController::ForceReleaseAll()
{
    // In address order, as the objects were always released here.
    std::vector<Spawned> spawned;
    spawned.reserve(m_spawnedObj.Size());
    for (const engine::GameObject* key : m_spawnedObj.SortedKeys())
        spawned.push_back(*m_spawnedObj.Find(key));
    // The entries are copied and the table emptied before any hook runs, since a hook that spawns
    // or releases objects would otherwise change the table during the walk.
    m_spawnedObj.Clear();
    const ObjectRule& exempt = Registered().exemptRule;
    for (const Spawned& entry : spawned) {
        engine::GameObject* object = entry.object.Get();
        // The Ref is resolved for each entry in turn, so an object destroyed by an earlier entry's
        // hooks is skipped.
        if (!object || (exempt && exempt(object)))
            continue;
        engine::Component* pooled = entry.pool->FindOn(object);
        if (!pooled) {
            object->SetActive(false);
            continue;
        }
        // As Release does: stored objects are inactive and live under the controller.
        if (!dynamic_cast<IPoolObject*>(pooled))
            object->SetActive(false);
        object->GetTransform()->SetParent(GetTransform(), false);
        entry.pool->Release(pooled);
    }
}

// Each call makes a new instance that belongs to no pool and gets no spawn record.
engine::GameObject* ResourceController::GetCharacterController(engine::Transform* root)
{
    if (!monsterControllerPrefab)
        return nullptr;
    return AssetLoader::Store().Instantiate(monsterControllerPrefab.Get(), root);
}

engine::AssetPtr<engine::Sprite> ResourceController::GetStatIcon(EStat stat)
{
    if (auto it = m_cachedStatIcon.find(stat); it != m_cachedStatIcon.end())
        return it->second;
    const Vessa::RowStat* row = Vessa::Tables::Stat().Get(stat);
    auto icon = row ? AssetLoader::LoadSprite(row->IconAddr) : nullptr;
    // A missing row or failed load is cached as null too, so that stat is not looked up again.
    // Scene rebuilds leave this cache alone.
    m_cachedStatIcon[stat] = icon;
    return icon;
}

engine::AssetPtr<engine::Sprite> ResourceController::GetSprite(const engine::SpriteReference& reference, bool caching)
{
    (void)caching;
    return AssetLoader::LoadSprite(reference);
}

engine::AssetPtr<engine::Sprite> ResourceController::GetSprite(std::string_view address, bool caching)
{
    (void)caching;
    return AssetLoader::LoadSprite(address);
}

} // namespace korvane
