/*
 * Steps an engine frame by frame and checks in which frame a routine resumes, what stops it and
 * when its memory returns to the pool. RoutineTest owns the runner and a Host; InNextUpdate starts
 * routines from inside Update, and Note appends text with the frame number to the shared g_events,
 * which a test compares with an expected list. SetUp empties that list and uses up frame 1, so the
 * first frame stepped in a test is frame 2. The closing tests work on BlockPool directly, without
 * a runner.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/ref.h"
#include "engine/log/log.h"
#include "engine/routine/frame_pool.h"
#include "engine/routine/waits.h"
#include "engine/runtime/headless_runner.h"
#include "engine/runtime/time.h"

using engine::Routine;
using engine::RoutineHandle;
using ::testing::ElementsAre;

namespace {

std::vector<std::string> g_events;

void Note(const std::string& text) { g_events.push_back(text + "@" + std::to_string(engine::Time::FrameCount())); }

class Host : public engine::Behaviour {
public:
    std::function<void()> onUpdate;
    std::function<void()> onLateUpdate;

protected:
    void Update() override
    {
        if (onUpdate) {
            auto hook = std::move(onUpdate); // once
            // A moved-from std::function may hold anything, so it is emptied explicitly. Doing it
            // before the call lets a hook set onUpdate again for the following frame.
            onUpdate = nullptr;
            hook();
        }
    }
    void LateUpdate() override
    {
        if (onLateUpdate)
            onLateUpdate();
    }
};

// Counts live instances, so tests see that stopping a routine destroys its frame.
struct Guard {
    static inline int alive = 0;
    Guard() { ++alive; }
    ~Guard() { --alive; }
    // A copy would be destroyed without having been counted, leaving alive too low.
    Guard(const Guard&) = delete;
    Guard& operator=(const Guard&) = delete;
};

class RoutineTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        g_events.clear();
        Guard::alive = 0;
        host = engine::GameObject::Create("Host")->AddComponent<Host>();
        runner.Step(1); // frame 1: host started
    }
    void TearDown() override { g_events.clear(); }

    // Runs fn inside the host's Update of the next frame.
    void InNextUpdate(std::function<void()> fn)
    {
        // The hook is used up within the Step below, so fn may capture the caller's locals by
        // reference.
        host->onUpdate = std::move(fn);
        runner.Step(1);
    }

    engine::HeadlessRunner runner;
    Host* host = nullptr;
};

// --- wait timing ----------------------------------------------------------------------------

Routine WaitThenNote(std::function<engine::detail::WaitAwaiter()> makeWait)
{
    Note("begin");
    // The wait is built when the routine gets here, not when the test table is set up. makeWait is
    // a by-value parameter and so lives in the coroutine frame.
    co_await makeWait();
    Note("end");
}

struct TimingCase {
    const char* name;
    std::function<engine::detail::WaitAwaiter()> wait;
    int framesLater; // after the frame the routine started in
};

class WaitTiming : public RoutineTest, public ::testing::WithParamInterface<TimingCase> {};

TEST_P(WaitTiming, ResumesInTheExpectedFrame)
{
    const TimingCase& c = GetParam();
    InNextUpdate([&] { host->StartRoutine(WaitThenNote(c.wait)); }); // frame 2
    runner.Step(120);
    ASSERT_EQ(g_events.size(), 2u);
    EXPECT_EQ(g_events[0], "begin@2");
    EXPECT_EQ(g_events[1], "end@" + std::to_string(2 + c.framesLater));
}

// One frame is 1/60 s, so 1.0 s is 60 frames and 0.25 s is 15. Zero seconds still costs a frame,
// like NextFrame, while the end-of-frame wait finishes within the starting frame and gives end@2.
INSTANTIATE_TEST_SUITE_P(Table, WaitTiming,
                         ::testing::Values(TimingCase{"NextFrame", [] { return engine::NextFrame(); }, 1},
                                           TimingCase{"OneSecond", [] { return engine::WaitForSeconds(1.0); }, 60},
                                           TimingCase{"HalfSecond", [] { return engine::WaitForSeconds(0.5); }, 30},
                                           TimingCase{"ZeroSeconds", [] { return engine::WaitForSeconds(0.0); }, 1},
                                           TimingCase{"Realtime", [] { return engine::WaitForSecondsRealtime(0.25); },
                                                      15},
                                           TimingCase{"EndOfFrame", [] { return engine::WaitForEndOfFrame(); }, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

// The second wait begins inside frame 2's end-of-frame step and must not finish in that same step:
// it resumes at the end of frame 3.
TEST_F(RoutineTest, EndOfFrameResumesAfterLateUpdateOfTheSameFrame)
{
    host->onLateUpdate = [] { Note("LateUpdate"); };
    InNextUpdate([&] {
        // The lambda object dies with this statement while the coroutine lives on, so a routine
        // written like this must not use captures. What it needs goes in as parameters, which are
        // copied into its frame.
        host->StartRoutine([]() -> Routine {
            co_await engine::WaitForEndOfFrame();
            Note("end of frame");
            co_await engine::WaitForEndOfFrame();
            Note("end of frame");
        }());
    });
    runner.Step(1);
    EXPECT_THAT(g_events, ElementsAre("LateUpdate@2", "end of frame@2", "LateUpdate@3", "end of frame@3"));
}

TEST_F(RoutineTest, ConditionWaitsCheckOncePerFrameAndPassAtOnceWhenAlreadyMet)
{
    static int counter;
    counter = 0;
    // Counting starts in frame 2's LateUpdate, so after frame n the counter holds n - 1: 4 after
    // frame 5 and 6 after frame 7. Conditions are checked before LateUpdate, which puts the end of
    // the WaitWhile in frame 8.
    host->onLateUpdate = [] { ++counter; };
    InNextUpdate([&] { // frame 2, counter 1 before this frame's LateUpdate
        host->StartRoutine([]() -> Routine {
            co_await engine::WaitUntil([] { return true; });
            Note("until-true");
            co_await engine::WaitUntil([] { return counter >= 4; });
            Note("until");
            co_await engine::WaitWhile([] { return counter < 6; });
            Note("while");
        }());
    });
    runner.Step(10);
    // counter reaches 4 in frame 5's LateUpdate; the wait sees it in frame 6.
    EXPECT_THAT(g_events, ElementsAre("until-true@2", "until@6", "while@8"));
}

// With count 0 the loop never suspends and the label is noted in the caller's own stretch. Only
// the pointer is kept across waits, so label must outlive the routine; string literals do.
Routine Frames(int count, const char* label)
{
    for (int i = 0; i < count; ++i)
        co_await engine::NextFrame();
    Note(label);
}

// A routine awaited directly runs as part of the one awaiting it: two waits from frame 2 end
// nested in frame 4. Awaiting a handle waits for a routine that runs on its own, here until frame
// 7. In both cases the awaiting code goes on in the same frame.
TEST_F(RoutineTest, NestedRoutinesAndOtherRoutinesRunToTheirEnd)
{
    InNextUpdate([&] { // frame 2
        RoutineHandle other = host->StartRoutine(Frames(5, "other"));
        host->StartRoutine([](RoutineHandle waitFor) -> Routine {
            co_await Frames(2, "nested");
            Note("after nested");
            co_await waitFor;
            Note("after other");
            co_await Frames(0, "instant");
            Note("after instant");
        }(other));
    });
    runner.Step(10);
    EXPECT_THAT(g_events,
                ElementsAre("nested@4", "after nested@4", "other@7", "after other@7", "instant@7", "after instant@7"));
}

TEST_F(RoutineTest, AsyncOperationWaitEndsTheFrameAfterItIsDone)
{
    auto operation = std::make_shared<engine::BasicAsyncOperation>();
    InNextUpdate([&] {
        // The shared_ptr parameter keeps the operation alive in the coroutine frame, which the
        // later wait through a reference depends on.
        host->StartRoutine([](std::shared_ptr<engine::BasicAsyncOperation> op) -> Routine {
            co_await op;
            Note("loaded");
            co_await engine::WaitForOperation(*op); // already done: at once
            Note("again");
        }(operation));
    });
    runner.Step(5);
    EXPECT_TRUE(g_events.empty());
    operation->Complete();
    runner.Step(1);
    EXPECT_THAT(g_events, ElementsAre("loaded@8", "again@8"));
}

// A value handle to an operation, as other modules hand out (copies share one state).
struct ValueHandle {
    // The routine gets a copy of the handle, yet sees the flag set through the original, because
    // both point to the same bool.
    std::shared_ptr<bool> done = std::make_shared<bool>(false);
    bool IsDone() const { return *done; }
};

TEST_F(RoutineTest, ValueHandlesWithIsDoneCanBeAwaited)
{
    ValueHandle handle;
    InNextUpdate([&] { // frame 2
        host->StartRoutine([](ValueHandle op) -> Routine {
            co_await engine::WaitUntilDone(op);
            Note("handle done");
        }(handle));
    });
    runner.Step(3);
    *handle.done = true;
    runner.Step(1);
    EXPECT_THAT(g_events, ElementsAre("handle done@6"));
}

TEST_F(RoutineTest, ScaledWaitsFreezeAtTimeScaleZeroRealtimeWaitsDoNot)
{
    InNextUpdate([&] { // frame 2
        host->StartRoutine(WaitThenNote([] { return engine::WaitForSeconds(0.5); }));
        host->StartRoutine([]() -> Routine {
            co_await engine::WaitForSecondsRealtime(0.5);
            Note("real");
        }());
        // Set after both waits have begun. The scaled wait gathers no time from here on, while the
        // realtime one takes its 30 frames and ends in frame 32.
        engine::Time::SetTimeScale(0.0f);
    });
    runner.Step(300);
    EXPECT_THAT(g_events, ElementsAre("begin@2", "real@32"));
    engine::Time::SetTimeScale(1.0f); // frame 303 onwards counts again
    // The full 0.5 s is still owed: 30 frames starting with 303 end in frame 332.
    runner.Step(40);
    EXPECT_THAT(g_events, ElementsAre("begin@2", "real@32", "end@332"));
}

TEST_F(RoutineTest, DoubleTimeScaleHalvesScaledWaits)
{
    // Each frame now brings 2/60 s of scaled time, so one second takes 30 frames, from 2 to 32.
    engine::Time::SetTimeScale(2.0f);
    InNextUpdate([&] { host->StartRoutine(WaitThenNote([] { return engine::WaitForSeconds(1.0); })); });
    runner.Step(60);
    EXPECT_THAT(g_events, ElementsAre("begin@2", "end@32"));
}

// --- starting and stopping ------------------------------------------------------------------

Routine Forever(const char* label)
{
    // Lives in the coroutine frame across the waits. The loop has no normal exit, so the
    // destructor runs when the frame is destroyed from outside.
    Guard guard;
    for (;;) {
        co_await engine::NextFrame();
        Note(label);
    }
}

// StartRoutine runs the body up to its first suspension before it returns. A body that never
// suspends is finished by then, and its handle already reports not running.
TEST_F(RoutineTest, FirstStretchRunsInsideStartRoutine)
{
    bool ran = false;
    RoutineHandle handle = host->StartRoutine([](bool* flag) -> Routine {
        *flag = true;
        co_return;
    }(&ran));
    EXPECT_TRUE(ran);
    EXPECT_FALSE(handle.IsRunning()); // ended without waiting
}

// Calling the lambda only creates the routine; the body does not run until StartRoutine runs it.
// That is why a refused start leaves ran false.
TEST_F(RoutineTest, StartingOnAnInactiveObjectIsRefused)
{
    engine::ScopedLogCapture log;
    host->GetGameObject()->SetActive(false);
    bool ran = false;
    RoutineHandle handle = host->StartRoutine([](bool* flag) -> Routine {
        *flag = true;
        co_return;
    }(&ran));
    EXPECT_FALSE(ran);
    EXPECT_FALSE(handle.IsRunning());
    EXPECT_TRUE(log.Contains("StartRoutine refused"));
}

TEST_F(RoutineTest, DeactivationStopsComponentDisableDoesNot)
{
    RoutineHandle handle = host->StartRoutine(Forever("tick"));
    host->SetEnabled(false);
    runner.Step(2);
    EXPECT_THAT(g_events, ElementsAre("tick@2", "tick@3"));
    EXPECT_TRUE(handle.IsRunning());

    // Stops at once: the handle and the guard are checked without stepping a frame. Activating the
    // object again does not bring the routine back, so no further tick appears.
    host->GetGameObject()->SetActive(false);
    EXPECT_FALSE(handle.IsRunning());
    EXPECT_EQ(Guard::alive, 0); // the frame is gone
    host->GetGameObject()->SetActive(true);
    runner.Step(2);
    EXPECT_THAT(g_events, ElementsAre("tick@2", "tick@3"));
}

// Destroying just the component is enough, and its routines end inside the Destroy call, before
// another frame runs.
TEST_F(RoutineTest, DestroyingTheOwnerStopsItsRoutines)
{
    RoutineHandle handle = host->StartRoutine(Forever("tick"));
    engine::Object::Destroy(host);
    EXPECT_FALSE(handle.IsRunning());
    EXPECT_EQ(Guard::alive, 0);
    runner.Step(2);
    EXPECT_TRUE(g_events.empty());
}

// Routines resume in the order they were started, hence a before b in frame 2. Stopping one twice,
// or passing an empty handle, changes nothing, so b ticks on until StopAllRoutines ends it before
// frame 4.
TEST_F(RoutineTest, StopRoutineAndStopAll)
{
    RoutineHandle a = host->StartRoutine(Forever("a"));
    RoutineHandle b = host->StartRoutine(Forever("b"));
    runner.Step(1);
    host->StopRoutine(a);
    EXPECT_FALSE(a.IsRunning());
    EXPECT_TRUE(b.IsRunning());
    host->StopRoutine(a); // no-op
    host->StopRoutine(RoutineHandle());
    runner.Step(1);
    host->StopAllRoutines();
    runner.Step(1);
    EXPECT_THAT(g_events, ElementsAre("a@2", "b@2", "b@3"));
    EXPECT_EQ(Guard::alive, 0);
}

// A stopped routine's place in the waiting list outlives it; a routine started into its freed
// slot waits by its own wait, and is resumed once, not also by the entry left behind.
TEST_F(RoutineTest, ARoutineReusingAStoppedOnesSlotWaitsByItsOwnWait)
{
    InNextUpdate([&] { // frame 2
        // Its entry stays due in frame 3. Were it to wake the half-second routine that follows,
        // that one would end at 3 and not at 32.
        RoutineHandle soon = host->StartRoutine(WaitThenNote([] { return engine::NextFrame(); }));
        host->StopRoutine(soon);
        host->StartRoutine(WaitThenNote([] { return engine::WaitForSeconds(0.5); }));
        // The reverse case: the entry left here is due in frame 62, long after the one-frame
        // routine in its place has ended. The 60 steps below reach frame 62 to cover it.
        RoutineHandle late = host->StartRoutine(WaitThenNote([] { return engine::WaitForSeconds(1.0); }));
        host->StopRoutine(late);
        host->StartRoutine(WaitThenNote([] { return engine::NextFrame(); }));
    });
    runner.Step(60);
    EXPECT_THAT(g_events, ElementsAre("begin@2", "begin@2", "begin@2", "begin@2", "end@3", "end@32"));
}

// The child started through owner has a life of its own, while the routine under co_await belongs
// to the parent. Two guards are alive until the parent is stopped; the nested one goes with it and
// child ticks on in frame 3.
TEST_F(RoutineTest, ARoutineStartedFromAnotherIsIndependentANestedOneIsNot)
{
    RoutineHandle child;
    RoutineHandle parent = host->StartRoutine([](Host* owner, RoutineHandle* out) -> Routine {
        *out = owner->StartRoutine(Forever("child"));
        co_await Forever("nested");
    }(host, &child));
    runner.Step(1);
    host->StopRoutine(parent);
    EXPECT_TRUE(child.IsRunning());
    EXPECT_EQ(Guard::alive, 1); // the nested routine's frame went with its parent
    runner.Step(1);
    EXPECT_THAT(g_events, ElementsAre("child@2", "nested@2", "child@3"));
}

class SelfStopper : public engine::Behaviour {
public:
    RoutineHandle handle;
    // The code after the first wait reads handle, so it must be stored by then. The wait lets
    // StartRoutine return and the test assign its result.
    Routine StopsItself()
    {
        Guard guard;
        co_await engine::NextFrame();
        // Stopping the running routine does not cut it off here: the current stretch goes on to
        // the next co_await, and the frame is then destroyed instead of being resumed.
        StopRoutine(handle);
        Note("after stop");
        co_await engine::NextFrame();
        Note("never");
    }
    Routine DestroysItsOwner()
    {
        Guard guard;
        co_await engine::NextFrame();
        // The component outlives this call until the stretch is over, so Name() below still reads
        // a live object.
        engine::Object::Destroy(GetGameObject());
        Note("after destroy " + Name());
        co_await engine::NextFrame();
        Note("never");
    }
    Routine StopsAll()
    {
        co_await engine::NextFrame();
        StopAllRoutines();
        // The end of the same frame is the earliest point at which a routine that was not really
        // stopped would resume and leave an event.
        co_await engine::WaitForEndOfFrame();
        Note("never");
    }
};

// The frame count runs on through the three parts: StopsItself resumes in frame 2, StopsAll in
// frame 5 and DestroysItsOwner in frame 7.
TEST_F(RoutineTest, SelfStopDestroyingTheOwnerAndStopAllFromInsideAreSafe)
{
    auto* stopper = engine::GameObject::Create("Stopper")->AddComponent<SelfStopper>();
    stopper->handle = stopper->StartRoutine(stopper->StopsItself());
    runner.Step(3);
    EXPECT_THAT(g_events, ElementsAre("after stop@2"));
    EXPECT_FALSE(stopper->handle.IsRunning());
    EXPECT_EQ(Guard::alive, 0);

    g_events.clear();
    RoutineHandle all = stopper->StartRoutine(stopper->StopsAll());
    RoutineHandle other = stopper->StartRoutine(Forever("other"));
    runner.Step(2);
    EXPECT_FALSE(all.IsRunning());
    EXPECT_FALSE(other.IsRunning());
    EXPECT_TRUE(g_events.empty()); // StopsAll resumed first (start order) and stopped the other one too

    g_events.clear();
    engine::Ref<SelfStopper> ref(stopper);
    stopper->StartRoutine(stopper->DestroysItsOwner());
    runner.Step(3);
    EXPECT_THAT(g_events, ElementsAre("after destroy Stopper@7"));
    EXPECT_FALSE(ref);
    EXPECT_EQ(Guard::alive, 0);
}

// The throw happens in the nested routine in frame 2, leaves through the co_await of the outer one
// and ends both. The message is logged and the remaining routines go on, so good ticks in that
// same frame.
TEST_F(RoutineTest, AnExceptionEndsTheRoutineChainAndIsLogged)
{
    engine::ScopedLogCapture log;
    RoutineHandle bad = host->StartRoutine([]() -> Routine {
        co_await []() -> Routine {
            co_await engine::NextFrame();
            throw std::runtime_error("broken step");
        }();
        Note("never");
    }());
    RoutineHandle good = host->StartRoutine(Forever("good"));
    runner.Step(2);
    EXPECT_FALSE(bad.IsRunning());
    EXPECT_TRUE(good.IsRunning());
    EXPECT_TRUE(log.Contains("broken step"));
    EXPECT_THAT(g_events, ElementsAre("good@2", "good@3"));

    RoutineHandle badCondition = host->StartRoutine([]() -> Routine {
        co_await engine::NextFrame();
        // The explicit bool is needed: a body that only throws would deduce void, which is no
        // condition.
        co_await engine::WaitUntil([]() -> bool { throw std::runtime_error("bad condition"); });
    }());
    runner.Step(3);
    EXPECT_FALSE(badCondition.IsRunning());
    EXPECT_TRUE(log.Contains("bad condition"));
}

TEST_F(RoutineTest, FramesAreReturnedAndReused)
{
    const std::size_t live = engine::FramePool::LiveBlocks();
    for (int round = 0; round < 3; ++round) {
        for (int i = 0; i < 200; ++i)
            host->StartRoutine(Frames(1, "x"));
        runner.Step(2);
    }
    EXPECT_EQ(engine::FramePool::LiveBlocks(), live);
    EXPECT_EQ(engine::RoutineScheduler::RunningCount(), 0u);
}

} // namespace

namespace {

bool g_evaluating = false;
bool g_freedWhileEvaluating = false;

// Notes when the condition's captures die while the condition itself is still running.
struct EvaluationWitness {
    EvaluationWitness() = default;
    // Copying must work because the closure captures the witness by value. Declaring it removes
    // the implicit default constructor, hence the line above.
    EvaluationWitness(const EvaluationWitness&) = default;
    ~EvaluationWitness()
    {
        if (g_evaluating)
            g_freedWhileEvaluating = true;
    }
};

// The condition is checked when the wait is reached in frame 2, then in frames 3 and 4, where the
// count hits 3. It must still be 3 after frame 7, and a use count of 1 shows that the parameter,
// the closure and any copy of it have let go of the pointer.
TEST_F(RoutineTest, ANamedConditionReleasesItsCapturesOnceWhenTheWaitEnds)
{
    auto shared = std::make_shared<int>(0);
    bool done = false;
    InNextUpdate([&] {
        host->StartRoutine([](std::shared_ptr<int> value, bool* finished) -> Routine {
            const auto condition = [value] { return ++*value >= 3; };
            co_await engine::WaitUntil(condition);
            *finished = true;
        }(shared, &done));
    });
    runner.Step(5);
    EXPECT_TRUE(done);
    EXPECT_EQ(*shared, 3);
    EXPECT_EQ(shared.use_count(), 1);
}

// The check in frame 2 returns false; the one in frame 3 stops the routine from within. Freeing
// the coroutine frame at that moment would destroy captures the condition still reads, so the
// release has to wait until it returns. The total of two checks and the empty event list show that
// nothing was resumed afterwards.
TEST_F(RoutineTest, AConditionThatStopsItsOwnRoutineFinishesBeforeTheRoutineIsFreed)
{
    g_evaluating = g_freedWhileEvaluating = false;
    Host* owner = host;
    int checks = 0;
    InNextUpdate([&] {
        host->StartRoutine([](Host* self, int* counter) -> Routine {
            EvaluationWitness witness;
            const auto condition = [self, counter, witness] {
                if (++*counter < 2)
                    return false;
                g_evaluating = true;
                self->StopAllRoutines();
                const bool over = *counter > 99; // still reads its captures after stopping
                g_evaluating = false;
                return over;
            };
            co_await engine::WaitUntil(condition);
            Note("resumed");
        }(owner, &checks));
    });
    runner.Step(3);
    EXPECT_EQ(checks, 2);
    EXPECT_FALSE(g_freedWhileEvaluating);
    EXPECT_TRUE(g_events.empty());
    EXPECT_EQ(engine::RoutineScheduler::RunningCount(), 0u);
}

} // namespace

// A released block is handed out again for any size of its 64-byte class and only for those.
TEST(BlockPoolTest, BlocksAreReusedWithinTheirSizeClass)
{
    // Sizes round up to a multiple of 64: 1 and 64 share a class, 65 to 128 form the next, and
    // 4033 to 4096 belong together because 63 * 64 is 4032.
    struct Case {
        std::size_t released, asked;
        bool reused;
    };
    const Case cases[] = {
        {1, 64, true}, {64, 1, true}, {64, 65, false}, {65, 128, true}, {128, 129, false}, {4096, 4033, true},
    };
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "a released block waits behind the other free blocks in this build";
#endif
    for (const Case& c : cases) {
        engine::BlockPool pool;
        void* block = pool.Allocate(c.released);
        pool.Release(block, c.released);
        void* again = pool.Allocate(c.asked);
        EXPECT_EQ(again == block, c.reused) << c.released << " then " << c.asked;
        EXPECT_EQ(pool.LiveBlocks(), 1u);
        // The size passed must fall in the class the block was taken from, here that of asked and
        // not of released.
        pool.Release(again, c.asked);
        pool.Trim();
        EXPECT_EQ(pool.FreeBlocks(), 0u);
    }
}

#if defined(__SANITIZE_ADDRESS__)
// Under AddressSanitizer a free block of the pool is poisoned, as the heap's freed memory is: a
// read of a released block is reported, and so is a read past the size a block was asked for.
TEST(BlockPoolDeathTest, AReadOfAReleasedBlockOrPastTheSizeAskedIsReported)
{
    for (const auto chunks : {engine::BlockPool::EChunks::HEAP, engine::BlockPool::EChunks::SLABS}) {
        engine::BlockPool pool(chunks);
        // volatile keeps the compiler from dropping reads whose result is unused. Of the 64 bytes
        // in the class only 0 to 39 may be touched.
        auto* block = static_cast<volatile unsigned char*>(pool.Allocate(40));
        block[39] = 1;
        EXPECT_DEATH((void)block[40], "use-after-poison");
        pool.Release(const_cast<unsigned char*>(block), 40);
        EXPECT_DEATH((void)block[0], "use-after-poison");
        // Taken again (after every other free block of its class), it is whole once more.
        std::vector<void*> taken;
        void* again = nullptr;
        // Ends because the pool hands the block out again once its other free blocks are used up.
        // The list includes block itself, so the loop at the end returns it too.
        while (again != block) {
            again = pool.Allocate(40);
            taken.push_back(again);
        }
        static_cast<volatile unsigned char*>(again)[0] = 2;
        for (void* t : taken)
            pool.Release(t, 40);
    }
}
#endif

// A class that runs dry again takes twice the blocks of its last chunk, up to a bound: a pool
// growing to thousands of blocks reaches the heap a few times, and never takes far more than it
// was asked for.
TEST(BlockPoolTest, ChunksOfAClassGrowGeometricallyUpToABound)
{
    engine::BlockPool pool;
    std::vector<void*> blocks;
    std::vector<std::size_t> taken; // blocks each refill brought
    for (int i = 0; i < 1000; ++i) {
        // No free block before the call means that this Allocate brings in a chunk. The block it
        // hands out is no longer free, hence the + 1.
        const std::size_t before = pool.FreeBlocks();
        blocks.push_back(pool.Allocate(512));
        if (before == 0)
            taken.push_back(pool.FreeBlocks() + 1);
    }
    // Must come before the skip, which would leave the test at once with the blocks still out.
    for (void* block : blocks)
        pool.Release(block, 512);
    if (taken.size() == 1000)
        GTEST_SKIP() << "blocks go to the heap in this build";
    // The first four refills give 120 blocks and seven of 128 add 896, together 1016, the first
    // total that covers 1000.
    EXPECT_EQ(taken, (std::vector<std::size_t>{8, 16, 32, 64, 128, 128, 128, 128, 128, 128, 128}));
}

// Blocks carved from shared chunks never overlap, whatever the mix of sizes asked for, from
// chunks of the heap or of slabs (whose blocks start on a cache line).
class BlockPoolChunksTest : public ::testing::TestWithParam<engine::BlockPool::EChunks> {};

TEST_P(BlockPoolChunksTest, BlocksFromChunksAreDistinct)
{
    const bool slabs = GetParam() == engine::BlockPool::EChunks::SLABS;
    engine::BlockPool pool(GetParam());
    std::vector<std::pair<unsigned char*, std::size_t>> blocks;
    for (int i = 0; i < 3000; ++i) {
        // 37 and 1500 share no factor, so 3000 rounds go through each size from 1 to 1500 exactly
        // twice, in mixed order.
        const std::size_t size = 1 + static_cast<std::size_t>(i * 37 % 1500);
        auto* block = static_cast<unsigned char*>(pool.Allocate(size));
        ASSERT_EQ(reinterpret_cast<std::uintptr_t>(block) % alignof(std::max_align_t), 0u);
#if !defined(__SANITIZE_ADDRESS__)
        if (slabs) {
            ASSERT_EQ(reinterpret_cast<std::uintptr_t>(block) % 64, 0u);
        }
#endif
        // Fills the whole block with a byte derived from its index. The check comes only after all
        // blocks are out, so a later block written over an earlier one lowers that one's count.
        std::fill(block, block + size, static_cast<unsigned char>(i));
        blocks.emplace_back(block, size);
    }
    pool.Trim(); // blocks are out: keeps everything
    for (std::size_t i = 0; i < blocks.size(); ++i) {
        const auto [block, size] = blocks[i];
        EXPECT_EQ(std::count(block, block + size, static_cast<unsigned char>(i)), static_cast<long>(size)) << i;
    }
    for (const auto& [block, size] : blocks)
        pool.Release(block, size);
    EXPECT_EQ(pool.LiveBlocks(), 0u);
    const std::size_t kept = pool.FreeBlocks();
    // With no block out, Trim gives heap chunks back and the free count drops to 0, while a pool
    // on slabs keeps the same number as before.
    pool.Trim();
    EXPECT_EQ(pool.FreeBlocks(), slabs ? kept : 0u);
}

INSTANTIATE_TEST_SUITE_P(Chunks, BlockPoolChunksTest,
                         ::testing::Values(engine::BlockPool::EChunks::HEAP, engine::BlockPool::EChunks::SLABS));
