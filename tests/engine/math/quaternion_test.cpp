/*
 * Fixes the rotation conventions the rest of the maths relies on: the order in which Euler angles
 * apply, the range they read back in, and the direction in which products compose. Tables of cases
 * drive the Euler and look-rotation tests, and rotations are judged by what they do to vectors or
 * by angles compared on the circle. The remaining tests cover interpolation, inverses and rotation
 * between two directions.
 */
#include "engine/math/quaternion.h"

#include <gtest/gtest.h>

#include "tests/engine/math/math_test_util.h"

using engine::Quaternion;
using engine::Vector3;

namespace {

// A rotation in degrees, a vector to turn and where it must end up. In "pitch then yaw", up is
// pitched by 90 to forward, and the yaw then carries forward to right.
struct RotateCase {
    const char* name;
    Vector3 euler;
    Vector3 input;
    Vector3 expected;
};

// Z is applied first, then X, then Y; each case below would differ under another order.
const RotateCase kRotateCases[] = {
    {"pitch down", {90, 0, 0}, Vector3::Forward(), Vector3::Down()},
    {"yaw right", {0, 90, 0}, Vector3::Forward(), Vector3::Right()},
    {"yaw left", {0, -90, 0}, Vector3::Forward(), Vector3::Left()},
    {"roll", {0, 0, 90}, Vector3::Right(), Vector3::Up()},
    {"pitch then yaw", {90, 90, 0}, Vector3::Up(), Vector3::Right()},
    {"roll then yaw", {0, 90, 90}, Vector3::Right(), Vector3::Up()},
    {"roll then pitch", {90, 0, 90}, Vector3::Right(), Vector3::Forward()},
    {"half turn", {0, 180, 0}, Vector3::Forward(), Vector3::Back()},
};

TEST(QuaternionEuler, RotatesVectorsInZxyOrder)
{
    for (const auto& c : kRotateCases) {
        SCOPED_TRACE(c.name);
        EXPECT_TRUE(Near(Quaternion::Euler(c.euler) * c.input, c.expected));
    }
}

// Input angles and the triple they read back as. The two may differ widely and still describe one
// rotation, as 120 degrees of pitch and (60, 180, 180) do.
struct EulerCase {
    Vector3 in;
    Vector3 out; // what EulerAngles reads back, each in 0..360
};

const EulerCase kEulerCases[] = {
    {{0, 0, 0}, {0, 0, 0}},
    {{30, 45, 60}, {30, 45, 60}},
    {{-30, 10, 0}, {330, 10, 0}},
    {{10, 370, -20}, {10, 10, 340}},
    {{270, 45, 0}, {270, 45, 0}},
    {{120, 0, 0}, {60, 180, 180}}, // pitch beyond 90 reads back as the equivalent upright triple
    {{90, 30, 0}, {90, 30, 0}},    // straight down: yaw kept
    {{90, 0, 30}, {90, 330, 0}},   // straight down: roll folds into yaw
    {{-90, 0, 0}, {270, 0, 0}},
};

TEST(QuaternionEuler, ReadsBackInZeroTo360)
{
    for (const auto& c : kEulerCases) {
        SCOPED_TRACE(::testing::Message() << "Euler" << c.in);
        const Vector3 e = Quaternion::Euler(c.in).EulerAngles();
        EXPECT_TRUE(NearDegrees(e, c.out, 0.01f));
        // The range is checked separately because the circular comparison above would accept 360
        // or a small negative angle in place of 0.
        for (float a : {e.x, e.y, e.z}) {
            EXPECT_GE(a, 0.0f);
            EXPECT_LT(a, 360.0f);
        }
        // Whatever triple is read back, building from it must give the original rotation again.
        EXPECT_EQ(Quaternion::Euler(e), Quaternion::Euler(c.in));
    }
}

TEST(QuaternionEuler, EqualsYawTimesPitchTimesRoll)
{
    const Vector3 angles[] = {{30, 45, 60}, {-120, 10, 200}, {89, -179, 33}, {0, 0, 0}, {360, 720, -45}};
    for (const Vector3& e : angles) {
        // The rightmost factor acts first, so this product rolls about Z, then pitches about X,
        // then yaws about Y. It is the long form of what Euler() must return for the same angles,
        // including negative ones and ones beyond a full turn.
        const Quaternion composed = Quaternion::AngleAxis(e.y, Vector3::Up()) *
            Quaternion::AngleAxis(e.x, Vector3::Right()) * Quaternion::AngleAxis(e.z, Vector3::Forward());
        EXPECT_EQ(Quaternion::Euler(e), composed) << e;
        EXPECT_NEAR(Quaternion::Dot(Quaternion::Euler(e), Quaternion::Euler(e)), 1.0f, 1e-6f);
    }
}

TEST(QuaternionEuler, SetEulerAnglesMatchesEuler)
{
    Quaternion q;
    q.SetEulerAngles({30, 45, 60});
    EXPECT_EQ(q, Quaternion::Euler(30, 45, 60));
}

// A forward and up direction with the Euler angles the look rotation must read back as.
struct LookCase {
    const char* name;
    Vector3 forward;
    Vector3 up;
    Vector3 euler;
};

// The last three rows are the awkward inputs: vectors that are not unit length, a zero forward
// that has no direction, and an up parallel to forward that leaves the roll undetermined.
const LookCase kLookCases[] = {
    {"forward", Vector3::Forward(), Vector3::Up(), {0, 0, 0}},
    {"right", Vector3::Right(), Vector3::Up(), {0, 90, 0}},
    {"back", Vector3::Back(), Vector3::Up(), {0, 180, 0}},
    {"left", Vector3::Left(), Vector3::Up(), {0, 270, 0}},
    {"up with back as up", Vector3::Up(), Vector3::Back(), {270, 0, 0}},
    {"down with forward as up", Vector3::Down(), Vector3::Forward(), {90, 0, 0}},
    {"forward rolled right", Vector3::Forward(), Vector3::Right(), {0, 0, 270}},
    {"unnormalised", {0, 0, 5}, {0, 3, 0}, {0, 0, 0}},
    {"zero forward is identity", Vector3::Zero(), Vector3::Up(), {0, 0, 0}},
    {"up parallel to forward turns the shortest way", Vector3::Up(), Vector3::Up(), {270, 0, 0}},
};

TEST(QuaternionLookRotation, KnownResults)
{
    for (const auto& c : kLookCases) {
        SCOPED_TRACE(c.name);
        EXPECT_TRUE(NearDegrees(Quaternion::LookRotation(c.forward, c.up).EulerAngles(), c.euler, 0.01f));
    }
}

TEST(QuaternionLookRotation, ForwardAlongTargetAndUpInPlane)
{
    // A direction off every axis, so a swapped or negated axis cannot go unnoticed. It is
    // normalised for the comparison because rotating a unit vector gives a unit vector.
    const Vector3 dir{1, 2, 3};
    const Quaternion q = Quaternion::LookRotation(dir, Vector3::Up());
    EXPECT_TRUE(Near(q * Vector3::Forward(), dir.Normalized()));
    // The rotated right axis stays horizontal, and the rotated up leans towards world up.
    EXPECT_NEAR((q * Vector3::Right()).y, 0.0f, 1e-5f);
    EXPECT_GT((q * Vector3::Up()).y, 0.0f);
}

TEST(QuaternionInterpolation, SlerpMidpointAndClamping)
{
    const Quaternion a = Quaternion::Identity();
    const Quaternion b = Quaternion::Euler(0, 90, 0);
    EXPECT_EQ(Quaternion::Slerp(a, b, 0.5f), Quaternion::Euler(0, 45, 0));
    // A quarter of the 90 degree turn is 22.5 degrees, which shows that the angle grows evenly
    // with the parameter.
    EXPECT_NEAR(Quaternion::Angle(Quaternion::Slerp(a, b, 0.25f), a), 22.5f, 0.01f);
    // Parameters outside 0..1 clamp to the end rotations, while the unclamped version at 2 carries
    // on to 180 degrees.
    EXPECT_EQ(Quaternion::Slerp(a, b, 2.0f), b);
    EXPECT_EQ(Quaternion::Slerp(a, b, -1.0f), a);
    EXPECT_NEAR(Quaternion::Angle(Quaternion::SlerpUnclamped(a, b, 2.0f), Quaternion::Euler(0, 180, 0)), 0.0f, 0.05f);
    // The same rotation written with negated components still takes the short way.
    const Quaternion negB{-b.x, -b.y, -b.z, -b.w};
    EXPECT_EQ(Quaternion::Slerp(a, negB, 0.5f), Quaternion::Euler(0, 45, 0));
    EXPECT_EQ(Quaternion::Lerp(a, negB, 0.5f), Quaternion::Euler(0, 45, 0));
}

TEST(QuaternionOperations, AngleAxisAngleDotInverse)
{
    const Quaternion yaw = Quaternion::AngleAxis(90, Vector3::Up());
    EXPECT_EQ(yaw, Quaternion::Euler(0, 90, 0));
    // A zero axis gives no direction to turn about, so the result is no rotation.
    EXPECT_EQ(Quaternion::AngleAxis(45, Vector3::Zero()), Quaternion::Identity());
    EXPECT_NEAR(Quaternion::Angle(Quaternion::Identity(), yaw), 90.0f, 1e-3f);
    EXPECT_NEAR(Quaternion::Dot(yaw, yaw), 1.0f, 1e-6f);
    const Quaternion q = Quaternion::Euler(30, 45, 60);
    EXPECT_EQ(q * Quaternion::Inverse(q), Quaternion::Identity());
    EXPECT_TRUE(Near(Quaternion::Inverse(q) * (q * Vector3{1, 2, 3}), {1, 2, 3}));
    float angle = 0;
    Vector3 axis;
    // Angle and axis come back through the reference arguments and must match what yaw was built
    // from.
    yaw.ToAngleAxis(angle, axis);
    EXPECT_NEAR(angle, 90.0f, 1e-3f);
    EXPECT_TRUE(Near(axis, Vector3::Up()));
}

TEST(QuaternionOperations, ComposesRightToLeft)
{
    // Pitch first (forward -> down), then yaw (down stays down).
    const Quaternion q = Quaternion::Euler(0, 90, 0) * Quaternion::Euler(90, 0, 0);
    EXPECT_TRUE(Near(q * Vector3::Forward(), Vector3::Down()));
    // Up pitches to forward and then yaws to right. In the other order up would be unmoved by the
    // yaw and end at forward, so this check tells the orders apart.
    EXPECT_TRUE(Near(q * Vector3::Up(), Vector3::Right()));
}

TEST(QuaternionOperations, RotateTowardsStepsAndArrives)
{
    const Quaternion target = Quaternion::Euler(0, 90, 0);
    // The last argument is the largest step in degrees: 30 of the 90 are covered and 60 remain. A
    // step of 200 stops at the target instead of passing it.
    const Quaternion step = Quaternion::RotateTowards(Quaternion::Identity(), target, 30.0f);
    EXPECT_NEAR(Quaternion::Angle(Quaternion::Identity(), step), 30.0f, 0.01f);
    EXPECT_NEAR(Quaternion::Angle(step, target), 60.0f, 0.01f);
    EXPECT_EQ(Quaternion::RotateTowards(Quaternion::Identity(), target, 200.0f), target);
}

TEST(QuaternionOperations, FromToRotation)
{
    EXPECT_TRUE(Near(Quaternion::FromToRotation(Vector3::Right(), Vector3::Up()) * Vector3::Right(), Vector3::Up()));
    // Opposite directions have a zero cross product and so no unique axis to turn about. Two
    // different axes are tried, since a fixed fallback axis could itself be parallel to one of
    // them.
    EXPECT_TRUE(
        Near(Quaternion::FromToRotation(Vector3::Forward(), Vector3::Back()) * Vector3::Forward(), Vector3::Back()));
    EXPECT_TRUE(
        Near(Quaternion::FromToRotation(Vector3::Right(), Vector3::Left()) * Vector3::Right(), Vector3::Left()));
    // Neither vector is unit length; only their directions matter to the result.
    const Vector3 from{1, 2, 3};
    const Vector3 to{-2, 0.5f, 1};
    EXPECT_TRUE(Near(Quaternion::FromToRotation(from, to) * from.Normalized(), to.Normalized()));
}

} // namespace
