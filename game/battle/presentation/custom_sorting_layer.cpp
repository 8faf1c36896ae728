#include "game/battle/presentation/custom_sorting_layer.h"

#include "engine/core/frame_profile.h"
#include "engine/core/game_object.h"

namespace korvane {

void CustomSortingLayer::Initialize()
{
    if (m_init)
        return;
    m_init = true;
    m_baseAddLayer = m_addLayer;
    m_collider = GetComponent<engine::Collider2D>();
    m_sortingLayerDatas.clear();
    for (engine::SpriteRenderer* renderer : GetComponentsInChildren<engine::SpriteRenderer>(true)) {
        m_sortingLayerDatas.push_back({renderer, renderer->SortingLayerID(), renderer->SortingOrder()});
        renderer->SetSortingOrder(m_addLayer + renderer->SortingOrder());
    }
}

void CustomSortingLayer::UpdateLayer(int index)
{
    Initialize();
    m_addLayer = m_baseAddLayer * index;
}

void CustomSortingLayer::Sort()
{
    static const int kSlot = engine::FrameProfile::Slot("sorting");
    engine::ProfileScope scope(kSlot);
    engine::Collider2D* collider = m_collider.Get();
    if (!collider)
        return;
    const engine::Bounds bounds = collider->GetBounds();
    const float y = FlipSortingY ? bounds.Max().y : bounds.Min().y;
    const int offset = static_cast<int>(y * 1000.0f);
    for (const SortingLayerData& data : m_sortingLayerDatas) {
        if (engine::SpriteRenderer* renderer = data.Renderer.Get())
            renderer->SetSortingOrder(data.Order + m_addLayer - offset);
    }
}

} // namespace korvane
