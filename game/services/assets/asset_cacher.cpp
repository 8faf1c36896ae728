/*
 * Serves prefabs and atlas sprites from one map keyed by full address, asking the loader only when
 * no usable entry exists.
 */
#include "game/services/assets/asset_cacher.h"

namespace korvane {

engine::GameObject* AssetCacher::LoadPrefab(std::string_view path)
{
    // The expanded address is the key, so UnLoad needs that whole form and not the short path
    // given here.
    const std::string address = "Prefabs/" + std::string(path) + ".prefab";
    if (auto it = resourceCache.find(address); it != resourceCache.end()) {
        if (it->second.type != std::type_index(typeid(engine::GameObject)))
            return TypeMismatch<engine::GameObject*>(address);
        if (engine::GameObject* stored = it->second.templateObject.Get())
            return stored;
        resourceCache.erase(it); // the template object went away; load it again
    }
    engine::GameObject* loaded = AssetLoader::Load<engine::GameObject>(address);
    if (!loaded) {
        engine::Log::Warning("[ResourceCache] Load() load fail : " + address);
        return nullptr;
    }
    // Only a successful load is stored, so a failed address is tried again on the next call.
    resourceCache[address] = CachedAsset{typeid(engine::GameObject), nullptr, loaded};
    return loaded;
}

engine::AssetPtr<engine::Sprite> AssetCacher::LoadSprite(std::string_view atlas, std::string_view sprite)
{
    auto loaded = Load<engine::SpriteAtlas>(atlas);
    // A missing atlas has already been logged by Load; a missing sprite name gives null without a
    // log.
    if (!loaded)
        return nullptr;
    const engine::Sprite* found = loaded->GetSprite(sprite);
    // Shares the atlas's ownership, so the sprite lives as long as someone holds it.
    return found ? engine::AssetPtr<engine::Sprite>(loaded, found) : nullptr;
}

// Drops the cache's own reference only; assets that callers still hold stay alive.
void AssetCacher::UnLoad(std::string_view path)
{
    if (auto it = resourceCache.find(path); it != resourceCache.end())
        resourceCache.erase(it);
}

} // namespace korvane
