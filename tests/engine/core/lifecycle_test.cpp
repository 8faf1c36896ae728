/*
 * Takes game objects carrying Recorder components through creation, activation, frames and
 * destruction, and compares the exact order of their callbacks. Recorders and hooks append to one
 * shared event list, and TakeEvents returns and empties it, so an expectation covers what happened
 * since the previous take. Adding a component to an active object wakes it at once, so a hook for
 * Awake has to be set inside an ActivationBatch, which holds the waking back until its scope ends,
 * or on an object that is still inactive.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/lifecycle.h"
#include "engine/core/ref.h"
#include "engine/log/log.h"
#include "engine/runtime/headless_runner.h"
#include "engine/scene/scene_manager.h"
#include "recorder.h"

using korvane::test::Recorder;
using korvane::test::TakeEvents;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace {

class LifecycleTest : public ::testing::Test {
protected:
    // The list is shared by all tests, so it is emptied on both sides. The take here also drops
    // whatever was recorded after the previous test's TearDown.
    void SetUp() override { TakeEvents(); }
    void TearDown() override { TakeEvents(); }

    // The active state is set before the component is added. The other way round, an object meant
    // to be inactive would already have recorded Awake and OnEnable.
    static Recorder* Make(const char* name, bool active = true)
    {
        engine::GameObject* object = engine::GameObject::Create(name);
        object->SetActive(active);
        return object->AddComponent<Recorder>();
    }

    engine::HeadlessRunner runner;
};

TEST_F(LifecycleTest, SceneObjectsWakeAfterTheBuilderThenStartBeforeTheirFirstUpdate)
{
    // Registering only stores the builder, which runs in the frame after the load is requested.
    // Unlike a plain AddComponent, nothing wakes until the builder has returned, so "built" comes
    // before both Awakes.
    engine::SceneManager::RegisterScene("Level", [] {
        Recorder* a = engine::GameObject::Create("A")->AddComponent<Recorder>();
        Recorder* b = engine::GameObject::Create("B")->AddComponent<Recorder>();
        a->recordFrames = b->recordFrames = true;
        korvane::test::Events().push_back("built");
    });
    engine::SceneManager::LoadSceneAsync("Level");
    runner.Step(1);
    EXPECT_THAT(TakeEvents(),
                ElementsAre("built", "A.Awake", "A.OnEnable", "B.Awake", "B.OnEnable", "A.Start", "B.Start",
                            "A.FixedUpdate", "B.FixedUpdate", "A.Update", "B.Update", "A.LateUpdate", "B.LateUpdate"));
    // Waking and starting belong to the first frame only, the second has just the frame callbacks.
    runner.Step(1);
    EXPECT_THAT(TakeEvents(),
                ElementsAre("A.FixedUpdate", "B.FixedUpdate", "A.Update", "B.Update", "A.LateUpdate", "B.LateUpdate"));
}

TEST_F(LifecycleTest, AddComponentWakesAtOnceAndStartsNextFrame)
{
    Recorder* host = Make("Host");
    // Keeps the host's frame events out of the list, while its onUpdate hook still runs.
    host->recordFrames = false;
    Recorder* added = nullptr;
    host->onUpdate = [&] {
        // The hook runs again in the second frame and must not add another object.
        if (!added)
            added = engine::GameObject::Create("Added")->AddComponent<Recorder>();
    };
    runner.Step(1);
    // Added wakes inside the host's Update but gets no LateUpdate in this frame, although that
    // pass is still to come: frame callbacks wait until it has started.
    EXPECT_THAT(TakeEvents(),
                ElementsAre("Host.Awake", "Host.OnEnable", "Host.Start", "Added.Awake", "Added.OnEnable"));
    runner.Step(1);
    EXPECT_THAT(TakeEvents(), ElementsAre("Added.Start", "Added.FixedUpdate", "Added.Update", "Added.LateUpdate"));
}

TEST_F(LifecycleTest, AnObjectBuiltInactiveWakesOnFirstActivation)
{
    Recorder* popup = Make("Popup", false);
    runner.Step(2);
    EXPECT_THAT(TakeEvents(), IsEmpty());
    EXPECT_FALSE(popup->IsActiveAndEnabled());

    popup->GetGameObject()->SetActive(true);
    EXPECT_THAT(TakeEvents(), ElementsAre("Popup.Awake", "Popup.OnEnable"));
    runner.Step(1);
    EXPECT_THAT(TakeEvents(), ElementsAre("Popup.Start", "Popup.FixedUpdate", "Popup.Update", "Popup.LateUpdate"));

    // Switching off and on between frames runs OnDisable and OnEnable straight away, without
    // waiting for the step.
    popup->GetGameObject()->SetActive(false);
    popup->GetGameObject()->SetActive(true);
    runner.Step(1);
    // Awake and Start once only.
    EXPECT_THAT(
        TakeEvents(),
        ElementsAre("Popup.OnDisable", "Popup.OnEnable", "Popup.FixedUpdate", "Popup.Update", "Popup.LateUpdate"));
}

TEST_F(LifecycleTest, DestroyedMidFrameGetsItsCallbacksAtOnceAndNoMoreUpdates)
{
    Recorder* killer = Make("Killer");
    Recorder* victim = Make("Victim");
    // Gets waking and starting out of the way, so the next take holds only the frame of the
    // destroy.
    runner.Step(1);
    TakeEvents();

    engine::Ref<Recorder> victimRef(victim);
    engine::Ref<engine::GameObject> victimObject(victim->GetGameObject());
    killer->onUpdate = [&] {
        // Killer was created first, so this runs before the victim's turn. The victim has had its
        // FixedUpdate but gets neither Update nor LateUpdate. "destroy returned" comes after
        // Victim.OnDestroy because the callbacks run inside Destroy.
        engine::Object::Destroy(victim->GetGameObject());
        korvane::test::Events().push_back("destroy returned");
        // Handles read empty at once; the pointer stays valid until the frame ends.
        EXPECT_FALSE(victimRef);
        EXPECT_FALSE(victimObject);
        EXPECT_TRUE(victim->IsDestroyed());
        EXPECT_EQ(engine::GameObject::Find("Victim"), nullptr);
    };
    runner.Step(1);
    EXPECT_THAT(TakeEvents(),
                ElementsAre("Killer.FixedUpdate", "Victim.FixedUpdate", "Killer.Update", "Victim.OnDisable",
                            "Victim.OnDestroy", "destroy returned", "Killer.LateUpdate"));
    // Only the killer is left, the victim was freed when the frame ended.
    EXPECT_EQ(engine::Lifecycle::ObjectCount(), 1u);
}

TEST_F(LifecycleTest, DestroyingItselfInsideItsOwnUpdateIsSafe)
{
    Recorder* self = Make("Self");
    self->onUpdate = [self] {
        engine::Object::Destroy(self->GetGameObject());
        // The object is already destroyed here, and the second request does not repeat OnDisable
        // or OnDestroy.
        engine::Object::DestroyImmediate(self->GetGameObject()); // frees at the frame's end anyway
        // Reads the name from the destroyed component, which needs its memory to last until the
        // frame's end.
        korvane::test::Events().push_back(self->Name() + " still readable");
    };
    runner.Step(2);
    EXPECT_THAT(TakeEvents(),
                ElementsAre("Self.Awake", "Self.OnEnable", "Self.Start", "Self.FixedUpdate", "Self.Update",
                            "Self.OnDisable", "Self.OnDestroy", "Self still readable"));
}

TEST_F(LifecycleTest, DestroyAtEndOfFrameWaitsForTheFramesEnd)
{
    Recorder* duplicate = Make("Duplicate");
    engine::Ref<Recorder> ref(duplicate);
    duplicate->onUpdate = [duplicate, ref] {
        // Unlike Destroy, this leaves the handles filled and lets the object finish its frame, so
        // LateUpdate still comes before OnDisable.
        engine::Object::DestroyAtEndOfFrame(duplicate->GetGameObject());
        EXPECT_TRUE(ref);
    };
    runner.Step(1);
    EXPECT_FALSE(ref);
    EXPECT_THAT(TakeEvents(),
                ElementsAre("Duplicate.Awake", "Duplicate.OnEnable", "Duplicate.Start", "Duplicate.FixedUpdate",
                            "Duplicate.Update", "Duplicate.LateUpdate", "Duplicate.OnDisable", "Duplicate.OnDestroy"));
    // Already freed by the step that asked for it, no further frame is needed.
    EXPECT_EQ(engine::Lifecycle::ObjectCount(), 0u);
}

TEST_F(LifecycleTest, DisabledBehaviourWakesButStartsOnlyOnceEnabled)
{
    engine::GameObject* object = engine::GameObject::Create("Obj");
    object->SetActive(false);
    Recorder* recorder = object->AddComponent<Recorder>();
    // Disabled while the object is still inactive, so the first activation runs Awake alone, and
    // Start stays pending.
    recorder->SetEnabled(false);
    object->SetActive(true);
    runner.Step(1);
    EXPECT_THAT(TakeEvents(), ElementsAre("Obj.Awake"));

    // Each switch runs its callback at once, but Start waits for the next frame and comes once,
    // however often the component was switched before.
    recorder->SetEnabled(true);
    recorder->SetEnabled(false);
    recorder->SetEnabled(true);
    runner.Step(1);
    EXPECT_THAT(TakeEvents(),
                ElementsAre("Obj.OnEnable", "Obj.OnDisable", "Obj.OnEnable", "Obj.Start", "Obj.FixedUpdate",
                            "Obj.Update", "Obj.LateUpdate"));
}

TEST_F(LifecycleTest, ComponentDestroyedBeforeItStartedNeverStarts)
{
    Recorder* recorder = Make("Short");
    // Destroys the component only. The object is still found by name afterwards, without its
    // Recorder, and the pending Start is dropped.
    engine::Object::Destroy(recorder);
    runner.Step(1);
    EXPECT_THAT(TakeEvents(), ElementsAre("Short.Awake", "Short.OnEnable", "Short.OnDisable", "Short.OnDestroy"));
    EXPECT_EQ(engine::GameObject::Find("Short")->GetComponent<Recorder>(), nullptr);
}

TEST_F(LifecycleTest, HierarchyActivationRunsParentsFirstAndFollowsTheParent)
{
    engine::GameObject* root = engine::GameObject::Create("Root");
    root->SetActive(false);
    root->AddComponent<Recorder>();
    engine::GameObject* child = engine::GameObject::Create("Child", root->GetTransform());
    child->AddComponent<Recorder>();
    engine::GameObject* hidden = engine::GameObject::Create("Hidden", root->GetTransform());
    hidden->SetActive(false);
    hidden->AddComponent<Recorder>();
    EXPECT_THAT(TakeEvents(), IsEmpty());
    // The child's own flag stays on under an inactive parent, only its state in the hierarchy is
    // off.
    EXPECT_TRUE(child->ActiveSelf());
    EXPECT_FALSE(child->ActiveInHierarchy());

    // Hidden is switched off itself, so activating the root passes it by and it does not even get
    // Awake.
    root->SetActive(true);
    EXPECT_THAT(TakeEvents(), ElementsAre("Root.Awake", "Root.OnEnable", "Child.Awake", "Child.OnEnable"));
    root->SetActive(false);
    EXPECT_THAT(TakeEvents(), ElementsAre("Root.OnDisable", "Child.OnDisable"));

    // Moving an active object under an inactive parent disables it.
    root->SetActive(true);
    TakeEvents();
    engine::GameObject* other = engine::GameObject::Create("Other");
    other->AddComponent<Recorder>();
    // Makes Hidden a root of its own. It is still inactive, so the move causes no callback and the
    // next take shows only Other waking.
    hidden->GetTransform()->SetParent(nullptr);
    EXPECT_THAT(TakeEvents(), ElementsAre("Other.Awake", "Other.OnEnable"));
    other->GetTransform()->SetParent(hidden->GetTransform());
    EXPECT_THAT(TakeEvents(), ElementsAre("Other.OnDisable"));
}

TEST_F(LifecycleTest, DestroyRunsDisableForTheWholeTreeThenDestroy)
{
    engine::GameObject* root = engine::GameObject::Create("Root");
    root->AddComponent<Recorder>();
    engine::GameObject* child = engine::GameObject::Create("Child", root->GetTransform());
    child->AddComponent<Recorder>();
    engine::GameObject* asleep = engine::GameObject::Create("Asleep", child->GetTransform());
    asleep->SetActive(false);
    asleep->AddComponent<Recorder>();
    TakeEvents();
    engine::Ref<engine::GameObject> grandchild(asleep);

    // Two passes over the tree, parents first in both: every OnDisable comes before the first
    // OnDestroy.
    engine::Object::Destroy(root);
    // Asleep never woke: no callbacks.
    EXPECT_THAT(TakeEvents(), ElementsAre("Root.OnDisable", "Child.OnDisable", "Root.OnDestroy", "Child.OnDestroy"));
    // An object that never woke gets no callbacks, but its handle ends with the rest of the tree.
    EXPECT_FALSE(grandchild);
    runner.Step(1);
    EXPECT_EQ(engine::Lifecycle::ObjectCount(), 0u);
}

TEST_F(LifecycleTest, AnExceptionInACallbackIsLoggedAndTheFrameGoesOn)
{
    engine::ScopedLogCapture log;
    {
        engine::ActivationBatch batch; // hooks in place before Awake
        Recorder* thrower = Make("Thrower");
        Make("Next");
        thrower->onUpdate = [] { throw std::runtime_error("boom"); };
        // Only the rest of the throwing callback is lost. Thrower still gets OnEnable, Start and
        // its LateUpdate, and Next is not affected.
        thrower->onAwake = [] { throw std::runtime_error("bad wake"); };
    }
    runner.Step(1);
    EXPECT_TRUE(log.Contains("Update of Thrower: boom"));
    EXPECT_TRUE(log.Contains("Awake of Thrower: bad wake"));
    EXPECT_THAT(TakeEvents(),
                ElementsAre("Thrower.Awake", "Thrower.OnEnable", "Next.Awake", "Next.OnEnable", "Thrower.Start",
                            "Next.Start", "Thrower.FixedUpdate", "Next.FixedUpdate", "Thrower.Update", "Next.Update",
                            "Thrower.LateUpdate", "Next.LateUpdate"));
}

// The end of a batch hands its list's buffer on to later batches: a batch opened by a callback
// the end runs keeps its own objects, and every batch after it still wakes exactly its own.
TEST_F(LifecycleTest, ABatchOpenedWhileOneEndsWakesItsOwnObjectsAndLaterBatchesStillDo)
{
    {
        engine::ActivationBatch batch;
        Recorder* first = Make("A");
        Make("B");
        first->onAwake = [] {
            // Ends inside A's Awake, so both inner objects are fully awake before A gets its
            // OnEnable. B, still waiting in the outer batch, follows afterwards.
            engine::ActivationBatch inner;
            Make("Inner1");
            Make("Inner2");
        };
    }
    EXPECT_THAT(TakeEvents(),
                ElementsAre("A.Awake", "Inner1.Awake", "Inner1.OnEnable", "Inner2.Awake", "Inner2.OnEnable",
                            "A.OnEnable", "B.Awake", "B.OnEnable"));
    // Two rounds, so that a batch also runs on a buffer that an earlier one has handed back.
    for (int round = 0; round < 2; ++round) {
        {
            engine::ActivationBatch batch;
            Make("C");
            Make("D");
            EXPECT_THAT(TakeEvents(), IsEmpty());
        }
        EXPECT_THAT(TakeEvents(), ElementsAre("C.Awake", "C.OnEnable", "D.Awake", "D.OnEnable"));
    }
}

TEST_F(LifecycleTest, AwakeCanDisableOrDeactivateBeforeOnEnable)
{
    engine::GameObject* object = engine::GameObject::Create("Self");
    engine::GameObject* other = engine::GameObject::Create("Other");
    Recorder* first = other->AddComponent<Recorder>();
    TakeEvents();
    (void)first;

    // A component that disables itself in Awake gets no OnEnable.
    engine::GameObject::Create("Shy");
    Recorder* shy = nullptr;
    engine::GameObject* shyObject = engine::GameObject::Find("Shy");
    {
        engine::ActivationBatch batch;
        shy = shyObject->AddComponent<Recorder>();
        // The hook captures the pointer by reference and runs when the batch ends, so the variable
        // has to be declared outside the batch's scope.
        shy->onAwake = [&shy] { shy->SetEnabled(false); };
    }
    EXPECT_THAT(TakeEvents(), ElementsAre("Shy.Awake"));

    // One that deactivates its object in Awake gets none either.
    Recorder* hider = nullptr;
    {
        engine::ActivationBatch batch;
        hider = object->AddComponent<Recorder>();
        // Here the component stays enabled and its object goes inactive, which holds back OnEnable
        // just the same.
        hider->onAwake = [object] { object->SetActive(false); };
    }
    EXPECT_THAT(TakeEvents(), ElementsAre("Self.Awake"));
}

TEST_F(LifecycleTest, PauseFocusAndQuitReachActiveEnabledBehavioursInCreationOrder)
{
    Make("A");
    Recorder* off = Make("Off");
    Make("Inactive", false);
    Make("B");
    off->SetEnabled(false);
    TakeEvents();
    engine::Lifecycle::DispatchApplicationPause(true);
    engine::Lifecycle::DispatchApplicationFocus(false);
    engine::Lifecycle::DispatchApplicationQuit();
    // The digit is the flag that was passed, 1 for true and 0 for false. Off is disabled and
    // Inactive never woke, so neither appears.
    EXPECT_THAT(TakeEvents(), ElementsAre("A.Pause1", "B.Pause1", "A.Focus0", "B.Focus0", "A.Quit", "B.Quit"));
}

TEST_F(LifecycleTest, DestroyImmediateOutsideTheFrameFreesAtOnce)
{
    Recorder* recorder = Make("Gone");
    // No frame is running, so the memory goes at once and the counts are 0 without a step. Inside
    // a callback the same call waits for the frame's end.
    engine::Object::DestroyImmediate(recorder->GetGameObject());
    EXPECT_EQ(engine::Lifecycle::ObjectCount(), 0u);
    EXPECT_EQ(engine::Lifecycle::BehaviourCount(), 0u);
    EXPECT_THAT(TakeEvents(), ElementsAre("Gone.Awake", "Gone.OnEnable", "Gone.OnDisable", "Gone.OnDestroy"));
}

// Overrides a single callback, and privately, so the engine has to find the override without being
// able to name it from outside.
class OnlyLate : public engine::Behaviour {
public:
    int late = 0;

private:
    void LateUpdate() override { ++late; }
};

class CountsUpdates : public engine::Behaviour {
public:
    int updates = 0;

protected:
    void Update() override { ++updates; }
};

// Overrides nothing itself: the Update it inherits from its base must still be found.
class DerivedCounter : public CountsUpdates {};

TEST_F(LifecycleTest, OverridesAreFoundWhateverTheirAccessOrDepth)
{
    OnlyLate* late = engine::GameObject::Create("Late")->AddComponent<OnlyLate>();
    DerivedCounter* derived = engine::GameObject::Create("Derived")->AddComponent<DerivedCounter>();
    runner.Step(3);
    EXPECT_EQ(late->late, 3);
    EXPECT_EQ(derived->updates, 3);
}

TEST_F(LifecycleTest, UpdateOrderIsCreationOrderEvenAfterRemovals)
{
    std::vector<Recorder*> recorders;
    for (const char* name : {"R0", "R1", "R2", "R3", "R4"})
        recorders.push_back(Make(name));
    runner.Step(1);
    // Removes the whole object of R1, while the next line removes only R3's component. Both leave
    // a gap in the update order.
    engine::Object::Destroy(recorders[1]->GetGameObject());
    engine::Object::Destroy(recorders[3]);
    // Created after the removals, it has to run last and not take over one of the gaps.
    Make("R5");
    runner.Step(1);
    TakeEvents();
    // With the frame events off, each recorder's hook adds just its name, so the list shows the
    // Update order alone.
    for (Recorder* r : {recorders[0], recorders[2], recorders[4]})
        r->recordFrames = false;
    recorders[0]->onUpdate = [] { korvane::test::Events().push_back("R0"); };
    recorders[2]->onUpdate = [] { korvane::test::Events().push_back("R2"); };
    recorders[4]->onUpdate = [] { korvane::test::Events().push_back("R4"); };
    engine::GameObject::Find("R5")->GetComponent<Recorder>()->recordFrames = false;
    engine::GameObject::Find("R5")->GetComponent<Recorder>()->onUpdate = [] {
        korvane::test::Events().push_back("R5");
    };
    runner.Step(1);
    EXPECT_THAT(TakeEvents(), ElementsAre("R0", "R2", "R4", "R5"));
}

// The update list keeps a removed behaviour's slot for a while and reads each one's flags at its
// turn: what an earlier callback of the same pass changes holds for the ones after it.
TEST_F(LifecycleTest, ChangesMadeEarlierInAPassHoldForTheRestOfItAndTheOrderSurvivesHoles)
{
    std::vector<Recorder*> r;
    for (int i = 0; i < 12; ++i)
        r.push_back(Make(("R" + std::to_string(i)).c_str()));
    runner.Step(1);
    r[6]->SetEnabled(false); // started, then disabled
    for (Recorder* recorder : r) {
        recorder->recordFrames = false;
        recorder->onUpdate = [recorder] { korvane::test::Events().push_back(recorder->Name()); };
    }
    bool fired = false;
    r[0]->onUpdate = [&] {
        korvane::test::Events().push_back("R0");
        // The changes below are made in the first frame only. In later frames exchange returns
        // true and the hook just records its name.
        if (std::exchange(fired, true))
            return;
        engine::Object::Destroy(r[2]); // one hole in thirteen: kept
        r[4]->SetEnabled(false);
        r[6]->SetEnabled(true);
    };
    TakeEvents();
    runner.Step(1);
    // R2 and R4 lose their turn in the same pass that removed and disabled them. R6, enabled
    // before its turn came, runs in it at its old place between R5 and R7.
    EXPECT_THAT(TakeEvents(),
                ElementsAre("R0", "R2.OnDisable", "R2.OnDestroy", "R4.OnDisable", "R6.OnEnable", "R1", "R3", "R5", "R6",
                            "R7", "R8", "R9", "R10", "R11"));

    // Joins at the end although R2's removal left a gap earlier in the order.
    Recorder* late = Make("R12");
    late->recordFrames = false;
    late->onUpdate = [] { korvane::test::Events().push_back("R12"); };
    TakeEvents();
    runner.Step(1);
    EXPECT_THAT(TakeEvents(),
                ElementsAre("R12.Start", "R0", "R1", "R3", "R5", "R6", "R7", "R8", "R9", "R10", "R11", "R12"));

    for (int i : {0, 1, 3}) // enough holes to compact the list
        engine::Object::Destroy(r[static_cast<std::size_t>(i)]->GetGameObject());
    runner.Step(1);
    TakeEvents();
    // R4 has been disabled since the first of these frames. It comes back ahead of R5, so its
    // place survived both the time off and the compaction.
    r[4]->SetEnabled(true);
    runner.Step(1);
    EXPECT_THAT(TakeEvents(), ElementsAre("R4.OnEnable", "R4", "R5", "R6", "R7", "R8", "R9", "R10", "R11", "R12"));
}

} // namespace

namespace {

// A callback that removes its own component or object mid-activation must not cost the ones after
// it their Awake and OnEnable.
TEST_F(LifecycleTest, ActivationReachesEveryComponentWhenOneRemovesItselfOnWaking)
{
    engine::GameObject* object = engine::GameObject::Create("Trio");
    // The components gather on an inactive object, so one activation has to wake all three and the
    // hook is set in time.
    object->SetActive(false);
    Recorder* first = object->AddComponent<Recorder>();
    Recorder* second = object->AddComponent<Recorder>();
    Recorder* third = object->AddComponent<Recorder>();
    first->onAwake = [first] { engine::Object::Destroy(first); };
    object->SetActive(true);
    // The events carry the object's name, so all three read "Trio" and only the order tells them
    // apart. The first was never enabled, so it gets OnDestroy without OnDisable.
    EXPECT_THAT(
        TakeEvents(),
        ElementsAre("Trio.Awake", "Trio.OnDestroy", "Trio.Awake", "Trio.OnEnable", "Trio.Awake", "Trio.OnEnable"));
    EXPECT_TRUE(second->IsActiveAndEnabled());
    EXPECT_TRUE(third->IsActiveAndEnabled());
}

TEST_F(LifecycleTest, ActivationReachesEveryChildWhenOneDestroysItselfOnWaking)
{
    engine::GameObject* parent = engine::GameObject::Create("Parent");
    parent->SetActive(false);
    Recorder* x = engine::GameObject::Create("X", parent->GetTransform())->AddComponent<Recorder>();
    engine::GameObject::Create("Y", parent->GetTransform())->AddComponent<Recorder>();
    engine::GameObject::Create("Z", parent->GetTransform())->AddComponent<Recorder>();
    // Destroys a child while the parent's activation is still going through its children. Y and Z
    // must not be skipped because X has gone.
    x->onAwake = [x] { engine::Object::Destroy(x->GetGameObject()); };
    parent->SetActive(true);
    EXPECT_THAT(TakeEvents(), ElementsAre("X.Awake", "X.OnDestroy", "Y.Awake", "Y.OnEnable", "Z.Awake", "Z.OnEnable"));
}

} // namespace
