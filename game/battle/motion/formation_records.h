// Plain records the movers read: a formation grid cell, and the authored play area that keeps
// the leader dice on the field.
#pragma once

#include <cstdint>

#include "engine/math/vector.h"

namespace korvane {

struct GridCoordinate {
    std::int32_t h = 0;
    std::int32_t v = 0;

    constexpr GridCoordinate() = default;
    constexpr GridCoordinate(std::int32_t h_, std::int32_t v_) : h(h_), v(v_) {}
    static constexpr GridCoordinate zero() { return {0, 0}; }
    friend constexpr bool operator==(GridCoordinate a, GridCoordinate b) = default;
};

struct StageAreaInfo {
    engine::Vector3 center{};
    bool restrict_width = false;
    float width = 0.0f;
    float safeAreaWidth = 0.0f;
    bool restrict_height = false;
    float height = 0.0f;
    float safeAreaHeight = 0.0f;
    bool restrictInScreen = false;
    float areaBottomRate = 0.0f; // of the screen height
    float areaTopRate = 0.0f;    // of the screen height
};

} // namespace korvane
