// World-space 2D shapes of colliders and the geometry the contact step runs on them: overlap
// tests (direct for circles and axis-aligned boxes, Box2D's distance routine for capsules and
// rotated boxes) and closest points. Plain values; no engine objects.
#pragma once

#include <cstdint>

#include "engine/math/vector.h"

namespace engine {

enum class EShape2D : std::uint8_t { CIRCLE, BOX, CAPSULE };

struct Aabb2D {
    float minX = 0.0f, minY = 0.0f, maxX = 0.0f, maxY = 0.0f;

    bool Overlaps(const Aabb2D& o) const
    {
        return minX <= o.maxX && o.minX <= maxX && minY <= o.maxY && o.minY <= maxY;
    }
};

struct WorldShape2D {
    EShape2D type = EShape2D::CIRCLE;
    bool axisAligned = true;   // box: its axes are the world's
    Vector2 center;            // world units
    float radius = 0.0f;       // circle and capsule
    Vector2 halfExtents;       // box, along its own axes
    Vector2 axisX{1.0f, 0.0f}; // box and capsule: the shape's unit x axis in world space
    Vector2 axisY{0.0f, 1.0f};
    Vector2 p0, p1; // capsule: the ends of its core segment

    static WorldShape2D Circle(Vector2 center, float radius)
    {
        WorldShape2D s;
        s.type = EShape2D::CIRCLE;
        s.center = center;
        s.radius = radius;
        return s;
    }
    static WorldShape2D Box(Vector2 center, Vector2 halfExtents, Vector2 axisX)
    {
        WorldShape2D s;
        s.type = EShape2D::BOX;
        s.center = center;
        s.halfExtents = halfExtents;
        s.axisAligned = (axisX.y < 0 ? -axisX.y : axisX.y) < 1e-6f;
        s.axisX = s.axisAligned ? Vector2(1.0f, 0.0f) : axisX;
        s.axisY = Vector2(-s.axisX.y, s.axisX.x);
        return s;
    }
    static WorldShape2D Capsule(Vector2 p0, Vector2 p1, float radius);

    Aabb2D Bounds() const
    {
        if (type == EShape2D::CIRCLE)
            return {center.x - radius, center.y - radius, center.x + radius, center.y + radius};
        if (type == EShape2D::CAPSULE)
            return {(p0.x < p1.x ? p0.x : p1.x) - radius, (p0.y < p1.y ? p0.y : p1.y) - radius,
                    (p0.x > p1.x ? p0.x : p1.x) + radius, (p0.y > p1.y ? p0.y : p1.y) + radius};
        const float ex =
            (axisX.x < 0 ? -axisX.x : axisX.x) * halfExtents.x + (axisY.x < 0 ? -axisY.x : axisY.x) * halfExtents.y;
        const float ey =
            (axisX.y < 0 ? -axisX.y : axisX.y) * halfExtents.x + (axisY.y < 0 ? -axisY.y : axisY.y) * halfExtents.y;
        return {center.x - ex, center.y - ey, center.x + ex, center.y + ey};
    }
    // The point of the shape nearest to point; point itself when it lies inside.
    Vector2 ClosestPoint(Vector2 point) const;
    bool Contains(Vector2 point) const;
};

// True when the two shapes touch or overlap.
bool ShapesOverlap(const WorldShape2D& a, const WorldShape2D& b);

} // namespace engine
