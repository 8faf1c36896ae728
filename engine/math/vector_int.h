// Integer vectors for grid cells and pixel sizes; included through vector.h.
#pragma once

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <functional>

#include "engine/math/mathf.h"
#include "engine/math/vector.h"

namespace engine {

// Exact integer components. Conversion to Vector2 is implicit, but the way back has to name its
// rounding through FloorToInt, CeilToInt or RoundToInt. A float holds integers exactly only up to
// 16777216, so larger components can be rounded on conversion.
struct Vector2Int {
    int x = 0;
    int y = 0;

    constexpr Vector2Int() = default;
    constexpr Vector2Int(int x_, int y_) : x(x_), y(y_) {}
    constexpr operator Vector2() const { return {static_cast<float>(x), static_cast<float>(y)}; } // NOLINT

    static constexpr Vector2Int Zero() { return {0, 0}; }
    static constexpr Vector2Int One() { return {1, 1}; }
    static constexpr Vector2Int Up() { return {0, 1}; }
    static constexpr Vector2Int Down() { return {0, -1}; }
    static constexpr Vector2Int Left() { return {-1, 0}; }
    static constexpr Vector2Int Right() { return {1, 0}; }

    // As in Vector2, any index other than 0 refers to y.
    int& operator[](int i) { return i == 0 ? x : y; }
    int operator[](int i) const { return i == 0 ? x : y; }

    // Computed in int, so the sum must fit: with a 32-bit int, components within -32767..32767 are
    // fine, as two such squares add up to at most 2147352578. Magnitude and Distance go through
    // here and share this range.
    int SqrMagnitude() const { return x * x + y * y; }
    float Magnitude() const { return std::sqrt(static_cast<float>(SqrMagnitude())); }
    void Set(int newX, int newY)
    {
        x = newX;
        y = newY;
    }
    // Changes this vector in place and treats each axis by itself, with its own pair of bounds.
    void Clamp(Vector2Int min, Vector2Int max)
    {
        x = Mathf::Clamp(x, min.x, max.x);
        y = Mathf::Clamp(y, min.y, max.y);
    }

    friend constexpr Vector2Int operator+(Vector2Int a, Vector2Int b) { return {a.x + b.x, a.y + b.y}; }
    friend constexpr Vector2Int operator-(Vector2Int a, Vector2Int b) { return {a.x - b.x, a.y - b.y}; }
    friend constexpr Vector2Int operator-(Vector2Int a) { return {-a.x, -a.y}; }
    friend constexpr Vector2Int operator*(Vector2Int a, int d) { return {a.x * d, a.y * d}; }
    friend constexpr Vector2Int operator*(int d, Vector2Int a) { return {a.x * d, a.y * d}; }
    friend constexpr Vector2Int operator*(Vector2Int a, Vector2Int b) { return {a.x * b.x, a.y * b.y}; }
    // Integer division truncates toward zero: (-3, 3) / 2 is (-1, 1). For cells that must continue
    // evenly below zero, divide as floats and use FloorToInt, since the floor of -1.5 is -2. The
    // divisor must not be zero.
    friend constexpr Vector2Int operator/(Vector2Int a, int d) { return {a.x / d, a.y / d}; }
    Vector2Int& operator+=(Vector2Int o) { return *this = *this + o; }
    Vector2Int& operator-=(Vector2Int o) { return *this = *this - o; }
    // Exact, unlike the tolerant == of the float vectors. Hash maps depend on this: keys that
    // compare equal must also hash equally, which a tolerance could not guarantee.
    friend constexpr bool operator==(Vector2Int a, Vector2Int b) { return a.x == b.x && a.y == b.y; }
    friend constexpr bool operator!=(Vector2Int a, Vector2Int b) { return !(a == b); }

    // Subtracts in integers and takes the root in float: (1, 2) to (4, 6) differs by (-3, -4) and
    // gives 5.
    static float Distance(Vector2Int a, Vector2Int b) { return (a - b).Magnitude(); }
    static Vector2Int Min(Vector2Int a, Vector2Int b) { return {Mathf::Min(a.x, b.x), Mathf::Min(a.y, b.y)}; }
    static Vector2Int Max(Vector2Int a, Vector2Int b) { return {Mathf::Max(a.x, b.x), Mathf::Max(a.y, b.y)}; }
    static Vector2Int Scale(Vector2Int a, Vector2Int b) { return a * b; }
    // Floor goes down for negatives too: (-0.5, 1.5) becomes (-1, 1), where a cast to int would
    // give (0, 1) and make the cell around zero twice as wide.
    static Vector2Int FloorToInt(Vector2 v) { return {Mathf::FloorToInt(v.x), Mathf::FloorToInt(v.y)}; }
    static Vector2Int CeilToInt(Vector2 v) { return {Mathf::CeilToInt(v.x), Mathf::CeilToInt(v.y)}; }
    // Mathf::RoundToInt decides how exact halves such as 2.5 are rounded.
    static Vector2Int RoundToInt(Vector2 v) { return {Mathf::RoundToInt(v.x), Mathf::RoundToInt(v.y)}; }
};

// Mirrors Vector2Int with a z that defaults to 0. Widening from Vector2Int and conversion to
// Vector3 are implicit, while dropping z is not.
struct Vector3Int {
    int x = 0;
    int y = 0;
    int z = 0;

    constexpr Vector3Int() = default;
    constexpr Vector3Int(int x_, int y_, int z_ = 0) : x(x_), y(y_), z(z_) {}
    constexpr Vector3Int(Vector2Int v) : x(v.x), y(v.y), z(0) {} // NOLINT(implicit)
    constexpr operator Vector3() const
    { // NOLINT(implicit)
        return {static_cast<float>(x), static_cast<float>(y), static_cast<float>(z)};
    }
    // Explicit so that losing z is visible at the call, unlike the implicit narrowing from Vector3
    // to Vector2.
    explicit constexpr operator Vector2Int() const { return {x, y}; }

    static constexpr Vector3Int Zero() { return {0, 0, 0}; }
    static constexpr Vector3Int One() { return {1, 1, 1}; }
    static constexpr Vector3Int Up() { return {0, 1, 0}; }
    static constexpr Vector3Int Down() { return {0, -1, 0}; }
    static constexpr Vector3Int Left() { return {-1, 0, 0}; }
    static constexpr Vector3Int Right() { return {1, 0, 0}; }
    static constexpr Vector3Int Forward() { return {0, 0, 1}; }
    static constexpr Vector3Int Back() { return {0, 0, -1}; }

    int& operator[](int i) { return i == 0 ? x : (i == 1 ? y : z); }
    int operator[](int i) const { return i == 0 ? x : (i == 1 ? y : z); }

    // Three squares must fit in the int: with 32 bits, components up to 26754 in size are within
    // range.
    int SqrMagnitude() const { return x * x + y * y + z * z; }
    float Magnitude() const { return std::sqrt(static_cast<float>(SqrMagnitude())); }
    void Set(int newX, int newY, int newZ)
    {
        x = newX;
        y = newY;
        z = newZ;
    }
    void Clamp(Vector3Int min, Vector3Int max)
    {
        x = Mathf::Clamp(x, min.x, max.x);
        y = Mathf::Clamp(y, min.y, max.y);
        z = Mathf::Clamp(z, min.z, max.z);
    }

    friend constexpr Vector3Int operator+(Vector3Int a, Vector3Int b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
    friend constexpr Vector3Int operator-(Vector3Int a, Vector3Int b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
    friend constexpr Vector3Int operator-(Vector3Int a) { return {-a.x, -a.y, -a.z}; }
    friend constexpr Vector3Int operator*(Vector3Int a, int d) { return {a.x * d, a.y * d, a.z * d}; }
    friend constexpr Vector3Int operator*(int d, Vector3Int a) { return {a.x * d, a.y * d, a.z * d}; }
    friend constexpr Vector3Int operator/(Vector3Int a, int d) { return {a.x / d, a.y / d, a.z / d}; }
    Vector3Int& operator+=(Vector3Int o) { return *this = *this + o; }
    Vector3Int& operator-=(Vector3Int o) { return *this = *this - o; }
    // Must stay exact and cover all three components, to agree with the hash of this type.
    friend constexpr bool operator==(Vector3Int a, Vector3Int b) { return a.x == b.x && a.y == b.y && a.z == b.z; }
    friend constexpr bool operator!=(Vector3Int a, Vector3Int b) { return !(a == b); }

    static float Distance(Vector3Int a, Vector3Int b) { return (a - b).Magnitude(); }
    static Vector3Int Min(Vector3Int a, Vector3Int b)
    {
        return {Mathf::Min(a.x, b.x), Mathf::Min(a.y, b.y), Mathf::Min(a.z, b.z)};
    }
    static Vector3Int Max(Vector3Int a, Vector3Int b)
    {
        return {Mathf::Max(a.x, b.x), Mathf::Max(a.y, b.y), Mathf::Max(a.z, b.z)};
    }
    // The only component-wise product here, as this type has no vector * vector operator.
    static Vector3Int Scale(Vector3Int a, Vector3Int b) { return {a.x * b.x, a.y * b.y, a.z * b.z}; }
    // Rounds each axis down: (-0.2, 0, 1.9) becomes (-1, 0, 1).
    static Vector3Int FloorToInt(Vector3 v)
    {
        return {Mathf::FloorToInt(v.x), Mathf::FloorToInt(v.y), Mathf::FloorToInt(v.z)};
    }
    static Vector3Int CeilToInt(Vector3 v)
    {
        return {Mathf::CeilToInt(v.x), Mathf::CeilToInt(v.y), Mathf::CeilToInt(v.z)};
    }
    static Vector3Int RoundToInt(Vector3 v)
    {
        return {Mathf::RoundToInt(v.x), Mathf::RoundToInt(v.y), Mathf::RoundToInt(v.z)};
    }
};

} // namespace engine

// Integer vectors key hash maps (grid cells).
template <> struct std::hash<engine::Vector2Int> {
    std::size_t operator()(engine::Vector2Int v) const noexcept
    {
        // Places x in the upper 32 bits and y in the lower, so different vectors give different
        // keys. The cast to uint32_t matters for negatives: (1, -1) packs to 0x00000001FFFFFFFF,
        // whereas widening -1 directly would set the upper half as well and overwrite x.
        const auto packed =
            (static_cast<std::uint64_t>(static_cast<std::uint32_t>(v.x)) << 32) | static_cast<std::uint32_t>(v.y);
        return std::hash<std::uint64_t>{}(packed);
    }
};

template <> struct std::hash<engine::Vector3Int> {
    std::size_t operator()(engine::Vector3Int v) const noexcept
    {
        std::size_t h = std::hash<engine::Vector2Int>{}({v.x, v.y});
        // Mixes z into the hash of x and y. The sum may wrap, which is well defined for unsigned
        // values. Distinct vectors can collide here; the map then tells them apart with ==.
        return h ^ (std::hash<int>{}(v.z) + 0x9e3779b97f4a7c15ull + (h << 6) + (h >> 2));
    }
};
