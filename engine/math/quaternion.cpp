/*
 * Builds, converts and interpolates rotations stored as four floats, doing most of the
 * trigonometry in double and narrowing at the end. Directions become rotations through
 * FromToRotation or, when an up vector also matters, through LookRotation and FromBasis. Because q
 * and -q are the same rotation, the interpolators and Angle deal with the sign before measuring or
 * blending. RotateTowards combines Angle with SlerpUnclamped, and degenerate input such as a zero
 * axis or direction yields the identity.
 */
#include "engine/math/quaternion.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

constexpr double kDeg2Rad = 3.14159265358979323846 / 180.0;
constexpr double kRad2Deg = 180.0 / 3.14159265358979323846;

// Wraps degrees into 0..360 (360 itself reads as 0).
float WrapDegrees(double deg)
{
    // fmod keeps the sign of its input, so -90 stays -90 here and needs the added turn to become
    // 270.
    double wrapped = std::fmod(deg, 360.0);
    if (wrapped < 0.0)
        wrapped += 360.0;
    auto result = static_cast<float>(wrapped);
    // A tiny negative angle such as -1e-9 becomes just under 360 in double, then rounds to 360 as
    // a float; the test keeps the result below 360.
    return result >= 360.0f ? 0.0f : result;
}

// Rotation from an orthonormal basis given as the images of right, up and forward (the matrix columns).
Quaternion FromBasis(Vector3 r, Vector3 u, Vector3 f)
{
    const float m00 = r.x, m01 = u.x, m02 = f.x;
    const float m10 = r.y, m11 = u.y, m12 = f.y;
    const float m20 = r.z, m21 = u.z, m22 = f.z;
    const float trace = m00 + m11 + m22;
    Quaternion q;
    // Each branch takes the square root for a component that is known to be large and divides by
    // s, four times that component. This avoids dividing by a value near zero, as w would be for a
    // half turn. The identity has trace 3, so s is 4 and w is 1.
    if (trace > 0.0f) {
        const float s = std::sqrt(trace + 1.0f) * 2.0f;
        q = {(m21 - m12) / s, (m02 - m20) / s, (m10 - m01) / s, 0.25f * s};
    } else if (m00 > m11 && m00 > m22) {
        const float s = std::sqrt(1.0f + m00 - m11 - m22) * 2.0f;
        q = {0.25f * s, (m01 + m10) / s, (m02 + m20) / s, (m21 - m12) / s};
    } else if (m11 > m22) {
        const float s = std::sqrt(1.0f + m11 - m00 - m22) * 2.0f;
        q = {(m01 + m10) / s, 0.25f * s, (m12 + m21) / s, (m02 - m20) / s};
    } else {
        const float s = std::sqrt(1.0f + m22 - m00 - m11) * 2.0f;
        q = {(m02 + m20) / s, (m12 + m21) / s, 0.25f * s, (m10 - m01) / s};
    }
    return Quaternion::Normalize(q);
}

} // namespace

Quaternion Quaternion::Euler(float xDeg, float yDeg, float zDeg)
{
    const double hx = xDeg * kDeg2Rad * 0.5, hy = yDeg * kDeg2Rad * 0.5, hz = zDeg * kDeg2Rad * 0.5;
    const double sx = std::sin(hx), cx = std::cos(hx);
    const double sy = std::sin(hy), cy = std::cos(hy);
    const double sz = std::sin(hz), cz = std::cos(hz);
    // qy * qx * qz: roll applied first, then pitch, then yaw.
    return {static_cast<float>(cy * sx * cz + sy * cx * sz), static_cast<float>(sy * cx * cz - cy * sx * sz),
            static_cast<float>(cy * cx * sz - sy * sx * cz), static_cast<float>(cy * cx * cz + sy * sx * sz)};
}

Vector3 Quaternion::EulerAngles() const
{
    const Quaternion q = Normalized();
    const double qx = q.x, qy = q.y, qz = q.z, qw = q.w;
    // Rotation matrix entries of R = Ry * Rx * Rz; m12 = -sin(pitch).
    const double m12 = 2.0 * (qy * qz - qw * qx);
    // Rounding can push the sine slightly outside -1..1, where asin returns NaN.
    const double sinPitch = std::clamp(-m12, -1.0, 1.0);
    double pitch = std::asin(sinPitch);
    double yaw = 0.0;
    double roll = 0.0;
    // The limit lies about 0.08 degrees from vertical. Closer than that, both arguments of each
    // atan2 approach zero and the angles become noise.
    if (std::fabs(sinPitch) < 0.999999) {
        yaw = std::atan2(2.0 * (qx * qz + qw * qy), 1.0 - 2.0 * (qx * qx + qy * qy));
        roll = std::atan2(2.0 * (qx * qy + qw * qz), 1.0 - 2.0 * (qx * qx + qz * qz));
    } else {
        // Looking straight up or down: yaw and roll share one axis, so all of it goes to yaw.
        pitch = sinPitch > 0.0 ? 3.14159265358979323846 / 2.0 : -3.14159265358979323846 / 2.0;
        // Roll stays 0, so angles may read back differently for the same rotation: Euler(90, 30,
        // 10) returns about (90, 20, 0).
        yaw = std::atan2(-2.0 * (qx * qz - qw * qy), 1.0 - 2.0 * (qy * qy + qz * qz));
    }
    return {WrapDegrees(pitch * kRad2Deg), WrapDegrees(yaw * kRad2Deg), WrapDegrees(roll * kRad2Deg)};
}

void Quaternion::ToAngleAxis(float& angle, Vector3& axis) const
{
    Quaternion q = Normalized();
    // Choosing the sign with w >= 0 keeps the angle within 0..180.
    if (q.w < 0.0f)
        q = {-q.x, -q.y, -q.z, -q.w};
    const float s = std::sqrt(Mathf::Max(0.0f, 1.0f - q.w * q.w));
    angle = 2.0f * std::acos(Mathf::Clamp(q.w, -1.0f, 1.0f)) * Mathf::Rad2Deg;
    // s is the sine of half the angle. Near zero the axis is undefined, so right is returned to
    // keep it unit length.
    axis = s > 1e-6f ? Vector3(q.x / s, q.y / s, q.z / s) : Vector3::Right();
}

Quaternion Quaternion::AngleAxis(float angle, Vector3 axis)
{
    const Vector3 n = axis.Normalized();
    if (n.SqrMagnitude() == 0.0f)
        return Identity();
    // A quaternion stores the half angle: 90 degrees about up gives y and w of about 0.707.
    const double half = angle * kDeg2Rad * 0.5;
    const auto s = static_cast<float>(std::sin(half));
    return {n.x * s, n.y * s, n.z * s, static_cast<float>(std::cos(half))};
}

Quaternion Quaternion::LookRotation(Vector3 forward, Vector3 up)
{
    const Vector3 f = forward.Normalized();
    if (f.SqrMagnitude() == 0.0f)
        return Identity();
    // This order yields right in the left-handed system: up (0, 1, 0) crossed with forward (0, 0,
    // 1) is (1, 0, 0).
    Vector3 r = Vector3::Cross(up, f);
    // Also taken when up is zero, since there is no right vector to normalise.
    if (r.SqrMagnitude() < 1e-12f)
        return FromToRotation(Vector3::Forward(), f);
    r.Normalize();
    const Vector3 u = Vector3::Cross(f, r);
    return FromBasis(r, u, f);
}

Quaternion Quaternion::FromToRotation(Vector3 from, Vector3 to)
{
    const Vector3 a = from.Normalized();
    const Vector3 b = to.Normalized();
    if (a.SqrMagnitude() == 0.0f || b.SqrMagnitude() == 0.0f)
        return Identity();
    const float d = Vector3::Dot(a, b);
    // Here the cross product and 1 + d both approach zero, leaving nothing reliable to normalise
    // below.
    if (d < -0.999999f) {
        // Opposite directions: half a turn about any axis perpendicular to from.
        Vector3 axis = Vector3::Cross(Vector3::Right(), a);
        // from lies along right itself, so up serves as the helper.
        if (axis.SqrMagnitude() < 1e-6f)
            axis = Vector3::Cross(Vector3::Up(), a);
        return AngleAxis(180.0f, axis);
    }
    const Vector3 c = Vector3::Cross(a, b);
    // Adding 1 to the dot product halves the angle once normalised, without trigonometry. From
    // right to up, c is (0, 0, 1) and d is 0, giving z and w of about 0.707: 90 degrees about
    // forward.
    return Normalize({c.x, c.y, c.z, 1.0f + d});
}

Quaternion Quaternion::Inverse(Quaternion q)
{
    const float sqr = Dot(q, q);
    if (sqr == 0.0f)
        return Identity();
    // Dividing by the squared length makes this a true inverse for non-unit input too: w = 2
    // becomes 0.5.
    return {-q.x / sqr, -q.y / sqr, -q.z / sqr, q.w / sqr};
}

Quaternion Quaternion::Normalize(Quaternion q)
{
    const float m = std::sqrt(Dot(q, q));
    if (m < Mathf::Epsilon || m == 0.0f)
        return Identity();
    return {q.x / m, q.y / m, q.z / m, q.w / m};
}

float Quaternion::Angle(Quaternion a, Quaternion b)
{
    // The dot product of unit quaternions is the cosine of half the angle between them. The inputs
    // are not normalised here.
    const float d = Mathf::Min(std::fabs(Dot(a, b)), 1.0f);
    return d > 0.999999f ? 0.0f : std::acos(d) * 2.0f * Mathf::Rad2Deg;
}

Quaternion Quaternion::SlerpUnclamped(Quaternion a, Quaternion b, float t)
{
    a = Normalize(a);
    b = Normalize(b);
    double d = Dot(a, b);
    if (d < 0.0) {
        b = {-b.x, -b.y, -b.z, -b.w};
        d = -d;
    }
    // sinTheta nears zero for close rotations, and a straight blend is almost identical there.
    if (d > 0.9995)
        return LerpUnclamped(a, b, t);
    const double theta = std::acos(std::min(d, 1.0));
    const double sinTheta = std::sin(theta);
    // For rotations 90 degrees apart theta is 45 degrees, so t = 0.5 gives both weights about
    // 0.541.
    const auto wa = static_cast<float>(std::sin((1.0 - t) * theta) / sinTheta);
    const auto wb = static_cast<float>(std::sin(t * theta) / sinTheta);
    return Normalize({a.x * wa + b.x * wb, a.y * wa + b.y * wb, a.z * wa + b.z * wb, a.w * wa + b.w * wb});
}

Quaternion Quaternion::LerpUnclamped(Quaternion a, Quaternion b, float t)
{
    if (Dot(a, b) < 0.0f)
        b = {-b.x, -b.y, -b.z, -b.w};
    return Normalize({a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t, a.w + (b.w - a.w) * t});
}

Quaternion Quaternion::RotateTowards(Quaternion from, Quaternion to, float maxDegreesDelta)
{
    const float angle = Angle(from, to);
    // Angle reports 0 for nearly equal rotations, so this finishes the turn exactly and avoids
    // dividing by zero.
    if (angle == 0.0f)
        return to;
    // With 90 degrees left and a step of 30, t is 1/3. Only the upper end is capped, so a negative
    // step extrapolates away from the goal.
    return SlerpUnclamped(from, to, Mathf::Min(1.0f, maxDegreesDelta / angle));
}

} // namespace engine
