/*
 * Keeps one material per name in a process-wide map, filled by LoadMaterial from the asset store
 * and emptied by Clear.
 */
#include "engine/render/builtin_resources.h"

#include <map>

#include "engine/assets/asset_store.h"
#include "engine/codec/json_record.h"

namespace engine {
namespace {

std::map<std::string, std::shared_ptr<Material>, std::less<>>& Shared()
{
    // Never deleted, so the map stays usable while other statics are destroyed. std::less<> lets
    // find take a string_view without building a string.
    static auto* materials = new std::map<std::string, std::shared_ptr<Material>, std::less<>>();
    return *materials;
}

} // namespace

std::string BuiltinResources::AddressOf(std::string_view name) { return "Settings/" + std::string(name) + ".asset"; }

std::shared_ptr<Material> BuiltinResources::LoadMaterial(std::string_view name)
{
    auto& shared = Shared();
    if (auto it = shared.find(name); it != shared.end())
        return it->second;
    const auto asset = AssetStore::Main().Load<MaterialAsset>(AddressOf(name));
    if (!asset)
        return nullptr;
    auto material = MakeMaterial(*asset, std::string(name));
    shared.emplace(std::string(name), material);
    return material;
}

std::shared_ptr<Material> BuiltinResources::MakeMaterial(const MaterialAsset& asset, std::string name)
{
    return std::make_shared<Material>(asset.shader, std::move(name));
}

// Callers keep the materials they hold; the next LoadMaterial of a name makes a different object
// from theirs.
void BuiltinResources::Clear() { Shared().clear(); }

} // namespace engine
