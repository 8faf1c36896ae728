// PlacementKey: the local position, rotation and scale of every transform from one object up to
// its root, kept bit for bit. An object's world position, rotation and scale are computed from
// these alone, so while the key still matches, anything made from them (a collider's bounds) is
// what it was: a caller keeps its result and remakes it only when the key no longer matches.
// Objects deeper than kMaxLevels are never kept.
#pragma once

#include <array>
#include <cstddef>

#include "engine/core/transform.h"

namespace korvane {

class PlacementKey {
public:
    static constexpr std::size_t kMaxLevels = 4;

    // Takes the placement of t and its parents; false (and nothing kept) when t is null or sits
    // too deep.
    bool Read(const engine::Transform* t);
    // Whether t and its parents are placed as when read, bit for bit (a -0 or a NaN never passes
    // for another value), by the same transforms.
    bool Matches(const engine::Transform* t) const;
    void Clear() { m_levels = 0; }

private:
    struct Level {
        const engine::Transform* transform = nullptr;
        float placement[10] = {}; // local position, rotation, scale
    };
    static void Take(const engine::Transform& t, float (&out)[10]);

    std::size_t m_levels = 0; // 0: nothing kept
    std::array<Level, kMaxLevels> m_level{};
};

} // namespace korvane
