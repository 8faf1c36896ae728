/*
 * Advances a damped spring whose state lives in the caller's velocity, and rounds integers to
 * powers of two by filling bits.
 */
#include "engine/math/mathf.h"

namespace engine {

float Mathf::SmoothDamp(float current, float target, float& velocity, float smoothTime, float maxSpeed, float deltaTime)
{
    // Critically damped spring integrated with a rational approximation of exp(-omega * dt).
    smoothTime = Max(0.0001f, smoothTime);
    const float omega = 2.0f / smoothTime;
    const float x = omega * deltaTime;
    // For omega 4 and a step of 0.1, x is 0.4 and decay about 0.670, close to exp(-0.4).
    const float decay = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    const float originalTarget = target;
    const float maxChange = maxSpeed * smoothTime;
    const float change = Clamp(current - target, -maxChange, maxChange);
    // When the distance is capped, the spring chases this nearer point instead of the real target.
    target = current - change;
    const float temp = (velocity + omega * change) * deltaTime;
    velocity = (velocity - omega * temp) * decay;
    float output = target + (change + temp) * decay;
    // Never overshoot the real target.
    if ((originalTarget - current > 0.0f) == (output > originalTarget)) {
        output = originalTarget;
        velocity = deltaTime > 0.0f ? (output - originalTarget) / deltaTime : 0.0f;
    }
    return output;
}

int Mathf::NextPowerOfTwo(int value)
{
    if (value <= 1)
        return 1;
    // Subtracting 1 first keeps exact powers: 8 becomes 7 and returns 8, while 5 becomes 4, fills
    // to 7 and returns 8.
    unsigned v = static_cast<unsigned>(value) - 1u;
    v |= v >> 1;
    v |= v >> 2;
    v |= v >> 4;
    v |= v >> 8;
    v |= v >> 16;
    return static_cast<int>(v + 1u);
}

int Mathf::ClosestPowerOfTwo(int value)
{
    const int next = NextPowerOfTwo(value);
    const int prev = next >> 1;
    if (prev == 0)
        return next;
    // Ties go up: 6 lies 2 from both 4 and 8 and gives 8.
    return (value - prev) < (next - value) ? prev : next;
}

} // namespace engine
