#pragma once
// Angles of lines between points (the linked-line widget turns its line by AngleInDeg), and the
// conversion of a UI rectangle's world position through a camera's screen into its own space.

#include <cmath>

#include "engine/math/vector.h"

namespace engine {
class Camera;
class RectTransform;
} // namespace engine

namespace korvane {

class MathUtil {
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
    // The target's world position as a screen point of the camera (pixels; a null camera reads
    // world units as pixels, as an overlay canvas does), that point at z 0 taken into the
    // target's local space; its x and y. Zero for a null target.
    static engine::Vector2 ConvertWorldToAnchored(const engine::Camera* camera, const engine::RectTransform* target);
};

} // namespace korvane
