#include "game/battle/presentation/custom_sorting_layer.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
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
    engine::Collider2D* collider = GetComponent<engine::Collider2D>();
    m_collider = collider;
    m_placement = collider ? collider->GetTransform() : nullptr;
    m_moreDatas.clear();
    for (engine::SpriteRenderer* renderer : GetComponentsInChildren<engine::SpriteRenderer>(true)) {
        m_moreDatas.push_back({renderer, renderer->SortingLayerID(), renderer->SortingOrder()});
        renderer->SetSortingOrder(m_addLayer + renderer->SortingOrder());
    }
    m_dataCount = static_cast<std::uint32_t>(m_moreDatas.size());
    if (m_dataCount <= kInlineDatas) {
        std::copy(m_moreDatas.begin(), m_moreDatas.end(), m_inlineDatas.begin());
        m_moreDatas.clear();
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

namespace {

// Where one sort of the last step read: the sorter (the fields a sort reads), its collider and
// its collider's transform.
struct SortLines {
    const char* sorter = nullptr;
    const char* collider = nullptr;
    const char* placement = nullptr;
};

struct SortOrder {
    std::vector<SortLines> lines; // in the order of the last step (and of this one, so far)
    std::size_t next = 0;         // this step's next place in it
    std::uint32_t step = 1;
};

// Made at load, so that a sort tests no guard for it.
SortOrder* const g_order = new SortOrder();

// How many places ahead the sorter's own lines, then what it points to, are fetched: far enough
// for a miss to come in while the sorts between run.
constexpr std::size_t kAheadSorter = 8;
constexpr std::size_t kAheadPointees = 4;

} // namespace

// Inlined into the sort: called once a sort, and short.
[[gnu::always_inline]] inline void CustomSortingLayer::FetchAhead(const engine::Collider2D* collider)
{
    SortOrder& order = *g_order;
    // A sorter sorts once a step: meeting one that sorted in this step already starts the next.
    if (m_step == order.step) {
        ++order.step;
        order.lines.resize(order.next);
        order.next = 0;
    }
    m_step = order.step;
    const std::size_t at = order.next++;
    const SortLines mine{reinterpret_cast<const char*>(&m_collider), reinterpret_cast<const char*>(collider),
                         reinterpret_cast<const char*>(m_placement)};
    if (at < order.lines.size())
        order.lines[at] = mine;
    else
        order.lines.push_back(mine);
    // A few fixed lines rather than whole objects: what a sort reads of the sorter itself lies
    // from its collider's handle to its first renderer's entry (within 128 bytes); of its
    // collider, the shape values and the link to its transform, which follow the behaviour part
    // (its second 64 bytes); of the transform, the first line, which holds its world stamp.
    if (at + kAheadSorter < order.lines.size()) {
        const char* sorter = order.lines[at + kAheadSorter].sorter;
        __builtin_prefetch(sorter);
        __builtin_prefetch(sorter + 64);
        __builtin_prefetch(sorter + 127);
    }
    if (at + kAheadPointees < order.lines.size()) {
        const SortLines& ahead = order.lines[at + kAheadPointees];
        if (ahead.collider) {
            __builtin_prefetch(ahead.collider + 64);
            __builtin_prefetch(ahead.collider + 127);
            __builtin_prefetch(ahead.placement);
            __builtin_prefetch(ahead.placement + 63);
        }
    }
}

void CustomSortingLayer::Sort()
{
    static const int kSlot = engine::FrameProfile::Slot("sorting");
    engine::ProfileScope scope(kSlot);
    engine::Collider2D* collider = m_collider.Get();
    FetchAhead(collider);
    if (!collider)
        return;
    // A sort reads the collider, its transform and the renderers, each apart in memory: all are
    // fetched at once here rather than one after the other as the reads reach them (when the
    // sorts before did not fetch them already).
    __builtin_prefetch(collider);
    __builtin_prefetch(m_placement);
    const std::span<const SortingLayerData> datas = SortingLayerDatas();
    engine::SpriteRenderer* renderers[kInlineDatas] = {};
    for (std::size_t i = 0; i < datas.size() && i < kInlineDatas; ++i)
        if ((renderers[i] = datas[i].Renderer.Get()))
            __builtin_prefetch(renderers[i], 1);
    // Bit for bit, so that a -0 or a NaN never passes for another value.
    float shape[6];
    ReadShape(*collider, shape);
    if (!m_boundsPlacement.Matches(m_placement) || std::memcmp(shape, m_boundsShape, sizeof shape) != 0) {
        const engine::Bounds bounds = collider->GetBounds();
        m_boundsMinY = bounds.Min().y;
        m_boundsMaxY = bounds.Max().y;
        m_boundsPlacement.Read(m_placement);
        std::memcpy(m_boundsShape, shape, sizeof shape);
    }
    const float y = FlipSortingY ? m_boundsMaxY : m_boundsMinY;
    const int offset = static_cast<int>(y * 1000.0f);
    // Nothing above runs other code, so the renderers found alive are alive still.
    for (std::size_t i = 0; i < datas.size(); ++i) {
        engine::SpriteRenderer* renderer = i < kInlineDatas ? renderers[i] : datas[i].Renderer.Get();
        if (renderer)
            renderer->SetSortingOrder(datas[i].Order + m_addLayer - offset);
    }
}

} // namespace korvane
