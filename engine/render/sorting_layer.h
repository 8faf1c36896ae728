// Sorting layers of 2D renderers: "Default", "Actor" and "UiActor", drawn in that order. A layer's
// id is stable for the run; its value is its place in the draw order.
#pragma once

#include <string>
#include <string_view>

namespace engine {

class SortingLayer {
public:
    static constexpr int kDefaultId = 0;

    // The id of a named layer; -1 for an unknown name.
    static int NameToID(std::string_view name);
    // "" for an unknown id.
    static std::string IDToName(int id);
    static bool IsValid(int id);
    // The draw-order value of a layer (0 for "Default"); 0 for an unknown id.
    static int GetLayerValueFromID(int id);
    static int GetLayerValueFromName(std::string_view name) { return GetLayerValueFromID(NameToID(name)); }
    static int LayerCount();
};

} // namespace engine
