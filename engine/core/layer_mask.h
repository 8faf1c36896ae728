// Layers 0..31 of game objects and masks of them. Named layers: "Default" 0, "Dice" 1,
// "Projectile" 2, "UiActor" 3.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <string_view>

namespace engine {

struct LayerMask {
    std::uint32_t value = 0;

    static constexpr int kLayerCount = 32;

    // -1 for an unknown name.
    static int NameToLayer(std::string_view name);
    // "" for a layer without a name or out of range.
    static std::string_view LayerToName(int layer);
    // The mask of the named layers; unknown names add nothing.
    static LayerMask GetMask(std::initializer_list<std::string_view> names);

    bool Contains(int layer) const { return layer >= 0 && layer < kLayerCount && (value >> layer) & 1u; }
    bool operator==(const LayerMask&) const = default;
};

} // namespace engine
