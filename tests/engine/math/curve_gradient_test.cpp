/*
 * Pins down how curves and gradients are sampled and how they store their keys. Curves interpolate
 * with cubic Hermite segments, hold the end values outside their keys, and keep keys sorted with
 * one per time. Gradients sample colour and alpha from separate key lists and then combine the
 * two, either blended or stepped.
 */
#include <gtest/gtest.h>

#include "engine/math/curve.h"
#include "engine/math/gradient.h"
#include "tests/engine/math/math_test_util.h"

using engine::AnimationCurve;
using engine::Color;
using engine::Gradient;
using engine::Keyframe;

namespace {

TEST(AnimationCurveEvaluate, HermiteSegmentsWithTangents)
{
    // Keys are time, value, in tangent, out tangent. With flat tangents at 0.25 the value is 3 *
    // 0.0625 - 2 * 0.015625 = 0.15625. An out tangent of 2 adds 0.125 * 2 = 0.25 at the midpoint,
    // giving 0.75.
    const struct {
        const char* name;
        AnimationCurve curve;
        float time;
        float value;
    } cases[] = {
        {"flat tangents ease", AnimationCurve({{0, 0, 0, 0}, {1, 1, 0, 0}}), 0.5f, 0.5f},
        {"flat tangents quarter", AnimationCurve({{0, 0, 0, 0}, {1, 1, 0, 0}}), 0.25f, 0.15625f},
        {"out tangent lifts", AnimationCurve({{0, 0, 0, 2}, {1, 1, 0, 0}}), 0.5f, 0.75f},
        {"tangents scale with segment length", AnimationCurve({{0, 0, 0, 1}, {2, 0, -1, 0}}), 1.0f, 0.5f},
        {"linear reproduces a line", AnimationCurve::Linear(0, 0, 2, 4), 1.5f, 3.0f},
        {"middle key", AnimationCurve({{0, 0}, {1, 2}, {3, 2}}), 2.0f, 2.0f},
        {"infinite tangent steps", AnimationCurve({{0, 1, 0, engine::Mathf::Infinity}, {1, 5}}), 0.9f, 1.0f},
    };
    for (const auto& c : cases)
        EXPECT_NEAR(c.curve.Evaluate(c.time), c.value, 1e-5f) << c.name;
}

TEST(AnimationCurveEvaluate, ClampedOutsideTheKeys)
{
    const AnimationCurve curve({{1, 3, 5, 5}, {2, 7, 5, 5}});
    EXPECT_FLOAT_EQ(curve.Evaluate(-10.0f), 3.0f);
    EXPECT_FLOAT_EQ(curve.Evaluate(1.0f), 3.0f);
    EXPECT_FLOAT_EQ(curve.Evaluate(2.0f), 7.0f);
    EXPECT_FLOAT_EQ(curve.Evaluate(50.0f), 7.0f);
    EXPECT_FLOAT_EQ(AnimationCurve().Evaluate(0.5f), 0.0f);
    EXPECT_FLOAT_EQ(AnimationCurve({{4, 9}}).Evaluate(0.0f), 9.0f);
}

TEST(AnimationCurveKeys, SortedAndUniqueByTime)
{
    AnimationCurve curve({{2, 20}, {0, 0}, {1, 10}, {1, 99}});
    ASSERT_EQ(curve.Length(), 3);
    // Of the two keys at time 1 the first one given wins, so 99 is dropped.
    EXPECT_FLOAT_EQ(curve[1].value, 10.0f);
    EXPECT_EQ(curve.AddKey(1.0f, 5.0f), -1);
    EXPECT_EQ(curve.AddKey(0.5f, 5.0f), 1);
    // The keys are at 0, 0.5, 1 and 2; moving the second to time 3 re-sorts it to the end, and its
    // new index is returned.
    EXPECT_EQ(curve.MoveKey(1, Keyframe(3, 30)), 3);
    EXPECT_EQ(curve.MoveKey(0, Keyframe(3, 1)), -1); // clash leaves the key in place
    EXPECT_FLOAT_EQ(curve[0].time, 0.0f);
    curve.RemoveKey(3);
    EXPECT_EQ(curve.Length(), 3);
    curve.RemoveKey(42); // ignored
    EXPECT_EQ(curve.Length(), 3);
}

TEST(GradientEvaluate, BlendsColourAndAlphaSeparately)
{
    Gradient g;
    EXPECT_EQ(g.Evaluate(0.3f), Color::White());
    g.SetKeys({{Color::Red(), 0.0f}, {Color::Blue(), 1.0f}}, {{1.0f, 0.0f}, {0.0f, 0.5f}});
    EXPECT_EQ(g.Evaluate(0.5f), Color(0.5f, 0, 0.5f, 0.0f));
    // Alpha is halfway to its key at 0.5 while colour is a quarter of the way to blue.
    EXPECT_EQ(g.Evaluate(0.25f), Color(0.75f, 0, 0.25f, 0.5f));
    EXPECT_EQ(g.Evaluate(-1.0f), Color(1, 0, 0, 1));
    EXPECT_EQ(g.Evaluate(2.0f), Color(0, 0, 1, 0));
}

TEST(GradientEvaluate, KeysInsideTheRangeHoldAtTheEnds)
{
    Gradient g;
    g.SetKeys({{Color::Blue(), 0.8f}, {Color::Red(), 0.2f}}, {{0.5f, 0.5f}});
    EXPECT_EQ(g.Evaluate(0.1f), Color(1, 0, 0, 0.5f));
    EXPECT_EQ(g.Evaluate(0.5f), Color(0.5f, 0, 0.5f, 0.5f));
    EXPECT_EQ(g.Evaluate(0.9f), Color(0, 0, 1, 0.5f));
}

TEST(GradientEvaluate, FixedModeHoldsEachKeyUpToItsTime)
{
    Gradient g;
    g.SetKeys({{Color::Red(), 0.3f}, {Color::Blue(), 1.0f}}, {{1.0f, 0.0f}});
    g.SetMode(engine::EGradientMode::FIXED);
    EXPECT_EQ(g.Evaluate(0.2f), Color::Red());
    // A key's own time still belongs to it; just past 0.3 the next key takes over.
    EXPECT_EQ(g.Evaluate(0.3f), Color::Red());
    EXPECT_EQ(g.Evaluate(0.5f), Color::Blue());
}

} // namespace
