// The world position of a transform without the recursion of Transform::Position: the same
// steps in the same order (each parent's scale, rotation, then offset, innermost first), so the
// result is the same to the bit, in one loop that skips identity scales and rotations. The actor
// picker reads every registered body's position this way; a monster's body sits three levels
// down (under its controller's actor root, under the spawn controller).
#pragma once

#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>

#include "engine/core/transform.h"

namespace korvane {
namespace detail {

constexpr std::uint32_t kOneBits = 0x3F800000u;
constexpr std::uint32_t kMagnitudeBits = 0x7FFFFFFFu;
constexpr std::uint64_t kOnePairBits = 0x3F8000003F800000ull;
constexpr std::uint64_t kMagnitudePairBits = 0x7FFFFFFF7FFFFFFFull;

// The bits of the first two components of a vector or quaternion, x and y, as one word.
template <class V> std::uint64_t PairBits(const V& v)
{
    static_assert(offsetof(V, x) == 0 && offsetof(V, y) == sizeof(float));
    std::uint64_t bits = 0;
    std::memcpy(&bits, &v, sizeof bits);
    return bits;
}
inline std::uint32_t Bits(float value) { return std::bit_cast<std::uint32_t>(value); }

// The identity tests on the bits, one branch per level instead of one per component: a float
// equals 1.0f only with exactly these bits and equals 0.0f only as +0 or -0, and a NaN fails both
// as it fails the float comparisons.
inline bool IsUnitScale(const engine::Vector3& scale)
{
    return ((PairBits(scale) ^ kOnePairBits) | (Bits(scale.z) ^ kOneBits)) == 0;
}

inline bool IsIdentityRotation(const engine::Quaternion& rotation)
{
    return ((PairBits(rotation) & kMagnitudePairBits) | (Bits(rotation.z) & kMagnitudeBits)) == 0 &&
        Bits(rotation.w) == kOneBits;
}

} // namespace detail

inline engine::Vector3 WorldPositionOf(const engine::Transform* transform)
{
    engine::Vector3 p = transform->LocalPosition();
    for (const engine::Transform* parent = transform->Parent(); parent; parent = parent->Parent()) {
        const engine::Vector3 scale = parent->LocalScale();
        if (!detail::IsUnitScale(scale))
            p = engine::Vector3::Scale(scale, p);
        const engine::Quaternion rotation = parent->LocalRotation();
        if (!detail::IsIdentityRotation(rotation))
            p = rotation * p;
        p = p + parent->LocalPosition();
    }
    return p;
}

} // namespace korvane
