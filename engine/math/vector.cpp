/*
 * Moves 2D and 3D vectors towards a target with one shared spring template, which both public
 * functions forward to. The caller keeps velocity between steps, and each step reads and rewrites
 * it.
 */
#include "engine/math/vector.h"

namespace engine {
namespace {

// The vector form of Mathf::SmoothDamp: the same spring, with the speed cap on the length.
template <typename V>
V SmoothDampVector(V current, V target, V& velocity, float smoothTime, float maxSpeed, float deltaTime)
{
    smoothTime = Mathf::Max(0.0001f, smoothTime);
    const float omega = 2.0f / smoothTime;
    const float x = omega * deltaTime;
    const float decay = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    const V originalTarget = target;
    // Shortening the whole vector keeps its direction, where a cap per axis would bend the path.
    // With maxSpeed 10 and smoothTime 0.5 the limit is 5, so (6, 8) becomes (3, 4).
    const V change = V::ClampMagnitude(current - target, maxSpeed * smoothTime);
    target = current - change;
    const V temp = (velocity + change * omega) * deltaTime;
    velocity = (velocity - temp * omega) * decay;
    V output = target + (change + temp) * decay;
    // Never overshoot the real target.
    if (V::Dot(originalTarget - current, output - originalTarget) > 0.0f) {
        // A positive dot product means the step went beyond the target, so it stops there at rest.
        output = originalTarget;
        velocity = V::Zero();
    }
    return output;
}

} // namespace

Vector2 Vector2::SmoothDamp(Vector2 current, Vector2 target, Vector2& velocity, float smoothTime, float maxSpeed,
                            float deltaTime)
{
    return SmoothDampVector(current, target, velocity, smoothTime, maxSpeed, deltaTime);
}

Vector3 Vector3::SmoothDamp(Vector3 current, Vector3 target, Vector3& velocity, float smoothTime, float maxSpeed,
                            float deltaTime)
{
    return SmoothDampVector(current, target, velocity, smoothTime, maxSpeed, deltaTime);
}

} // namespace engine
