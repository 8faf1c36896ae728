/*
 * Checks the overlap test for circles, boxes and capsules, and the axis-aligned bounds of a box
 * and a capsule, against results worked out by hand. The overlap cases form one table that runs in
 * both argument orders, so an answer that depends on which shape comes first fails. In some pairs
 * the bounds meet though the shapes do not.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/physics/shape2d.h"

namespace engine {
namespace {

struct OverlapCase {
    const char* name;
    WorldShape2D a, b;
    bool overlap;
};

WorldShape2D Turned(WorldShape2D box, float degrees)
{
    const float r = degrees * 3.14159265f / 180.0f;
    return WorldShape2D::Box(box.center, box.halfExtents, {std::cos(r), std::sin(r)});
}

TEST(ShapesOverlap, EveryPairOfShapesByItsTrueGeometry)
{
    const WorldShape2D unitBox = WorldShape2D::Box({0, 0}, {0.5f, 0.5f}, {1, 0});
    const WorldShape2D vertical = WorldShape2D::Capsule({0, -1}, {0, 1}, 0.25f);
    // Touching counts as overlap: centres 1.0 apart with radii 0.5 + 0.5. The circle by the corner
    // is 0.4 * sqrt(2) = 0.566 from it, more than its radius.
    const std::vector<OverlapCase> cases = {
        {"circles apart", WorldShape2D::Circle({0, 0}, 0.5f), WorldShape2D::Circle({1.01f, 0}, 0.5f), false},
        {"circles touching", WorldShape2D::Circle({0, 0}, 0.5f), WorldShape2D::Circle({1.0f, 0}, 0.5f), true},
        {"circle by a box corner", WorldShape2D::Circle({0.9f, 0.9f}, 0.5f), unitBox, false},
        {"circle on a box edge", WorldShape2D::Circle({0.9f, 0.0f}, 0.5f), unitBox, true},
        {"circle by a turned box", WorldShape2D::Circle({0.9f, 0.0f}, 0.2f), Turned(unitBox, 45), true},
        {"circle past a turned box", WorldShape2D::Circle({0.0f, 0.95f}, 0.2f), Turned(unitBox, 45), false},
        {"circle by a capsule end", WorldShape2D::Circle({0, 1.6f}, 0.3f), vertical, false},
        {"circle on a capsule side", WorldShape2D::Circle({0.5f, 0.8f}, 0.3f), vertical, true},
        {"capsule into a box", vertical, WorldShape2D::Box({0.7f, 0}, {0.5f, 0.1f}, {1, 0}), true},
        {"capsule beside a box", vertical, WorldShape2D::Box({0.8f, 0}, {0.5f, 0.1f}, {1, 0}), false},
        {"capsule end over a box", vertical, WorldShape2D::Box({0, 1.3f}, {1, 0.1f}, {1, 0}), true},
        {"crossed capsules", vertical, WorldShape2D::Capsule({-1, 0.5f}, {1, 0.5f}, 0.1f), true},
        {"parallel capsules", vertical, WorldShape2D::Capsule({0.6f, -1}, {0.6f, 1}, 0.3f), false},
        {"box inside a box", unitBox, WorldShape2D::Box({0.1f, 0}, {0.1f, 0.1f}, {1, 0}), true},
        {"turned boxes apart", Turned(unitBox, 45), Turned(WorldShape2D::Box({1.2f, 1.2f}, {0.5f, 0.5f}, {1, 0}), 45),
         false},
    };
    for (const OverlapCase& c : cases) {
        EXPECT_EQ(ShapesOverlap(c.a, c.b), c.overlap) << c.name;
        EXPECT_EQ(ShapesOverlap(c.b, c.a), c.overlap) << c.name << " (swapped)";
    }
}

TEST(ShapesOverlap, BoundsOfATurnedBoxAndACapsule)
{
    // The long half extent now lies along y, so x runs from 0.5 to 1.5 and y from 0 to 2.
    const Aabb2D box = WorldShape2D::Box({1, 1}, {1, 0.5f}, {0, 1}).Bounds(); // turned 90 degrees
    EXPECT_FLOAT_EQ(box.minX, 0.5f);
    EXPECT_FLOAT_EQ(box.maxY, 2.0f);
    // The radius widens the segment's own bounds on each side: 0 - 0.5 and 1 + 0.5.
    const Aabb2D capsule = WorldShape2D::Capsule({0, -1}, {2, 1}, 0.5f).Bounds();
    EXPECT_FLOAT_EQ(capsule.minX, -0.5f);
    EXPECT_FLOAT_EQ(capsule.maxY, 1.5f);
}

} // namespace
} // namespace engine
