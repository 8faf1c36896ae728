#pragma once
// Angles of lines between points (the linked-line widget turns its line by AngleInDeg).

#include <cmath>

#include "engine/math/vector.h"

namespace korvane {

class MathUtil
{
public:
    // atan2 of the y and x differences, -π..π.
    static float AngleInRad(engine::Vector2 from, engine::Vector2 to)
    {
        return std::atan2(to.y - from.y, to.x - from.x);
    }
    // The same in degrees, -180..180.
    static float AngleInDeg(engine::Vector2 from, engine::Vector2 to)
    {
        return AngleInRad(from, to) * 180.0f / 3.1415927f;
    }
};

} // namespace korvane
