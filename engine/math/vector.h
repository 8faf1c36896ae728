// Float vectors for positions, directions and scales (world units), plus the integer vectors
// (vector_int.h). A vector shorter than 1e-5 normalises to zero; == means "closer than 1e-5".
#pragma once

#include <cmath>

#include "engine/math/mathf.h"

namespace engine {

struct Vector3;
struct Vector4;

// A plain value type: the binary operators take their operands by value and return a new vector,
// and the compound ones are written in terms of them, so a change to operator+ also changes
// operator+=.
struct Vector2 {
    float x = 0.0f;
    float y = 0.0f;

    constexpr Vector2() = default;
    constexpr Vector2(float x_, float y_) : x(x_), y(y_) {}

    static constexpr Vector2 Zero() { return {0.0f, 0.0f}; }
    static constexpr Vector2 One() { return {1.0f, 1.0f}; }
    static constexpr Vector2 Up() { return {0.0f, 1.0f}; }
    static constexpr Vector2 Down() { return {0.0f, -1.0f}; }
    static constexpr Vector2 Left() { return {-1.0f, 0.0f}; }
    static constexpr Vector2 Right() { return {1.0f, 0.0f}; }
    static constexpr Vector2 PositiveInfinity() { return {Mathf::Infinity, Mathf::Infinity}; }
    static constexpr Vector2 NegativeInfinity() { return {Mathf::NegativeInfinity, Mathf::NegativeInfinity}; }

    // Index 0 gives x and every other index gives y, with no range check; the caller keeps i
    // within 0..1.
    float& operator[](int i) { return i == 0 ? x : y; }
    float operator[](int i) const { return i == 0 ? x : y; }

    float SqrMagnitude() const { return x * x + y * y; }
    float Magnitude() const { return std::sqrt(SqrMagnitude()); }
    Vector2 Normalized() const
    {
        const float m = Magnitude();
        // (3, 4) has length 5 and gives (0.6, 0.8). A NaN length fails the comparison too, so it
        // also ends in zero instead of spreading through the division.
        return m > 1e-5f ? Vector2(x / m, y / m) : Zero();
    }
    void Normalize() { *this = Normalized(); }
    void Set(float newX, float newY)
    {
        x = newX;
        y = newY;
    }

    friend constexpr Vector2 operator+(Vector2 a, Vector2 b) { return {a.x + b.x, a.y + b.y}; }
    friend constexpr Vector2 operator-(Vector2 a, Vector2 b) { return {a.x - b.x, a.y - b.y}; }
    friend constexpr Vector2 operator-(Vector2 a) { return {-a.x, -a.y}; }
    friend constexpr Vector2 operator*(Vector2 a, float d) { return {a.x * d, a.y * d}; }
    friend constexpr Vector2 operator*(float d, Vector2 a) { return {a.x * d, a.y * d}; }
    // Component by component, not a dot product: (2, 3) * (4, 5) is (8, 15), where Dot gives 23.
    friend constexpr Vector2 operator*(Vector2 a, Vector2 b) { return {a.x * b.x, a.y * b.y}; }
    // The divisor is not checked: with IEEE floats a zero d yields infinities, or NaN for a zero
    // component.
    friend constexpr Vector2 operator/(Vector2 a, float d) { return {a.x / d, a.y / d}; }
    friend constexpr Vector2 operator/(Vector2 a, Vector2 b) { return {a.x / b.x, a.y / b.y}; }
    Vector2& operator+=(Vector2 o) { return *this = *this + o; }
    Vector2& operator-=(Vector2 o) { return *this = *this - o; }
    Vector2& operator*=(float d) { return *this = *this * d; }
    Vector2& operator/=(float d) { return *this = *this / d; }
    // Compares squared lengths, 1e-10 being the square of 1e-5, which spares the root. The
    // relation is not transitive: x values 0, 0.000008 and 0.000016 are equal pairwise in
    // sequence, yet the first and last differ. Do not use it for keys or for sorting out
    // duplicates.
    friend bool operator==(Vector2 a, Vector2 b) { return (a - b).SqrMagnitude() < 1e-10f; }
    friend bool operator!=(Vector2 a, Vector2 b) { return !(a == b); }

    static float Dot(Vector2 a, Vector2 b) { return a.x * b.x + a.y * b.y; }
    static float Distance(Vector2 a, Vector2 b) { return (a - b).Magnitude(); }
    static Vector2 Lerp(Vector2 a, Vector2 b, float t) { return LerpUnclamped(a, b, Mathf::Clamp01(t)); }
    // A t outside 0..1 extrapolates: from (0, 0) to (10, 20) with t = 1.5 gives (15, 30). At t = 1
    // the sum a + (b - a) can miss b by a rounding error.
    static Vector2 LerpUnclamped(Vector2 a, Vector2 b, float t) { return a + (b - a) * t; }
    // Steps along the straight line without passing the target. From (0, 0) to (3, 4) by 2, the
    // squared distance 25 exceeds 4, so the result is (0.6, 0.8) * 2 = (1.2, 1.6). A negative step
    // moves away from the target.
    static Vector2 MoveTowards(Vector2 current, Vector2 target, float maxDistanceDelta)
    {
        const Vector2 to = target - current;
        const float sqr = to.SqrMagnitude();
        // The zero test keeps the division below from dividing by zero. The sign test is needed
        // because squaring loses the sign: a step of -10 at distance 5 would otherwise count as an
        // arrival.
        if (sqr == 0.0f || (maxDistanceDelta >= 0.0f && sqr <= maxDistanceDelta * maxDistanceDelta))
            return target;
        return current + to / std::sqrt(sqr) * maxDistanceDelta;
    }
    // Unsigned angle in degrees, 0..180.
    static float Angle(Vector2 from, Vector2 to)
    {
        const float denominator = std::sqrt(from.SqrMagnitude() * to.SqrMagnitude());
        // A zero vector has no direction, so the angle is reported as 0 instead of dividing by
        // zero.
        if (denominator < 1e-15f)
            return 0.0f;
        // Rounding can push the quotient slightly past 1 for parallel vectors, and acos of that is
        // NaN; the clamp prevents it. For (1, 0) and (0, 2) the quotient is 0 and the angle 90.
        return std::acos(Mathf::Clamp(Dot(from, to) / denominator, -1.0f, 1.0f)) * Mathf::Rad2Deg;
    }
    // Angle in degrees, positive counter-clockwise, -180..180.
    static float SignedAngle(Vector2 from, Vector2 to)
    {
        // The z component of the cross product supplies the sign: (1, 0) to (0, 1) gives 1, so
        // +90, and the reverse gives -90. For opposite vectors it is 0, so the sign is the one
        // Mathf::Sign gives zero.
        return Angle(from, to) * Mathf::Sign(from.x * to.y - from.y * to.x);
    }
    // Shortens only: (6, 8) limited to 5 has squared length 100 against 25 and becomes (3, 4).
    // Past the test sqr is above a square and so above zero, which makes the division valid.
    static Vector2 ClampMagnitude(Vector2 v, float maxLength)
    {
        const float sqr = v.SqrMagnitude();
        if (sqr > maxLength * maxLength)
            return v / std::sqrt(sqr) * maxLength;
        return v;
    }
    static Vector2 Scale(Vector2 a, Vector2 b) { return a * b; }
    static Vector2 Reflect(Vector2 direction, Vector2 normal)
    {
        // The normal must have unit length. (1, -1) against (0, 1) has dot -1 and becomes (1, 1);
        // a normal of length 2 would make the correction four times too large.
        return direction - 2.0f * Dot(normal, direction) * normal;
    }
    // A quarter turn counter-clockwise: (1, 0) becomes (0, 1).
    static Vector2 Perpendicular(Vector2 v) { return {-v.y, v.x}; }
    // Works on each axis by itself, so the result may be neither input: (1, 5) and (3, 2) give (1,
    // 2). Together with Max this yields the corners of a bounding box.
    static Vector2 Min(Vector2 a, Vector2 b) { return {Mathf::Min(a.x, b.x), Mathf::Min(a.y, b.y)}; }
    static Vector2 Max(Vector2 a, Vector2 b) { return {Mathf::Max(a.x, b.x), Mathf::Max(a.y, b.y)}; }
    // See Mathf::SmoothDamp; velocity is carried per component.
    static Vector2 SmoothDamp(Vector2 current, Vector2 target, Vector2& velocity, float smoothTime, float maxSpeed,
                              float deltaTime);
};

// Converts implicitly to and from Vector2, so passing one where the other is expected compiles and
// may drop z silently. Adding or subtracting a Vector2 and a Vector3 is ambiguous for the
// compiler; convert one side explicitly.
struct Vector3 {
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;

    constexpr Vector3() = default;
    constexpr Vector3(float x_, float y_, float z_) : x(x_), y(y_), z(z_) {}
    constexpr Vector3(float x_, float y_) : x(x_), y(y_), z(0.0f) {}
    // Widening from 2D puts the vector on the z = 0 plane; narrowing drops z.
    constexpr Vector3(Vector2 v) : x(v.x), y(v.y), z(0.0f) {} // NOLINT(implicit)
    constexpr operator Vector2() const { return {x, y}; }     // NOLINT(implicit)

    static constexpr Vector3 Zero() { return {0.0f, 0.0f, 0.0f}; }
    static constexpr Vector3 One() { return {1.0f, 1.0f, 1.0f}; }
    static constexpr Vector3 Up() { return {0.0f, 1.0f, 0.0f}; }
    static constexpr Vector3 Down() { return {0.0f, -1.0f, 0.0f}; }
    static constexpr Vector3 Left() { return {-1.0f, 0.0f, 0.0f}; }
    static constexpr Vector3 Right() { return {1.0f, 0.0f, 0.0f}; }
    static constexpr Vector3 Forward() { return {0.0f, 0.0f, 1.0f}; }
    static constexpr Vector3 Back() { return {0.0f, 0.0f, -1.0f}; }
    static constexpr Vector3 PositiveInfinity() { return {Mathf::Infinity, Mathf::Infinity, Mathf::Infinity}; }
    static constexpr Vector3 NegativeInfinity()
    {
        return {Mathf::NegativeInfinity, Mathf::NegativeInfinity, Mathf::NegativeInfinity};
    }

    // Index 0 is x, 1 is y, and anything else is z, unchecked.
    float& operator[](int i) { return i == 0 ? x : (i == 1 ? y : z); }
    float operator[](int i) const { return i == 0 ? x : (i == 1 ? y : z); }

    float SqrMagnitude() const { return x * x + y * y + z * z; }
    float Magnitude() const { return std::sqrt(SqrMagnitude()); }
    Vector3 Normalized() const
    {
        const float m = Magnitude();
        return m > 1e-5f ? Vector3(x / m, y / m, z / m) : Zero();
    }
    void Normalize() { *this = Normalized(); }
    void Set(float newX, float newY, float newZ)
    {
        x = newX;
        y = newY;
        z = newZ;
    }

    friend constexpr Vector3 operator+(Vector3 a, Vector3 b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
    friend constexpr Vector3 operator-(Vector3 a, Vector3 b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
    friend constexpr Vector3 operator-(Vector3 a) { return {-a.x, -a.y, -a.z}; }
    friend constexpr Vector3 operator*(Vector3 a, float d) { return {a.x * d, a.y * d, a.z * d}; }
    friend constexpr Vector3 operator*(float d, Vector3 a) { return {a.x * d, a.y * d, a.z * d}; }
    friend constexpr Vector3 operator/(Vector3 a, float d) { return {a.x / d, a.y / d, a.z / d}; }
    Vector3& operator+=(Vector3 o) { return *this = *this + o; }
    Vector3& operator-=(Vector3 o) { return *this = *this - o; }
    Vector3& operator*=(float d) { return *this = *this * d; }
    Vector3& operator/=(float d) { return *this = *this / d; }
    // The limit applies to the length of the difference, not to each axis: vectors that differ by
    // 0.000009 on all three axes are about 0.0000156 apart and compare unequal.
    friend bool operator==(Vector3 a, Vector3 b) { return (a - b).SqrMagnitude() < 1e-10f; }
    friend bool operator!=(Vector3 a, Vector3 b) { return !(a == b); }

    static float Dot(Vector3 a, Vector3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
    // The order of the operands matters, since swapping them negates the result. Right x Up gives
    // (0, 0, 1), which is Forward. Parallel vectors give zero.
    static Vector3 Cross(Vector3 a, Vector3 b)
    {
        return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
    }
    static float Distance(Vector3 a, Vector3 b) { return (a - b).Magnitude(); }
    static Vector3 Lerp(Vector3 a, Vector3 b, float t) { return LerpUnclamped(a, b, Mathf::Clamp01(t)); }
    static Vector3 LerpUnclamped(Vector3 a, Vector3 b, float t) { return a + (b - a) * t; }
    // Repeated calls land exactly on the target: from z = 0 to z = 10 by 4, the steps give 4 and
    // 8, and then the remaining 2 is within reach and the target itself is returned.
    static Vector3 MoveTowards(Vector3 current, Vector3 target, float maxDistanceDelta)
    {
        const Vector3 to = target - current;
        const float sqr = to.SqrMagnitude();
        if (sqr == 0.0f || (maxDistanceDelta >= 0.0f && sqr <= maxDistanceDelta * maxDistanceDelta))
            return target;
        return current + to / std::sqrt(sqr) * maxDistanceDelta;
    }
    // Unsigned angle in degrees, 0..180.
    static float Angle(Vector3 from, Vector3 to)
    {
        const float denominator = std::sqrt(from.SqrMagnitude() * to.SqrMagnitude());
        // This limit is on the product of both lengths and is much lower than the one for
        // normalising: two vectors of length 1e-6 have a product of 1e-12 and still get a real
        // angle, though Normalized would turn both into zero.
        if (denominator < 1e-15f)
            return 0.0f;
        return std::acos(Mathf::Clamp(Dot(from, to) / denominator, -1.0f, 1.0f)) * Mathf::Rad2Deg;
    }
    // Angle in degrees, signed by the side of axis the rotation from -> to turns around.
    static float SignedAngle(Vector3 from, Vector3 to, Vector3 axis)
    {
        // Only the side of axis matters, so it need not be unit length. Right to Up gives +90
        // around Forward and -90 around Back.
        return Angle(from, to) * Mathf::Sign(Dot(axis, Cross(from, to)));
    }
    static Vector3 ClampMagnitude(Vector3 v, float maxLength)
    {
        const float sqr = v.SqrMagnitude();
        if (sqr > maxLength * maxLength)
            return v / std::sqrt(sqr) * maxLength;
        return v;
    }
    // Vector3 has no component-wise * operator, so this is the way to multiply axis by axis.
    static Vector3 Scale(Vector3 a, Vector3 b) { return {a.x * b.x, a.y * b.y, a.z * b.z}; }
    void Scale(Vector3 s) { *this = Scale(*this, s); }
    // Projection onto normal (need not be unit length); zero for a zero normal.
    static Vector3 Project(Vector3 v, Vector3 normal)
    {
        // Dividing by the squared length makes up for a normal that is not unit length: v = (3, 4,
        // 0) on (2, 0, 0) has dot 6 and sqr 4, so the normal is scaled by 1.5 to (3, 0, 0).
        const float sqr = normal.SqrMagnitude();
        if (sqr < 1e-15f)
            return Zero();
        return normal * (Dot(v, normal) / sqr);
    }
    // Removes the part of v along the normal: (3, 4, 0) with normal (2, 0, 0) leaves (0, 4, 0). A
    // zero normal leaves v unchanged, because Project then returns zero.
    static Vector3 ProjectOnPlane(Vector3 v, Vector3 planeNormal) { return v - Project(v, planeNormal); }
    static Vector3 Reflect(Vector3 direction, Vector3 normal)
    {
        // As in 2D, planeless scaling is not corrected here, so pass a unit normal; Project, in
        // contrast, accepts one of any nonzero length above its limit.
        return direction - 2.0f * Dot(normal, direction) * normal;
    }
    static Vector3 Min(Vector3 a, Vector3 b)
    {
        return {Mathf::Min(a.x, b.x), Mathf::Min(a.y, b.y), Mathf::Min(a.z, b.z)};
    }
    static Vector3 Max(Vector3 a, Vector3 b)
    {
        return {Mathf::Max(a.x, b.x), Mathf::Max(a.y, b.y), Mathf::Max(a.z, b.z)};
    }
    // See Mathf::SmoothDamp; the speed cap applies to the vector's length.
    static Vector3 SmoothDamp(Vector3 current, Vector3 target, Vector3& velocity, float smoothTime, float maxSpeed,
                              float deltaTime);
};

// Widening from Vector2 or Vector3 sets w to 0; a caller that needs another w must use the
// four-argument constructor. Narrowing is implicit and drops the trailing components without
// dividing by w.
struct Vector4 {
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;
    float w = 0.0f;

    constexpr Vector4() = default;
    constexpr Vector4(float x_, float y_, float z_, float w_) : x(x_), y(y_), z(z_), w(w_) {}
    constexpr Vector4(float x_, float y_, float z_) : x(x_), y(y_), z(z_), w(0.0f) {}
    constexpr Vector4(Vector3 v) : x(v.x), y(v.y), z(v.z), w(0.0f) {}  // NOLINT(implicit)
    constexpr Vector4(Vector2 v) : x(v.x), y(v.y), z(0.0f), w(0.0f) {} // NOLINT(implicit)
    constexpr operator Vector3() const { return {x, y, z}; }           // NOLINT(implicit)
    constexpr operator Vector2() const { return {x, y}; }              // NOLINT(implicit)

    static constexpr Vector4 Zero() { return {0.0f, 0.0f, 0.0f, 0.0f}; }
    static constexpr Vector4 One() { return {1.0f, 1.0f, 1.0f, 1.0f}; }

    // Any index other than 0, 1 or 2 refers to w.
    float& operator[](int i) { return i == 0 ? x : (i == 1 ? y : (i == 2 ? z : w)); }
    float operator[](int i) const { return i == 0 ? x : (i == 1 ? y : (i == 2 ? z : w)); }

    float SqrMagnitude() const { return x * x + y * y + z * z + w * w; }
    float Magnitude() const { return std::sqrt(SqrMagnitude()); }
    Vector4 Normalized() const
    {
        const float m = Magnitude();
        return m > 1e-5f ? Vector4(x / m, y / m, z / m, w / m) : Zero();
    }
    void Normalize() { *this = Normalized(); }

    friend constexpr Vector4 operator+(Vector4 a, Vector4 b) { return {a.x + b.x, a.y + b.y, a.z + b.z, a.w + b.w}; }
    friend constexpr Vector4 operator-(Vector4 a, Vector4 b) { return {a.x - b.x, a.y - b.y, a.z - b.z, a.w - b.w}; }
    friend constexpr Vector4 operator-(Vector4 a) { return {-a.x, -a.y, -a.z, -a.w}; }
    friend constexpr Vector4 operator*(Vector4 a, float d) { return {a.x * d, a.y * d, a.z * d, a.w * d}; }
    friend constexpr Vector4 operator*(float d, Vector4 a) { return a * d; }
    friend constexpr Vector4 operator/(Vector4 a, float d) { return {a.x / d, a.y / d, a.z / d, a.w / d}; }
    Vector4& operator+=(Vector4 o) { return *this = *this + o; }
    Vector4& operator-=(Vector4 o) { return *this = *this - o; }
    Vector4& operator*=(float d) { return *this = *this * d; }
    Vector4& operator/=(float d) { return *this = *this / d; }
    // w counts like the other components, so equal x, y and z are not enough.
    friend bool operator==(Vector4 a, Vector4 b) { return (a - b).SqrMagnitude() < 1e-10f; }
    friend bool operator!=(Vector4 a, Vector4 b) { return !(a == b); }

    static float Dot(Vector4 a, Vector4 b) { return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w; }
    static float Distance(Vector4 a, Vector4 b) { return (a - b).Magnitude(); }
    static Vector4 Lerp(Vector4 a, Vector4 b, float t) { return LerpUnclamped(a, b, Mathf::Clamp01(t)); }
    static Vector4 LerpUnclamped(Vector4 a, Vector4 b, float t) { return a + (b - a) * t; }
    // The distance covers all four components, so w moves in proportion with the rest and uses up
    // part of the step.
    static Vector4 MoveTowards(Vector4 current, Vector4 target, float maxDistanceDelta)
    {
        const Vector4 to = target - current;
        const float sqr = to.SqrMagnitude();
        if (sqr == 0.0f || (maxDistanceDelta >= 0.0f && sqr <= maxDistanceDelta * maxDistanceDelta))
            return target;
        return current + to / std::sqrt(sqr) * maxDistanceDelta;
    }
    static Vector4 Scale(Vector4 a, Vector4 b) { return {a.x * b.x, a.y * b.y, a.z * b.z, a.w * b.w}; }
    static Vector4 Project(Vector4 v, Vector4 normal)
    {
        // Squared length and dot product both include w; a nonzero w in the normal therefore
        // changes the x, y and z of the result.
        const float sqr = normal.SqrMagnitude();
        if (sqr < 1e-15f)
            return Zero();
        return normal * (Dot(v, normal) / sqr);
    }
    static Vector4 Min(Vector4 a, Vector4 b)
    {
        return {Mathf::Min(a.x, b.x), Mathf::Min(a.y, b.y), Mathf::Min(a.z, b.z), Mathf::Min(a.w, b.w)};
    }
    static Vector4 Max(Vector4 a, Vector4 b)
    {
        return {Mathf::Max(a.x, b.x), Mathf::Max(a.y, b.y), Mathf::Max(a.z, b.z), Mathf::Max(a.w, b.w)};
    }
};

} // namespace engine

#include "engine/math/vector_int.h"
