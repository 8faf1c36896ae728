/*
 * Checks waypoint paths from their text to the movement along them. Waypoints are written as JSON
 * objects joined by "|", and ResetPoints parses them and fits a smooth curve. The path can then be
 * read by position, where each whole number is a waypoint, or by time through Duration.
 * MovingPathMover walks an owner through the same waypoints phase by phase, with a stay and a
 * moving time for each, starting from wherever the owner stands.
 */
#include "game/battle/motion/moving_path.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/core/game_object.h"
#include "engine/log/log.h"
#include "game/battle/motion/moving_path_mover.h"
#include "tests/support/battle/battle_fixture.h"

namespace korvane {
namespace {

constexpr float kDt = 1.0f / 60.0f;

// Writes one waypoint as JSON text. Callers join several with "|", and with both times left at 0
// only the position matters.
std::string Point(float x, float y, float stay = 0.0f, float moving = 0.0f)
{
    return R"({"position":{"x":)" + std::to_string(x) + R"(,"y":)" + std::to_string(y) + R"(,"z":0},"roll":0,)" +
        R"("StayDur":)" + std::to_string(stay) + R"(,"MovingDur":)" + std::to_string(moving) + "}";
}

class MovingPathTest : public testing::BattleFixture {
protected:
    void SetUp() override
    {
        BattleFixture::SetUp();
        path = engine::GameObject::Create("Path")->AddComponent<MovingPath>();
    }
    MovingPath* path = nullptr;
};

// Compares each component within 1e-4, because the curve points come out of float arithmetic.
void ExpectNear(engine::Vector3 actual, engine::Vector3 expected)
{
    EXPECT_NEAR(actual.x, expected.x, 1e-4f);
    EXPECT_NEAR(actual.y, expected.y, 1e-4f);
    EXPECT_NEAR(actual.z, expected.z, 1e-4f);
}

TEST_F(MovingPathTest, ThreeWaypointsGetTheSmoothControlPoints)
{
    ASSERT_EQ(path->ResetPoints(Point(0, 0) + "|" + Point(2, 2) + "|" + Point(4, 0), false, false), EResult::SUCCESS);
    // The natural C2 spline through (0, 0), (2, 2), (4, 0).
    const auto& c1 = path->ControlPoints1();
    const auto& c2 = path->ControlPoints2();
    // There is one entry per waypoint, although three waypoints have just two segments between
    // them; the entries checked below are the first two.
    ASSERT_EQ(c1.size(), 3u);
    ExpectNear(c1[0].position, {2.0f / 3.0f, 1.0f, 0.0f});
    ExpectNear(c2[0].position, {4.0f / 3.0f, 2.0f, 0.0f});
    // Mirrors the control point before the middle waypoint: 2 × (2, 2) − (4/3, 2) = (8/3, 2). This
    // keeps the curve free of a kink there.
    ExpectNear(c1[1].position, {8.0f / 3.0f, 2.0f, 0.0f});
    ExpectNear(c2[1].position, {10.0f / 3.0f, 1.0f, 0.0f});
    // Halfway along a cubic segment the weights are 1, 3, 3 and 1 over 8, so y = (0 + 3 × 1 + 3 ×
    // 2 + 2) / 8 = 1.375.
    ExpectNear(path->EvaluateLocalPosition(0.5f), {1.0f, 1.375f, 0.0f});
    ExpectNear(path->EvaluateLocalPosition(2.0f), {4.0f, 0.0f, 0.0f});
    ExpectNear(path->EvaluateLocalPosition(7.0f), {4.0f, 0.0f, 0.0f}); // clamped on an open path
    // At the middle knot the curve runs level, and the path's own placement carries into world space.
    ExpectNear(path->EvaluateLocalTangent(1.0f).Normalized(), {1.0f, 0.0f, 0.0f});
    path->GetTransform()->SetPosition({10.0f, 0.0f, 0.0f});
    // The local point (2, 2) shifted by the path's own position (10, 0).
    ExpectNear(path->EvaluatePosition(1.0f), {12.0f, 2.0f, 0.0f});
}

TEST_F(MovingPathTest, MaxPosCountsSegments)
{
    // The corners of a unit square: three segments while open, and a fourth back to the start when
    // looped.
    const std::string four = Point(0, 0) + "|" + Point(1, 0) + "|" + Point(1, 1) + "|" + Point(0, 1);
    path->ResetPoints(four, false, false);
    EXPECT_EQ(path->MaxPos(), 3.0f);
    path->SetLooped(true);
    EXPECT_EQ(path->MaxPos(), 4.0f);
    // A looped path closes on itself: past the last knot it runs back to the first.
    ExpectNear(path->EvaluateLocalPosition(4.0f), {0.0f, 0.0f, 0.0f});
    // On a loop of length 4, position 5 wraps round to 1, the second waypoint.
    ExpectNear(path->EvaluateLocalPosition(5.0f), {1.0f, 0.0f, 0.0f});
    // A single point has no segment to walk. The reset also takes back the looping set above.
    path->ResetPoints(Point(5, 5), false, false);
    EXPECT_FALSE(path->CanUse());
    EXPECT_EQ(path->MaxPos(), 0.0f);
    EXPECT_FALSE(path->Looped());
}

TEST_F(MovingPathTest, AddKeepsTheCurrentWaypointsInFrontAndReplaceDropsThem)
{
    path->ResetPoints(Point(1, 0) + "|" + Point(2, 0), false, false);
    // With both flags set the new waypoint goes behind the two existing ones, and the path records
    // that it loops.
    path->ResetPoints(Point(3, 0), true, true);
    ASSERT_EQ(path->Waypoints().size(), 3u);
    EXPECT_EQ(path->Waypoints()[0].position.x, 1.0f);
    EXPECT_EQ(path->Waypoints()[2].position.x, 3.0f);
    EXPECT_TRUE(path->Loop());
    EXPECT_FALSE(path->Looped()); // paths from text are open
    path->ResetPoints(Point(7, 0), false, false);
    ASSERT_EQ(path->Waypoints().size(), 1u);
    EXPECT_EQ(path->Waypoints()[0].position.x, 7.0f);
}

TEST_F(MovingPathTest, AMalformedPieceLeavesThePathAndMissingKeysAreZero)
{
    path->ResetPoints(Point(1, 0) + "|" + Point(2, 0), false, false);
    engine::ScopedLogCapture logs;
    // The first piece is valid, but one bad piece rejects the whole text, so nothing of it reaches
    // the path. The log counts pieces from 0, hence "waypoint 1".
    EXPECT_EQ(path->ResetPoints(Point(3, 0) + "|{oops", false, false), EResult::FAILURE);
    EXPECT_EQ(path->ResetPoints(R"({"position":{"x":"far"}})", false, false), EResult::FAILURE);
    EXPECT_TRUE(logs.Contains("waypoint 1"));
    ASSERT_EQ(path->Waypoints().size(), 2u);
    EXPECT_EQ(path->ResetPoints("", false, false), EResult::NONE);
    EXPECT_EQ(path->Waypoints().size(), 2u);

    // Keys that are left out read as zero, even in an object with no keys at all.
    ASSERT_EQ(path->ResetPoints(R"({"position":{"y":2}}|{})", false, false), EResult::SUCCESS);
    EXPECT_EQ(path->Waypoints()[0].position, (engine::Vector3{0.0f, 2.0f, 0.0f}));
    EXPECT_EQ(path->Waypoints()[1].MovingDur, 0.0f);
}

TEST_F(MovingPathTest, AWaypointReadsByTheRecordRule)
{
    struct Case {
        const char* text;
        bool reads;
    };
    // Each text is a single piece, so a failure is reported for waypoint 0. Values of the wrong
    // kind are refused and not converted.
    const Case cases[] = {
        {R"({"position":null,"roll":null,"extra":"x"})", true}, // null keeps, unknown is ignored
        {R"({"position":{"x":1,"w":4},"StayDur":2.5,"MovingDur":1e3})", true},
        {R"({"roll":true})", false},
        {R"({"position":[1,2]})", false},
        {R"({"StayDur":1e39})", false}, // beyond a float
        {"[1]", false},
        {"3", false},
    };
    for (const Case& c : cases) {
        // Fresh for every case, so neither a waypoint nor an error is carried over from the one
        // before.
        std::vector<MovingPath::Waypoint> waypoints;
        std::string error;
        EXPECT_EQ(MovingPath::ParseWaypoints(c.text, waypoints, error), c.reads) << c.text;
        if (!c.reads) {
            EXPECT_EQ(error, "waypoint 0 is not a waypoint object") << c.text;
        }
    }
}

TEST_F(MovingPathTest, EvaluateByTimeStandsOnTheLastWaypointForItsShare)
{
    path->ResetPoints(Point(0, 0) + "|" + Point(1, 0) + "|" + Point(2, 0) + "|" + Point(3, 0), false, false);
    // Four waypoints share the 4 seconds, one second each. The three segments use up the first
    // three, and the last second is spent standing on (3, 0); later times stay there too.
    path->Duration = 4.0f;
    ExpectNear(path->Evaluate(1.0f), {1.0f, 0.0f, 0.0f});
    ExpectNear(path->Evaluate(3.0f), {3.0f, 0.0f, 0.0f});
    ExpectNear(path->Evaluate(3.5f), {3.0f, 0.0f, 0.0f});
    ExpectNear(path->Evaluate(9.0f), {3.0f, 0.0f, 0.0f});
}

class PathMoverTest : public MovingPathTest {
protected:
    void SetUp() override
    {
        MovingPathTest::SetUp();
        owner = engine::GameObject::Create("Owner")->GetTransform();
        // Away from the origin, so the results show that the path is walked relative to the
        // owner's start and not at its own coordinates.
        owner->SetPosition({10.0f, 10.0f, 0.0f});
    }
    engine::Transform* owner = nullptr;
};

TEST_F(PathMoverTest, WalksFromWhereItStartedWaitsAndStopsAtTheLastWaypoint)
{
    // Half a second down to y = 8, a stay of 0.25 seconds there, then half a second down to y = 6.
    // The last waypoint has no times because nothing follows it.
    path->ResetPoints(Point(0, 0, 0.0f, 0.5f) + "|" + Point(0, -2, 0.25f, 0.5f) + "|" + Point(0, -4), false, false);
    MovingPathMover mover(owner, path);
    engine::Vector3 sum;
    // Thirty steps are half a second, but the added-up float time may fall just short of it, so
    // the checks below accept a range around 8.
    for (int i = 0; i < 30; ++i)
        sum += mover.UpdateMove(kDt);
    EXPECT_LT(owner->Position().y, 8.2f);
    EXPECT_GT(owner->Position().y, 7.9f);
    mover.UpdateMove(kDt); // the next phase begins on its waypoint
    ExpectNear(owner->Position(), {10.0f, 8.0f, 0.0f});
    // Fifteen steps make up the 0.25 seconds of staying, during which no step may report movement.
    for (int i = 0; i < 15; ++i)
        EXPECT_EQ(mover.UpdateMove(kDt), (engine::Vector3{}));
    // The second move needs about 30 steps; the rest check that the owner stops at the end instead
    // of overshooting.
    for (int i = 0; i < 60; ++i)
        sum += mover.UpdateMove(kDt);
    ExpectNear(owner->Position(), {10.0f, 6.0f, 0.0f});
    EXPECT_FALSE(mover.IsMoving());
    for (int i = 0; i < 60; ++i)
        EXPECT_EQ(mover.UpdateMove(kDt), (engine::Vector3{}));
    ExpectNear(owner->Position(), {10.0f, 6.0f, 0.0f});
}

TEST_F(PathMoverTest, APhaseWithoutMovingTimeEndsAtItsDestination)
{
    // The second waypoint has a negative moving time, so its phase leaves no span over which to
    // spread the 3 units up.
    path->ResetPoints(Point(0, 0, 0.0f, 0.5f) + "|" + Point(3, 0, 0.0f, -1.0f) + "|" + Point(3, 3), false, false);
    MovingPathMover mover(owner, path);
    for (int i = 0; i < 30; ++i)
        mover.UpdateMove(kDt);
    EXPECT_NEAR(owner->Position().x, 13.0f, 0.2f);
    // The phase of the second waypoint has no moving time: its first step is its last.
    const engine::Vector3 step = mover.UpdateMove(kDt);
    // Dividing by a missing duration could give infinity or NaN, which would then spoil the
    // owner's position for good.
    EXPECT_TRUE(std::isfinite(step.x) && std::isfinite(step.y));
    ExpectNear(owner->Position(), {13.0f, 13.0f, 0.0f});
    mover.UpdateMove(kDt);
    ExpectNear(owner->Position(), {13.0f, 13.0f, 0.0f});
    EXPECT_FALSE(mover.IsMoving());
}

TEST_F(PathMoverTest, ResettingRestartsFromTheOwnersPosition)
{
    path->ResetPoints(Point(0, 0, 0.0f, 0.5f) + "|" + Point(1, 0), false, false);
    MovingPathMover mover(owner, path);
    // One second, twice the moving time, so the walk is certainly over before the reset.
    for (int i = 0; i < 60; ++i)
        mover.UpdateMove(kDt);
    ExpectNear(owner->Position(), {11.0f, 10.0f, 0.0f});
    // The walk starts anew at (11, 10), where the first one ended, so one more unit along the path
    // ends at x = 12.
    mover.ResetMovingPath(owner, path);
    for (int i = 0; i < 60; ++i)
        mover.UpdateMove(kDt);
    ExpectNear(owner->Position(), {12.0f, 10.0f, 0.0f});
}

} // namespace
} // namespace korvane
