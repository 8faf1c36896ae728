/*
 * Two kinds of walk assign a layer to an object and its descendants: ChangeLayer recurses and
 * stops at inactive children, while ChangeLayerHierarchy works through a queue and reaches
 * inactive ones too. Both ignore a null object.
 */
#include "game/core/util/layer_tool.h"

#include <deque>

#include "engine/core/layer_mask.h"

namespace korvane {
namespace {

// The node itself gets the layer even when inactive; an inactive child is skipped with its whole
// subtree.
void ChangeActiveLayers(engine::Transform* node, int layer)
{
    node->GetGameObject()->SetLayer(layer);
    for (engine::Transform* child : node->Children())
        if (child->GetGameObject()->ActiveSelf())
            ChangeActiveLayers(child, layer);
}

} // namespace

void LayerTool::ChangeLayer(engine::GameObject* target, int layer)
{
    if (target == nullptr)
        return;
    ChangeActiveLayers(target->GetTransform(), layer);
}

void LayerTool::ChangeLayer(engine::GameObject* target, std::string_view layerName)
{
    // A negative index means the name matched no layer, and the object keeps the layers it has.
    const int layer = engine::LayerMask::NameToLayer(layerName);
    if (layer < 0)
        return;
    ChangeLayer(target, layer);
}

void EngineExtensions::ChangeLayerHierarchy(engine::GameObject* object, int layer)
{
    if (object == nullptr)
        return;
    std::deque<engine::Transform*> queue{object->GetTransform()};
    while (!queue.empty()) {
        engine::Transform* node = queue.front();
        queue.pop_front();
        node->GetGameObject()->SetLayer(layer);
        for (engine::Transform* child : node->Children())
            queue.push_back(child);
    }
}

} // namespace korvane
