/*
 * Decides whether two world-space shapes touch and finds the point of a shape nearest to a given
 * one. ShapesOverlap picks the cheapest test for the pair: circles reduce to a squared distance,
 * axis-aligned boxes to their bounds, and the remaining pairs go to Box2D as core points plus a
 * radius. The shapes are only read, and no state is kept between calls.
 */
#include "engine/physics/shape2d.h"

#include <algorithm>
#include <cmath>

#include <box2d/b2_distance.h>

namespace engine {
namespace {

Vector2 ClosestOnSegment(Vector2 a, Vector2 b, Vector2 p)
{
    const Vector2 ab = b - a;
    const float len2 = ab.SqrMagnitude();
    // A segment of almost no length counts as the point a, which also keeps the division below
    // away from zero.
    if (len2 <= 1e-12f)
        return a;
    // The projection of p as a fraction of the segment; clamping it to 0..1 makes points beyond an
    // end map to that end.
    const float t = std::clamp(Vector2::Dot(p - a, ab) / len2, 0.0f, 1.0f);
    return a + ab * t;
}

bool CircleCircle(Vector2 c1, float r1, Vector2 c2, float r2)
{
    const float r = r1 + r2;
    return (c1 - c2).SqrMagnitude() <= r * r;
}

bool CircleBox(Vector2 c, float r, const WorldShape2D& box)
{
    // Works in the box's own axes, so rotated boxes need no special case. What is left after
    // clamping is the gap to the box: half extents (1, 1) and a centre at local (4, 5) leave (3,
    // 4), so a radius of 5 just touches. A centre inside leaves (0, 0).
    const Vector2 d = c - box.center;
    float lx = Vector2::Dot(d, box.axisX);
    float ly = Vector2::Dot(d, box.axisY);
    const float cx = std::clamp(lx, -box.halfExtents.x, box.halfExtents.x);
    const float cy = std::clamp(ly, -box.halfExtents.y, box.halfExtents.y);
    lx -= cx;
    ly -= cy;
    return lx * lx + ly * ly <= r * r;
}

// Core vertices and radius of a shape as Box2D's distance proxy wants them.
struct Core {
    b2Vec2 vertices[4];
    int count = 0;
    float radius = 0.0f;
};

Core CoreOf(const WorldShape2D& s)
{
    Core core;
    switch (s.type) {
    case EShape2D::CIRCLE:
        core.vertices[0].Set(s.center.x, s.center.y);
        core.count = 1;
        core.radius = s.radius;
        break;
    case EShape2D::CAPSULE:
        core.vertices[0].Set(s.p0.x, s.p0.y);
        core.vertices[1].Set(s.p1.x, s.p1.y);
        core.count = 2;
        core.radius = s.radius;
        break;
    case EShape2D::BOX: {
        const Vector2 ex = s.axisX * s.halfExtents.x, ey = s.axisY * s.halfExtents.y;
        const Vector2 corners[4] = {s.center - ex - ey, s.center + ex - ey, s.center + ex + ey, s.center - ex + ey};
        for (int i = 0; i < 4; ++i)
            core.vertices[i].Set(corners[i].x, corners[i].y);
        core.count = 4;
        break;
    }
    }
    return core;
}

bool GenericOverlap(const WorldShape2D& a, const WorldShape2D& b)
{
    // The proxies keep pointers to these vertices, so both cores must outlive the b2Distance call.
    const Core ca = CoreOf(a), cb = CoreOf(b);
    b2DistanceInput input;
    input.proxyA.Set(ca.vertices, ca.count, ca.radius);
    input.proxyB.Set(cb.vertices, cb.count, cb.radius);
    input.transformA.SetIdentity();
    input.transformB.SetIdentity();
    // The distance is measured between the bare cores; the radii are added in the comparison
    // below. The shapes are already in world space, hence the identity transforms.
    input.useRadii = false;
    b2SimplexCache cache;
    // An empty cache makes the search start afresh; b2Distance reads the count, so it must be set.
    cache.count = 0;
    b2DistanceOutput output;
    b2Distance(&output, &cache, &input);
    return output.distance <= ca.radius + cb.radius + 1e-6f;
}

} // namespace

WorldShape2D WorldShape2D::Capsule(Vector2 p0, Vector2 p1, float radius)
{
    WorldShape2D s;
    s.type = EShape2D::CAPSULE;
    s.p0 = p0;
    s.p1 = p1;
    s.center = (p0 + p1) * 0.5f;
    s.radius = radius;
    const Vector2 axis = (p1 - p0).Normalized();
    // When both ends coincide there is no direction, and the default world axes stay. Otherwise
    // axisY runs from p0 to p1 and axisX is its clockwise normal.
    if (axis.SqrMagnitude() > 0.0f) {
        s.axisY = axis;
        s.axisX = Vector2(axis.y, -axis.x);
    }
    return s;
}

Vector2 WorldShape2D::ClosestPoint(Vector2 point) const
{
    switch (type) {
    case EShape2D::CIRCLE:
    case EShape2D::CAPSULE: {
        const Vector2 core = type == EShape2D::CIRCLE ? center : ClosestOnSegment(p0, p1, point);
        const Vector2 d = point - core;
        const float len2 = d.SqrMagnitude();
        if (len2 <= radius * radius)
            return point;
        // The length is above the radius here, so it is not zero. With radius 2 and d = (3, 4) the
        // factor is 0.4 and the offset (1.2, 1.6).
        return core + d * (radius / std::sqrt(len2));
    }
    case EShape2D::BOX:
    default: {
        const Vector2 d = point - center;
        const float lx = Vector2::Dot(d, axisX), ly = Vector2::Dot(d, axisY);
        if (std::fabs(lx) <= halfExtents.x && std::fabs(ly) <= halfExtents.y)
            return point;
        const float cx = std::clamp(lx, -halfExtents.x, halfExtents.x);
        const float cy = std::clamp(ly, -halfExtents.y, halfExtents.y);
        return center + axisX * cx + axisY * cy;
    }
    }
}

// Relies on ClosestPoint handing back an inside point unchanged, without recomputing it.
bool WorldShape2D::Contains(Vector2 point) const { return ClosestPoint(point) == point; }

bool ShapesOverlap(const WorldShape2D& a, const WorldShape2D& b)
{
    // The common pairs of the battle world (circles and axis-aligned boxes) are tested directly;
    // the rest goes through Box2D's GJK distance.
    if (a.type == EShape2D::CIRCLE) {
        if (b.type == EShape2D::CIRCLE)
            return CircleCircle(a.center, a.radius, b.center, b.radius);
        if (b.type == EShape2D::BOX)
            return CircleBox(a.center, a.radius, b);
        // Only a capsule is left for b: it acts as a circle placed at the point of its core
        // segment nearest to a's centre.
        const Vector2 q = ClosestOnSegment(b.p0, b.p1, a.center);
        return CircleCircle(a.center, a.radius, q, b.radius);
    }
    // Swapping puts the circle first, so the nested call ends in the branch above.
    if (b.type == EShape2D::CIRCLE)
        return ShapesOverlap(b, a);
    if (a.type == EShape2D::BOX && b.type == EShape2D::BOX && a.axisAligned && b.axisAligned)
        return a.Bounds().Overlaps(b.Bounds());
    return GenericOverlap(a, b);
}

} // namespace engine
