/*
 * Runs transform tweens, shakes and coroutine waits inside a headless runtime, where stepping the
 * runner by frames also advances the default manager. The tests tie tweens to object lifetime, to
 * time scale and to the order of phases within a frame. For the last, a component supplies the
 * routines and notes the frame numbers that the tests compare.
 */
#include "engine/tween/tween_runtime.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>

#include "engine/core/behaviour.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/runtime/headless_runner.h"
#include "engine/runtime/time.h"

using namespace engine;

namespace {

// The tolerance bounds each axis, not the distance. A NaN component makes its comparison false, so
// the vectors do not count as near.
bool Near(Vector3 a, Vector3 b, float tol = 1e-3f)
{
    return std::fabs(a.x - b.x) <= tol && std::fabs(a.y - b.y) <= tol && std::fabs(a.z - b.z) <= tol;
}

// A headless runtime at 60 frames per second; the default manager is emptied around each test.
class TweenRuntime : public ::testing::Test {
protected:
    // The default manager outlives a single test, so a tween left by an earlier one would show up
    // in ActiveCount().
    void SetUp() override { TweenManager::Default().KillAll(); }
    void TearDown() override { TweenManager::Default().KillAll(); }

    HeadlessRunner runner;
};

TEST_F(TweenRuntime, TransformShortcutsMoveScaleAndRotate)
{
    GameObject* go = GameObject::Create("mover");
    Transform* t = go->GetTransform();
    t->SetPosition({1, 0, 0});
    TweenMove(t, {3, 4, 0}, 1.0f).SetEase(EEase::LINEAR);
    TweenScale(t, 2.0f, 1.0f).SetEase(EEase::LINEAR);
    TweenRotate(t, {0, 90, 0}, 1.0f).SetEase(EEase::LINEAR);
    // Thirty frames are half of the 1 s tweens: the position is half way from (1, 0, 0) to (3, 4,
    // 0) and the scale half way from 1 to 2.
    runner.Step(30);
    EXPECT_TRUE(Near(t->Position(), {2, 2, 0}));
    EXPECT_TRUE(Near(t->LocalScale(), {1.5f, 1.5f, 1.5f}));
    EXPECT_NEAR(t->EulerAngles().y, 45.0f, 0.1f);
    // One frame more than the remaining thirty, since sixty float frame times may add up to
    // slightly less than 1 s.
    runner.Step(31);
    EXPECT_TRUE(Near(t->Position(), {3, 4, 0}));
    EXPECT_TRUE(Near(t->LocalScale(), {2, 2, 2}));
    // A quarter turn about y brings the forward axis to the right, which checks the rotation
    // without comparing Euler angles.
    EXPECT_TRUE(Near(t->Forward(), Vector3::Right()));
    EXPECT_EQ(TweenManager::Default().ActiveCount(), 0);
}

TEST_F(TweenRuntime, LocalMoveOnOneAxisLeavesTheOthers)
{
    GameObject* parent = GameObject::Create("parent");
    parent->GetTransform()->SetPosition({10, 10, 0});
    GameObject* child = GameObject::Create("child", parent->GetTransform());
    Transform* t = child->GetTransform();
    t->SetLocalPosition({1, 2, 3});
    // Only y belongs to this tween; it must keep the x it finds at each step, or the 7 written
    // below would be lost.
    TweenLocalMoveY(t, -2.0f, 0.5f);
    runner.Step(10);
    t->SetLocalPosition({7, t->LocalPosition().y, 3}); // other code moves x meanwhile
    runner.Step(25);
    EXPECT_TRUE(Near(t->LocalPosition(), {7, -2, 3}));
    TweenLocalMove(t, {0, 0, 0}, 0.5f, true);
    // Five of thirty frames leave the move under way, so whole numbers here come from snapping and
    // not from having arrived.
    runner.Step(5);
    const Vector3 p = t->LocalPosition();
    EXPECT_EQ(p.x, std::nearbyint(p.x)); // snapped to whole units
    EXPECT_EQ(p.y, std::nearbyint(p.y));
}

TEST_F(TweenRuntime, ScaledTweensFreezeAtTimeScaleZeroUnscaledOnesRun)
{
    Transform* a = GameObject::Create("a")->GetTransform();
    Transform* b = GameObject::Create("b")->GetTransform();
    TweenLocalMoveX(a, 10.0f, 0.5f);
    TweenLocalMoveX(b, 10.0f, 0.5f).SetUnscaledTime(true);
    // The scaled delta becomes 0 while frames go on, so b finishes its 0.5 s and a does not move.
    Time::SetTimeScale(0.0f);
    runner.Step(60);
    EXPECT_FLOAT_EQ(a->LocalPosition().x, 0.0f);
    EXPECT_FLOAT_EQ(b->LocalPosition().x, 10.0f);
    // a resumes from where it stood and needs 30 of the 31 frames.
    Time::SetTimeScale(1.0f);
    runner.Step(31);
    EXPECT_FLOAT_EQ(a->LocalPosition().x, 10.0f);
}

TEST_F(TweenRuntime, TweenDiesWithItsObjectWithoutCompleting)
{
    GameObject* go = GameObject::Create("doomed");
    int completes = 0;
    Tween move = TweenMove(go->GetTransform(), {5, 0, 0}, 1.0f).OnComplete([&] { ++completes; });
    Tween shake = ShakeScale(go->GetTransform(), 1.0f, Vector3::One());
    float value = 0.0f;
    // This tween drives a plain float and has no object of its own; SetLink ties its life to go.
    Tween linked =
        TweenManager::Default().To<float>([&] { return value; }, [&](float v) { value = v; }, 1.0f, 1.0f).SetLink(go);
    runner.Step(10);
    Object::Destroy(go);
    runner.Step(2);
    EXPECT_FALSE(move.IsActive());
    EXPECT_FALSE(shake.IsActive());
    EXPECT_FALSE(linked.IsActive());
    // These frames pass the natural end of the 1 s move, so a count of 0 shows that it was dropped
    // and not finished.
    runner.Step(60);
    EXPECT_EQ(completes, 0);
    // A null transform gives an empty tween, equal to a default-constructed one.
    EXPECT_EQ(TweenMove(nullptr, Vector3::One(), 1.0f), Tween());
}

TEST_F(TweenRuntime, ElementOfASequenceNeverTouchesADestroyedTransform)
{
    GameObject* go = GameObject::Create("element");
    float other = 0.0f;
    Sequence s = TweenManager::Default().CreateSequence();
    // The transform goes away at frame 10 of the first element's 30, yet the sequence keeps its
    // timeline and plays the second element to the end.
    s.Append(TweenLocalMoveX(go->GetTransform(), 4.0f, 0.5f))
        .Append(TweenManager::Default().To<float>([&] { return other; }, [&](float v) { other = v; }, 1.0f, 0.5f));
    runner.Step(10);
    Object::Destroy(go);
    runner.Step(70); // would be a use after free under the sanitizers if the setter ran
    EXPECT_FLOAT_EQ(other, 1.0f);
    EXPECT_FALSE(s.IsActive());
}

TEST_F(TweenRuntime, KillAndRewindByTransform)
{
    Transform* t = GameObject::Create("target")->GetTransform();
    Tween move = TweenLocalMove(t, {4, 0, 0}, 1.0f).SetEase(EEase::LINEAR);
    // The delay is over after 15 of the 30 frames, so both tweens have moved before the rewind.
    Tween scale = TweenScale(t, 3.0f, 1.0f).SetDelay(0.25f);
    runner.Step(30);
    // The shortcuts make the transform the target themselves, so both tweens are found without a
    // SetTarget call.
    EXPECT_EQ(TweenManager::Default().RewindTarget(t), 2);
    EXPECT_TRUE(Near(t->LocalPosition(), Vector3::Zero()));
    EXPECT_TRUE(Near(t->LocalScale(), Vector3::One()));
    // Rewound tweens stay with the manager, so the same two are found again.
    EXPECT_EQ(TweenManager::Default().KillTarget(t), 2);
    EXPECT_FALSE(move.IsActive());
    EXPECT_FALSE(scale.IsActive());
}

TEST_F(TweenRuntime, ShakePositionEndsWhereItStarted)
{
    Transform* t = GameObject::Create("shaken")->GetTransform();
    t->SetLocalPosition({2, 3, 0});
    TweenManager::Default().SetRandomSeed(11);
    bool moved = false;
    // The flag latches any motion seen on the way. The shake ends where it began, so a check at
    // the end alone could not tell it from no motion.
    Tween shake = ShakePosition(t, 0.5f, {0.3f, 0.3f, 0.0f}).OnUpdate([&] {
        moved = moved || !Near(t->LocalPosition(), {2, 3, 0}, 1e-4f);
    });
    runner.Step(40);
    EXPECT_TRUE(moved);
    EXPECT_FALSE(shake.IsActive());
    EXPECT_TRUE(Near(t->LocalPosition(), {2, 3, 0}, 1e-5f));
}

// Notes the frame in which each event happens; -1 means not yet.
class TweenUser : public Behaviour {
public:
    Tween tween;
    std::int64_t completedFrame = -1;
    std::int64_t resumedFrame = -1;
    std::int64_t createdFrame = -1;
    std::int64_t firstStepFrame = -1;
    float value = 0.0f;

    Routine WaitForIt()
    {
        // The member is read when the body runs, so the test must assign tween before it starts
        // this routine.
        co_await WaitForTween(tween);
        resumedFrame = Time::FrameCount();
    }
    Routine CreateLater()
    {
        // Waiting a frame makes the tween start inside the routine phase, so its first update
        // tells whether tweens step later in that same frame.
        co_await NextFrame();
        createdFrame = Time::FrameCount();
        TweenManager::Default()
            .To<float>([this] { return value; }, [this](float v) { value = v; }, 1.0f, 1.0f)
            .OnUpdate([this] {
                // OnUpdate may fire in many frames; only the first is kept.
                if (firstStepFrame < 0)
                    firstStepFrame = Time::FrameCount();
            });
    }
};

TEST_F(TweenRuntime, RoutineWaitsForCompletionAndTweensStepAfterRoutines)
{
    auto* user = GameObject::Create("user")->AddComponent<TweenUser>();
    user->tween =
        TweenScale(user->GetTransform(), 2.0f, 0.25f).OnComplete([user] { user->completedFrame = Time::FrameCount(); });
    user->StartRoutine(user->WaitForIt());
    user->StartRoutine(user->CreateLater());
    runner.Step(30);
    ASSERT_GT(user->completedFrame, 0);
    // The tween completes after the routines of that frame have run, so the waiting one sees it a
    // frame later.
    EXPECT_EQ(user->resumedFrame, user->completedFrame + 1);
    // Without this guard two untouched values of -1 would pass as equal below.
    ASSERT_GT(user->createdFrame, 0);
    EXPECT_EQ(user->firstStepFrame, user->createdFrame); // same frame: the tween phase follows routines
}

TEST_F(TweenRuntime, WaitingOnAKilledOrEmptyTweenEnds)
{
    auto* user = GameObject::Create("user")->AddComponent<TweenUser>();
    user->tween = TweenScale(user->GetTransform(), 2.0f, 5.0f);
    user->StartRoutine(user->WaitForIt());
    runner.Step(3);
    EXPECT_LT(user->resumedFrame, 0);
    user->tween.Kill();
    // A kill ends the wait within one frame, although the tween never completes.
    runner.Step(1);
    EXPECT_GT(user->resumedFrame, 0);
    user->resumedFrame = -1;
    user->tween = Tween();
    user->StartRoutine(user->WaitForIt());
    // No frame is stepped in between: StartRoutine runs the body at once up to its first real
    // wait, and an empty tween gives none.
    EXPECT_GE(user->resumedFrame, 0); // already over: no wait at all
}

} // namespace
