/*
 * Checks the scalar maths helpers: rounding, approximate comparison, damped motion, interpolation
 * and angles. Most cases compare one call with a value worked out by hand. The damping test
 * instead runs a loop of frames, feeding position and velocity back in, and checks bounds on the
 * path.
 */
#include "engine/math/mathf.h"

#include <gtest/gtest.h>

using engine::Mathf;

namespace {

TEST(MathfRounding, HalvesGoToEven)
{
    const struct {
        float in;
        int out;
    } cases[] = {{0.5f, 0},   {1.5f, 2},   {2.5f, 2}, {3.5f, 4}, {-0.5f, 0},
                 {-1.5f, -2}, {-2.5f, -2}, {2.4f, 2}, {2.6f, 3}, {-2.6f, -3}};
    // Both the integer and the float version must agree on ties, for example 2.5 gives 2 but 3.5
    // gives 4.
    for (const auto& c : cases) {
        EXPECT_EQ(Mathf::RoundToInt(c.in), c.out) << c.in;
        EXPECT_EQ(Mathf::Round(c.in), static_cast<float>(c.out)) << c.in;
    }
    EXPECT_EQ(Mathf::FloorToInt(-0.5f), -1);
    EXPECT_EQ(Mathf::CeilToInt(-0.5f), 0);
}

TEST(MathfApproximately, RelativeToTheLargerMagnitude)
{
    EXPECT_TRUE(Mathf::Approximately(1.0f, 1.0f + 1e-7f));
    EXPECT_FALSE(Mathf::Approximately(1.0f, 1.00001f));
    EXPECT_TRUE(Mathf::Approximately(1e6f, 1e6f + 0.5f)); // tolerance 1 at this size
    EXPECT_FALSE(Mathf::Approximately(1e6f, 1e6f + 2.0f));
    EXPECT_TRUE(Mathf::Approximately(0.0f, 0.0f));
    // At zero a relative tolerance shrinks to nothing, so a tiny absolute floor decides: four
    // epsilons pass, 1e-30 does not.
    EXPECT_TRUE(Mathf::Approximately(0.0f, Mathf::Epsilon * 4.0f));
    EXPECT_FALSE(Mathf::Approximately(0.0f, 1e-30f));
    EXPECT_TRUE(Mathf::Approximately(0.1f + 0.2f, 0.3f));
}

TEST(MathfSmoothDamp, ConvergesAndCarriesVelocity)
{
    float pos = 0.0f;
    float vel = 0.0f;
    float peakVelocity = 0.0f;
    // 120 frames of 1/60 s make two seconds. The velocity is passed by reference and must survive
    // between calls for the motion to stay smooth.
    for (int frame = 0; frame < 120; ++frame) {
        pos = Mathf::SmoothDamp(pos, 10.0f, vel, 0.3f, Mathf::Infinity, 1.0f / 60.0f);
        EXPECT_LE(pos, 10.0f); // critically damped: never past the target
        peakVelocity = Mathf::Max(peakVelocity, vel);
    }
    EXPECT_NEAR(pos, 10.0f, 0.01f);
    EXPECT_GT(peakVelocity, 10.0f);
    EXPECT_LT(vel, 0.5f);

    // Carried velocity keeps a moving value going past a target it has nearly reached.
    float p = 0.0f;
    float v = 50.0f;
    // At 50 per second one frame would cover about 0.83, far past the target at 0.1, so the result
    // is clamped and the velocity zeroed.
    p = Mathf::SmoothDamp(p, 0.1f, v, 0.5f, Mathf::Infinity, 1.0f / 60.0f);
    EXPECT_FLOAT_EQ(p, 0.1f); // clamped at the target rather than overshooting
    EXPECT_FLOAT_EQ(v, 0.0f);

    // A speed cap limits the change per second.
    float capped = 0.0f;
    float cv = 0.0f;
    for (int frame = 0; frame < 60; ++frame)
        capped = Mathf::SmoothDamp(capped, 100.0f, cv, 0.1f, 5.0f, 1.0f / 60.0f);
    // 60 frames make one second, so a cap of 5 per second allows at most 5 of the 100 units.
    EXPECT_LE(capped, 5.0f + 1e-3f);
}

TEST(MathfInterpolation, ClampLerpInverseLerpMoveTowards)
{
    EXPECT_FLOAT_EQ(Mathf::Clamp(5.0f, 0.0f, 3.0f), 3.0f);
    EXPECT_EQ(Mathf::Clamp(-5, 0, 3), 0);
    EXPECT_FLOAT_EQ(Mathf::Clamp01(1.5f), 1.0f);
    EXPECT_FLOAT_EQ(Mathf::Lerp(2.0f, 4.0f, 2.0f), 4.0f);
    EXPECT_FLOAT_EQ(Mathf::LerpUnclamped(2.0f, 4.0f, 2.0f), 6.0f);
    EXPECT_FLOAT_EQ(Mathf::InverseLerp(2.0f, 4.0f, 3.0f), 0.5f);
    EXPECT_FLOAT_EQ(Mathf::InverseLerp(2.0f, 4.0f, 9.0f), 1.0f);
    // An empty range gives 0 rather than a division by zero.
    EXPECT_FLOAT_EQ(Mathf::InverseLerp(2.0f, 2.0f, 3.0f), 0.0f);
    EXPECT_FLOAT_EQ(Mathf::MoveTowards(0.0f, 10.0f, 3.0f), 3.0f);
    EXPECT_FLOAT_EQ(Mathf::MoveTowards(0.0f, -1.0f, 3.0f), -1.0f);
    EXPECT_FLOAT_EQ(Mathf::Sign(0.0f), 1.0f);
    EXPECT_FLOAT_EQ(Mathf::Sign(-2.0f), -1.0f);
}

TEST(MathfAngles, RepeatPingPongAndDegrees)
{
    EXPECT_FLOAT_EQ(Mathf::Repeat(-1.0f, 3.0f), 2.0f);
    EXPECT_FLOAT_EQ(Mathf::Repeat(7.0f, 3.0f), 1.0f);
    // The value climbs to 3 and turns back: 3 - (4 - 3) = 2.
    EXPECT_FLOAT_EQ(Mathf::PingPong(4.0f, 3.0f), 2.0f);
    EXPECT_FLOAT_EQ(Mathf::PingPong(1.0f, 3.0f), 1.0f);
    EXPECT_FLOAT_EQ(Mathf::DeltaAngle(350.0f, 10.0f), 20.0f);
    EXPECT_FLOAT_EQ(Mathf::DeltaAngle(10.0f, 350.0f), -20.0f);
    // The result is not wrapped: 350 plus half of the 20 degree short way is 360, not 0.
    EXPECT_FLOAT_EQ(Mathf::LerpAngle(350.0f, 10.0f, 0.5f), 360.0f);
    EXPECT_FLOAT_EQ(Mathf::MoveTowardsAngle(350.0f, 10.0f, 5.0f), 355.0f);
    EXPECT_FLOAT_EQ(Mathf::MoveTowardsAngle(350.0f, 10.0f, 50.0f), 10.0f);
    EXPECT_NEAR(180.0f * Mathf::Deg2Rad, Mathf::PI, 1e-6f);
    EXPECT_NEAR(Mathf::PI * Mathf::Rad2Deg, 180.0f, 1e-4f);
    EXPECT_EQ(Mathf::NextPowerOfTwo(33), 64);
    EXPECT_EQ(Mathf::ClosestPowerOfTwo(33), 32);
    EXPECT_TRUE(Mathf::IsPowerOfTwo(64));
}

} // namespace
