// Destroys issued from code that runs while objects are being freed: destructors of behaviours
// and the locals of routine frames. They must wait for the free already running instead of
// starting a second one underneath it.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/core/lifecycle.h"
#include "engine/core/ref.h"
#include "engine/routine/waits.h"
#include "engine/runtime/headless_runner.h"
#include "recorder.h"

using korvane::test::Recorder;
using korvane::test::TakeEvents;
using ::testing::ElementsAre;

namespace {

// Cleans up a companion object when its memory goes, as owners of helper objects do.
class DestroysCompanionOnFree : public engine::Behaviour {
public:
    engine::Ref<engine::GameObject> companion;
    ~DestroysCompanionOnFree() override { engine::Object::DestroyImmediate(companion.Get()); }
};

// A routine local whose destructor destroys another object (a scoped effect, a lock on a slot).
struct DestroysOnScopeExit {
    engine::Ref<engine::GameObject> target;
    bool* sawCallback = nullptr;
    ~DestroysOnScopeExit()
    {
        if (sawCallback)
            *sawCallback = engine::Lifecycle::InCallback();
        engine::Object::DestroyImmediate(target.Get());
    }
};

class GuardedRoutineHost : public engine::Behaviour {
public:
    engine::Routine HoldGuard(engine::Ref<engine::GameObject> target, bool* sawCallback)
    {
        DestroysOnScopeExit guard{target, sawCallback};
        for (;;)
            co_await engine::NextFrame();
    }
};

class ReentrantDestroy : public ::testing::Test {
protected:
    void SetUp() override { TakeEvents(); }
    void TearDown() override { TakeEvents(); }

    static Recorder* MakeCompanion()
    {
        Recorder* companion = engine::GameObject::Create("Companion")->AddComponent<Recorder>();
        companion->recordFrames = false;
        return companion;
    }

    engine::HeadlessRunner runner;
};

struct CompanionCase {
    const char* name;
    bool companionDestroyedToo; // in the same frame as the owner, before the free
    bool insideFrame;           // the owner is destroyed from Update, else from test code
};

class DestructorDestroysCompanion : public ReentrantDestroy, public ::testing::WithParamInterface<CompanionCase> {};

TEST_P(DestructorDestroysCompanion, BothAreFreedOnceAndTheCompanionGetsItsCallbacks)
{
    const CompanionCase& c = GetParam();
    Recorder* companion = MakeCompanion();
    engine::GameObject* owner = engine::GameObject::Create("Owner");
    owner->AddComponent<DestroysCompanionOnFree>()->companion = companion->GetGameObject();
    Recorder* trigger = engine::GameObject::Create("Trigger")->AddComponent<Recorder>();
    trigger->recordFrames = false;
    runner.Step(1);
    TakeEvents();

    auto destroy = [&] {
        engine::Object::Destroy(owner);
        if (c.companionDestroyedToo)
            engine::Object::Destroy(companion->GetGameObject());
    };
    if (c.insideFrame) {
        trigger->onUpdate = [&] {
            destroy();
            trigger->onUpdate = nullptr;
        };
        runner.Step(1);
    } else {
        destroy();
        engine::Object::DestroyImmediate(owner); // frees now: the destructor runs here
    }
    EXPECT_THAT(TakeEvents(), ElementsAre("Companion.OnDisable", "Companion.OnDestroy"));
    EXPECT_EQ(engine::Lifecycle::ObjectCount(), 1u); // the trigger
    runner.Step(1);
    EXPECT_EQ(engine::Lifecycle::ObjectCount(), 1u);
    EXPECT_EQ(engine::GameObject::Find("Companion"), nullptr);
}

INSTANTIATE_TEST_SUITE_P(Table, DestructorDestroysCompanion,
                         ::testing::Values(CompanionCase{"CompanionAliveInFrame", false, true},
                                           CompanionCase{"BothDestroyedInFrame", true, true},
                                           CompanionCase{"CompanionAliveOutsideFrame", false, false},
                                           CompanionCase{"BothDestroyedOutsideFrame", true, false}),
                         [](const auto& info) { return std::string(info.param.name); });

enum class EOwnerEnd { DESTROY_AT_END_OF_FRAME, DESTROY_OUTSIDE_FRAME, DESTROY_IMMEDIATE_OUTSIDE_FRAME };

struct GuardCase {
    const char* name;
    EOwnerEnd end;
};

class RoutineLocalDestroysObject : public ReentrantDestroy, public ::testing::WithParamInterface<GuardCase> {};

// The routine's frame is freed while its owner is being stopped; the guard's destroy must not
// free the owner underneath the stop.
TEST_P(RoutineLocalDestroysObject, WhenTheOwnerGoesTheTargetIsDestroyedAndFreedAfterwards)
{
    const GuardCase& c = GetParam();
    Recorder* target = MakeCompanion();
    engine::Ref<engine::GameObject> targetRef(target->GetGameObject());
    auto* host = engine::GameObject::Create("Host")->AddComponent<GuardedRoutineHost>();
    bool sawCallback = false;
    host->StartRoutine(host->HoldGuard(target->GetGameObject(), &sawCallback));
    runner.Step(1);
    TakeEvents();

    switch (c.end) {
    case EOwnerEnd::DESTROY_AT_END_OF_FRAME:
        engine::Object::DestroyAtEndOfFrame(host->GetGameObject());
        runner.Step(1);
        break;
    case EOwnerEnd::DESTROY_OUTSIDE_FRAME:
        engine::Object::Destroy(host->GetGameObject());
        break;
    case EOwnerEnd::DESTROY_IMMEDIATE_OUTSIDE_FRAME:
        engine::Object::DestroyImmediate(host->GetGameObject());
        break;
    }
    EXPECT_TRUE(sawCallback); // the frame's locals count as running routine code
    EXPECT_FALSE(targetRef);
    EXPECT_THAT(TakeEvents(), ElementsAre("Companion.OnDisable", "Companion.OnDestroy"));
    EXPECT_EQ(engine::RoutineScheduler::RunningCount(), 0u);
    runner.Step(1);
    EXPECT_EQ(engine::Lifecycle::ObjectCount(), 0u);
}

INSTANTIATE_TEST_SUITE_P(Table, RoutineLocalDestroysObject,
                         ::testing::Values(GuardCase{"DestroyAtEndOfFrame", EOwnerEnd::DESTROY_AT_END_OF_FRAME},
                                           GuardCase{"DestroyOutsideFrame", EOwnerEnd::DESTROY_OUTSIDE_FRAME},
                                           GuardCase{"DestroyImmediateOutsideFrame",
                                                     EOwnerEnd::DESTROY_IMMEDIATE_OUTSIDE_FRAME}),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
