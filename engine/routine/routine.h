// Resumable routines: C++20 coroutines returning engine::Routine, started on an owner (a
// Behaviour) and resumed once per frame by the RoutineScheduler until they end. A routine runs
// synchronously up to its first wait. Waits live in engine/routine/waits.h.
//
//     engine::Routine Blink(Ref<GameObject> target) {
//         for (int i = 0; i < 3; ++i) {
//             co_await engine::WaitForSeconds(0.5f);
//             if (!target) co_return;
//             target->SetActive(!target->ActiveSelf());
//         }
//     }
//
// Capture only what outlives the routine (the owner, handles): a lambda's captures die with the
// lambda object, so prefer member functions or parameters taken by value.
#pragma once

#include <coroutine>
#include <cstddef>
#include <cstdint>
#include <utility>

namespace engine {

class Routine;
class RoutineScheduler;
namespace detail {
struct OwnerAccess;
}

// Names a started routine; reads as not running once it ended, was stopped or threw.
class RoutineHandle {
public:
    RoutineHandle() = default;

    bool IsRunning() const;
    explicit operator bool() const { return IsRunning(); }
    bool operator==(const RoutineHandle&) const = default;

    // co_await handle: waits until that (independent) routine has ended.
    auto operator co_await() const noexcept;

private:
    friend class RoutineScheduler;
    RoutineHandle(std::uint32_t slot, std::uint32_t generation) : m_slot(slot), m_generation(generation) {}

    std::uint32_t m_slot = 0;
    std::uint32_t m_generation = 0; // 0 never names a live routine
};

// The set of routines started on one owner; stopping the owner stops all of them. A Behaviour
// holds one. Not copyable: the scheduler links routines to its address.
class RoutineOwner {
public:
    RoutineOwner() = default;
    ~RoutineOwner();
    RoutineOwner(const RoutineOwner&) = delete;
    RoutineOwner& operator=(const RoutineOwner&) = delete;

    void StopAll();
    bool HasRoutines() const { return m_head >= 0; }

private:
    friend class RoutineScheduler;
    friend struct detail::OwnerAccess;
    std::int32_t m_head = -1;
};

namespace detail {

constexpr std::uint32_t kNoSlot = 0xFFFFFFFFu;

struct RoutinePromise;
using RoutineCoroutine = std::coroutine_handle<RoutinePromise>;

// Called by the promise and the waits; not for game code.
struct RoutineHooks {
    static bool IsAborted(std::uint32_t slot) noexcept;
    static void MarkFinished(std::uint32_t slot) noexcept;
    static void MarkFailed(std::uint32_t slot) noexcept;
};

struct RoutinePromise {
    static void* operator new(std::size_t size);
    static void operator delete(void* block, std::size_t size) noexcept;

    Routine get_return_object() noexcept;
    std::suspend_always initial_suspend() noexcept { return {}; }

    struct FinalAwaiter {
        bool await_ready() const noexcept { return false; }
        std::coroutine_handle<> await_suspend(RoutineCoroutine self) noexcept;
        void await_resume() const noexcept {}
    };
    FinalAwaiter final_suspend() noexcept { return {}; }
    void return_void() noexcept {}
    void unhandled_exception() noexcept;

    std::coroutine_handle<> continuation; // the routine that awaits this one as a nested routine
    std::uint32_t slot = kNoSlot;         // scheduler slot of the whole chain
};

struct NestedAwaiter;

} // namespace detail

// The return type of a routine. Owns the coroutine frame until it is started (StartRoutine) or
// awaited as a nested routine (co_await SomeRoutine()); a Routine never started is destroyed unrun.
class [[nodiscard]] Routine {
public:
    using promise_type = detail::RoutinePromise;

    Routine() = default;
    Routine(Routine&& other) noexcept : m_handle(std::exchange(other.m_handle, {})) {}
    Routine& operator=(Routine&& other) noexcept;
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine();

    bool IsValid() const { return static_cast<bool>(m_handle); }

    // co_await Child(): runs the child in place; the awaiting routine continues when it ends.
    // Stopping the outer routine stops the child too.
    detail::NestedAwaiter operator co_await() && noexcept;

private:
    friend struct detail::RoutinePromise;
    friend struct detail::NestedAwaiter;
    friend class RoutineScheduler;
    explicit Routine(detail::RoutineCoroutine handle) : m_handle(handle) {}

    detail::RoutineCoroutine m_handle;
};

namespace detail {

struct NestedAwaiter {
    Routine child;

    bool await_ready() const noexcept { return !child.m_handle || child.m_handle.done(); }
    std::coroutine_handle<> await_suspend(RoutineCoroutine parent) noexcept
    {
        if (RoutineHooks::IsAborted(parent.promise().slot))
            return std::noop_coroutine();
        RoutinePromise& promise = child.m_handle.promise();
        promise.continuation = parent;
        promise.slot = parent.promise().slot;
        return child.m_handle;
    }
    void await_resume() const noexcept {}
};

} // namespace detail

inline detail::NestedAwaiter Routine::operator co_await() && noexcept
{
    return detail::NestedAwaiter{std::move(*this)};
}

} // namespace engine

#include "engine/routine/routine_scheduler.h"
