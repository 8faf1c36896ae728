/*
 * Shakes a vector around its start value by moving through a list of offsets. The constructor
 * fixes how many shake points there are, Startup reads the start value and fills in random
 * offsets, and Render interpolates between neighbouring points. Since Startup runs once, every
 * loop replays the same shakes.
 */
#include <cmath>

#include "engine/math/quaternion.h"
#include "engine/tween/tween_internal.h"

namespace engine::tween_detail {

ShakeTween::ShakeTween(std::function<Vector3()> getter, std::function<void(Vector3)> setter, double seconds,
                       Vector3 strength, int vibrato, float randomness, bool fadeOut, RandomFn random) :
      m_getter(std::move(getter)),
      m_setter(std::move(setter)),
      m_strength(strength),
      m_randomness(Mathf::Clamp(randomness, 0.0f, 180.0f)),
      m_fadeOut(fadeOut),
      m_random(std::move(random))
{
    duration = seconds;
    ease = EEase::LINEAR;
    // Vibrato is shakes per second: 10 over 0.5 s gives 5 segments and 6 points. At least two
    // segments are needed to have one point between the fixed ends.
    const int shakes = std::max(2, static_cast<int>(std::lround(std::max(1, vibrato) * seconds)));
    m_offsets.assign(static_cast<std::size_t>(shakes) + 1, Vector3::Zero());
}

void ShakeTween::Startup()
{
    m_start = m_getter();
    const std::size_t segments = m_offsets.size() - 1;
    const bool planar = m_strength.z == 0.0f;
    float angle = m_random(0.0f, 360.0f);
    Vector3 dir = planar ? Vector3(std::cos(angle * Mathf::Deg2Rad), std::sin(angle * Mathf::Deg2Rad), 0.0f)
                         : Vector3(m_random(-1.0f, 1.0f), m_random(-1.0f, 1.0f), m_random(-1.0f, 1.0f)).Normalized();
    if (dir == Vector3::Zero())
        dir = Vector3::Right();
    // The first and last offsets stay zero, so the shake begins and ends exactly on the start
    // value.
    for (std::size_t i = 1; i < segments; ++i) {
        if (i > 1) {
            // Each shake turns back towards the other side, off by up to randomness degrees.
            const float deviation = m_random(-m_randomness, m_randomness);
            if (planar) {
                angle += 180.0f + deviation;
                dir = {std::cos(angle * Mathf::Deg2Rad), std::sin(angle * Mathf::Deg2Rad), 0.0f};
            } else {
                // The helper axis changes when dir is nearly vertical, as a cross product of
                // near-parallel vectors would be close to zero.
                Vector3 axis = Vector3::Cross(dir, std::fabs(dir.y) < 0.9f ? Vector3::Up() : Vector3::Right());
                axis = Quaternion::AngleAxis(m_random(0.0f, 360.0f), dir) * axis;
                dir = (Quaternion::AngleAxis(deviation, axis) * -dir).Normalized();
            }
        }
        // With 5 segments the inner points fade to 0.8, 0.6, 0.4 and 0.2 of the strength.
        const float fade = m_fadeOut ? static_cast<float>(segments - i) / static_cast<float>(segments) : 1.0f;
        m_offsets[i] = Vector3::Scale(dir, m_strength) * fade;
    }
}

void ShakeTween::Render(double at, bool)
{
    const std::size_t segments = m_offsets.size() - 1;
    const float x = Ease::Evaluate(ease, LoopTime(at)) * static_cast<float>(segments);
    std::size_t i = x <= 0.0f ? 0 : static_cast<std::size_t>(x);
    // At the end x equals segments; staying on the last segment with f = 1 keeps i + 1 inside the
    // list and lands on the zero offset.
    if (i > segments - 1)
        i = segments - 1;
    const float f = x - static_cast<float>(i);
    Vector3 value = m_start + Vector3::LerpUnclamped(m_offsets[i], m_offsets[i + 1], f);
    if (snapping)
        value = {std::nearbyint(value.x), std::nearbyint(value.y), std::nearbyint(value.z)};
    m_setter(value);
}

} // namespace engine::tween_detail
