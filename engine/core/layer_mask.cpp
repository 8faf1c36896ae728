/*
 * Translates between layer names and numbers through one table, where a name's position is its
 * layer number and its mask bit.
 */
#include "engine/core/layer_mask.h"

#include <array>

namespace engine {
namespace {

constexpr std::array<std::string_view, LayerMask::kLayerCount> kLayerNames = {
    "Default",
    "Dice",
    "Projectile",
    "UiActor",
};

} // namespace

int LayerMask::NameToLayer(std::string_view name)
{
    // Entries 4 to 31 are empty, so an empty name would otherwise match layer 4.
    if (name.empty())
        return -1;
    for (int layer = 0; layer < kLayerCount; ++layer)
        if (kLayerNames[layer] == name)
            return layer;
    return -1;
}

std::string_view LayerMask::LayerToName(int layer)
{
    return layer >= 0 && layer < kLayerCount ? kLayerNames[layer] : std::string_view();
}

LayerMask LayerMask::GetMask(std::initializer_list<std::string_view> names)
{
    LayerMask mask;
    for (std::string_view name : names) {
        int layer = NameToLayer(name);
        // Shifting by -1 would be undefined; "Dice" and "UiActor" give 2 | 8 = 10.
        if (layer >= 0)
            mask.value |= 1u << layer;
    }
    return mask;
}

} // namespace engine
