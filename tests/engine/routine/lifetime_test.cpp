// Owners and operations that go away while the code they hold is still running.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/routine/async_operation.h"
#include "engine/routine/routine_scheduler.h"
#include "engine/routine/waits.h"

using engine::Routine;
using engine::RoutineHandle;
using ::testing::ElementsAre;

namespace {

class RoutineOwnerLifetime : public ::testing::Test {
protected:
    void SetUp() override { engine::RoutineScheduler::Reset(); }
    void TearDown() override { engine::RoutineScheduler::Reset(); }

    static void NextFrame(std::uint64_t& frame)
    {
        engine::RoutineScheduler::SetClock(++frame, 0.0, 0.0);
        engine::RoutineScheduler::ResumeFrameWaits();
    }
};

// A routine may delete the owner it runs on (a plain owner held by a heap object) and then keep
// going until its next wait: it must not touch the owner again.
TEST_F(RoutineOwnerLifetime, ARoutineThatDeletesItsOwnerEndsAtItsNextWait)
{
    std::vector<std::string> events;
    auto* owner = new engine::RoutineOwner();
    RoutineHandle deleter = engine::RoutineScheduler::Start(
        [](engine::RoutineOwner* self, std::vector<std::string>* out) -> Routine {
            co_await engine::NextFrame();
            delete self;
            out->push_back("deleted");
            co_await engine::NextFrame();
            out->push_back("never");
        }(owner, &events),
        owner);
    RoutineHandle sibling = engine::RoutineScheduler::Start(
        [](std::vector<std::string>* out) -> Routine {
            for (;;) {
                co_await engine::NextFrame();
                out->push_back("sibling");
            }
        }(&events),
        owner);
    std::uint64_t frame = 0;
    NextFrame(frame);
    NextFrame(frame);
    EXPECT_FALSE(deleter.IsRunning());
    EXPECT_FALSE(sibling.IsRunning());
    EXPECT_EQ(engine::RoutineScheduler::RunningCount(), 0u);
    // The sibling waits behind the deleter, so it is stopped before its turn comes.
    EXPECT_THAT(events, ElementsAre("deleted"));
}

// StopAll from inside a running routine leaves the owner with nothing linked to it at once.
TEST_F(RoutineOwnerLifetime, StopAllFromARunningRoutineEmptiesTheOwnerAtOnce)
{
    engine::RoutineOwner owner;
    bool hadRoutines = true;
    engine::RoutineScheduler::Start(
        [](engine::RoutineOwner* self, bool* out) -> Routine {
            self->StopAll();
            *out = self->HasRoutines();
            co_await engine::NextFrame();
        }(&owner, &hadRoutines),
        &owner);
    EXPECT_FALSE(hadRoutines);
    EXPECT_FALSE(owner.HasRoutines());
    EXPECT_EQ(engine::RoutineScheduler::RunningCount(), 0u);
}

// A completion listener may drop the last reference to the operation it listens to; the other
// listeners are still called and the operation is freed once completion is over.
TEST(BasicAsyncOperationLifetime, AListenerReleasingTheLastReferenceDoesNotCutCompletionShort)
{
    std::vector<std::string> events;
    auto operation = std::make_shared<engine::BasicAsyncOperation>();
    std::weak_ptr<engine::BasicAsyncOperation> watch = operation;
    operation->AddCompletedListener([&](engine::BasicAsyncOperation& done) {
        events.push_back(done.IsDone() ? "first done" : "first");
        operation.reset();
    });
    operation->AddCompletedListener(
        [&](engine::BasicAsyncOperation& done) { events.push_back(done.IsDone() ? "second done" : "second"); });
    engine::BasicAsyncOperation* raw = operation.get();
    raw->Complete();
    EXPECT_THAT(events, ElementsAre("first done", "second done"));
    EXPECT_TRUE(watch.expired());
}

} // namespace
