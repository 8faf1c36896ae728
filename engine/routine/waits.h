// The waits a routine can co_await. Timing, counted from the frame in which the routine waits:
//   NextFrame()                 resumes in the routine phase of the next frame;
//   WaitForSeconds(s)           the first later frame whose scaled time is s past the wait's start;
//                               never ends while the time scale is 0 (for s > 0);
//   WaitForSecondsRealtime(s)   the same in real (unscaled) time;
//   WaitForEndOfFrame()         the end of the current frame (after present);
//   WaitUntil(f) / WaitWhile(f) at once when already true / false, else checked once per frame;
//   co_await Child()            a nested routine, run in place to its end;
//   co_await handle             an independent routine (RoutineHandle) to its end;
//   co_await operation          an async operation (see async_operation.h) until IsDone.
#pragma once

#include <type_traits>
#include <utility>

#include "engine/routine/async_operation.h"
#include "engine/routine/routine.h"

namespace engine {

inline detail::WaitAwaiter NextFrame()
{
    detail::WaitAwaiter awaiter;
    awaiter.request.kind = EWaitKind::NEXT_FRAME;
    return awaiter;
}

inline detail::WaitAwaiter WaitForSeconds(double seconds)
{
    detail::WaitAwaiter awaiter;
    awaiter.request.kind = EWaitKind::SCALED_SECONDS;
    awaiter.request.seconds = seconds;
    return awaiter;
}

inline detail::WaitAwaiter WaitForSecondsRealtime(double seconds)
{
    detail::WaitAwaiter awaiter;
    awaiter.request.kind = EWaitKind::REAL_SECONDS;
    awaiter.request.seconds = seconds;
    return awaiter;
}

inline detail::WaitAwaiter WaitForEndOfFrame()
{
    detail::WaitAwaiter awaiter;
    awaiter.request.kind = EWaitKind::END_OF_FRAME;
    return awaiter;
}

namespace detail {

// Lives in the coroutine frame while the routine waits, so the condition needs no allocation.
template <class F, bool kUntil> struct PredicateAwaiter {
    F condition;

    static bool Over(void* context)
    {
        auto* self = static_cast<PredicateAwaiter*>(context);
        return static_cast<bool>(self->condition()) == kUntil;
    }

    bool await_ready() { return Over(this); }
    void await_suspend(RoutineCoroutine current)
    {
        WaitRequest request;
        request.kind = EWaitKind::PREDICATE;
        request.predicate = &PredicateAwaiter::Over;
        request.context = this;
        RoutineScheduler::Suspend(current, current.promise().slot, request);
    }
    void await_resume() const noexcept {}
};

// GCC before 13 destroys a lambda written inside a co_await expression twice, so a capture with a
// destructor (a shared_ptr, a string, a std::function) is released one time too many. A condition
// handed in as a temporary must therefore capture only what needs no destruction (this, handles,
// pointers, plain values); one with richer captures is named first and passed as an lvalue.
template <class F> constexpr bool SafeTemporaryCondition()
{
#if defined(__GNUC__) && !defined(__clang__) && __GNUC__ < 13
    return std::is_lvalue_reference_v<F> || std::is_trivially_destructible_v<std::decay_t<F>>;
#else
    return true;
#endif
}

} // namespace detail

template <class F> detail::PredicateAwaiter<std::decay_t<F>, true> WaitUntil(F&& condition)
{
    static_assert(detail::SafeTemporaryCondition<F>(),
                  "name a condition whose captures have destructors before waiting on it (see waits.h)");
    return {std::forward<F>(condition)};
}

template <class F> detail::PredicateAwaiter<std::decay_t<F>, false> WaitWhile(F&& condition)
{
    static_assert(detail::SafeTemporaryCondition<F>(),
                  "name a condition whose captures have destructors before waiting on it (see waits.h)");
    return {std::forward<F>(condition)};
}

} // namespace engine
