/*
 * Looks up sorting layers in a fixed table where a layer's index is both its id and its draw-order
 * value.
 */
#include "engine/render/sorting_layer.h"

#include <array>

namespace engine {
namespace {

// Moving or inserting a name changes ids and draw order. "Default" must stay first, because
// kDefaultId is 0.
constexpr std::array<std::string_view, 3> kLayers = {"Default", "Actor", "UiActor"};

} // namespace

int SortingLayer::NameToID(std::string_view name)
{
    for (std::size_t i = 0; i < kLayers.size(); ++i)
        if (kLayers[i] == name)
            return static_cast<int>(i);
    return -1;
}

std::string SortingLayer::IDToName(int id)
{
    return IsValid(id) ? std::string(kLayers[static_cast<std::size_t>(id)]) : std::string();
}

bool SortingLayer::IsValid(int id) { return id >= 0 && static_cast<std::size_t>(id) < kLayers.size(); }

int SortingLayer::GetLayerValueFromID(int id) { return IsValid(id) ? id : 0; }

int SortingLayer::LayerCount() { return static_cast<int>(kLayers.size()); }

} // namespace engine
