// Cubic Bézier evaluation and the smooth control points of a piecewise cubic Bézier curve through
// knots: continuous first and second derivatives at every knot, with natural ends (zero second
// derivative) for an open curve, or closed on itself. Knots are 4D (position and a roll).
#pragma once

#include <vector>

#include "engine/math/vector.h"

namespace engine {

class SplineHelpers {
public:
    static float Bezier3(float t, float p0, float p1, float p2, float p3);
    static Vector3 Bezier3(float t, Vector3 p0, Vector3 p1, Vector3 p2, Vector3 p3);
    static Vector4 Bezier3(float t, Vector4 p0, Vector4 p1, Vector4 p2, Vector4 p3);
    // The derivative with respect to t.
    static float BezierTangent3(float t, float p0, float p1, float p2, float p3);
    static Vector3 BezierTangent3(float t, Vector3 p0, Vector3 p1, Vector3 p2, Vector3 p3);
    static Vector4 BezierTangent3(float t, Vector4 p0, Vector4 p1, Vector4 p2, Vector4 p3);

    // Fills ctrl1[i] and ctrl2[i], the inner control points of the segment from knot i to knot i + 1
    // (one entry per knot; the last entries of an open curve repeat its last knot). Fewer than two
    // knots leave both arrays as copies of the knots.
    static void ComputeSmoothControlPoints(const std::vector<Vector4>& knots, std::vector<Vector4>& ctrl1,
                                           std::vector<Vector4>& ctrl2);
    // As above for a closed curve, whose last segment runs from the last knot to the first.
    static void ComputeSmoothControlPointsLooped(const std::vector<Vector4>& knots, std::vector<Vector4>& ctrl1,
                                                 std::vector<Vector4>& ctrl2);
};

} // namespace engine
