// Plain records the movers read: a formation grid cell (game/core/grid/grid_records.h), and the
// authored play area that keeps the leader dice on the field.
#pragma once

#include <cstdint>

#include "engine/math/vector.h"
#include "game/core/grid/grid_records.h"

namespace korvane {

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
