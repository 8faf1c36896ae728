/*
 * Drives sequences of tweens through a manager owned by the fixture, with time stepped by hand in
 * quarter seconds so that the expected values can be worked out on paper. The base fixture makes
 * linear float tweens on the caller's variables. The derived one lays several of them on a fixed
 * timeline, which the sampling, kill and rewind tests share.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/tween/tween_manager.h"

using engine::EEase;
using engine::ELoopType;
using engine::Sequence;
using engine::Tween;
using engine::TweenManager;

namespace {

class SequenceFixture : public ::testing::Test {
protected:
    // Linear easing makes the value start + (end - start) * t / duration. The variable is captured
    // by reference, so it must outlive the stepping.
    Tween FloatTo(float& value, float end, float duration)
    {
        return manager.To<float>([&value] { return value; }, [&value](float v) { value = v; }, end, duration)
            .SetEase(EEase::LINEAR);
    }
    void Run(float seconds, float step = 0.25f)
    {
        // The margin keeps float error from adding a step. A time that is no multiple of step is
        // rounded up: 0.6 s runs three steps, 0.75 s.
        for (float t = 0.0f; t < seconds - 1e-6f; t += step)
            manager.Step(step, step);
    }

    TweenManager manager;
};

// Timeline (seconds): a [0, 1], b joined [0, 0.5], d inserted [0.25, 0.75], an interval to 1.5,
// a callback at 1.5, c appended with a 0.5 s delay [2, 3].
struct Timeline {
    // c starts away from 0, so a sample shows whether it was left alone until its turn.
    float a = 0, b = 0, c = 7, d = 0;
    std::vector<std::string> events;
};

class SequenceTimeline : public SequenceFixture {
protected:
    // The insert at 0.25 s ends within a and does not move the end of the sequence. The interval
    // takes the end to 1.5 s, and the delay and duration of c add 0.5 + 1 to reach 3 s.
    Sequence Make()
    {
        Sequence s = manager.CreateSequence();
        s.Append(FloatTo(tl.a, 1.0f, 1.0f))
            .Join(FloatTo(tl.b, 2.0f, 0.5f))
            .Insert(0.25f, FloatTo(tl.d, 4.0f, 0.5f).OnComplete([this] { tl.events.push_back("d done"); }))
            .AppendInterval(0.5f)
            .AppendCallback([this] { tl.events.push_back("callback"); })
            .Append(FloatTo(tl.c, 3.0f, 1.0f).SetDelay(0.5f));
        s.OnComplete([this] { tl.events.push_back("complete"); });
        return s;
    }
    Timeline tl;
};

TEST_F(SequenceTimeline, SampledAtItsBoundaries)
{
    Sequence s = Make();
    EXPECT_FLOAT_EQ(s.Duration(), 3.0f);
    const struct {
        float at;
        float a, b, c, d;
        // Entries in tl.events by then: one from 0.75 s, two from 1.5 s, three at 3 s.
        std::size_t events;
    } samples[] = {
        {0.25f, 0.25f, 1.0f, 7.0f, 0.0f, 0}, {0.5f, 0.5f, 2.0f, 7.0f, 2.0f, 0},  {0.75f, 0.75f, 2.0f, 7.0f, 4.0f, 1},
        {1.0f, 1.0f, 2.0f, 7.0f, 4.0f, 1},   {1.25f, 1.0f, 2.0f, 7.0f, 4.0f, 1}, {1.5f, 1.0f, 2.0f, 7.0f, 4.0f, 2},
        {1.75f, 1.0f, 2.0f, 7.0f, 4.0f, 2}, // c waits out its delay untouched
        {2.0f, 1.0f, 2.0f, 7.0f, 4.0f, 2},  // c starts here, reading its start value
        {2.5f, 1.0f, 2.0f, 5.0f, 4.0f, 2},   {3.0f, 1.0f, 2.0f, 3.0f, 4.0f, 3},
    };
    float now = 0.0f;
    for (const auto& sample : samples) {
        SCOPED_TRACE(::testing::Message() << "t=" << sample.at);
        // Time runs on from sample to sample, so only the difference is stepped. At 2.5 s c is
        // half way: 7 + (3 - 7) * 0.5 = 5.
        Run(sample.at - now);
        now = sample.at;
        EXPECT_FLOAT_EQ(tl.a, sample.a);
        EXPECT_FLOAT_EQ(tl.b, sample.b);
        EXPECT_FLOAT_EQ(tl.c, sample.c);
        EXPECT_FLOAT_EQ(tl.d, sample.d);
        EXPECT_EQ(tl.events.size(), sample.events);
    }
    EXPECT_EQ(tl.events, (std::vector<std::string>{"d done", "callback", "complete"}));
    EXPECT_FALSE(s.IsActive());
    EXPECT_EQ(manager.ActiveCount(), 0);
}

TEST_F(SequenceTimeline, DelayOnTheFirstElementAndOnTheSequence)
{
    float x = 0.0f;
    Sequence s = manager.CreateSequence();
    s.Append(FloatTo(x, 1.0f, 1.0f).SetDelay(0.5f));
    s.SetDelay(0.25f);
    // The element's delay counts into the duration, 0.5 + 1, while the sequence's own delay stays
    // outside it. Movement thus starts at 0.75 s and ends at 1.75 s.
    EXPECT_FLOAT_EQ(s.Duration(), 1.5f);
    Run(0.75f);
    EXPECT_FLOAT_EQ(x, 0.0f);
    Run(0.5f);
    EXPECT_FLOAT_EQ(x, 0.5f);
    Run(0.5f);
    EXPECT_FLOAT_EQ(x, 1.0f);
    EXPECT_FALSE(s.IsActive());
}

TEST_F(SequenceTimeline, KillWithoutCompletingKillsTheElementsToo)
{
    Sequence s = Make();
    Run(0.5f);
    s.Kill();
    EXPECT_EQ(manager.ActiveCount(), 0);
    // Stepping past the old end shows that a keeps its half-way value and no callback fires late.
    Run(3.0f);
    EXPECT_FLOAT_EQ(tl.a, 0.5f);
    EXPECT_TRUE(tl.events.empty());
}

TEST_F(SequenceTimeline, KillCompletingJumpsToTheEndWithCallbacks)
{
    Sequence s = Make();
    Run(0.25f);
    // Completing also carries elements that have not started, such as c, to their end, and the
    // events still come in timeline order.
    s.Kill(true);
    EXPECT_FLOAT_EQ(tl.a, 1.0f);
    EXPECT_FLOAT_EQ(tl.c, 3.0f);
    EXPECT_EQ(tl.events, (std::vector<std::string>{"d done", "callback", "complete"}));
    EXPECT_FALSE(s.IsActive());
}

TEST_F(SequenceTimeline, RewindPutsStartedElementsBack)
{
    int owner = 0;
    Sequence s = Make();
    s.SetTarget(&owner);
    Run(2.5f);
    // The count is 1 because only the sequence has this target; its elements go back with it. c
    // returns to 7, the value it read when it started at 2 s.
    EXPECT_EQ(manager.RewindTarget(&owner), 1);
    EXPECT_FLOAT_EQ(tl.a, 0.0f);
    EXPECT_FLOAT_EQ(tl.b, 0.0f);
    EXPECT_FLOAT_EQ(tl.c, 7.0f);
    EXPECT_FLOAT_EQ(tl.d, 0.0f);
    // A rewind leaves the sequence paused, so Play() is needed before stepping moves it again.
    EXPECT_FALSE(s.IsPlaying());
    s.Play();
    Run(0.5f);
    EXPECT_FLOAT_EQ(tl.a, 0.5f);
    EXPECT_FLOAT_EQ(tl.b, 2.0f);
}

TEST_F(SequenceFixture, ElementsIgnoreTheirOwnControls)
{
    float x = 0.0f;
    Tween inner = FloatTo(x, 1.0f, 1.0f);
    Sequence s = manager.CreateSequence();
    s.Append(inner);
    // Kill on a tween held by a sequence has no effect; the element lives until the sequence goes.
    inner.Kill();
    inner.SetDelay(5.0f);
    EXPECT_TRUE(inner.IsActive());
    EXPECT_EQ(manager.KillAll(), 1); // the sequence, which takes its element along
    EXPECT_FALSE(inner.IsActive());
}

TEST_F(SequenceFixture, RefusesElementsOnceStartedOrAlreadyPlaced)
{
    float x = 0.0f;
    float y = 0.0f;
    Tween t = FloatTo(x, 1.0f, 1.0f);
    Sequence first = manager.CreateSequence();
    Sequence second = manager.CreateSequence();
    first.Append(t);
    second.Append(t); // already in a sequence
    // The refused append leaves second empty.
    EXPECT_FLOAT_EQ(second.Duration(), 0.0f);
    Run(0.25f);
    first.Append(FloatTo(y, 1.0f, 1.0f)); // started: refused, the stray tween runs on its own
    EXPECT_FLOAT_EQ(first.Duration(), 1.0f);
    // Appending a sequence to itself changes nothing; first has also started by now, so either
    // rule is enough to refuse it.
    first.Append(first);
    EXPECT_FLOAT_EQ(first.Duration(), 1.0f);
}

TEST_F(SequenceFixture, RestartLoopsReplayCallbacksAndElements)
{
    float x = 0.0f;
    int calls = 0;
    Sequence s = manager.CreateSequence();
    // The callback sits at time 0 of the timeline, so it fires once in each pass.
    s.AppendCallback([&] { ++calls; }).Append(FloatTo(x, 1.0f, 1.0f)).SetLoops(3, ELoopType::RESTART);
    Run(0.25f);
    EXPECT_EQ(calls, 1);
    Run(1.0f);
    EXPECT_EQ(calls, 2);
    // At 1.25 s the second pass is 0.25 s in, and x has started again from 0.
    EXPECT_FLOAT_EQ(x, 0.25f);
    Run(2.0f);
    EXPECT_EQ(calls, 3);
    EXPECT_FLOAT_EQ(x, 1.0f);
    EXPECT_FALSE(s.IsActive());
}

TEST_F(SequenceFixture, YoyoPlaysTheTimelineBackwards)
{
    float x = 0.0f;
    float y = 0.0f;
    Sequence s = manager.CreateSequence();
    // The second loop runs back from 2 s to 0. At 2.5 s it stands at timeline time 1.5, so y is 1
    // and x still 1; at 3.5 s it stands at 0.5, so y is 0 and x is 0.5.
    s.Append(FloatTo(x, 1.0f, 1.0f)).Append(FloatTo(y, 2.0f, 1.0f)).SetLoops(2, ELoopType::YOYO);
    Run(2.0f);
    EXPECT_FLOAT_EQ(x, 1.0f);
    EXPECT_FLOAT_EQ(y, 2.0f);
    Run(0.5f);
    EXPECT_FLOAT_EQ(y, 1.0f);
    EXPECT_FLOAT_EQ(x, 1.0f);
    Run(1.0f);
    EXPECT_FLOAT_EQ(y, 0.0f);
    EXPECT_FLOAT_EQ(x, 0.5f);
    Run(0.5f);
    EXPECT_FLOAT_EQ(x, 0.0f);
    EXPECT_FALSE(s.IsActive());
}

TEST_F(SequenceFixture, NestedSequenceAndUnscaledTime)
{
    float x = 0.0f;
    float y = 0.0f;
    Sequence inner = manager.CreateSequence();
    inner.Append(FloatTo(x, 1.0f, 0.5f)).Append(FloatTo(y, 1.0f, 0.5f));
    Sequence outer = manager.CreateSequence();
    outer.AppendInterval(0.5f).Append(inner);
    outer.SetUnscaledTime(true);
    // The scaled delta is 0, so only unscaled time can move anything; the flag on outer carries
    // the nested sequence along. After 0.75 s inner is 0.25 s in, half of x's duration.
    for (int i = 0; i < 3; ++i)
        manager.Step(0.0f, 0.25f);
    EXPECT_FLOAT_EQ(x, 0.5f);
    for (int i = 0; i < 3; ++i)
        manager.Step(0.0f, 0.25f);
    EXPECT_FLOAT_EQ(x, 1.0f);
    EXPECT_FLOAT_EQ(y, 1.0f);
    EXPECT_FALSE(outer.IsActive());
}

TEST_F(SequenceFixture, EmptyAndCallbackOnlySequencesComplete)
{
    int calls = 0;
    Sequence s = manager.CreateSequence();
    s.AppendCallback([&] { ++calls; }).OnComplete([&] { calls += 10; });
    Sequence empty = manager.CreateSequence();
    manager.Step(0.25f, 0.25f);
    // One callback adds 1 and one completion adds 10. A sequence without length ends in its first
    // step, with or without content.
    EXPECT_EQ(calls, 11);
    EXPECT_FALSE(s.IsActive());
    EXPECT_FALSE(empty.IsActive());
}

} // namespace
