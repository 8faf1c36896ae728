// Rotations as unit quaternions. Angles are in degrees. Euler angles apply Z first, then X, then Y
// (roll, pitch, yaw) about the fixed axes, and read back in 0..360. Coordinates are left-handed:
// +x right, +y up, +z forward; Euler(0, 90, 0) turns forward into right.
#pragma once

#include "engine/math/vector.h"

namespace engine {

struct Quaternion {
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;
    float w = 1.0f;

    constexpr Quaternion() = default;
    constexpr Quaternion(float x_, float y_, float z_, float w_) : x(x_), y(y_), z(z_), w(w_) {}

    static constexpr Quaternion Identity() { return {0.0f, 0.0f, 0.0f, 1.0f}; }

    float& operator[](int i) { return i == 0 ? x : (i == 1 ? y : (i == 2 ? z : w)); }
    float operator[](int i) const { return i == 0 ? x : (i == 1 ? y : (i == 2 ? z : w)); }

    // Euler angles in degrees, each in 0..360.
    Vector3 EulerAngles() const;
    void SetEulerAngles(Vector3 euler) { *this = Euler(euler); }
    Quaternion Normalized() const { return Normalize(*this); }
    void Normalize() { *this = Normalize(*this); }
    void Set(float newX, float newY, float newZ, float newW)
    {
        x = newX;
        y = newY;
        z = newZ;
        w = newW;
    }
    void SetLookRotation(Vector3 forward, Vector3 up = Vector3::Up()) { *this = LookRotation(forward, up); }
    void SetFromToRotation(Vector3 from, Vector3 to) { *this = FromToRotation(from, to); }
    // Angle in degrees and the unit axis of this rotation.
    void ToAngleAxis(float& angle, Vector3& axis) const;

    // Rotation by z degrees about forward, then x about right, then y about up.
    static Quaternion Euler(float xDeg, float yDeg, float zDeg);
    static Quaternion Euler(Vector3 euler) { return Euler(euler.x, euler.y, euler.z); }
    // Rotation of angle degrees about axis (any length; a zero axis gives the identity).
    static Quaternion AngleAxis(float angle, Vector3 axis);
    // Rotation whose forward is along forward and whose up is as close to up as possible.
    // A zero forward gives the identity; an up parallel to forward turns forward the shortest way.
    static Quaternion LookRotation(Vector3 forward, Vector3 up = Vector3::Up());
    // Shortest rotation turning direction from into direction to.
    static Quaternion FromToRotation(Vector3 from, Vector3 to);
    static Quaternion Inverse(Quaternion q);
    static Quaternion Normalize(Quaternion q);
    static float Dot(Quaternion a, Quaternion b) { return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w; }
    // Angle in degrees between two rotations, 0..180.
    static float Angle(Quaternion a, Quaternion b);
    // Spherical interpolation along the shorter arc; t is clamped to 0..1.
    static Quaternion Slerp(Quaternion a, Quaternion b, float t) { return SlerpUnclamped(a, b, Mathf::Clamp01(t)); }
    static Quaternion SlerpUnclamped(Quaternion a, Quaternion b, float t);
    // Normalised linear interpolation along the shorter arc; t is clamped to 0..1.
    static Quaternion Lerp(Quaternion a, Quaternion b, float t) { return LerpUnclamped(a, b, Mathf::Clamp01(t)); }
    static Quaternion LerpUnclamped(Quaternion a, Quaternion b, float t);
    // Turns from towards to by at most maxDegreesDelta (negative turns away).
    static Quaternion RotateTowards(Quaternion from, Quaternion to, float maxDegreesDelta);

    // Applies rhs first, then lhs.
    friend constexpr Quaternion operator*(Quaternion lhs, Quaternion rhs)
    {
        return {lhs.w * rhs.x + lhs.x * rhs.w + lhs.y * rhs.z - lhs.z * rhs.y,
                lhs.w * rhs.y + lhs.y * rhs.w + lhs.z * rhs.x - lhs.x * rhs.z,
                lhs.w * rhs.z + lhs.z * rhs.w + lhs.x * rhs.y - lhs.y * rhs.x,
                lhs.w * rhs.w - lhs.x * rhs.x - lhs.y * rhs.y - lhs.z * rhs.z};
    }
    Quaternion& operator*=(Quaternion rhs) { return *this = *this * rhs; }
    // Rotates point by the rotation.
    friend constexpr Vector3 operator*(Quaternion q, Vector3 point)
    {
        // v' = v + 2w(u x v) + 2u x (u x v), with u the vector part.
        const Vector3 u{q.x, q.y, q.z};
        const Vector3 t{2.0f * (u.y * point.z - u.z * point.y), 2.0f * (u.z * point.x - u.x * point.z),
                        2.0f * (u.x * point.y - u.y * point.x)};
        return {point.x + q.w * t.x + (u.y * t.z - u.z * t.y), point.y + q.w * t.y + (u.z * t.x - u.x * t.z),
                point.z + q.w * t.z + (u.x * t.y - u.y * t.x)};
    }
    // Equal when they describe the same rotation to within about 0.16 degrees (q and -q are equal).
    friend bool operator==(Quaternion a, Quaternion b) { return Dot(a, b) > 0.999999f || Dot(a, b) < -0.999999f; }
    friend bool operator!=(Quaternion a, Quaternion b) { return !(a == b); }
};

} // namespace engine
