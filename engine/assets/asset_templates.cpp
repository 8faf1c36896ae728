// Templates: ".prefab" addresses built by registered C++ builders. The stored template lives under
// an inactive holder object kept across scene loads, so it is outside every scene, never wakes and
// is invisible to finds of active objects; copies are built afresh by the same builder.
#include <exception>

#include "engine/assets/asset_store.h"
#include "engine/core/lifecycle.h"

namespace engine {

// The entry is keyed by the address text as given; the parsed form only decides whether it is
// acceptable. Replacing a builder drops the stored object too, so the next LoadTemplate builds
// again with the new one. Copies made earlier are left alone.
void AssetStore::RegisterTemplate(std::string address, TemplateBuilder builder)
{
    auto parsed = AssetAddress::Parse(address);
    if (!parsed || parsed->HasSubObject() || AssetKindOf(parsed->path) != EAssetKind::TEMPLATE) {
        Log("refused to register \"" + address + "\": a template address is a relative path ending in \".prefab\"");
        return;
    }
    auto& entry = m_templates[std::move(address)];
    if (entry.stored)
        Object::Destroy(entry.stored.Get()); // built from the old builder
    // An empty function is kept as a null builder, which FindTemplate turns away as if nothing
    // were registered.
    entry = TemplateEntry{builder ? std::make_shared<const TemplateBuilder>(std::move(builder)) : nullptr, {}};
}

bool AssetStore::IsTemplateRegistered(std::string_view address) const
{
    return m_templates.find(address) != m_templates.end();
}

std::vector<std::string> AssetStore::TemplateAddresses() const
{
    std::vector<std::string> addresses;
    addresses.reserve(m_templates.size());
    for (const auto& [address, entry] : m_templates)
        addresses.push_back(address);
    return addresses;
}

// The common gate for loading and instantiating. A no-asset text gives null silently; the other
// failures are logged with `what` as the verb, as in: cannot load template "a.txt": not a template
// address. The result points into a map node, so it stays valid while a builder registers further
// addresses.
const AssetStore::TemplateEntry* AssetStore::FindTemplate(std::string_view address, const char* what)
{
    if (AssetAddress::IsNoAsset(address))
        return nullptr;
    auto parsed = AssetAddress::Parse(address);
    if (!parsed || parsed->HasSubObject() || AssetKindOf(parsed->path) != EAssetKind::TEMPLATE) {
        Log(std::string("cannot ") + what + " \"" + std::string(address) + "\": not a template address");
        return nullptr;
    }
    auto it = m_templates.find(address);
    if (it == m_templates.end() || !it->second.builder) {
        Log(std::string("cannot ") + what + " \"" + std::string(address) + "\": no template registered");
        return nullptr;
    }
    return &it->second;
}

// Made on first use and kept in m_holder. It has to stay inactive: that is what keeps the stored
// templates under it asleep.
Transform* AssetStore::Holder()
{
    if (!m_holder) {
        GameObject* holder = GameObject::Create("[Templates]");
        holder->SetActive(false);
        Object::DontDestroyOnLoad(holder);
        m_holder = holder;
    }
    return m_holder->GetTransform();
}

GameObject* AssetStore::Build(const TemplateEntry& entry, std::string_view address, Transform* parent)
{
    // Creation callbacks wait for the batch's end, when the copy is in place.
    ActivationBatch batch;
    GameObject* root = nullptr;
    // The builder is held while it runs: it may register templates itself (replacing its own entry).
    const std::shared_ptr<const TemplateBuilder> builder = entry.builder;
    try {
        root = (*builder)();
    } catch (...) {
        engine::Log::CurrentException("the builder of template \"" + std::string(address) + "\"");
        return nullptr;
    }
    if (!root || root->IsDestroyed()) {
        Log("the builder of template \"" + std::string(address) + "\" built nothing");
        return nullptr;
    }
    // This must come before the batch ends. A stored template is then already under the inactive
    // holder when creation callbacks would run, so its behaviours do not wake.
    if (parent)
        root->GetTransform()->SetParent(parent, false);
    return root;
}

GameObject* AssetStore::LoadTemplate(std::string_view address)
{
    const TemplateEntry* entry = FindTemplate(address, "load template");
    if (!entry)
        return nullptr;
    if (!entry->stored) {
        Transform* holder = Holder();
        GameObject* built = Build(*entry, address, holder);
        if (!built)
            return nullptr;
        // `entry` is const, so the object is written through a second lookup; both reach the same
        // map node, and the return below sees the new value. The cache entry added here holds no
        // asset and serves for the load count.
        m_templates.find(address)->second.stored = built;
        auto it = m_cache.find(address);
        if (it == m_cache.end())
            m_cache.emplace(std::string(address), CacheEntry{});
    }
    // Counted on every successful call, also when the object was already stored, so each call
    // needs its own Release().
    CountLoad(address);
    return entry->stored.Get();
}

AsyncHandle<Ref<GameObject>> AssetStore::LoadTemplateAsync(std::string_view address)
{
    auto state = std::make_shared<detail::AsyncState<Ref<GameObject>>>();
    m_pending.push_back([this, state, key = std::string(address)](bool run) {
        GameObject* root = nullptr;
        // Unlike LoadAsync, a handle released early skips the work altogether: nothing is built or
        // counted, and the operation ends as FAILED.
        if (run && !state->released)
            root = LoadTemplate(key);
        state->done = true;
        state->status = root ? EAsyncStatus::SUCCEEDED : EAsyncStatus::FAILED;
        state->result = root;
        if (root) {
            // The handle may outlive the store. The weak pointer then no longer locks, and
            // releasing does nothing.
            state->onRelease = [weak = std::weak_ptr<AssetStore*>(m_self), key] {
                if (auto self = weak.lock())
                    (*self)->Release(key);
            };
        }
    });
    return AsyncHandle<Ref<GameObject>>(std::move(state));
}

// Runs the builder directly, without making the stored template or counting a load, so a copy
// leaves nothing to Release().
GameObject* AssetStore::Instantiate(std::string_view address, Transform* parent)
{
    const TemplateEntry* entry = FindTemplate(address, "instantiate");
    return entry ? Build(*entry, address, parent) : nullptr;
}

GameObject* AssetStore::Instantiate(std::string_view address, Vector3 position, Quaternion rotation, Transform* parent)
{
    const TemplateEntry* entry = FindTemplate(address, "instantiate");
    if (!entry)
        return nullptr;
    // Build opens and closes a batch of its own; this outer one must start first so that the
    // callbacks still wait while the placement is set.
    ActivationBatch batch; // Awake sees the final placement
    GameObject* copy = Build(*entry, address, parent);
    if (copy)
        copy->GetTransform()->SetPositionAndRotation(position, rotation);
    return copy;
}

GameObject* AssetStore::Instantiate(const GameObject* templateObject, Transform* parent)
{
    std::vector<std::size_t> path;
    std::string_view address; // the template's own key
    const TemplateEntry* entry = TemplateOf(templateObject, path, address);
    // A non-empty path means the object is a descendant of the template's root, which this form
    // refuses.
    if (!entry || !path.empty()) {
        Log("cannot instantiate an object that is not the root of a stored template");
        return nullptr;
    }
    return Build(*entry, address, parent);
}

// Climbs from object to the node directly under the holder, putting each sibling index in front of
// the path. For the second child of the root's first child, 1 is inserted, then 0 before it,
// giving {0, 1}; the root itself gives an empty path.
const AssetStore::TemplateEntry* AssetStore::TemplateOf(const GameObject* object, std::vector<std::size_t>& path,
                                                        std::string_view& address)
{
    path.clear();
    if (!object || object->IsDestroyed() || !m_holder)
        return nullptr;
    const Transform* holder = m_holder->GetTransform();
    const Transform* node = object->GetTransform();
    while (node && node->Parent() != holder) {
        if (!node->Parent())
            return nullptr; // not under the holder
        path.insert(path.begin(), static_cast<std::size_t>(node->GetSiblingIndex()));
        node = node->Parent();
    }
    if (!node)
        return nullptr;
    for (const auto& [key, entry] : m_templates) {
        // Only an entry's current stored object matches, so one left from a replaced builder is
        // not found. The address handed back views the map's key and lives as long as the entry.
        if (entry.stored.Get() == node->GetGameObject()) {
            address = key;
            return &entry;
        }
    }
    return nullptr;
}

// Retraces in a copy the path TemplateOf found in the template: {0, 1} goes to the first child,
// then to its second child. This relies on the builder making the same hierarchy each time.
Component* AssetStore::ComponentAtPath(GameObject* root, const std::vector<std::size_t>& path, std::size_t index)
{
    Transform* node = root->GetTransform();
    for (std::size_t child : path) {
        node = node->GetChild(child);
        if (!node)
            return nullptr;
    }
    return node->GetGameObject()->ComponentAt(index);
}

// Compares by identity rather than type, so two components of the same type on one object keep
// separate positions.
std::size_t AssetStore::IndexOf(const Component* component)
{
    const GameObject* object = component->GetGameObject();
    for (std::size_t i = 0; i < object->ComponentCount(); ++i) {
        if (object->ComponentAt(i) == component)
            return i;
    }
    return object->ComponentCount();
}

} // namespace engine
