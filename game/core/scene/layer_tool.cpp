#include "game/core/scene/layer_tool.h"

#include <vector>

#include "engine/core/layer_mask.h"
#include "engine/render/renderer.h"

namespace korvane {
namespace {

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
    const int layer = engine::LayerMask::NameToLayer(layerName);
    if (layer < 0)
        return;
    ChangeLayer(target, layer);
}

void LayerTool::ChangeSortingGroup(engine::GameObject* target, int layerId, int order)
{
    engine::SortingGroup* group = target ? target->GetComponent<engine::SortingGroup>() : nullptr;
    if (group == nullptr)
        return;
    group->SetSortingLayerID(layerId);
    group->SetSortingOrder(order);
}

void LayerTool::ChangeSortingGroup(engine::GameObject* target, std::string_view layerName, int order)
{
    engine::SortingGroup* group = target ? target->GetComponent<engine::SortingGroup>() : nullptr;
    if (group == nullptr)
        return;
    group->SetSortingLayerName(layerName);
    group->SetSortingOrder(order);
}

void EngineExtensions::ChangeLayerHierarchy(engine::GameObject* object, int layer)
{
    if (object == nullptr)
        return;
    // Breadth first, through one queue kept for the program so that a death's layer change does
    // not reach the heap. A layer change may run code that changes another hierarchy: that call
    // queues past this one's entries, works through its own only and gives the room back.
    static std::vector<engine::Transform*> queue;
    const std::size_t base = queue.size();
    queue.push_back(object->GetTransform());
    for (std::size_t head = base; head < queue.size(); ++head) {
        engine::Transform* node = queue[head];
        node->GetGameObject()->SetLayer(layer);
        for (engine::Transform* child : node->Children())
            queue.push_back(child);
    }
    queue.resize(base);
}

} // namespace korvane
