// Axis-aligned boxes: Rect for 2D areas (screen and UI units, y up), Bounds for 3D volumes
// given by centre and half-size.
#pragma once

#include "engine/math/mathf.h"
#include "engine/math/vector.h"

namespace engine {

// An area stored as an origin and a size. Width and height may be negative: XMin, XMax, YMin and
// YMax sort the edges when read, and Contains and Overlaps use those, while the setters and the
// normalised conversions work on the raw fields.
struct Rect {
    float x = 0.0f; // left edge
    float y = 0.0f; // bottom edge
    float width = 0.0f;
    float height = 0.0f;

    constexpr Rect() = default;
    constexpr Rect(float x_, float y_, float width_, float height_) : x(x_), y(y_), width(width_), height(height_) {}
    constexpr Rect(Vector2 position, Vector2 size) : x(position.x), y(position.y), width(size.x), height(size.y) {}

    static constexpr Rect Zero() { return {}; }
    static constexpr Rect MinMaxRect(float xMin, float yMin, float xMax, float yMax)
    {
        return {xMin, yMin, xMax - xMin, yMax - yMin};
    }

    Vector2 Position() const { return {x, y}; }
    // Moves the rect without resizing it, unlike SetXMin and SetYMin.
    void SetPosition(Vector2 p)
    {
        x = p.x;
        y = p.y;
    }
    Vector2 Size() const { return {width, height}; }
    // The origin stays put, so the centre moves.
    void SetSize(Vector2 s)
    {
        width = s.x;
        height = s.y;
    }
    // The midpoint is the same whichever sign the size has.
    Vector2 Center() const { return {x + width * 0.5f, y + height * 0.5f}; }
    void SetCenter(Vector2 c)
    {
        x = c.x - width * 0.5f;
        y = c.y - height * 0.5f;
    }
    // The edge setters keep the opposite edge where it is.
    float XMin() const { return Mathf::Min(x, x + width); }
    float XMax() const { return Mathf::Max(x, x + width); }
    float YMin() const { return Mathf::Min(y, y + height); }
    float YMax() const { return Mathf::Max(y, y + height); }
    void SetXMin(float v)
    {
        // The far edge must be read before x changes. For a rect from 2 to 6, SetXMin(3) leaves
        // width 3; SetXMin(7) leaves width -1, and XMin then reads 6.
        const float xMax = x + width;
        x = v;
        width = xMax - v;
    }
    void SetXMax(float v) { width = v - x; }
    void SetYMin(float v)
    {
        const float yMax = y + height;
        y = v;
        height = yMax - v;
    }
    void SetYMax(float v) { height = v - y; }
    Vector2 Min() const { return {XMin(), YMin()}; }
    Vector2 Max() const { return {XMax(), YMax()}; }

    // Edges: the minimum edges are inside, the maximum edges outside.
    bool Contains(Vector2 p) const { return p.x >= XMin() && p.x < XMax() && p.y >= YMin() && p.y < YMax(); }
    bool Overlaps(const Rect& o) const
    {
        // Strict comparisons mean that rects which only share an edge, such as 0..1 and 1..2, do
        // not overlap.
        return o.XMax() > XMin() && o.XMin() < XMax() && o.YMax() > YMin() && o.YMin() < YMax();
    }
    // Point inside the rect from 0..1 coordinates, and back (clamped to 0..1).
    static Vector2 NormalizedToPoint(const Rect& r, Vector2 n)
    {
        // Interpolates from the raw origin, so with a negative width 0 still maps to x, which is
        // then the right edge.
        return {Mathf::Lerp(r.x, r.x + r.width, n.x), Mathf::Lerp(r.y, r.y + r.height, n.y)};
    }
    static Vector2 PointToNormalized(const Rect& r, Vector2 p)
    {
        // An axis of zero size gives 0 instead of dividing by zero.
        return {Mathf::InverseLerp(r.x, r.x + r.width, p.x), Mathf::InverseLerp(r.y, r.y + r.height, p.y)};
    }

    friend constexpr bool operator==(const Rect& a, const Rect& b)
    {
        // Compares stored fields exactly, so two rects covering the same area with opposite size
        // signs are unequal.
        return a.x == b.x && a.y == b.y && a.width == b.width && a.height == b.height;
    }
    friend constexpr bool operator!=(const Rect& a, const Rect& b) { return !(a == b); }
};

// A volume whose corners are derived from center and extents on demand. Unlike Rect, its tests
// include all faces, and they expect extents that are not negative.
struct Bounds {
    Vector3 center;
    Vector3 extents; // half the size

    constexpr Bounds() = default;
    // Takes the full size, not the extents: a size of 4 is stored as 2.
    constexpr Bounds(Vector3 center_, Vector3 size) : center(center_), extents(size * 0.5f) {}

    Vector3 Center() const { return center; }
    void SetCenter(Vector3 c) { center = c; }
    Vector3 Size() const { return extents * 2.0f; }
    void SetSize(Vector3 s) { extents = s * 0.5f; }
    Vector3 Extents() const { return extents; }
    void SetExtents(Vector3 e) { extents = e; }
    Vector3 Min() const { return center - extents; }
    Vector3 Max() const { return center + extents; }
    // Max() is evaluated before anything is written, so the opposite corner stays fixed while both
    // center and extents change.
    void SetMin(Vector3 v) { SetMinMax(v, Max()); }
    void SetMax(Vector3 v) { SetMinMax(Min(), v); }
    void SetMinMax(Vector3 min, Vector3 max)
    {
        // Extents come first because the centre is built from them: 0 to 4 gives extents 2 and
        // centre 2. The corners are not reordered; a min above max yields negative extents, and
        // Contains then rejects every point.
        extents = (max - min) * 0.5f;
        center = min + extents;
    }

    // The box only grows and keeps what it already covers, so start from a box placed on the first
    // point.
    void Encapsulate(Vector3 point) { SetMinMax(Vector3::Min(Min(), point), Vector3::Max(Max(), point)); }
    void Encapsulate(const Bounds& b)
    {
        // Two opposite corners are enough because the minimum and maximum are taken per axis.
        Encapsulate(b.Min());
        Encapsulate(b.Max());
    }
    // Grows the size (not the extents) by amount on every axis.
    void Expand(float amount) { extents += Vector3::One() * (amount * 0.5f); }
    // An amount of 2 moves each face out by 1; a negative amount shrinks the box.
    void Expand(Vector3 amount) { extents += amount * 0.5f; }

    bool Contains(Vector3 p) const
    {
        const Vector3 lo = Min(), hi = Max();
        return p.x >= lo.x && p.x <= hi.x && p.y >= lo.y && p.y <= hi.y && p.z >= lo.z && p.z <= hi.z;
    }
    bool Intersects(const Bounds& o) const
    {
        const Vector3 lo = Min(), hi = Max(), olo = o.Min(), ohi = o.Max();
        // Boxes are apart as soon as one axis separates them; touching faces count as
        // intersecting.
        return lo.x <= ohi.x && hi.x >= olo.x && lo.y <= ohi.y && hi.y >= olo.y && lo.z <= ohi.z && hi.z >= olo.z;
    }
    // Clamps p into the box, so a point already inside comes back unchanged.
    Vector3 ClosestPoint(Vector3 p) const { return Vector3::Min(Vector3::Max(p, Min()), Max()); }
    // Zero inside the box. For a box from -1 to 1 on each axis, (3, 0, 0) has its closest point at
    // (1, 0, 0) and gives 4.
    float SqrDistance(Vector3 p) const { return (p - ClosestPoint(p)).SqrMagnitude(); }

    friend bool operator==(const Bounds& a, const Bounds& b) { return a.center == b.center && a.extents == b.extents; }
    friend bool operator!=(const Bounds& a, const Bounds& b) { return !(a == b); }
};

} // namespace engine
