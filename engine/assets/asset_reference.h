// Typed references to stored assets, as settings assets and templates hold them instead of bare
// address texts. In JSON a reference is either its address text ("Atlas/ui.spriteatlas[guest]")
// or {"address": "...", "subObject": "..."}; an empty reference is "", null or "none".
#pragma once

#include <string>
#include <utility>

#include <nlohmann/json.hpp>

#include "engine/assets/asset_address.h"
#include "engine/assets/asset_store.h"
#include "engine/assets/asset_types.h"

namespace engine {

template <class T> class AssetReference {
public:
    AssetReference() = default;
    explicit AssetReference(std::string address, std::string subObject = {}) :
          m_address(std::move(address)),
          m_subObject(std::move(subObject))
    {}

    const std::string& Address() const { return m_address; }
    const std::string& SubObject() const { return m_subObject; }
    // The full address the store resolves ("atlas[sprite]" when a sub-object is named).
    std::string RuntimeKey() const { return m_subObject.empty() ? m_address : m_address + "[" + m_subObject + "]"; }
    bool RuntimeKeyIsValid() const
    {
        return !AssetAddress::IsNoAsset(m_address) && AssetAddress::Parse(RuntimeKey()).has_value();
    }

    AssetPtr<T> Load(AssetStore& store) const { return RuntimeKeyIsValid() ? store.Load<T>(RuntimeKey()) : nullptr; }
    AsyncHandle<AssetPtr<T>> LoadAsync(AssetStore& store) const { return store.LoadAsync<T>(RuntimeKey()); }

    bool operator==(const AssetReference&) const = default;

private:
    std::string m_address;
    std::string m_subObject;
};

// The reference kinds the game's settings assets use.
template <class T> using AssetReferenceT = AssetReference<T>;
using SpriteReference = AssetReference<Sprite>;
using AtlasedSpriteReference = AssetReference<Sprite>; // an atlas address with the sprite's name as sub-object

// A reference to a template object (a ".prefab" address).
class TemplateReference {
public:
    TemplateReference() = default;
    explicit TemplateReference(std::string address) : m_address(std::move(address)) {}

    const std::string& Address() const { return m_address; }
    const std::string& RuntimeKey() const { return m_address; }
    bool RuntimeKeyIsValid() const { return AssetAddress::Parse(m_address).has_value(); }

    // The stored template object (for component reads), or null.
    GameObject* Load(AssetStore& store) const { return RuntimeKeyIsValid() ? store.LoadTemplate(m_address) : nullptr; }
    // The template root's component of type T, or null.
    template <class T> T* LoadComponent(AssetStore& store) const
    {
        return RuntimeKeyIsValid() ? store.LoadComponent<T>(m_address) : nullptr;
    }
    AsyncHandle<Ref<GameObject>> LoadAsync(AssetStore& store) const { return store.LoadTemplateAsync(m_address); }
    GameObject* Instantiate(AssetStore& store, Transform* parent = nullptr) const
    {
        return RuntimeKeyIsValid() ? store.Instantiate(m_address, parent) : nullptr;
    }

    bool operator==(const TemplateReference&) const = default;

private:
    std::string m_address;
};

inline void from_json(const nlohmann::json& json, TemplateReference& reference)
{
    if (json.is_null()) {
        reference = {};
    } else if (json.is_string()) {
        reference = TemplateReference(json.get<std::string>());
    } else {
        reference = TemplateReference(json.at("address").get<std::string>());
    }
}

inline void to_json(nlohmann::json& json, const TemplateReference& reference) { json = reference.Address(); }

template <class T> void from_json(const nlohmann::json& json, AssetReference<T>& reference)
{
    if (json.is_null()) {
        reference = {};
    } else if (json.is_string()) {
        auto parsed = AssetAddress::Parse(json.get<std::string>());
        reference =
            parsed ? AssetReference<T>(parsed->path, parsed->subObject) : AssetReference<T>(json.get<std::string>());
    } else {
        reference = AssetReference<T>(json.at("address").get<std::string>(), json.value("subObject", std::string()));
    }
}

template <class T> void to_json(nlohmann::json& json, const AssetReference<T>& reference)
{
    json = reference.RuntimeKey();
}

} // namespace engine
