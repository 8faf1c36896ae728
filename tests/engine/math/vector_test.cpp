/*
 * Checks the vector types against hand-worked values: normalizing, equality, products, angles,
 * movement helpers, damping and conversions. EXPECT_EQ on the float vectors goes through their own
 * operator==, which accepts tiny differences, so such a line is a near match and not a bitwise
 * one. Scalar floats are matched with EXPECT_FLOAT_EQ or EXPECT_NEAR. The tests share no state.
 */
#include "engine/math/vector.h"

#include <gtest/gtest.h>

#include <unordered_set>

#include "tests/engine/math/math_test_util.h"

using engine::Vector2;
using engine::Vector2Int;
using engine::Vector3;
using engine::Vector3Int;
using engine::Vector4;

namespace {

TEST(VectorNormalize, ZeroAtOrBelowThreshold)
{
    // A length of 1e-5 itself still counts as zero; 1.1e-5 is already enough to give a unit
    // vector.
    EXPECT_EQ(Vector3(1e-5f, 0, 0).Normalized(), Vector3::Zero());
    EXPECT_EQ(Vector3(0, 0.9e-5f, 0).Normalized(), Vector3::Zero());
    EXPECT_EQ(Vector3(0, 0, 1.1e-5f).Normalized(), Vector3::Forward());
    EXPECT_EQ(Vector2(0, 1e-5f).Normalized(), Vector2::Zero());
    EXPECT_EQ(Vector2(0, 2e-5f).Normalized(), Vector2::Up());
    EXPECT_EQ(Vector4(0, 0, 0, 1e-5f).Normalized(), Vector4::Zero());
    Vector3 v{3, 0, 4};
    v.Normalize();
    EXPECT_FLOAT_EQ(v.Magnitude(), 1.0f);
    EXPECT_FLOAT_EQ(v.x, 0.6f);
}

TEST(VectorEquality, SquaredDistanceBelowThreshold)
{
    EXPECT_TRUE(Vector3(0, 0, 0) == Vector3(0, 0, 9e-6f));    // 8.1e-11 apart squared
    EXPECT_FALSE(Vector3(0, 0, 0) == Vector3(0, 0, 1.1e-5f)); // 1.21e-10
    // 5e-6 apart is 2.5e-11 squared, under the limit; 1e-4 apart is 1e-8, over it.
    EXPECT_TRUE(Vector2(1, 1) == Vector2(1, 1.000005f));
    EXPECT_TRUE(Vector2(1, 1) != Vector2(1, 1.0001f));
}

TEST(VectorProducts, DotCrossIsLeftHandedAxes)
{
    EXPECT_EQ(Vector3::Cross(Vector3::Right(), Vector3::Up()), Vector3::Forward());
    EXPECT_EQ(Vector3::Cross(Vector3::Up(), Vector3::Forward()), Vector3::Right());
    EXPECT_FLOAT_EQ(Vector3::Dot({1, 2, 3}, {4, -5, 6}), 12.0f);
    EXPECT_EQ(Vector3::Scale({1, 2, 3}, {2, 3, 4}), Vector3(2, 6, 12));
}

TEST(VectorAngles, AngleAndSignedAngle)
{
    EXPECT_FLOAT_EQ(Vector3::Angle(Vector3::Forward(), Vector3::Right()), 90.0f);
    // A zero vector has no direction; the angle is reported as 0 and not as NaN.
    EXPECT_FLOAT_EQ(Vector3::Angle(Vector3::Zero(), Vector3::Right()), 0.0f);
    EXPECT_NEAR(Vector3::Angle({1, 0, 0}, {1, 1, 0}), 45.0f, 1e-4f);
    // The sign follows the axis: the cross product of forward and right points along up, so the
    // angle is positive.
    EXPECT_FLOAT_EQ(Vector3::SignedAngle(Vector3::Forward(), Vector3::Right(), Vector3::Up()), 90.0f);
    EXPECT_FLOAT_EQ(Vector3::SignedAngle(Vector3::Forward(), Vector3::Left(), Vector3::Up()), -90.0f);
    EXPECT_FLOAT_EQ(Vector2::SignedAngle(Vector2::Right(), Vector2::Up()), 90.0f);
    EXPECT_FLOAT_EQ(Vector2::SignedAngle(Vector2::Up(), Vector2::Right()), -90.0f);
}

TEST(VectorHelpers, MoveClampProjectReflectLerp)
{
    EXPECT_EQ(Vector3::MoveTowards({0, 0, 0}, {10, 0, 0}, 3), Vector3(3, 0, 0));
    // The step of 3 is longer than the way left, so the result stops at the target.
    EXPECT_EQ(Vector3::MoveTowards({0, 0, 0}, {1, 0, 0}, 3), Vector3(1, 0, 0));
    // Length 10 is cut to 5, which halves the components; a shorter vector passes unchanged.
    EXPECT_EQ(Vector3::ClampMagnitude({0, 6, 8}, 5), Vector3(0, 3, 4));
    EXPECT_EQ(Vector3::ClampMagnitude({0, 1, 0}, 5), Vector3(0, 1, 0));
    // The factor is 8 / 4 = 2, so the vector projected onto need not have unit length.
    EXPECT_EQ(Vector3::Project({3, 4, 5}, {0, 2, 0}), Vector3(0, 4, 0));
    EXPECT_EQ(Vector3::Project({3, 4, 5}, Vector3::Zero()), Vector3::Zero());
    EXPECT_EQ(Vector3::Reflect({1, -1, 0}, Vector3::Up()), Vector3(1, 1, 0));
    EXPECT_EQ(Vector3::Lerp({0, 0, 0}, {10, 20, 30}, 1.5f), Vector3(10, 20, 30));
    EXPECT_EQ(Vector3::LerpUnclamped({0, 0, 0}, {10, 20, 30}, 1.5f), Vector3(15, 30, 45));
    EXPECT_EQ(Vector3::Min({1, 5, 3}, {4, 2, 6}), Vector3(1, 2, 3));
    EXPECT_EQ(Vector3::Max({1, 5, 3}, {4, 2, 6}), Vector3(4, 5, 6));
    EXPECT_FLOAT_EQ(Vector3::Distance({1, 1, 1}, {1, 4, 5}), 5.0f);
}

TEST(VectorSmoothDamp, ConvergesWithoutOvershootAndCarriesVelocity)
{
    Vector3 pos{0, 0, 0};
    // SmoothDamp reads and rewrites this velocity, so the same variable must go into every call.
    Vector3 vel;
    const Vector3 target{10, -5, 2};
    float lastDistance = Vector3::Distance(pos, target);
    // 180 frames of 1/60 s make 3 s, ten times the smoothing time.
    for (int frame = 0; frame < 180; ++frame) {
        pos = Vector3::SmoothDamp(pos, target, vel, 0.3f, engine::Mathf::Infinity, 1.0f / 60.0f);
        const float d = Vector3::Distance(pos, target);
        // An overshoot would make the distance grow again; the slack covers rounding.
        EXPECT_LE(d, lastDistance + 1e-5f);
        lastDistance = d;
        if (frame == 10) {
            EXPECT_GT(Vector3::Dot(vel, target), 0.0f);
        }
    }
    EXPECT_TRUE(Near(pos, target, 1e-3f));
    EXPECT_LT(vel.Magnitude(), 0.01f);

    Vector2 p2;
    Vector2 v2;
    for (int frame = 0; frame < 60; ++frame)
        p2 = Vector2::SmoothDamp(p2, {100, 0}, v2, 0.1f, 5.0f, 1.0f / 60.0f);
    EXPECT_LE(p2.x, 5.0f + 1e-3f); // capped at 5 units/s for one second
    // Speeding up from rest costs less than one unit of the five.
    EXPECT_GT(p2.x, 4.0f);
}

TEST(VectorConversions, TwoDThreeDAndIntegers)
{
    const Vector3 widened = Vector2(1, 2);
    EXPECT_EQ(widened, Vector3(1, 2, 0));
    const Vector2 narrowed = Vector3(1, 2, 3);
    EXPECT_EQ(narrowed, Vector2(1, 2));
    // Halves go to the even neighbour: 1.5 and 2.5 both give 2.
    EXPECT_EQ(Vector3Int::RoundToInt({1.5f, 2.5f, -0.5f}), Vector3Int(2, 2, 0));
    // Floor goes down and not toward zero, so -1.2 gives -2.
    EXPECT_EQ(Vector3Int::FloorToInt({1.7f, -1.2f, 0}), Vector3Int(1, -2, 0));
    EXPECT_EQ(Vector2Int::CeilToInt({1.2f, -1.7f}), Vector2Int(2, -1));
    const Vector2 fromInt = Vector2Int(3, 4);
    EXPECT_EQ(fromInt, Vector2(3, 4));
    const Vector3 fromInt3 = Vector3Int(3, 4, 5);
    EXPECT_EQ(fromInt3, Vector3(3, 4, 5));
    EXPECT_FLOAT_EQ(Vector2Int(3, 4).Magnitude(), 5.0f);
    EXPECT_EQ(Vector3Int(2, 3, 4).SqrMagnitude(), 29);
    // The repeated cell collapses; the same numbers in another order stay a cell of their own.
    const std::unordered_set<Vector3Int> cells{{1, 2, 3}, {3, 2, 1}, {1, 2, 3}};
    EXPECT_EQ(cells.size(), 2u);
    EXPECT_EQ(cells.count({3, 2, 1}), 1u);
    Vector2Int c{5, -5};
    c.Clamp({0, 0}, {3, 3});
    EXPECT_EQ(c, Vector2Int(3, 0));
}

} // namespace
