/*
 * Checks the spline helpers and the path base class against values worked out by hand. The control
 * point tests solve for whole knot lists, one open and one closed, and then confirm the conditions
 * that define a smooth curve. The path test uses a straight line of unit segments, on which
 * distance and path position are the same number.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/game_object.h"
#include "engine/render/path_base.h"
#include "engine/render/spline_helpers.h"
#include "engine/runtime/headless_runner.h"

namespace engine {
namespace {

// Takes a label because many points go through this one helper, and a failure would otherwise not
// tell which of them was wrong.
void ExpectNear(Vector4 got, Vector4 want, const char* what)
{
    EXPECT_NEAR(got.x, want.x, 1e-5f) << what;
    EXPECT_NEAR(got.y, want.y, 1e-5f) << what;
    EXPECT_NEAR(got.z, want.z, 1e-5f) << what;
    EXPECT_NEAR(got.w, want.w, 1e-5f) << what;
}

TEST(SplineHelpers, OpenThreePointControlPointsHaveNaturalEnds)
{
    // The w of each knot is 30 times its y, so the expected w values keep that ratio and show that
    // the fourth component is solved like the others.
    const std::vector<Vector4> knots = {{0, 0, 0, 0}, {1, 1, 0, 30}, {2, 0, 0, 0}};
    std::vector<Vector4> c1, c2;
    SplineHelpers::ComputeSmoothControlPoints(knots, c1, c2);
    // The arrays have one entry per knot although three knots make two segments; entry i belongs
    // to the segment from knot i to knot i + 1. The assertion stops the test before the indexing
    // below.
    ASSERT_EQ(c1.size(), 3u);
    ExpectNear(c1[0], {1.0f / 3.0f, 0.5f, 0, 15}, "c1[0]");
    ExpectNear(c2[0], {2.0f / 3.0f, 1.0f, 0, 30}, "c2[0]");
    // The handles around the middle knot mirror each other: the mean of (2/3, 1) and (4/3, 1) is
    // the knot (1, 1).
    ExpectNear(c1[1], {4.0f / 3.0f, 1.0f, 0, 30}, "c1[1]");
    ExpectNear(c2[1], {5.0f / 3.0f, 0.5f, 0, 15}, "c2[1]");
    // Second derivative zero at both ends: P0 - 2 P1 + P2 = 0 on the first segment.
    ExpectNear(knots[0] - c1[0] * 2.0f + c2[0], {}, "natural start");
    ExpectNear(c1[1] - c2[1] * 2.0f + knots[2], {}, "natural end");
}

TEST(SplineHelpers, ClosedSquareControlPoints)
{
    const std::vector<Vector4> knots = {{0, 0, 0, 0}, {1, 0, 0, 0}, {1, 1, 0, 0}, {0, 1, 0, 0}};
    std::vector<Vector4> c1, c2;
    SplineHelpers::ComputeSmoothControlPointsLooped(knots, c1, c2);
    // By symmetry each handle is a quarter of the line between the neighbouring knots: at knot 0
    // that is ((1, 0) - (0, 1)) / 4 = (0.25, -0.25). Segment 3 is the closing one and runs from
    // knot 3 back to knot 0.
    ExpectNear(c1[0], {0.25f, -0.25f, 0, 0}, "c1[0]");
    ExpectNear(c2[0], {0.75f, -0.25f, 0, 0}, "c2[0]");
    ExpectNear(c1[3], {-0.25f, 0.75f, 0, 0}, "c1[3]");
    ExpectNear(c2[3], {-0.25f, 0.25f, 0, 0}, "c2[3]");
    // C1 across the closing knot: the tangent in equals the tangent out.
    const Vector4 in = (knots[0] - c2[3]) * 3.0f, out = (c1[0] - knots[0]) * 3.0f;
    ExpectNear(in, out, "closing tangent");
}

TEST(SplineHelpers, BezierPositionAndTangent)
{
    const Vector3 p0(0, 0, 0), p1(0, 1, 0), p2(1, 1, 0), p3(1, 0, 0);
    // At 0.5 the weights are 1, 3, 3 and 1 over 8, so x is (3 + 1) / 8 = 0.5 and y is (3 + 3) / 8
    // = 0.75.
    EXPECT_EQ(SplineHelpers::Bezier3(0.5f, p0, p1, p2, p3), Vector3(0.5f, 0.75f, 0));
    EXPECT_EQ(SplineHelpers::BezierTangent3(0.5f, p0, p1, p2, p3), Vector3(1.5f, 0, 0));
    // At the start the tangent is 3 * (p1 - p0); it is not normalised.
    EXPECT_EQ(SplineHelpers::BezierTangent3(0.0f, p0, p1, p2, p3), Vector3(0, 3, 0));
    EXPECT_FLOAT_EQ(SplineHelpers::Bezier3(1.0f, 0.0f, 1.0f, 2.0f, 9.0f), 9.0f);
}

// A straight path of `segments` unit segments along x.
class LinePath : public PathBase {
public:
    int segments = 4;
    bool looped = false;
    float MinPos() const override { return 0.0f; }
    float MaxPos() const override { return static_cast<float>(segments); }
    bool Looped() const override { return looped; }
    // Standardises first, so positions off the path are clamped or wrapped before use. The
    // object's transform is ignored, which is why the local variants can forward to these.
    Vector3 EvaluatePosition(float pos) const override { return Vector3(StandardizePos(pos), 0, 0); }
    Vector3 EvaluateTangent(float) const override { return Vector3::Right(); }
    Quaternion EvaluateOrientation(float) const override { return Quaternion::Identity(); }
    Vector3 EvaluateLocalPosition(float pos) const override { return EvaluatePosition(pos); }
    Vector3 EvaluateLocalTangent(float pos) const override { return EvaluateTangent(pos); }
    Quaternion EvaluateLocalOrientation(float pos) const override { return EvaluateOrientation(pos); }
};

TEST(PathBase, StandardisesByClampOrModuloAndConvertsDistances)
{
    HeadlessRunner runner;
    auto* path = GameObject::Create("path")->AddComponent<LinePath>();
    EXPECT_FLOAT_EQ(path->StandardizePos(5.5f), 4.0f);
    EXPECT_FLOAT_EQ(path->StandardizePos(-1.0f), 0.0f);
    EXPECT_FLOAT_EQ(path->PathLength(), 4.0f);
    EXPECT_NEAR(path->ToNativePathUnits(2.5f), 2.5f, 1e-4f);
    EXPECT_NEAR(path->FromPathNativeUnits(1.25f), 1.25f, 1e-4f);
    path->looped = true;
    // The looped field is written directly and the base class gets no notice of it, so cached
    // distances have to be dropped by hand.
    path->InvalidateDistanceCache();
    EXPECT_FLOAT_EQ(path->StandardizePos(5.5f), 1.5f);
    // Wrapping stays in the range for negative input, -0.5 + 4 = 3.5, and the end position 4
    // becomes 0 because both are the same point on a loop.
    EXPECT_FLOAT_EQ(path->StandardizePos(-0.5f), 3.5f);
    EXPECT_FLOAT_EQ(path->StandardizePos(4.0f), 0.0f);
}

} // namespace
} // namespace engine
