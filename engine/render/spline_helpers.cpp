#include "engine/render/spline_helpers.h"

#include <cmath>
#include <cstddef>

namespace engine {
namespace {

// Solves A x = b for a small dense system with 4D right-hand sides (Gaussian elimination with
// partial pivoting). Paths have tens of knots, so the cubic cost does not matter and one solver
// serves both the open and the closed (cyclic) systems.
std::vector<Vector4> Solve(std::vector<std::vector<float>> a, std::vector<Vector4> b)
{
    const std::size_t n = b.size();
    for (std::size_t col = 0; col < n; ++col) {
        std::size_t pivot = col;
        for (std::size_t row = col + 1; row < n; ++row)
            if (std::fabs(a[row][col]) > std::fabs(a[pivot][col]))
                pivot = row;
        std::swap(a[col], a[pivot]);
        std::swap(b[col], b[pivot]);
        const float d = a[col][col];
        if (std::fabs(d) < 1e-12f)
            continue;
        for (std::size_t row = col + 1; row < n; ++row) {
            const float f = a[row][col] / d;
            if (f == 0.0f)
                continue;
            for (std::size_t k = col; k < n; ++k)
                a[row][k] -= f * a[col][k];
            b[row] = b[row] - b[col] * f;
        }
    }
    std::vector<Vector4> x(n);
    for (std::size_t i = n; i-- > 0;) {
        Vector4 sum = b[i];
        for (std::size_t k = i + 1; k < n; ++k)
            sum = sum - x[k] * a[i][k];
        x[i] = std::fabs(a[i][i]) < 1e-12f ? Vector4() : sum / a[i][i];
    }
    return x;
}

} // namespace

float SplineHelpers::Bezier3(float t, float p0, float p1, float p2, float p3)
{
    const float u = 1.0f - t;
    return u * u * u * p0 + 3.0f * u * u * t * p1 + 3.0f * u * t * t * p2 + t * t * t * p3;
}

Vector3 SplineHelpers::Bezier3(float t, Vector3 p0, Vector3 p1, Vector3 p2, Vector3 p3)
{
    const float u = 1.0f - t;
    return p0 * (u * u * u) + p1 * (3.0f * u * u * t) + p2 * (3.0f * u * t * t) + p3 * (t * t * t);
}

Vector4 SplineHelpers::Bezier3(float t, Vector4 p0, Vector4 p1, Vector4 p2, Vector4 p3)
{
    const float u = 1.0f - t;
    return p0 * (u * u * u) + p1 * (3.0f * u * u * t) + p2 * (3.0f * u * t * t) + p3 * (t * t * t);
}

float SplineHelpers::BezierTangent3(float t, float p0, float p1, float p2, float p3)
{
    const float u = 1.0f - t;
    return 3.0f * u * u * (p1 - p0) + 6.0f * u * t * (p2 - p1) + 3.0f * t * t * (p3 - p2);
}

Vector3 SplineHelpers::BezierTangent3(float t, Vector3 p0, Vector3 p1, Vector3 p2, Vector3 p3)
{
    const float u = 1.0f - t;
    return (p1 - p0) * (3.0f * u * u) + (p2 - p1) * (6.0f * u * t) + (p3 - p2) * (3.0f * t * t);
}

Vector4 SplineHelpers::BezierTangent3(float t, Vector4 p0, Vector4 p1, Vector4 p2, Vector4 p3)
{
    const float u = 1.0f - t;
    return (p1 - p0) * (3.0f * u * u) + (p2 - p1) * (6.0f * u * t) + (p3 - p2) * (3.0f * t * t);
}

void SplineHelpers::ComputeSmoothControlPoints(const std::vector<Vector4>& knots, std::vector<Vector4>& ctrl1,
                                               std::vector<Vector4>& ctrl2)
{
    const std::size_t count = knots.size();
    ctrl1 = knots;
    ctrl2 = knots;
    if (count < 2)
        return;
    const std::size_t n = count - 1; // segments
    if (n == 1) {
        ctrl1[0] = knots[0] + (knots[1] - knots[0]) / 3.0f;
        ctrl2[0] = knots[0] + (knots[1] - knots[0]) * (2.0f / 3.0f);
        return;
    }
    // Unknowns: the first control point P1[i] of each segment. Continuity of the first and second
    // derivatives at the inner knots and a zero second derivative at both ends give:
    //   2 P1[0] + P1[1] = K0 + 2 K1
    //   P1[i-1] + 4 P1[i] + P1[i+1] = 4 K[i] + 2 K[i+1]
    //   2 P1[n-2] + 7 P1[n-1] = 8 K[n-1] + K[n]
    std::vector<std::vector<float>> a(n, std::vector<float>(n, 0.0f));
    std::vector<Vector4> b(n);
    a[0][0] = 2.0f;
    a[0][1] = 1.0f;
    b[0] = knots[0] + knots[1] * 2.0f;
    for (std::size_t i = 1; i + 1 < n; ++i) {
        a[i][i - 1] = 1.0f;
        a[i][i] = 4.0f;
        a[i][i + 1] = 1.0f;
        b[i] = knots[i] * 4.0f + knots[i + 1] * 2.0f;
    }
    a[n - 1][n - 2] = 2.0f;
    a[n - 1][n - 1] = 7.0f;
    b[n - 1] = knots[n - 1] * 8.0f + knots[n];
    const std::vector<Vector4> p1 = Solve(std::move(a), std::move(b));
    for (std::size_t i = 0; i < n; ++i) {
        ctrl1[i] = p1[i];
        ctrl2[i] = i + 1 < n ? knots[i + 1] * 2.0f - p1[i + 1] : (knots[n] + p1[n - 1]) * 0.5f;
    }
}

void SplineHelpers::ComputeSmoothControlPointsLooped(const std::vector<Vector4>& knots, std::vector<Vector4>& ctrl1,
                                                     std::vector<Vector4>& ctrl2)
{
    const std::size_t n = knots.size();
    ctrl1 = knots;
    ctrl2 = knots;
    if (n < 2)
        return;
    if (n == 2) {
        // Two knots closed on themselves: the open form, out and back.
        ComputeSmoothControlPoints(knots, ctrl1, ctrl2);
        ctrl1[1] = knots[1] + (knots[0] - knots[1]) / 3.0f;
        ctrl2[1] = knots[1] + (knots[0] - knots[1]) * (2.0f / 3.0f);
        return;
    }
    // Every knot is inner: P1[i-1] + 4 P1[i] + P1[i+1] = 4 K[i] + 2 K[i+1], indices modulo n.
    std::vector<std::vector<float>> a(n, std::vector<float>(n, 0.0f));
    std::vector<Vector4> b(n);
    for (std::size_t i = 0; i < n; ++i) {
        a[i][(i + n - 1) % n] += 1.0f;
        a[i][i] += 4.0f;
        a[i][(i + 1) % n] += 1.0f;
        b[i] = knots[i] * 4.0f + knots[(i + 1) % n] * 2.0f;
    }
    const std::vector<Vector4> p1 = Solve(std::move(a), std::move(b));
    for (std::size_t i = 0; i < n; ++i) {
        ctrl1[i] = p1[i];
        ctrl2[i] = knots[(i + 1) % n] * 2.0f - p1[(i + 1) % n];
    }
}

} // namespace engine
