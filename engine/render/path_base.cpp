/*
 * Converts between path units and travelled distance through a table of cumulative straight-line
 * distances, sampled at equal steps of path units. The table is built on the first query that
 * needs it, and both conversions interpolate linearly between neighbouring samples.
 */
#include "engine/render/path_base.h"

#include <algorithm>
#include <cmath>

namespace engine {

void PathBase::InvalidateDistanceCache()
{
    m_distances.clear();
    m_cacheSteps = 0;
}

float PathBase::StandardizePos(float pos) const
{
    const float min = MinPos(), max = MaxPos();
    if (Looped() && max > min) {
        const float range = max - min;
        float p = std::fmod(pos - min, range);
        if (p < 0.0f)
            p += range;
        return p + min;
    }
    // The inner max keeps the upper bound from falling below the lower one, which std::clamp
    // requires.
    return std::clamp(pos, min, std::max(min, max));
}

void PathBase::BuildDistanceCache()
{
    const int steps = std::max(1, DistanceCacheSampleStepsPerSegment());
    // Only a changed step count triggers a rebuild here; moved geometry goes unnoticed until
    // InvalidateDistanceCache empties the table.
    if (!m_distances.empty() && m_cacheSteps == steps)
        return;
    m_cacheSteps = steps;
    m_distances.clear();
    const float min = MinPos(), max = MaxPos();
    // The extra one counts the starting sample: a range of 3 at 20 steps gives 61 samples.
    const int samples = static_cast<int>(std::round((max - min) * static_cast<float>(steps))) + 1;
    float total = 0.0f;
    Vector3 previous = EvaluatePosition(min);
    m_distances.push_back(0.0f);
    for (int i = 1; i < samples; ++i) {
        const Vector3 p = EvaluatePosition(min + static_cast<float>(i) / static_cast<float>(steps));
        total += Vector3::Distance(previous, p);
        m_distances.push_back(total);
        previous = p;
    }
}

float PathBase::PathLength()
{
    BuildDistanceCache();
    return m_distances.empty() ? 0.0f : m_distances.back();
}

float PathBase::StandardizePathDistance(float distance)
{
    const float length = PathLength();
    if (length < 1e-4f)
        return 0.0f;
    if (Looped()) {
        float d = std::fmod(distance, length);
        return d < 0.0f ? d + length : d;
    }
    return std::clamp(distance, 0.0f, length);
}

float PathBase::ToNativePathUnits(float distance)
{
    // This call also builds the table read below.
    const float d = StandardizePathDistance(distance);
    if (m_distances.size() < 2)
        return MinPos();
    // With 2 steps per unit and distances 0, 1, 3, a distance of 2 finds hi = 2 and f = 0.5,
    // giving MinPos + 0.75. Clamping hi to at least 1 keeps hi - 1 valid at distance 0.
    const auto it = std::lower_bound(m_distances.begin(), m_distances.end(), d);
    const std::size_t hi =
        std::clamp<std::size_t>(static_cast<std::size_t>(it - m_distances.begin()), 1, m_distances.size() - 1);
    const float d0 = m_distances[hi - 1], d1 = m_distances[hi];
    const float f = d1 > d0 ? (d - d0) / (d1 - d0) : 0.0f;
    return MinPos() + (static_cast<float>(hi - 1) + f) / static_cast<float>(m_cacheSteps);
}

float PathBase::FromPathNativeUnits(float pos)
{
    BuildDistanceCache();
    if (m_distances.size() < 2)
        return 0.0f;
    const float p = (StandardizePos(pos) - MinPos()) * static_cast<float>(m_cacheSteps);
    // Capping at the second-to-last sample keeps i + 1 valid; at the path's end f becomes 1 and
    // yields the full length.
    const std::size_t i = std::min(static_cast<std::size_t>(std::floor(p)), m_distances.size() - 2);
    const float f = p - static_cast<float>(i);
    return m_distances[i] + (m_distances[i + 1] - m_distances[i]) * f;
}

} // namespace engine
