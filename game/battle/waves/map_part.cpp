/*
 * Moves two map pieces together in the scroller's local space. UpdateMap parents them and puts
 * next one piece height above part; Update then shifts both by the same step, which keeps their
 * distance, and exchanges their roles once the lower one has left. Unless both pieces are there,
 * nothing moves.
 */
#include "game/battle/waves/map_part.h"

#include <utility>

#include "engine/core/transform.h"
#include "engine/math/mathf.h"

namespace korvane {

void MapPart::CompressBounds()
{
    if (engine::Tilemap* tilemap = Tilemap.Get())
        tilemap->CompressBounds();
}

engine::Vector3 MapPart::Size() const
{
    if (const engine::Tilemap* tilemap = Tilemap.Get()) {
        const engine::Vector3Int size = tilemap->Size();
        return {static_cast<float>(size.x), static_cast<float>(size.y), static_cast<float>(size.z)};
    }
    return GetTransform()->LocalScale();
}

void StageScroller::Awake()
{
    if (MapPart* map = Map.Get()) {
        m_curPart = map;
        map->GetTransform()->SetLocalPosition({});
    }
}

void StageScroller::UpdateMap(MapPart* part, MapPart* next)
{
    m_curPart = part;
    m_nextPart = next;
    if (part) {
        part->GetTransform()->SetParent(GetTransform(), false);
        // Compressed before Size is read below, since the height that places next comes from the
        // tilemap's bounds.
        part->CompressBounds();
        part->GetTransform()->SetLocalPosition({});
    }
    if (next) {
        next->GetTransform()->SetParent(GetTransform(), false);
        next->CompressBounds();
        next->GetTransform()->SetLocalPosition({0.0f, part ? part->Size().y : 0.0f, 0.0f});
    }
}

void StageScroller::Update()
{
    MapPart* cur = m_curPart.Get();
    MapPart* next = m_nextPart.Get();
    if (!cur || !next)
        return;
    const float scale = m_time.deltaTime() * SpeedScale;
    const engine::Vector3 step{ScrollSpeed.x * scale, ScrollSpeed.y * scale, 0.0f};
    cur->GetTransform()->SetLocalPosition(cur->GetTransform()->LocalPosition() + step);
    next->GetTransform()->SetLocalPosition(next->GetTransform()->LocalPosition() + step);
    const float height = cur->Size().y;
    // With a height of 20, cur at -20.5 and next at -0.5, cur is put at 19.5. The swap then makes
    // the lower piece m_curPart again, the one this test looks at.
    if (cur->GetTransform()->LocalPosition().y < -engine::Mathf::Round(height)) {
        cur->GetTransform()->SetLocalPosition(next->GetTransform()->LocalPosition() +
                                              engine::Vector3{0.0f, height, 0.0f});
        std::swap(m_curPart, m_nextPart);
    }
}

} // namespace korvane
