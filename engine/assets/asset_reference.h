// Typed references to stored assets, as settings assets and templates hold them instead of bare
// address texts. In JSON a reference is either its address text ("Atlas/ui.spriteatlas[guest]")
// or {"address": "...", "subObject": "..."}; an empty reference is "", null or "none".
#pragma once

#include <string>
#include <utility>

#include "engine/assets/asset_address.h"
#include "engine/assets/asset_store.h"
#include "engine/assets/asset_types.h"
#include "engine/codec/json_fields.h"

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

} // namespace engine

namespace engine::codec {

namespace detail {
// The address and sub-object of a reference in JSON; an address text is split at its "[sub-object]"
// when split is set. Defined in asset_reference.cpp.
bool ReadAssetReference(const Json& in, bool split, std::string& address, std::string& subObject, JsonReadError& error);
void WriteAssetReference(Json& out, const std::string& runtimeKey);
} // namespace detail

template <class T> struct JsonCodec<AssetReference<T>> {
    static void Write(Json& out, const AssetReference<T>& reference)
    {
        detail::WriteAssetReference(out, reference.RuntimeKey());
    }
    static bool Read(const Json& in, AssetReference<T>& reference, JsonReadError& error)
    {
        std::string address;
        std::string subObject;
        if (!detail::ReadAssetReference(in, true, address, subObject, error))
            return false;
        reference = AssetReference<T>(std::move(address), std::move(subObject));
        return true;
    }
};

template <> struct JsonCodec<TemplateReference> {
    static void Write(Json& out, const TemplateReference& reference);
    static bool Read(const Json& in, TemplateReference& reference, JsonReadError& error);
};

} // namespace engine::codec
