#include "game/battle/presentation/custom_sorting_layer.h"

#include <cstring>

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

void CustomSortingLayer::ReadShape(const engine::Collider2D& collider, float (&out)[6])
{
    const engine::Vector2 offset = collider.Offset();
    engine::Vector2 sizes;
    float direction = 0.0f;
    switch (collider.ShapeType()) {
    case engine::EShape2D::CIRCLE:
        sizes = {static_cast<const engine::CircleCollider2D&>(collider).Radius(), 0.0f};
        break;
    case engine::EShape2D::BOX:
        sizes = static_cast<const engine::BoxCollider2D&>(collider).Size();
        break;
    case engine::EShape2D::CAPSULE:
    default: {
        const auto& capsule = static_cast<const engine::CapsuleCollider2D&>(collider);
        sizes = capsule.Size();
        direction = capsule.Direction() == engine::ECapsuleDirection2D::HORIZONTAL ? 1.0f : 0.0f;
        break;
    }
    }
    const float values[6] = {static_cast<float>(collider.ShapeType()), offset.x, offset.y, sizes.x, sizes.y, direction};
    std::memcpy(out, values, sizeof values);
}

void CustomSortingLayer::Sort()
{
    static const int kSlot = engine::FrameProfile::Slot("sorting");
    engine::ProfileScope scope(kSlot);
    engine::Collider2D* collider = m_collider.Get();
    if (!collider)
        return;
    // Bit for bit, so that a -0 or a NaN never passes for another value.
    float shape[6];
    ReadShape(*collider, shape);
    const engine::Transform* placement = collider->GetTransform();
    if (!m_boundsPlacement.Matches(placement) || std::memcmp(shape, m_boundsShape, sizeof shape) != 0) {
        const engine::Bounds bounds = collider->GetBounds();
        m_boundsMinY = bounds.Min().y;
        m_boundsMaxY = bounds.Max().y;
        m_boundsPlacement.Read(placement);
        std::memcpy(m_boundsShape, shape, sizeof shape);
    }
    const float y = FlipSortingY ? m_boundsMaxY : m_boundsMinY;
    const int offset = static_cast<int>(y * 1000.0f);
    for (const SortingLayerData& data : m_sortingLayerDatas) {
        if (engine::SpriteRenderer* renderer = data.Renderer.Get())
            renderer->SetSortingOrder(data.Order + m_addLayer - offset);
    }
}

} // namespace korvane
