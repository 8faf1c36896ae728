// The scheduler that keeps every running routine and resumes it when its wait is over. The frame
// loop calls ResumeFrameWaits after Update and ResumeEndOfFrameWaits at the end of the frame;
// it hands the frame's clock over first with SetClock. Steady frames allocate nothing: slots,
// wait lists and coroutine frames are all reused.
#pragma once

#include <cstddef>
#include <cstdint>

#include "engine/routine/routine.h"

namespace engine {

class IAsyncOperation;

enum class EWaitKind : std::uint8_t {
    NONE,
    NEXT_FRAME,
    SCALED_SECONDS,
    REAL_SECONDS,
    END_OF_FRAME,
    PREDICATE,
    ROUTINE,
    ASYNC_OPERATION,
};

// What a suspended routine waits for (filled by the waits of waits.h).
struct WaitRequest {
    EWaitKind kind = EWaitKind::NONE;
    double seconds = 0.0;                       // SCALED_SECONDS / REAL_SECONDS
    bool (*predicate)(void* context) = nullptr; // PREDICATE: true once the wait is over
    void* context = nullptr;
    const IAsyncOperation* operation = nullptr; // ASYNC_OPERATION
    RoutineHandle routine;                      // ROUTINE
};

class RoutineScheduler {
public:
    // Starts a routine: runs it up to its first wait inside this call. With an owner, the routine
    // is stopped by owner.StopAll(). Returns a handle that reads as not running once it ended
    // (already so when the routine finished without waiting).
    static RoutineHandle Start(Routine routine, RoutineOwner* owner);
    // Stops a routine; a routine may stop itself (it ends at its next wait). No-op when not running.
    static void Stop(RoutineHandle handle);
    static void StopAll(RoutineOwner& owner);
    static bool IsRunning(RoutineHandle handle);

    // The clock the waits measure against: frame number, scaled game time and real time in
    // seconds since start-up. Set once per frame before anything else runs.
    static void SetClock(std::uint64_t frame, double scaledTime, double realTime);
    static std::uint64_t Frame();
    static double ScaledTime();
    static double RealTime();

    // Resumes the routines whose next-frame, seconds, condition, nested-routine or
    // async-operation wait is over, in the order they went to wait.
    static void ResumeFrameWaits();
    // Resumes the routines waiting for the end of the frame.
    static void ResumeEndOfFrameWaits();

    // True while routine code runs: a routine body, a wait condition, or the destructors of the
    // locals of a routine frame being freed (some engine operations defer work then).
    static bool IsResuming();
    static std::size_t RunningCount();
    // Stops every routine and zeroes the clock (between tests, at shut-down).
    static void Reset();

    // Used by the waits when a routine suspends; not for game code.
    static void Suspend(std::coroutine_handle<> current, std::uint32_t slot, const WaitRequest& wait);
};

// Seconds of slack when a seconds wait compares clocks, so that the sum of sixty 1/60 s frames
// counts as one full second.
inline constexpr double kWaitTimeSlack = 1e-6;

inline bool RoutineHandle::IsRunning() const { return RoutineScheduler::IsRunning(*this); }

namespace detail {

// Base of the waits: suspends the routine with its wait (request), or not at all when the slot is stopped.
struct WaitAwaiter {
    WaitRequest request;
    bool await_ready() const noexcept { return false; }
    void await_suspend(RoutineCoroutine current) const noexcept
    {
        RoutineScheduler::Suspend(current, current.promise().slot, request);
    }
    void await_resume() const noexcept {}
};

struct RoutineWaitAwaiter : WaitAwaiter {
    bool await_ready() const noexcept { return !request.routine.IsRunning(); }
};

} // namespace detail

inline auto RoutineHandle::operator co_await() const noexcept
{
    detail::RoutineWaitAwaiter awaiter;
    awaiter.request.kind = EWaitKind::ROUTINE;
    awaiter.request.routine = *this;
    return awaiter;
}

} // namespace engine
