/*
 * Ages and extends the trail once per late update: expired points go first, even while not
 * emitting, then the current position is appended if it differs from the newest point kept.
 */
#include "engine/render/trail_renderer.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/runtime/time.h"

namespace engine {

Vector3 TrailRenderer::GetPosition(int index) const
{
    if (index < 0 || index >= PositionCount())
        return Vector3::Zero();
    return m_points[static_cast<std::size_t>(index)].position;
}

void TrailRenderer::LateUpdate()
{
    const double now = engine::Time::GetTime();
    std::erase_if(m_points, [&](const Point& p) { return now - p.time > m_time; });
    if (!m_emitting)
        return;
    const Vector3 position = GetTransform()->Position();
    // An object at rest adds nothing until its last point expires and leaves the list empty.
    if (m_points.empty() || m_points.back().position != position)
        m_points.push_back({position, now});
}

} // namespace engine
