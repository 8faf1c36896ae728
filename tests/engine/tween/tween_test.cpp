/*
 * Drives a tween manager by hand, with no game loop, and checks the values and callbacks that come
 * out. The tests build tweens from a getter, a setter, an end value and a duration, advance the
 * manager with fixed steps, then compare the captured variable with a value worked out by hand.
 * The fixture's manager holds the running tweens, while the returned handles merely refer to them
 * and read inactive once a tween has died. Getters, setters and callbacks mostly capture test
 * locals by reference, so those locals must outlive the last step that can still reach them.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <memory>
#include <stdexcept>
#include <vector>

#include "engine/log/log.h"
#include "engine/tween/tween_internal.h"
#include "engine/tween/tween_manager.h"

using engine::Color;
using engine::EEase;
using engine::ELoopType;
using engine::Quaternion;
using engine::Tween;
using engine::TweenManager;
using engine::Vector3;

namespace {

// A manager stepped with exact binary fractions of a second, so sampled times carry no rounding.
class TweenFixture : public ::testing::Test {
protected:
    // Binds a tween to the caller's variable by reference, so the variable must stay alive while
    // the tween can run. The ease defaults to linear to keep expected values plain fractions: 0 to
    // 10 over 1 s reads 2.5 after 0.25 s.
    Tween FloatTo(float& value, float end, float duration, EEase ease = EEase::LINEAR)
    {
        return manager.To<float>([&value] { return value; }, [&value](float v) { value = v; }, end, duration)
            .SetEase(ease);
    }
    // Advances scaled and unscaled time together. A length that is not a multiple of the step is
    // overshot: Run(0.3f) makes two steps, 0.5 s in all.
    void Run(float seconds, float step = 0.25f)
    {
        // The small margin stops an extra step when the summed time falls a hair short of the
        // requested length.
        for (float t = 0.0f; t < seconds - 1e-6f; t += step)
            manager.Step(step, step);
    }

    // GoogleTest builds a new fixture object for each test, so no tween carries over from one test
    // to the next.
    TweenManager manager;
};

TEST_F(TweenFixture, RunsToTheEndAndCompletesOnce)
{
    float value = 0.0f;
    int completes = 0;
    int updates = 0;
    Tween t = FloatTo(value, 10.0f, 1.0f).OnComplete([&] { ++completes; }).OnUpdate([&] { ++updates; });
    EXPECT_TRUE(t.IsActive());
    EXPECT_TRUE(t.IsPlaying());
    Run(0.5f);
    EXPECT_FLOAT_EQ(value, 5.0f);
    Run(0.5f);
    EXPECT_FLOAT_EQ(value, 10.0f);
    EXPECT_EQ(completes, 1);
    // Four steps of 0.25 s give four updates, so the step that finishes the tween reports an
    // update as well as the completion.
    EXPECT_EQ(updates, 4);
    EXPECT_FALSE(t.IsActive());
    // Four more steps after the end show that a finished tween neither writes nor completes again.
    Run(1.0f);
    EXPECT_EQ(completes, 1);
    EXPECT_EQ(manager.ActiveCount(), 0);
}

TEST_F(TweenFixture, ZeroDurationAndEarlyCompleteJumpToTheEnd)
{
    float instant = 0.0f;
    float delayed = 1.0f;
    int completes = 0;
    Tween zero = FloatTo(instant, 3.0f, 0.0f).OnComplete([&] { ++completes; });
    // The 2 s delay is far longer than the single step below, so this tween has not read its start
    // value when Complete() is called.
    Tween late = FloatTo(delayed, 5.0f, 1.0f).SetDelay(2.0f).OnComplete([&] { ++completes; });
    EXPECT_FLOAT_EQ(instant, 0.0f); // nothing moves before the first step
    manager.Step(0.25f, 0.25f);
    EXPECT_FLOAT_EQ(instant, 3.0f);
    EXPECT_FALSE(zero.IsActive());
    late.Complete(); // still in its delay: reads its start value, then jumps to the end
    EXPECT_FLOAT_EQ(delayed, 5.0f);
    EXPECT_FALSE(late.IsActive());
    // One completion comes from the step that finished the zero-length tween, the other from the
    // direct call to Complete().
    EXPECT_EQ(completes, 2);
}

TEST_F(TweenFixture, DefaultEaseIsOutQuad)
{
    float value = 0.0f;
    // Calls the manager directly because FloatTo would set an ease. Out-quad at half time is 1 -
    // (1 - 0.5)^2 = 0.75, where linear would give 0.5.
    manager.To<float>([&] { return value; }, [&](float v) { value = v; }, 1.0f, 1.0f);
    Run(0.5f);
    EXPECT_FLOAT_EQ(value, 0.75f);
}

TEST_F(TweenFixture, StartValueIsReadWhenTheDelayEnds)
{
    float value = 0.0f;
    FloatTo(value, 10.0f, 1.0f).SetDelay(0.5f);
    Run(0.25f);
    value = 4.0f; // changed during the delay: the tween starts from here
    // This step uses up the delay exactly. The tween reads 4 as its start and has moved nowhere
    // yet, so half of its duration later it stands at 4 + (10 - 4) * 0.5 = 7.
    Run(0.25f);
    EXPECT_FLOAT_EQ(value, 4.0f);
    Run(0.5f);
    EXPECT_FLOAT_EQ(value, 7.0f);
}

TEST_F(TweenFixture, KillWithoutCompletingLeavesTheValueAndSkipsOnComplete)
{
    float a = 0.0f;
    float b = 0.0f;
    int completes = 0;
    Tween ta = FloatTo(a, 10.0f, 1.0f).OnComplete([&] { ++completes; });
    Tween tb = FloatTo(b, 10.0f, 1.0f).OnComplete([&] { ++completes; });
    Run(0.25f);
    // A plain Kill stops the tween where it is, at a quarter of the way, whereas Kill(true) below
    // first writes the end value and calls OnComplete.
    ta.Kill();
    EXPECT_FALSE(ta.IsActive());
    EXPECT_FLOAT_EQ(a, 2.5f);
    tb.Kill(true);
    EXPECT_FLOAT_EQ(b, 10.0f);
    EXPECT_EQ(completes, 1);
    Run(1.0f);
    EXPECT_FLOAT_EQ(a, 2.5f);
    EXPECT_EQ(completes, 1);
    ta.Kill(true); // already dead: nothing happens
    EXPECT_EQ(completes, 1);
}

TEST_F(TweenFixture, KillByTargetAndKillAllDoNotComplete)
{
    int owner1 = 0;
    int owner2 = 0;
    float a = 0, b = 0, c = 0;
    int completes = 0;
    FloatTo(a, 1.0f, 1.0f).SetTarget(&owner1).OnComplete([&] { ++completes; });
    FloatTo(b, 1.0f, 1.0f).SetTarget(&owner1).OnComplete([&] { ++completes; });
    Tween tc = FloatTo(c, 1.0f, 1.0f).SetTarget(&owner2).OnComplete([&] { ++completes; });
    Run(0.25f);
    // The return value is the number of tweens killed. The tween owned by owner2 keeps running,
    // and a null target matches none of the tweens here.
    EXPECT_EQ(manager.KillTarget(&owner1), 2);
    EXPECT_EQ(manager.KillTarget(nullptr), 0);
    Run(0.25f);
    // Frozen at the value of the first step, while c, which was not killed, has gone on to 0.5.
    EXPECT_FLOAT_EQ(a, 0.25f);
    EXPECT_FLOAT_EQ(c, 0.5f);
    EXPECT_TRUE(tc.IsActive());
    EXPECT_EQ(manager.KillAll(), 1);
    EXPECT_FALSE(tc.IsActive());
    EXPECT_EQ(completes, 0);
}

TEST_F(TweenFixture, RewindByTargetRestoresStartValuesAndDelay)
{
    int owner = 0;
    float value = 2.0f;
    Tween t = FloatTo(value, 10.0f, 1.0f).SetDelay(0.5f).SetTarget(&owner);
    // The first 0.5 s is delay and the rest is half of the tween: 2 + (10 - 2) * 0.5 = 6.
    Run(1.0f);
    EXPECT_FLOAT_EQ(value, 6.0f);
    // A rewind writes the start value back at once, without waiting for a step, and leaves the
    // tween alive but paused.
    EXPECT_EQ(manager.RewindTarget(&owner), 1);
    EXPECT_FLOAT_EQ(value, 2.0f);
    EXPECT_TRUE(t.IsActive());
    EXPECT_FALSE(t.IsPlaying());
    Run(1.0f);
    EXPECT_FLOAT_EQ(value, 2.0f); // paused after a rewind
    t.Play();
    Run(0.5f);
    EXPECT_FLOAT_EQ(value, 2.0f); // the delay runs again
    Run(0.5f);
    EXPECT_FLOAT_EQ(value, 6.0f);
    // Restart also goes back to the start value at once, but leaves the tween playing instead of
    // paused.
    t.Restart();
    EXPECT_FLOAT_EQ(value, 2.0f);
    EXPECT_TRUE(t.IsPlaying());
}

TEST_F(TweenFixture, RewindBeforeTheStartTouchesNothing)
{
    int owner = 0;
    float value = 3.0f;
    FloatTo(value, 10.0f, 1.0f).SetDelay(1.0f).SetTarget(&owner);
    Run(0.5f);
    value = 5.0f;
    // The delay is still running, so no start value has been read and there is nothing to restore.
    // The 5 written from outside stays.
    manager.RewindTarget(&owner);
    EXPECT_FLOAT_EQ(value, 5.0f);
}

TEST_F(TweenFixture, LoopsRestartYoyoAndInfinite)
{
    // In each row, at is the running time in seconds and value is the expected result. A leg lasts
    // 1 s and loops counts legs in total, with -1 for endless. Yoyo plays odd legs backwards,
    // counting from zero: at 11.25 s leg 11 is a quarter done, so the value is 10 - 2.5 = 7.5. A
    // finished restart loop stays at 10 instead of snapping back to 0.
    const struct {
        const char* name;
        int loops;
        ELoopType type;
        float at;
        float value;
        bool active;
    } cases[] = {
        {"restart mid second loop", 3, ELoopType::RESTART, 1.25f, 2.5f, true},
        {"restart end", 3, ELoopType::RESTART, 3.0f, 10.0f, false},
        {"yoyo going back", 2, ELoopType::YOYO, 1.5f, 5.0f, true},
        {"yoyo ends at start", 2, ELoopType::YOYO, 2.0f, 0.0f, false},
        {"yoyo odd count ends at end", 3, ELoopType::YOYO, 3.0f, 10.0f, false},
        {"infinite yoyo forward leg", -1, ELoopType::YOYO, 10.25f, 2.5f, true},
        {"infinite yoyo backward leg", -1, ELoopType::YOYO, 11.25f, 7.5f, true},
        {"infinite restart", -1, ELoopType::RESTART, 7.75f, 7.5f, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A manager per row keeps the endless tweens of earlier rows from being stepped again
        // after the value they captured has gone out of scope.
        TweenManager m;
        float value = 0.0f;
        Tween t = m.To<float>([&] { return value; }, [&](float v) { value = v; }, 10.0f, 1.0f)
                      .SetEase(EEase::LINEAR)
                      .SetLoops(c.loops, c.type);
        // Same loop as Run, which cannot be used here because it steps the fixture's manager.
        for (float s = 0.0f; s < c.at - 1e-6f; s += 0.25f)
            m.Step(0.25f, 0.25f);
        EXPECT_FLOAT_EQ(value, c.value);
        EXPECT_EQ(t.IsActive(), c.active);
    }
}

TEST_F(TweenFixture, FrozenAtTimeScaleZeroUnlessUnscaled)
{
    float scaled = 0.0f;
    float unscaled = 0.0f;
    float ownScale = 0.0f;
    // The delay follows scaled time too. With a scaled step of 0 it does not count down, yet the
    // tween still reports that it is playing.
    Tween ts = FloatTo(scaled, 1.0f, 1.0f).SetDelay(0.25f);
    FloatTo(unscaled, 1.0f, 1.0f).SetUnscaledTime(true);
    for (int i = 0; i < 120; ++i)
        manager.Step(0.0f, 1.0f / 60.0f); // the game is paused for 2 s
    EXPECT_FLOAT_EQ(scaled, 0.0f);
    EXPECT_TRUE(ts.IsPlaying());
    EXPECT_FLOAT_EQ(unscaled, 1.0f);

    FloatTo(ownScale, 1.0f, 1.0f).SetTimeScale(2.0f);
    Tween frozen = FloatTo(scaled, 5.0f, 1.0f).SetTimeScale(0.0f);
    // With its own scale of 2, ownScale covers 0.5 s of its tween in this step. The step also just
    // uses up the 0.25 s delay of ts, so scaled is still at its start value; a longer run would
    // move it and break the check below.
    Run(0.25f);
    EXPECT_FLOAT_EQ(ownScale, 0.5f);
    EXPECT_FLOAT_EQ(scaled, 0.0f);
    EXPECT_FLOAT_EQ(frozen.TimeScale(), 0.0f);
}

TEST_F(TweenFixture, SnappingAndWholeNumberTweens)
{
    float snapped = 0.0f;
    FloatTo(snapped, 10.0f, 1.0f).SetSnapping(true);
    std::int64_t count = 100;
    std::vector<std::int64_t> shown;
    manager.To<std::int64_t>([&] { return count; }, [&](std::int64_t v) { count = v; }, std::int64_t{1100}, 1.0f)
        .SetEase(EEase::LINEAR)
        .OnUpdate([&] { shown.push_back(count); });
    // 0.375 is exact in binary, so the halfway values are known: 10 * 0.375 = 3.75 before
    // snapping, and 100 + 1000 * 0.375 = 475 for the counter.
    manager.Step(0.375f, 0.375f);
    EXPECT_FLOAT_EQ(snapped, 4.0f); // 3.75 snaps to 4
    EXPECT_EQ(count, 475);
    Run(1.0f);
    EXPECT_EQ(count, 1100);
    // OnUpdate runs after the setter, so the last value it records is the end value.
    EXPECT_EQ(shown.back(), 1100);

    std::int64_t big = 0;
    const std::int64_t huge = std::int64_t{1} << 60;
    manager.To<std::int64_t>([&] { return big; }, [&](std::int64_t v) { big = v; }, huge, 0.5f);
    Run(0.5f);
    EXPECT_EQ(big, huge); // the end value is exact even beyond double precision
}

TEST_F(TweenFixture, VectorColourAndRotationValues)
{
    Vector3 pos{0, 0, 0};
    Color col = Color::Black();
    double d = 1.0;
    Quaternion rot = Quaternion::Identity();
    manager.To<Vector3>([&] { return pos; }, [&](Vector3 v) { pos = v; }, {2, 4, 6}, 1.0f).SetEase(EEase::LINEAR);
    // Alpha runs down from 1 to 0 while the other channels run up, so all four meet at 0.5 half
    // way.
    manager.To<Color>([&] { return col; }, [&](Color c) { col = c; }, Color(1, 1, 1, 0), 1.0f).SetEase(EEase::LINEAR);
    manager.To<double>([&] { return d; }, [&](double v) { d = v; }, 3.0, 1.0f).SetEase(EEase::LINEAR);
    manager.To<Quaternion>([&] { return rot; }, [&](Quaternion q) { rot = q; }, Quaternion::Euler(0, 90, 0), 1.0f)
        .SetEase(EEase::LINEAR);
    Run(0.5f);
    EXPECT_EQ(pos, Vector3(1, 2, 3));
    EXPECT_EQ(col, Color(0.5f, 0.5f, 0.5f, 0.5f));
    EXPECT_DOUBLE_EQ(d, 2.0);
    EXPECT_EQ(rot, Quaternion::Euler(0, 45, 0));
}

TEST_F(TweenFixture, HandlesReadEmptyAfterDeathEvenWhenTheSlotIsReused)
{
    float a = 0.0f;
    Tween old = FloatTo(a, 1.0f, 0.25f);
    Run(0.25f);
    EXPECT_FALSE(old.IsActive());
    // Made after the first tween has died, so it may take over the storage that the old handle
    // pointed to. The old handle must not come back to life through it.
    Tween fresh = FloatTo(a, 5.0f, 1.0f);
    EXPECT_TRUE(fresh.IsActive());
    EXPECT_FALSE(old.IsActive());
    old.Kill();
    old.SetDelay(3.0f).SetEase(EEase::IN_BACK); // no effect on the new tween
    EXPECT_TRUE(fresh.IsActive());
    // Would read 3 if the stale handle's SetDelay had reached the new tween.
    EXPECT_FLOAT_EQ(fresh.Delay(), 0.0f);
    // A default-made handle refers to no tween and can still be asked.
    EXPECT_FALSE(Tween().IsActive());
}

TEST_F(TweenFixture, CallbacksMayKillAndCreateTweens)
{
    float a = 0.0f;
    float b = 0.0f;
    float c = 0.0f;
    // Declared empty before ta because the callback below captures it by reference, and filled in
    // afterwards.
    Tween tb;
    Tween ta = FloatTo(a, 1.0f, 1.0f).OnUpdate([&] {
        if (a >= 0.5f)
            tb.Kill();
    });
    tb = FloatTo(b, 1.0f, 1.0f);
    // This tween ends in the first step, so KillAll runs while the manager is still working
    // through that step. It stops a and b at 0.25.
    FloatTo(c, 1.0f, 0.25f).OnComplete([&] {
        manager.KillAll();
        FloatTo(c, 2.0f, 0.5f); // made during the step: first moves in the next step
    });
    Run(0.25f);
    EXPECT_FALSE(ta.IsActive());
    EXPECT_FLOAT_EQ(c, 1.0f);
    // The tween made in the callback starts from the 1 it finds in c and is half done after this
    // step, hence 1.5.
    Run(0.25f);
    EXPECT_FLOAT_EQ(c, 1.5f);
    EXPECT_FLOAT_EQ(b, 0.25f);
}

TEST_F(TweenFixture, AThrowingCallbackEndsOnlyItsTween)
{
    // Set up before any step, so that the error logged for the exception is captured.
    engine::ScopedLogCapture log;
    float a = 0.0f;
    float b = 0.0f;
    Tween bad = FloatTo(a, 1.0f, 1.0f).OnUpdate([] { throw std::runtime_error("broken view"); });
    Tween good = FloatTo(b, 1.0f, 1.0f);
    Run(0.5f);
    EXPECT_FALSE(bad.IsActive());
    EXPECT_TRUE(good.IsActive());
    EXPECT_FLOAT_EQ(b, 0.5f);
    EXPECT_TRUE(log.Contains("broken view"));
    // Two steps ran but there is one error: the tween died at its first throw and was not called
    // again.
    EXPECT_EQ(log.Count(engine::ELogLevel::ERROR), 1);
}

TEST_F(TweenFixture, AutoKillOffKeepsACompletedTweenForRestart)
{
    float value = 0.0f;
    int completes = 0;
    // Without auto-kill the handle stays active after the end, with IsComplete true and IsPlaying
    // false. That is what lets Restart run it again and complete a second time.
    Tween t = FloatTo(value, 4.0f, 0.5f).SetAutoKill(false).OnComplete([&] { ++completes; });
    Run(0.5f);
    EXPECT_TRUE(t.IsActive());
    EXPECT_TRUE(t.IsComplete());
    EXPECT_FALSE(t.IsPlaying());
    t.Restart();
    EXPECT_FLOAT_EQ(value, 0.0f);
    Run(0.5f);
    EXPECT_FLOAT_EQ(value, 4.0f);
    EXPECT_EQ(completes, 2);
}

TEST_F(TweenFixture, LinkedTweenDiesWithItsTarget)
{
    float value = 0.0f;
    bool alive = true;
    int completes = 0;
    Tween t = FloatTo(value, 1.0f, 1.0f).SetLink([&] { return alive; }).OnComplete([&] { ++completes; });
    Run(0.25f);
    alive = false;
    // The link is checked before the value is written. The step that finds the target gone leaves
    // 0.25 in place and does not call OnComplete.
    Run(0.25f);
    EXPECT_FALSE(t.IsActive());
    EXPECT_FLOAT_EQ(value, 0.25f);
    EXPECT_EQ(completes, 0);
}

TEST_F(TweenFixture, ShakeStaysWithinStrengthAndEndsAtTheStart)
{
    manager.SetRandomSeed(7);
    Vector3 pos{1, 2, 3};
    std::vector<Vector3> path;
    // OnUpdate records the position after each write, so path holds the whole course of the shake,
    // including the return to the start.
    Tween t = manager.Shake([&] { return pos; }, [&](Vector3 v) { pos = v; }, 1.0f, {0.5f, 0.25f, 0.0f}, 10, 90.0f)
                  .OnUpdate([&] { path.push_back(pos); });
    for (int i = 0; i < 60; ++i)
        manager.Step(1.0f / 60.0f, 1.0f / 60.0f);
    EXPECT_FALSE(t.IsActive());
    EXPECT_EQ(pos, Vector3(1, 2, 3));
    float largest = 0.0f;
    for (const Vector3& p : path) {
        // Strength is a limit per axis around the start position, and the small margin absorbs
        // float rounding. An axis with strength 0 must not move at all.
        EXPECT_LE(std::fabs(p.x - 1.0f), 0.5f + 1e-5f);
        EXPECT_LE(std::fabs(p.y - 2.0f), 0.25f + 1e-5f);
        EXPECT_FLOAT_EQ(p.z, 3.0f);
        largest = std::max(largest, std::fabs(p.x - 1.0f));
    }
    // A shake that never moved would also pass the limits above, so some real movement is
    // required.
    EXPECT_GT(largest, 0.1f);
    // The same seed gives the same shake; an injected source is used when set.
    TweenManager other;
    other.SetRandomSeed(7);
    Vector3 pos2{1, 2, 3};
    std::vector<Vector3> path2;
    other.Shake([&] { return pos2; }, [&](Vector3 v) { pos2 = v; }, 1.0f, {0.5f, 0.25f, 0.0f}, 10, 90.0f).OnUpdate([&] {
        path2.push_back(pos2);
    });
    for (int i = 0; i < 60; ++i)
        other.Step(1.0f / 60.0f, 1.0f / 60.0f);
    EXPECT_EQ(path, path2);
    int draws = 0;
    // Returns the lower bound of each requested range and counts the calls, which shows whether
    // the shake draws from this source.
    other.SetRandomSource([&](float min, float) {
        ++draws;
        return min;
    });
    other.Shake([&] { return pos2; }, [&](Vector3 v) { pos2 = v; }, 0.5f, Vector3::One());
    other.Step(0.1f, 0.1f);
    EXPECT_GT(draws, 0);
}

TEST_F(TweenFixture, ShakeFadesOut)
{
    Vector3 scale = Vector3::One();
    std::vector<float> offsets;
    manager.Shake([&] { return scale; }, [&](Vector3 v) { scale = v; }, 2.0f, Vector3(1, 1, 1), 10, 0.0f, true)
        .OnUpdate([&] { offsets.push_back((scale - Vector3::One()).Magnitude()); });
    for (int i = 0; i < 120; ++i)
        manager.Step(1.0f / 60.0f, 1.0f / 60.0f);
    // Must stop the test on failure, because the iterator offsets of 40 and 80 below are valid
    // only if enough updates were recorded.
    ASSERT_EQ(offsets.size(), 120u);
    // Compares the largest offset in the first third of the shake with that in the last third.
    // Single samples would be unreliable, as an offset can be small at any moment.
    const float early = *std::max_element(offsets.begin(), offsets.begin() + 40);
    const float late = *std::max_element(offsets.begin() + 80, offsets.end());
    EXPECT_GT(early, 0.6f);
    EXPECT_LT(late, early * 0.5f);
    EXPECT_EQ(scale, Vector3::One());
}

// Dead tweens of every kind hand their records back at the next step, and with them what their
// callbacks hold.
TEST_F(TweenFixture, DeadTweensGiveBackTheirRecordsAndCaptures)
{
    // A baseline rather than zero, since the count is not tied to this test's manager.
    const std::size_t live = engine::tween_detail::TweenBase::LiveRecords();
    auto held = std::make_shared<float>(0.0f);
    // The second round checks that the count returns to the same baseline after records have been
    // given back once.
    for (int round = 0; round < 2; ++round) {
        for (int i = 0; i < 50; ++i) {
            manager.To<float>([held] { return *held; }, [held](float v) { *held = v; }, 1.0f, 0.25f);
            manager.To<Vector3>([held] { return Vector3{}; }, [held](Vector3) {}, Vector3::One(), 1.0f).Kill();
        }
        engine::Sequence sequence = manager.CreateSequence();
        sequence.Append(manager.To<float>([held] { return *held; }, [held](float) {}, 2.0f, 0.25f));
        manager.Shake([held] { return Vector3{}; }, [held](Vector3) {}, 0.25f, Vector3::One());
        // The 100 plain tweens account for 200 copies, one in each getter and setter. Half of
        // those tweens are already killed, so the count can pass 200 only if dead tweens keep
        // their callbacks until the next step.
        EXPECT_GT(held.use_count(), 200);
        // The first step finishes everything that lasts 0.25 s, and the second is the one that
        // hands the records back.
        Run(0.5f);
        EXPECT_EQ(manager.ActiveCount(), 0);
        // The local pointer is the sole owner left. The sequence handle is still in scope here, so
        // a handle does not keep its record alive.
        EXPECT_EQ(held.use_count(), 1);
        EXPECT_EQ(engine::tween_detail::TweenBase::LiveRecords(), live);
    }
}

} // namespace
