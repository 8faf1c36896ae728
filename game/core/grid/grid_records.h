#pragma once
// The formation board's cell and size records, shared by the formation model, the formation
// editor and the battle grid: plain values with a JSON form.

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <functional>

#include "engine/codec/json_fields.h"
#include "engine/math/vector.h"

namespace korvane {

// One cell of the board: h counts columns, v rows.
struct GridCoordinate {
    std::int32_t h = 0;
    std::int32_t v = 0;

    constexpr GridCoordinate() = default;
    constexpr GridCoordinate(std::int32_t h_, std::int32_t v_) : h(h_), v(v_) {}
    static constexpr GridCoordinate zero() { return {0, 0}; }
    friend constexpr bool operator==(GridCoordinate a, GridCoordinate b) = default;
    friend constexpr GridCoordinate operator+(GridCoordinate a, GridCoordinate b) { return {a.h + b.h, a.v + b.v}; }
    friend constexpr GridCoordinate operator-(GridCoordinate a, GridCoordinate b) { return {a.h - b.h, a.v - b.v}; }

    // The distance from (0, 0); the pattern view delays each cell by it.
    float Magnitude() const { return std::hypot(static_cast<float>(h), static_cast<float>(v)); }
    explicit operator engine::Vector2() const { return {static_cast<float>(h), static_cast<float>(v)}; }

    ENGINE_JSON_FIELDS(h, v)
};

// The size of a board in cells; 7 × 3 unless given.
struct GridInfo {
    std::int32_t horizontalCount = 7;
    std::int32_t verticalCount = 3;

    constexpr GridInfo() = default;
    constexpr GridInfo(std::int32_t h, std::int32_t v) : horizontalCount(h), verticalCount(v) {}
    explicit operator engine::Vector2() const
    {
        return {static_cast<float>(horizontalCount), static_cast<float>(verticalCount)};
    }
    friend constexpr bool operator==(GridInfo a, GridInfo b) = default;

    ENGINE_JSON_FIELDS(horizontalCount, verticalCount)
};

} // namespace korvane

template <> struct std::hash<korvane::GridCoordinate> {
    std::size_t operator()(korvane::GridCoordinate c) const noexcept
    {
        return std::hash<std::uint64_t>()((static_cast<std::uint64_t>(static_cast<std::uint32_t>(c.h)) << 32) |
                                          static_cast<std::uint32_t>(c.v));
    }
};
