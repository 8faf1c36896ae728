// AssetCacher: a scene-singleton cache over AssetLoader, by path. A cached asset is handed out
// again without asking the loader; UnLoad forgets it (the store is not asked to release it).
#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>

#include "engine/assets/asset_types.h"
#include "engine/core/ref.h"
#include "engine/log/log.h"
#include "game/core/singleton/singleton.h"
#include "game/services/assets/asset_loader.h"

namespace korvane {

class AssetCacher : public SceneSingleton<AssetCacher> {
public:
    struct CachedAsset {
        std::type_index type = typeid(void);
        std::shared_ptr<const void> asset;              // an asset
        engine::Ref<engine::GameObject> templateObject; // or a stored template object
    };

    // The cached asset of the path, else AssetLoader::Load<T>(path), cached when it is something.
    // A failed load logs "[ResourceCache] Load() load fail : <path>". A path cached with another
    // type gives nothing (logged as an error).
    template <class T> engine::AssetPtr<T> Load(std::string_view path)
    {
        if (auto it = resourceCache.find(path); it != resourceCache.end()) {
            if (it->second.type != std::type_index(typeid(T)))
                return TypeMismatch<engine::AssetPtr<T>>(path);
            return std::static_pointer_cast<const T>(it->second.asset);
        }
        auto asset = AssetLoader::Load<T>(path);
        if (!asset) {
            engine::Log::Warning("[ResourceCache] Load() load fail : " + std::string(path));
            return nullptr;
        }
        resourceCache[std::string(path)] = CachedAsset{typeid(T), asset, {}};
        return asset;
    }

    // The template object at "Prefabs/" + path + ".prefab".
    engine::GameObject* LoadPrefab(std::string_view path);
    // The sprite named `sprite` of the atlas at the address `atlas`.
    engine::AssetPtr<engine::Sprite> LoadSprite(std::string_view atlas, std::string_view sprite);
    void UnLoad(std::string_view path);

    std::map<std::string, CachedAsset, std::less<>> resourceCache;

protected:
    void Awake() override { DestroyIfDuplicate(); }

private:
    template <class R> static R TypeMismatch(std::string_view path)
    {
        engine::Log::Error("[ResourceCache] Load() \"" + std::string(path) + "\" is cached as another type");
        return nullptr;
    }
};

} // namespace korvane
