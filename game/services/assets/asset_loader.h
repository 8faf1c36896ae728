// AssetLoader: blocking loads by address through the asset store, with no cache of its own.
//
// Load<T>(address) gives, by T:
//   a component type     that component on the stored template object itself (T*, not a copy;
//                        callers copy it or hand the address to the pools);
//   engine::GameObject   the stored template object;
//   any asset type       engine::AssetPtr<T> (text, sprite, atlas, audio clip, settings record).
// The empty address and "none" in any letter case give nothing without asking the store. The
// store keeps what it loaded for the run; nothing here releases it.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <type_traits>

#include "engine/assets/asset_reference.h"
#include "engine/assets/asset_store.h"
#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/log/log.h"
#include "engine/routine/routine.h"
#include "engine/routine/waits.h"

namespace engine {
class SpriteRenderer;
}

namespace korvane {

namespace detail {
template <class T> inline constexpr bool kIsComponentType = std::is_base_of_v<engine::Component, T>;

template <class T>
using LoadResult =
    std::conditional_t<kIsComponentType<T> || std::is_same_v<T, engine::GameObject>, T*, engine::AssetPtr<T>>;
} // namespace detail

class AssetLoader {
public:
    // The store every load goes through (the process-wide one).
    static engine::AssetStore& Store() { return engine::AssetStore::Main(); }

    // True for an empty address or one equal to "none" ignoring case.
    static bool InvalidAddr(std::string_view address) { return engine::AssetAddress::IsNoAsset(address); }

    template <class T> static detail::LoadResult<T> Load(std::string_view address)
    {
        if (InvalidAddr(address))
            return nullptr;
        if constexpr (std::is_same_v<T, engine::GameObject>) {
            return Store().LoadTemplate(address);
        } else if constexpr (detail::kIsComponentType<T>) {
            return Store().LoadComponent<T>(address);
        } else {
            // An address already known missing was reported at its first failure.
            const bool reported = Store().KnownMissing(address);
            auto asset = Store().Load<T>(address);
            if (!asset && !reported)
                engine::Log::Info("Fail Asset Load Error path : " + std::string(address));
            return asset;
        }
    }

    // A sprite, also one inside an atlas ("Atlas/ui.spriteatlas[guest]").
    static engine::AssetPtr<engine::Sprite> LoadSprite(std::string_view address)
    {
        return Load<engine::Sprite>(address);
    }
    // What a sprite or atlased-sprite reference points at.
    static engine::AssetPtr<engine::Sprite> LoadSprite(const engine::SpriteReference& reference)
    {
        return reference.RuntimeKeyIsValid() ? Load<engine::Sprite>(reference.RuntimeKey()) : nullptr;
    }
    // Gives the renderer the sprite at the address, so its rectangle and pivot size it; a sprite
    // that does not load (logged) leaves only the address on the renderer.
    static void ShowSprite(engine::SpriteRenderer& renderer, std::string address);

    // The template's component of type T, for a template reference.
    template <class T> static T* LoadComponentFromAssetReference(const engine::TemplateReference& reference)
    {
        return reference.RuntimeKeyIsValid() ? Load<T>(reference.Address()) : nullptr;
    }
    // The asset itself, for a reference typed to T.
    template <class T>
    static engine::AssetPtr<T> LoadComponentFromAssetReference(const engine::AssetReference<T>& reference)
    {
        return reference.RuntimeKeyIsValid() ? Load<T>(reference.RuntimeKey()) : nullptr;
    }

    // A routine that loads without blocking, hands the asset to the callback only when the load
    // succeeded, and then releases the load in both cases (the callback keeps what it needs).
    template <class T>
    static engine::Routine LoadAsset(std::string address, std::function<void(engine::AssetPtr<T>)> callback)
    {
        auto handle = Store().LoadAsync<T>(address);
        co_await handle;
        if (handle.Status() == engine::EAsyncStatus::SUCCEEDED && callback)
            callback(handle.Result());
        handle.Release();
    }

    // With the store in use, asks the catalogue manager to release what it holds for the address.
    static void UnLoad(std::string_view address);
};

} // namespace korvane
