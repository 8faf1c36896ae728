// The asset store by address. Everything the game loads that is not part of a scene comes from
// here: text and binary files, settings assets (JSON, raw or as typed records), sprite atlases and
// their sprites ("atlas[sprite]"), audio clip descriptors, and templates (".prefab" addresses
// registered as C++ builders). Loads block or run asynchronously (completing on a later Update(),
// which the frame loop calls once attached); both count a load of the address that Release()
// gives back.
// A missing, malformed, wrong-typed or path-escaping address gives nothing and is logged, never
// an exception. The content is local, so the catalogue and download forms succeed at once.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <utility>
#include <vector>

#include "engine/assets/asset_address.h"
#include "engine/assets/asset_types.h"
#include "engine/assets/async_handle.h"
#include "engine/codec/json_fields.h"
#include "engine/core/frame_systems.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/log/log.h"

namespace engine {

// A catalogue's content after an update: its id and the addresses it provides.
struct ResourceLocator {
    std::string locatorId;
    std::vector<std::string> keys;
};

class AssetStore {
public:
    // Builds a template's hierarchy (GameObject::Create and AddComponent, with the names the game
    // looks its objects up by) and returns its root. It runs once for the stored template and
    // once per instantiated copy, so it must build the same thing every time.
    using TemplateBuilder = std::function<GameObject*()>;

    AssetStore();
    explicit AssetStore(std::filesystem::path contentRoot);
    AssetStore(const AssetStore&) = delete;
    AssetStore& operator=(const AssetStore&) = delete;
    ~AssetStore();

    // The process-wide store the game loads through. Its content root is FindContentRoot({}) until set.
    static AssetStore& Main();

    // The content folder: "--content-root=<dir>" (or "--content-root <dir>") on the command line,
    // else the KORVANE_CONTENT_ROOT environment setting, else "content" next to the executable.
    static std::filesystem::path FindContentRoot(int argc = 0, const char* const* argv = nullptr);

    const std::filesystem::path& ContentRoot() const { return m_root; }
    // A new content folder (or the same one read again): what was read, and what was missing, is
    // forgotten.
    void SetContentRoot(std::filesystem::path root);
    // True for a sprite or sprite atlas address that failed to load since the content folder was
    // set: later loads of it give nothing at once, without looking on disk or warning again.
    bool KnownMissing(std::string_view address) const { return m_missing.find(address) != m_missing.end(); }

    // Completes asynchronous operations at the start of every frame (the INPUT phase), so a
    // routine waiting on one resumes in the frame after it was started. Main() is attached.
    void AttachToFrameLoop();

    static bool IsNoAsset(std::string_view address) { return AssetAddress::IsNoAsset(address); }
    // The file an address names, or nothing for a no-asset text, a bad or escaping path.
    std::optional<std::filesystem::path> ResolvePath(std::string_view address) const;

    // Blocking load. T is TextAsset, SettingsAsset (settings_asset.h), Json (a settings asset's
    // content), SpriteAtlas, Sprite, AudioClip, or a record read from a settings asset by the record
    // mapping (engine/codec/json_record.h, which the loading file includes). Nothing when the
    // address gives no asset of that type; a record that does not read is logged with the place
    // that does not fit.
    template <class T> AssetPtr<T> Load(std::string_view address) { return LoadCounted<T>(address, true); }

    // Asynchronous load: done on the next Update() (nothing is read before then).
    template <class T> AsyncHandle<AssetPtr<T>> LoadAsync(std::string_view address);

    // Gives back one load of the address; the store forgets the asset when none is left.
    // Callers that still hold the asset keep it alive. An address without loads is ignored.
    void Release(std::string_view address);
    // How many loads of the address are held (for tests and diagnostics).
    int LoadCount(std::string_view address) const;

    // Completes the asynchronous operations started before this call. Called once per frame.
    void Update();
    std::size_t PendingCount() const { return m_pending.size(); }

    // ---- templates ----
    // Registers (or replaces) the builder of a ".prefab" address.
    void RegisterTemplate(std::string address, TemplateBuilder builder);
    bool IsTemplateRegistered(std::string_view address) const;
    // Every registered template address, in address order.
    std::vector<std::string> TemplateAddresses() const;
    // The stored template object of the address, built on first load and kept outside every scene
    // (under an inactive holder that survives scene loads, so its behaviours never wake). For
    // component reads only; null (logged) for an unregistered or non-template address.
    GameObject* LoadTemplate(std::string_view address);
    // The template root's component of type T; null when the template lacks it.
    template <class T> T* LoadComponent(std::string_view address);
    AsyncHandle<Ref<GameObject>> LoadTemplateAsync(std::string_view address);
    // A fresh copy, built under parent (keeping the builder's local placement) or, without one, at
    // the top of the active scene; its creation callbacks run before this returns when it is
    // active. Copies are independent of each other and of the template.
    GameObject* Instantiate(std::string_view address, Transform* parent = nullptr);
    GameObject* Instantiate(std::string_view address, Vector3 position, Quaternion rotation,
                            Transform* parent = nullptr);
    // A copy of a stored template object (from LoadTemplate), or of the template that holds
    // templateComponent, giving the same component of the copy.
    GameObject* Instantiate(const GameObject* templateObject, Transform* parent = nullptr);
    template <class T>
    requires(std::is_class_v<T> && !std::is_same_v<T, GameObject>) T* Instantiate(const T* templateComponent,
                                                                                  Transform* parent = nullptr);

    // Local-content forms of the catalogue and download operations: done at once, nothing to fetch.
    AsyncHandle<bool> Initialize();
    AsyncHandle<std::vector<std::string>> CheckForCatalogUpdates();
    AsyncHandle<std::vector<ResourceLocator>> UpdateCatalogs(const std::vector<std::string>& catalogs);
    AsyncHandle<std::int64_t> GetDownloadSize(std::string_view label);
    AsyncHandle<bool> DownloadDependencies(std::string_view label);

private:
    struct CacheEntry {
        std::vector<std::pair<std::type_index, std::shared_ptr<const void>>> assets;
        int loads = 0;
    };

    template <class T> AssetPtr<T> LoadCounted(std::string_view address, bool count);
    template <class R> AssetPtr<R> LoadRecord(std::string_view address);

    AssetPtr<TextAsset> LoadText(std::string_view address);
    AssetPtr<SettingsAsset> LoadSettings(std::string_view address);
    AssetPtr<Json> LoadSettingsJson(std::string_view address);
    // Remembers a record read from the settings asset at address; logs and gives false for a
    // record that does not fit.
    bool KeepRecord(std::string_view address, std::type_index type, std::shared_ptr<const void> record, bool read,
                    const std::string& error);
    AssetPtr<SpriteAtlas> LoadAtlas(std::string_view address);
    AssetPtr<Sprite> LoadSprite(std::string_view address);
    AssetPtr<SpriteAtlas> ReadAtlas(std::string_view address);
    AssetPtr<Sprite> ReadSprite(std::string_view address);
    AssetPtr<AudioClip> LoadAudio(std::string_view address);

    // Parses and checks an address for a load expecting `kind`; logs and gives nothing on failure.
    std::optional<AssetAddress> CheckAddress(std::string_view address, EAssetKind kind, bool subObject,
                                             const char* typeName);
    std::optional<std::string> ReadFile(const AssetAddress& address, bool logMissing);

    template <class T> AssetPtr<T> FindCached(std::string_view address) const;
    void Remember(std::string_view address, std::type_index type, std::shared_ptr<const void> asset);
    void CountLoad(std::string_view address);

    static void Log(const std::string& message) { engine::Log::Warning("[assets] " + message); }

    struct TemplateEntry {
        // Shared so that a build can hold the builder it runs without copying it (see Build).
        std::shared_ptr<const TemplateBuilder> builder;
        Ref<GameObject> stored;
    };
    const TemplateEntry* FindTemplate(std::string_view address, const char* what);
    GameObject* Build(const TemplateEntry& entry, std::string_view address, Transform* parent);
    Transform* Holder();
    // The stored template whose hierarchy holds object, with the object's place in it.
    const TemplateEntry* TemplateOf(const GameObject* object, std::vector<std::size_t>& path,
                                    std::string_view& address);
    static Component* ComponentAtPath(GameObject* root, const std::vector<std::size_t>& path, std::size_t index);
    static std::size_t IndexOf(const Component* component);

    std::filesystem::path m_root;
    std::map<std::string, CacheEntry, std::less<>> m_cache;
    std::set<std::string, std::less<>> m_missing; // sprite and atlas addresses that failed to load
    std::map<std::string, TemplateEntry, std::less<>> m_templates;
    Ref<GameObject> m_holder;
    std::vector<std::function<void(bool run)>> m_pending; // run == false: the store is going away
    ScopedFrameSystem m_frameHook;
    std::shared_ptr<AssetStore*> m_self; // lets handles reach the store while it exists
};

// ---- template implementation ------------------------------------------------------------------

template <class T> AssetPtr<T> AssetStore::FindCached(std::string_view address) const
{
    auto it = m_cache.find(address);
    if (it == m_cache.end())
        return nullptr;
    for (const auto& [type, asset] : it->second.assets) {
        if (type == std::type_index(typeid(T)))
            return std::static_pointer_cast<const T>(asset);
    }
    return nullptr;
}

template <class T> AssetPtr<T> AssetStore::LoadCounted(std::string_view address, bool count)
{
    AssetPtr<T> asset;
    if constexpr (std::is_same_v<T, TextAsset>) {
        asset = LoadText(address);
    } else if constexpr (std::is_same_v<T, SettingsAsset>) {
        asset = LoadSettings(address);
    } else if constexpr (std::is_same_v<T, Json>) {
        asset = LoadSettingsJson(address);
    } else if constexpr (std::is_same_v<T, SpriteAtlas>) {
        asset = LoadAtlas(address);
    } else if constexpr (std::is_same_v<T, Sprite>) {
        asset = LoadSprite(address);
    } else if constexpr (std::is_same_v<T, AudioClip>) {
        asset = LoadAudio(address);
    } else {
        static_assert(std::is_default_constructible_v<T> && codec::JsonMapped<T>,
                      "a settings record needs a default constructor and a JSON form: include "
                      "engine/codec/json_record.h where it is loaded");
        asset = LoadRecord<T>(address);
    }
    if (asset && count)
        CountLoad(address);
    return asset;
}

template <class R> AssetPtr<R> AssetStore::LoadRecord(std::string_view address)
{
    if (auto cached = FindCached<R>(address))
        return cached;
    auto json = LoadSettingsJson(address);
    if (!json)
        return nullptr;
    auto record = std::make_shared<R>();
    std::string error;
    const bool read = codec::ReadJsonInto(*json, *record, &error);
    return KeepRecord(address, typeid(R), record, read, error) ? record : nullptr;
}

template <class T> T* AssetStore::LoadComponent(std::string_view address)
{
    GameObject* root = LoadTemplate(address);
    return root ? root->GetComponent<T>() : nullptr;
}

template <class T>
requires(std::is_class_v<T> && !std::is_same_v<T, GameObject>) T* AssetStore::Instantiate(const T* templateComponent,
                                                                                          Transform* parent)
{
    const Component* component = dynamic_cast<const Component*>(templateComponent);
    if (!component)
        return nullptr;
    std::vector<std::size_t> path;
    std::string_view address; // the template's own key
    const TemplateEntry* entry = TemplateOf(component->GetGameObject(), path, address);
    if (!entry) {
        Log("cannot instantiate a component that is not part of a stored template");
        return nullptr;
    }
    GameObject* copy = Build(*entry, address, parent);
    if (!copy)
        return nullptr;
    T* match = dynamic_cast<T*>(ComponentAtPath(copy, path, IndexOf(component)));
    if (!match)
        Log("template \"" + std::string(address) + "\" built a different hierarchy for its copy");
    return match;
}

template <class T> AsyncHandle<AssetPtr<T>> AssetStore::LoadAsync(std::string_view address)
{
    auto state = std::make_shared<detail::AsyncState<AssetPtr<T>>>();
    m_pending.push_back([this, state, key = std::string(address)](bool run) {
        AssetPtr<T> asset;
        // A handle released before it completed holds no load.
        if (run)
            asset = LoadCounted<T>(key, !state->released);
        state->done = true;
        state->status = asset ? EAsyncStatus::SUCCEEDED : EAsyncStatus::FAILED;
        state->result = std::move(asset);
        if (state->status == EAsyncStatus::SUCCEEDED && !state->released) {
            state->onRelease = [weak = std::weak_ptr<AssetStore*>(m_self), key] {
                if (auto self = weak.lock())
                    (*self)->Release(key);
            };
        }
    });
    return AsyncHandle<AssetPtr<T>>(std::move(state));
}

} // namespace engine
