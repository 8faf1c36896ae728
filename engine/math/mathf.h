// Scalar helpers for game code: clamping, interpolation, angle arithmetic in degrees and the
// engine's rounding and comparison rules. Everything is single precision like the rest of the maths.
#pragma once

#include <cmath>
#include <limits>

namespace engine {

struct Mathf {
    static constexpr float PI = 3.14159265358979323846f;
    static constexpr float Infinity = std::numeric_limits<float>::infinity();
    static constexpr float NegativeInfinity = -std::numeric_limits<float>::infinity();
    static constexpr float Deg2Rad = PI / 180.0f;
    static constexpr float Rad2Deg = 180.0f / PI;
    // The smallest positive float (a denormal), as the engine defines its epsilon.
    static constexpr float Epsilon = std::numeric_limits<float>::denorm_min();

    static float Abs(float f) { return std::fabs(f); }
    static int Abs(int v) { return v < 0 ? -v : v; }
    static float Min(float a, float b) { return a < b ? a : b; }
    static float Max(float a, float b) { return a > b ? a : b; }
    static int Min(int a, int b) { return a < b ? a : b; }
    static int Max(int a, int b) { return a > b ? a : b; }
    static float Sqrt(float f) { return std::sqrt(f); }
    static float Pow(float f, float p) { return std::pow(f, p); }
    static float Exp(float p) { return std::exp(p); }
    static float Log(float f) { return std::log(f); }
    static float Log(float f, float base) { return std::log(f) / std::log(base); }
    static float Log10(float f) { return std::log10(f); }
    static float Sin(float rad) { return std::sin(rad); }
    static float Cos(float rad) { return std::cos(rad); }
    static float Tan(float rad) { return std::tan(rad); }
    static float Asin(float f) { return std::asin(f); }
    static float Acos(float f) { return std::acos(f); }
    static float Atan(float f) { return std::atan(f); }
    static float Atan2(float y, float x) { return std::atan2(y, x); }
    static float Floor(float f) { return std::floor(f); }
    static float Ceil(float f) { return std::ceil(f); }
    // Halves round to the even neighbour (2.5 -> 2, 3.5 -> 4).
    static float Round(float f) { return std::nearbyint(f); }
    static int FloorToInt(float f) { return static_cast<int>(std::floor(f)); }
    static int CeilToInt(float f) { return static_cast<int>(std::ceil(f)); }
    static int RoundToInt(float f) { return static_cast<int>(std::nearbyint(f)); }
    // 1 for zero and positive values, -1 for negative ones.
    static float Sign(float f) { return f >= 0.0f ? 1.0f : -1.0f; }

    static float Clamp(float v, float min, float max) { return v < min ? min : (v > max ? max : v); }
    static int Clamp(int v, int min, int max) { return v < min ? min : (v > max ? max : v); }
    static float Clamp01(float v) { return Clamp(v, 0.0f, 1.0f); }

    static float Lerp(float a, float b, float t) { return a + (b - a) * Clamp01(t); }
    static float LerpUnclamped(float a, float b, float t) { return a + (b - a) * t; }
    // Where value lies between a and b, clamped to 0..1; 0 when a == b.
    static float InverseLerp(float a, float b, float value) { return a != b ? Clamp01((value - a) / (b - a)) : 0.0f; }
    static float SmoothStep(float from, float to, float t)
    {
        t = Clamp01(t);
        t = -2.0f * t * t * t + 3.0f * t * t;
        return to * t + from * (1.0f - t);
    }

    // True when a and b differ by less than a millionth of the larger magnitude (or a few epsilons).
    static bool Approximately(float a, float b)
    {
        return Abs(b - a) < Max(1e-6f * Max(Abs(a), Abs(b)), Epsilon * 8.0f);
    }

    // Wraps t into 0..length.
    static float Repeat(float t, float length) { return Clamp(t - std::floor(t / length) * length, 0.0f, length); }
    // Bounces t back and forth between 0 and length.
    static float PingPong(float t, float length)
    {
        t = Repeat(t, length * 2.0f);
        return length - Abs(t - length);
    }

    static float MoveTowards(float current, float target, float maxDelta)
    {
        if (Abs(target - current) <= maxDelta)
            return target;
        return current + Sign(target - current) * maxDelta;
    }

    // Shortest signed difference between two angles in degrees, in -180..180.
    static float DeltaAngle(float current, float target)
    {
        float delta = Repeat(target - current, 360.0f);
        if (delta > 180.0f)
            delta -= 360.0f;
        return delta;
    }
    static float LerpAngle(float a, float b, float t) { return a + DeltaAngle(a, b) * Clamp01(t); }
    static float MoveTowardsAngle(float current, float target, float maxDelta)
    {
        float delta = DeltaAngle(current, target);
        if (-maxDelta < delta && delta < maxDelta)
            return target;
        return MoveTowards(current, current + delta, maxDelta);
    }

    // Critically damped spring towards target. velocity is carried between calls (units/s);
    // smoothTime is roughly the time to reach the target (s), maxSpeed caps the speed (units/s,
    // pass Infinity for none), deltaTime is the frame step (s).
    static float SmoothDamp(float current, float target, float& velocity, float smoothTime, float maxSpeed,
                            float deltaTime);
    static float SmoothDampAngle(float current, float target, float& velocity, float smoothTime, float maxSpeed,
                                 float deltaTime)
    {
        target = current + DeltaAngle(current, target);
        return SmoothDamp(current, target, velocity, smoothTime, maxSpeed, deltaTime);
    }

    static bool IsPowerOfTwo(int value) { return value > 0 && (value & (value - 1)) == 0; }
    static int NextPowerOfTwo(int value);
    static int ClosestPowerOfTwo(int value);
};

} // namespace engine
