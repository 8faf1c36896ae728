/*
 * Checks colour conversion, rectangles and axis-aligned boxes against values worked out by hand.
 * The colour cases go between float and byte channels and through HSV and back. The rectangle and
 * box cases concentrate on edges, where the two types differ: a rectangle excludes its right edge,
 * while a box includes its maximum corner.
 */
#include <gtest/gtest.h>

#include "engine/math/color.h"
#include "engine/math/rect.h"
#include "tests/engine/math/math_test_util.h"

using engine::Bounds;
using engine::Color;
using engine::Color32;
using engine::Rect;
using engine::Vector2;
using engine::Vector3;

namespace {

TEST(ColorConversion, BytesRoundAndClamp)
{
    // 0.5 * 255 = 127.5 rounds up to 128, and values outside 0..1 clamp to 0 or 255.
    EXPECT_EQ(Color32(Color(0.5f, 1.2f, -0.3f, 1.0f)), Color32(128, 255, 0, 255));
    EXPECT_EQ(Color(Color32(255, 0, 51, 0)), Color(1, 0, 0.2f, 0));
    EXPECT_EQ(Color::Lerp(Color::Black(), Color::White(), 0.25f), Color(0.25f, 0.25f, 0.25f, 1));
    // The byte blend drops the fraction instead: alpha 127.5 becomes 127.
    EXPECT_EQ(Color32::Lerp(Color32(0, 0, 0, 0), Color32(200, 100, 50, 255), 0.5f), Color32(100, 50, 25, 127));
    float h = 0, s = 0, v = 0;
    Color::RGBToHSV(Color(0, 0.5f, 0.5f), h, s, v);
    EXPECT_NEAR(h, 0.5f, 1e-6f);
    EXPECT_NEAR(s, 1.0f, 1e-6f);
    EXPECT_NEAR(v, 0.5f, 1e-6f);
    EXPECT_EQ(Color::HSVToRGB(h, s, v), Color(0, 0.5f, 0.5f));
}

TEST(RectArea, EdgesContainsOverlaps)
{
    Rect r{0, 0, 10, 5};
    EXPECT_TRUE(r.Contains({0, 0}));
    EXPECT_FALSE(r.Contains({10, 2}));
    EXPECT_EQ(r.Center(), Vector2(5, 2.5f));
    EXPECT_TRUE(r.Overlaps({9, 4, 5, 5}));
    EXPECT_FALSE(r.Overlaps({10, 0, 5, 5}));
    r.SetXMin(2);
    EXPECT_FLOAT_EQ(r.XMax(), 10.0f);
    EXPECT_FLOAT_EQ(r.width, 8.0f);
    EXPECT_EQ(Rect::MinMaxRect(1, 2, 4, 6), Rect(1, 2, 3, 4));
    EXPECT_EQ(Rect::NormalizedToPoint({0, 0, 10, 20}, {0.5f, 0.25f}), Vector2(5, 5));
}

TEST(BoundsVolume, EncapsulateContainsIntersects)
{
    Bounds b{Vector3::Zero(), {2, 2, 2}};
    EXPECT_EQ(b.Min(), Vector3(-1, -1, -1));
    b.Encapsulate(Vector3{3, 0, 0});
    EXPECT_EQ(b.Min(), Vector3(-1, -1, -1));
    EXPECT_EQ(b.Max(), Vector3(3, 1, 1));
    EXPECT_EQ(b.Center(), Vector3(1, 0, 0));
    EXPECT_TRUE(b.Contains({3, 1, 1}));
    EXPECT_FALSE(b.Contains({3.1f, 0, 0}));
    // The second box spans x from 3 to 5, so sharing only the face at x = 3 counts as
    // intersecting.
    EXPECT_TRUE(b.Intersects(Bounds{{4, 0, 0}, {2, 2, 2}}));
    EXPECT_FALSE(b.Intersects(Bounds{{5, 0, 0}, {1, 1, 1}}));
    EXPECT_EQ(b.ClosestPoint({10, 0, 0}), Vector3(3, 0, 0));
    b.Expand(2);
    EXPECT_EQ(b.Size(), Vector3(6, 4, 4));
}

} // namespace
