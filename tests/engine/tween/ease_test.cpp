/*
 * Checks the easing curves against known values, against the shared rule that they start at 0, end
 * at 1 and clamp time outside that range, and through the mapping between enum values and names.
 * Two loops walk the enum by integer value, so they reach the whole set only while the values run
 * from 0 without gaps and IN_OUT_BOUNCE stays last.
 */
#include "engine/tween/ease.h"

#include <gtest/gtest.h>

using engine::Ease;
using engine::EEase;

namespace {

TEST(EaseEvaluate, KnownValuesAtSamplePoints)
{
    // IN_QUAD at 0.5 is 0.5 * 0.5 = 0.25, OUT_QUAD mirrors it as 1 - 0.25 = 0.75, and IN_OUT_QUAD
    // at 0.25 is 2 * 0.25 * 0.25 = 0.125. Back and elastic curves overshoot, so values below 0 and
    // above 1 are expected.
    const struct {
        EEase ease;
        float t;
        float value;
    } cases[] = {
        {EEase::LINEAR, 0.3f, 0.3f},
        {EEase::IN_SINE, 0.5f, 0.2928932f},
        {EEase::OUT_SINE, 0.5f, 0.7071068f},
        {EEase::IN_OUT_SINE, 0.25f, 0.1464466f},
        {EEase::IN_QUAD, 0.5f, 0.25f},
        {EEase::OUT_QUAD, 0.5f, 0.75f},
        {EEase::IN_OUT_QUAD, 0.25f, 0.125f},
        {EEase::IN_OUT_QUAD, 0.75f, 0.875f},
        {EEase::IN_CUBIC, 0.5f, 0.125f},
        {EEase::OUT_CUBIC, 0.5f, 0.875f},
        {EEase::IN_OUT_CUBIC, 0.25f, 0.0625f},
        {EEase::IN_QUART, 0.5f, 0.0625f},
        {EEase::OUT_QUART, 0.5f, 0.9375f},
        {EEase::IN_OUT_QUART, 0.25f, 0.03125f},
        {EEase::IN_QUINT, 0.5f, 0.03125f},
        {EEase::OUT_QUINT, 0.5f, 0.96875f},
        {EEase::IN_EXPO, 0.5f, 0.03125f},
        {EEase::OUT_EXPO, 0.5f, 0.96875f},
        {EEase::IN_OUT_EXPO, 0.25f, 0.015625f},
        {EEase::IN_CIRC, 0.5f, 0.1339746f},
        {EEase::OUT_CIRC, 0.5f, 0.8660254f},
        {EEase::IN_OUT_CIRC, 0.25f, 0.0669873f},
        {EEase::IN_BACK, 0.5f, -0.0876975f},
        {EEase::OUT_BACK, 0.5f, 1.0876975f},
        {EEase::IN_OUT_BACK, 0.5f, 0.5f},
        {EEase::IN_ELASTIC, 0.5f, -0.015625f},
        {EEase::OUT_ELASTIC, 0.5f, 1.015625f},
        {EEase::IN_OUT_ELASTIC, 0.5f, 0.5f},
        {EEase::IN_BOUNCE, 0.5f, 0.234375f},
        {EEase::OUT_BOUNCE, 0.5f, 0.765625f},
        {EEase::OUT_BOUNCE, 0.2f, 0.3025f},
        {EEase::IN_OUT_BOUNCE, 0.25f, 0.1171875f},
    };
    for (const auto& c : cases) {
        EXPECT_NEAR(Ease::Evaluate(c.ease, c.t), c.value, 1e-5f) << Ease::Name(c.ease) << " at " << c.t;
    }
}

TEST(EaseEvaluate, EveryEaseRunsFromZeroToOneAndClamps)
{
    for (int i = 0; i <= static_cast<int>(EEase::IN_OUT_BOUNCE); ++i) {
        const auto ease = static_cast<EEase>(i);
        EXPECT_FLOAT_EQ(Ease::Evaluate(ease, 0.0f), 0.0f) << Ease::Name(ease);
        EXPECT_FLOAT_EQ(Ease::Evaluate(ease, 1.0f), 1.0f) << Ease::Name(ease);
        // Without the clamp IN_QUAD would give 0.25 here.
        EXPECT_FLOAT_EQ(Ease::Evaluate(ease, -0.5f), 0.0f) << Ease::Name(ease);
        EXPECT_FLOAT_EQ(Ease::Evaluate(ease, 1.5f), 1.0f) << Ease::Name(ease);
        // Catches a curve that reaches 1 only through a special case at t = 1.
        EXPECT_NEAR(Ease::Evaluate(ease, 0.999f), 1.0f, 0.05f) << Ease::Name(ease);
    }
}

TEST(EaseNames, RoundTripAndUnknown)
{
    EXPECT_EQ(Ease::FromName("OutBack"), EEase::OUT_BACK);
    EXPECT_EQ(Ease::FromName("InOutQuad"), EEase::IN_OUT_QUAD);
    EXPECT_EQ(Ease::FromName("Linear"), EEase::LINEAR);
    // Names are case sensitive, and an unknown one gives nullopt, not a default ease.
    EXPECT_EQ(Ease::FromName("outback"), std::nullopt);
    EXPECT_EQ(Ease::FromName(""), std::nullopt);
    for (int i = 0; i <= static_cast<int>(EEase::IN_OUT_BOUNCE); ++i) {
        const auto ease = static_cast<EEase>(i);
        // Two eases sharing a name would fail here.
        EXPECT_EQ(Ease::FromName(Ease::Name(ease)), ease);
    }
    EXPECT_EQ(engine::kDefaultEase, EEase::OUT_QUAD);
}

} // namespace
