#include "game/battle/presentation/placement_key.h"

#include <cstring>

namespace korvane {

bool PlacementKey::Refresh(const engine::Transform* t)
{
    bool same = m_levels != 0;
    std::size_t i = 0;
    for (; t; t = t->Parent(), ++i) {
        if (i == kMaxLevels) {
            m_levels = 0;
            return false;
        }
        const engine::Vector3 p = t->LocalPosition();
        const engine::Quaternion q = t->LocalRotation();
        const engine::Vector3 k = t->LocalScale();
        const float now[10] = {p.x, p.y, p.z, q.x, q.y, q.z, q.w, k.x, k.y, k.z};
        Level& level = m_level[i];
        // Levels below the first difference are equal already; from it on the key is rewritten.
        if (same && (i >= m_levels || level.transform != t || std::memcmp(now, level.placement, sizeof now) != 0))
            same = false;
        if (!same) {
            level.transform = t;
            std::memcpy(level.placement, now, sizeof now);
        }
    }
    same = same && i == m_levels;
    m_levels = i;
    return same;
}

} // namespace korvane
