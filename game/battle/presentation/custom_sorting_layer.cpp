#include "game/battle/presentation/custom_sorting_layer.h"

#include <cstring>
#include <utility>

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

bool CustomSortingLayer::ReadBoundsInputs(const engine::Collider2D& collider, BoundsInputs& out)
{
    const engine::Vector2 offset = collider.Offset();
    engine::Vector2 sizes;
    float direction = 0.0f;
    out.type = collider.ShapeType();
    switch (out.type) {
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
    out.shape[0] = offset.x;
    out.shape[1] = offset.y;
    out.shape[2] = sizes.x;
    out.shape[3] = sizes.y;
    out.shape[4] = direction;

    std::size_t levels = 0;
    for (const engine::Transform* t = collider.GetTransform(); t; t = t->Parent()) {
        if (levels == BoundsInputs::kMaxLevels)
            return false;
        const engine::Vector3 p = t->LocalPosition();
        const engine::Quaternion q = t->LocalRotation();
        const engine::Vector3 k = t->LocalScale();
        BoundsInputs::Level& level = out.level[levels++];
        level.transform = t;
        const float values[10] = {p.x, p.y, p.z, q.x, q.y, q.z, q.w, k.x, k.y, k.z};
        std::memcpy(level.placement, values, sizeof values);
    }
    out.levels = levels;
    return true;
}

// Bit for bit, so that a -0 or a NaN never passes for another value.
bool CustomSortingLayer::SameInputs(const BoundsInputs& a, const BoundsInputs& b)
{
    if (a.type != b.type || a.levels != b.levels || std::memcmp(a.shape, b.shape, sizeof a.shape) != 0)
        return false;
    for (std::size_t i = 0; i < a.levels; ++i) {
        if (a.level[i].transform != b.level[i].transform ||
            std::memcmp(a.level[i].placement, b.level[i].placement, sizeof a.level[i].placement) != 0)
            return false;
    }
    return true;
}

void CustomSortingLayer::Sort()
{
    static const int kSlot = engine::FrameProfile::Slot("sorting");
    engine::ProfileScope scope(kSlot);
    engine::Collider2D* collider = m_collider.Get();
    if (!collider)
        return;
    const bool kept = ReadBoundsInputs(*collider, m_scratchInputs);
    if (!kept || !m_boundsValid || !SameInputs(m_scratchInputs, m_boundsInputs)) {
        const engine::Bounds bounds = collider->GetBounds();
        m_boundsMinY = bounds.Min().y;
        m_boundsMaxY = bounds.Max().y;
        m_boundsValid = kept;
        if (kept)
            std::swap(m_boundsInputs, m_scratchInputs);
    }
    const float y = FlipSortingY ? m_boundsMaxY : m_boundsMinY;
    const int offset = static_cast<int>(y * 1000.0f);
    for (const SortingLayerData& data : m_sortingLayerDatas) {
        if (engine::SpriteRenderer* renderer = data.Renderer.Get())
            renderer->SetSortingOrder(data.Order + m_addLayer - offset);
    }
}

} // namespace korvane
