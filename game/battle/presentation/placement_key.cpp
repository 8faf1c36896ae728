#include "game/battle/presentation/placement_key.h"

#include <cstring>

namespace korvane {

void PlacementKey::Take(const engine::Transform& t, float (&out)[10])
{
    const engine::Vector3 p = t.LocalPosition();
    const engine::Quaternion q = t.LocalRotation();
    const engine::Vector3 k = t.LocalScale();
    const float values[10] = {p.x, p.y, p.z, q.x, q.y, q.z, q.w, k.x, k.y, k.z};
    std::memcpy(out, values, sizeof values);
}

bool PlacementKey::Read(const engine::Transform* t)
{
    m_levels = 0;
    std::size_t levels = 0;
    for (; t; t = t->Parent()) {
        if (levels == kMaxLevels)
            return false;
        Level& level = m_level[levels++];
        level.transform = t;
        Take(*t, level.placement);
    }
    m_levels = levels;
    return levels > 0;
}

bool PlacementKey::Matches(const engine::Transform* t) const
{
    if (m_levels == 0)
        return false;
    std::size_t i = 0;
    for (; t; t = t->Parent(), ++i) {
        if (i == m_levels || m_level[i].transform != t)
            return false;
        float now[10];
        Take(*t, now);
        if (std::memcmp(now, m_level[i].placement, sizeof now) != 0)
            return false;
    }
    return i == m_levels;
}

} // namespace korvane
