#include "engine/routine/routine_scheduler.h"

#include <vector>

#include "engine/log/log.h"
#include "engine/routine/async_operation.h"
#include "engine/routine/frame_pool.h"

namespace engine {
namespace {

struct Slot {
    detail::RoutineCoroutine root;
    std::coroutine_handle<> current; // innermost coroutine of the chain, resumed when the wait ends
    RoutineOwner* owner = nullptr;
    std::int32_t prevOfOwner = -1;
    std::int32_t nextOfOwner = -1;
    std::uint32_t generation = 1;
    bool inUse = false;
    bool running = false;       // its body is on the call stack
    bool stopRequested = false; // stopped while running; freed when it returns to the scheduler
    bool finished = false;
    bool failed = false;
    WaitRequest wait;
    std::uint64_t waitFrame = 0;
    double until = 0.0;
};

struct SlotRef {
    std::uint32_t index;
    std::uint32_t generation;
};

// A routine waiting in the frame list, with a copy of what its slot says about a wait on frames
// or time (set together by Suspend, unchanged until the routine resumes): most waiters of a frame
// are still waiting, and deciding so from the list alone leaves their slots untouched.
struct FrameWaiter : SlotRef {
    EWaitKind kind;
    std::uint64_t waitFrame;
    double until;
};

struct SchedulerState {
    std::vector<Slot> slots;
    // Per slot: its generation while in use, 0 while free (generations are never 0), so a
    // handle's validity is one read of a small array instead of a read of the slot.
    std::vector<std::uint32_t> liveGenerations;
    std::vector<std::uint32_t> freeSlots;
    std::vector<FrameWaiter> frameWaiters;
    std::vector<FrameWaiter> frameProcessing;
    std::vector<SlotRef> endOfFrameWaiters;
    std::vector<SlotRef> endOfFrameProcessing;
    std::uint64_t frame = 0;
    double scaledTime = 0.0;
    double realTime = 0.0;
    int resumeDepth = 0;
    std::size_t runningCount = 0;
};

// Never destroyed, so owners that outlive main's scope can still unlink safely.
SchedulerState& S()
{
    static SchedulerState* state = new SchedulerState();
    return *state;
}

bool Valid(const SchedulerState& s, SlotRef ref)
{
    return ref.generation != 0 && ref.index < s.liveGenerations.size() &&
        s.liveGenerations[ref.index] == ref.generation;
}

std::uint32_t AllocateSlot(SchedulerState& s)
{
    std::uint32_t index;
    if (!s.freeSlots.empty()) {
        index = s.freeSlots.back();
        s.freeSlots.pop_back();
    } else {
        index = static_cast<std::uint32_t>(s.slots.size());
        s.slots.emplace_back();
        s.liveGenerations.push_back(0);
    }
    Slot& slot = s.slots[index];
    slot.inUse = true;
    s.liveGenerations[index] = slot.generation;
    ++s.runningCount;
    return index;
}

void LinkOwner(SchedulerState& s, std::uint32_t index, RoutineOwner* owner, std::int32_t& head)
{
    Slot& slot = s.slots[index];
    slot.owner = owner;
    slot.prevOfOwner = -1;
    slot.nextOfOwner = head;
    if (head >= 0)
        s.slots[head].prevOfOwner = static_cast<std::int32_t>(index);
    head = static_cast<std::int32_t>(index);
}

} // namespace

// Owner links go through this friend so the list head stays private to RoutineOwner.
namespace detail {
struct OwnerAccess {
    static std::int32_t& Head(RoutineOwner& owner) { return owner.m_head; }
};
} // namespace detail

namespace {

void UnlinkOwner(SchedulerState& s, std::uint32_t index)
{
    Slot& slot = s.slots[index];
    if (!slot.owner)
        return;
    if (slot.prevOfOwner >= 0)
        s.slots[slot.prevOfOwner].nextOfOwner = slot.nextOfOwner;
    else
        detail::OwnerAccess::Head(*slot.owner) = slot.nextOfOwner;
    if (slot.nextOfOwner >= 0)
        s.slots[slot.nextOfOwner].prevOfOwner = slot.prevOfOwner;
    slot.owner = nullptr;
    slot.prevOfOwner = slot.nextOfOwner = -1;
}

void FreeSlot(SchedulerState& s, std::uint32_t index)
{
    UnlinkOwner(s, index);
    Slot& slot = s.slots[index];
    detail::RoutineCoroutine root = slot.root;
    std::uint32_t generation = slot.generation + 1;
    slot = Slot{};
    slot.generation = generation == 0 ? 1 : generation;
    s.liveGenerations[index] = 0;
    s.freeSlots.push_back(index);
    --s.runningCount;
    // Destroying the frame runs the destructors of its locals (and of nested routines); they
    // see this routine as ended already, and count as routine code while they run.
    if (root) {
        ++s.resumeDepth;
        root.destroy();
        --s.resumeDepth;
    }
}

void ResumeSlot(SchedulerState& s, std::uint32_t index)
{
    std::coroutine_handle<> current;
    {
        Slot& slot = s.slots[index];
        slot.running = true;
        slot.wait = WaitRequest{};
        current = slot.current;
    }
    ++s.resumeDepth;
    current.resume(); // exceptions end in the promise's unhandled_exception
    --s.resumeDepth;
    Slot& slot = s.slots[index];
    slot.running = false;
    if (slot.finished || slot.failed || slot.stopRequested)
        FreeSlot(s, index);
}

bool IsOver(const SchedulerState& s, const Slot& slot, bool (*&predicate)(void*), void*& context)
{
    switch (slot.wait.kind) {
    case EWaitKind::NEXT_FRAME:
        return s.frame > slot.waitFrame;
    case EWaitKind::SCALED_SECONDS:
        return s.frame > slot.waitFrame && s.scaledTime + kWaitTimeSlack >= slot.until;
    case EWaitKind::REAL_SECONDS:
        return s.frame > slot.waitFrame && s.realTime + kWaitTimeSlack >= slot.until;
    case EWaitKind::PREDICATE:
        if (s.frame <= slot.waitFrame)
            return false;
        predicate = slot.wait.predicate; // evaluated by the caller: it may touch the slot table
        context = slot.wait.context;
        return false;
    case EWaitKind::ROUTINE:
        return !slot.wait.routine.IsRunning();
    case EWaitKind::ASYNC_OPERATION:
        return !slot.wait.operation || slot.wait.operation->IsDone();
    case EWaitKind::END_OF_FRAME:
    case EWaitKind::NONE:
        return true;
    }
    return true;
}

} // namespace

// --- promise and handles ---------------------------------------------------------------------

void* detail::RoutinePromise::operator new(std::size_t size) { return FramePool::Allocate(size); }

void detail::RoutinePromise::operator delete(void* block, std::size_t size) noexcept
{
    FramePool::Release(block, size);
}

Routine detail::RoutinePromise::get_return_object() noexcept { return Routine(RoutineCoroutine::from_promise(*this)); }

std::coroutine_handle<> detail::RoutinePromise::FinalAwaiter::await_suspend(RoutineCoroutine self) noexcept
{
    RoutinePromise& promise = self.promise();
    if (promise.continuation && !RoutineHooks::IsAborted(promise.slot))
        return promise.continuation;
    RoutineHooks::MarkFinished(promise.slot);
    return std::noop_coroutine();
}

void detail::RoutinePromise::unhandled_exception() noexcept
{
    Log::CurrentException("routine");
    RoutineHooks::MarkFailed(slot);
}

bool detail::RoutineHooks::IsAborted(std::uint32_t slot) noexcept
{
    SchedulerState& s = S();
    if (slot >= s.slots.size())
        return true;
    const Slot& entry = s.slots[slot];
    return !entry.inUse || entry.stopRequested || entry.failed;
}

void detail::RoutineHooks::MarkFinished(std::uint32_t slot) noexcept
{
    SchedulerState& s = S();
    if (slot < s.slots.size())
        s.slots[slot].finished = true;
}

void detail::RoutineHooks::MarkFailed(std::uint32_t slot) noexcept
{
    SchedulerState& s = S();
    if (slot < s.slots.size())
        s.slots[slot].failed = true;
}

Routine& Routine::operator=(Routine&& other) noexcept
{
    if (this != &other) {
        if (m_handle)
            m_handle.destroy();
        m_handle = std::exchange(other.m_handle, {});
    }
    return *this;
}

Routine::~Routine()
{
    if (m_handle)
        m_handle.destroy();
}

RoutineOwner::~RoutineOwner() { StopAll(); }

void RoutineOwner::StopAll()
{
    if (m_head >= 0)
        RoutineScheduler::StopAll(*this);
}

// --- scheduler -------------------------------------------------------------------------------

RoutineHandle RoutineScheduler::Start(Routine routine, RoutineOwner* owner)
{
    detail::RoutineCoroutine coroutine = std::exchange(routine.m_handle, {});
    if (!coroutine)
        return {};
    SchedulerState& s = S();
    std::uint32_t index = AllocateSlot(s);
    Slot& slot = s.slots[index];
    slot.root = coroutine;
    slot.current = coroutine;
    if (owner)
        LinkOwner(s, index, owner, owner->m_head);
    coroutine.promise().slot = index;
    RoutineHandle handle(index, slot.generation);
    ResumeSlot(s, index);
    return handle;
}

void RoutineScheduler::Stop(RoutineHandle handle)
{
    SchedulerState& s = S();
    if (!IsRunning(handle))
        return;
    Slot& slot = s.slots[handle.m_slot];
    if (slot.running) {
        slot.stopRequested = true;
        return;
    }
    FreeSlot(s, handle.m_slot);
}

void RoutineScheduler::StopAll(RoutineOwner& owner)
{
    SchedulerState& s = S();
    for (std::int32_t i = owner.m_head; i >= 0; i = s.slots[i].nextOfOwner)
        s.slots[i].stopRequested = true;
    // Freeing runs frame destructors, which may change the list: start again from the head each
    // time. A routine on the call stack is only unlinked: it is freed when it returns to the
    // scheduler, and by then the owner may be gone (the routine may have deleted it).
    while (owner.m_head >= 0) {
        const auto i = static_cast<std::uint32_t>(owner.m_head);
        if (s.slots[i].running)
            UnlinkOwner(s, i);
        else
            FreeSlot(s, i);
    }
}

bool RoutineScheduler::IsRunning(RoutineHandle handle)
{
    SchedulerState& s = S();
    if (handle.m_generation == 0 || handle.m_slot >= s.slots.size())
        return false;
    const Slot& slot = s.slots[handle.m_slot];
    return slot.inUse && slot.generation == handle.m_generation && !slot.stopRequested && !slot.finished &&
        !slot.failed;
}

void RoutineScheduler::SetClock(std::uint64_t frame, double scaledTime, double realTime)
{
    SchedulerState& s = S();
    s.frame = frame;
    s.scaledTime = scaledTime;
    s.realTime = realTime;
}

std::uint64_t RoutineScheduler::Frame() { return S().frame; }
double RoutineScheduler::ScaledTime() { return S().scaledTime; }
double RoutineScheduler::RealTime() { return S().realTime; }

void RoutineScheduler::Suspend(std::coroutine_handle<> current, std::uint32_t index, const WaitRequest& wait)
{
    SchedulerState& s = S();
    if (index >= s.slots.size() || !s.slots[index].inUse) {
        Log::Error("a routine waited without being started through StartRoutine; it never resumes");
        return;
    }
    Slot& slot = s.slots[index];
    if (slot.stopRequested || slot.failed)
        return; // stays suspended; the scheduler frees it when control comes back
    slot.current = current;
    slot.wait = wait;
    slot.waitFrame = s.frame;
    if (wait.kind == EWaitKind::SCALED_SECONDS)
        slot.until = s.scaledTime + wait.seconds;
    else if (wait.kind == EWaitKind::REAL_SECONDS)
        slot.until = s.realTime + wait.seconds;
    if (wait.kind == EWaitKind::END_OF_FRAME)
        s.endOfFrameWaiters.push_back(SlotRef{index, slot.generation});
    else
        s.frameWaiters.push_back(FrameWaiter{{index, slot.generation}, wait.kind, slot.waitFrame, slot.until});
}

void RoutineScheduler::ResumeFrameWaits()
{
    SchedulerState& s = S();
    std::swap(s.frameWaiters, s.frameProcessing);
    for (std::size_t i = 0; i < s.frameProcessing.size(); ++i) {
        const FrameWaiter ref = s.frameProcessing[i];
        if (!Valid(s, ref))
            continue;
        bool (*predicate)(void*) = nullptr;
        void* context = nullptr;
        bool over;
        switch (ref.kind) {
        case EWaitKind::NEXT_FRAME:
            over = s.frame > ref.waitFrame;
            break;
        case EWaitKind::SCALED_SECONDS:
            over = s.frame > ref.waitFrame && s.scaledTime + kWaitTimeSlack >= ref.until;
            break;
        case EWaitKind::REAL_SECONDS:
            over = s.frame > ref.waitFrame && s.realTime + kWaitTimeSlack >= ref.until;
            break;
        default:
            over = IsOver(s, s.slots[ref.index], predicate, context);
            break;
        }
        if (predicate) {
            // The condition lives in the routine's frame: while it runs, a stop only marks the
            // routine, and the frame is freed once the condition has returned.
            s.slots[ref.index].running = true;
            ++s.resumeDepth;
            bool threw = false;
            try {
                over = predicate(context);
            } catch (...) {
                Log::CurrentException("routine wait condition");
                threw = true;
            }
            --s.resumeDepth;
            Slot& slot = s.slots[ref.index];
            slot.running = false;
            if (threw || slot.stopRequested) {
                FreeSlot(s, ref.index);
                continue; // failed, or the condition stopped its own routine
            }
        }
        if (!over) {
            s.frameWaiters.push_back(ref);
            continue;
        }
        ResumeSlot(s, ref.index);
    }
    s.frameProcessing.clear();
}

void RoutineScheduler::ResumeEndOfFrameWaits()
{
    SchedulerState& s = S();
    std::swap(s.endOfFrameWaiters, s.endOfFrameProcessing);
    for (std::size_t i = 0; i < s.endOfFrameProcessing.size(); ++i) {
        SlotRef ref = s.endOfFrameProcessing[i];
        if (Valid(s, ref) && s.slots[ref.index].wait.kind == EWaitKind::END_OF_FRAME)
            ResumeSlot(s, ref.index);
    }
    s.endOfFrameProcessing.clear();
}

bool RoutineScheduler::IsResuming() { return S().resumeDepth > 0; }
std::size_t RoutineScheduler::RunningCount() { return S().runningCount; }

void RoutineScheduler::Reset()
{
    SchedulerState& s = S();
    for (std::uint32_t i = 0; i < s.slots.size(); ++i)
        if (s.slots[i].inUse && !s.slots[i].running)
            FreeSlot(s, i);
    s.frameWaiters.clear();
    s.endOfFrameWaiters.clear();
    s.frame = 0;
    s.scaledTime = 0.0;
    s.realTime = 0.0;
}

} // namespace engine
