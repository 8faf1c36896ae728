// The engine's built-in resources by name: settings assets under "Settings/" in the content
// folder ("Settings/<name>.asset"), among them the materials that render drivers share. A
// material is described by {"shader": "..."}; one Material is made per name and shared by every
// caller, so renderers that use it draw with one material.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/codec/json_fields.h"
#include "engine/render/material.h"

namespace engine {

// A material as a settings asset or a field of one.
struct MaterialAsset {
    std::string shader = "Sprites/Default";
    ENGINE_JSON_FIELDS(shader)
};

class BuiltinResources {
public:
    // "Settings/<name>.asset".
    static std::string AddressOf(std::string_view name);
    // The shared material of that name, loaded on first use; null (logged by the store) when the
    // asset is missing or does not read (asked again on the next call).
    static std::shared_ptr<Material> LoadMaterial(std::string_view name);
    // A new material from a description.
    static std::shared_ptr<Material> MakeMaterial(const MaterialAsset& asset, std::string name);
    // Forgets the shared materials (between tests).
    static void Clear();
};

} // namespace engine
