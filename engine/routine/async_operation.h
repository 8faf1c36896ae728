// An operation that finishes over several frames (a scene load now; HTTP requests and asset loads
// later). Routines wait for one with co_await; the scheduler polls IsDone once per frame.
#pragma once

#include <concepts>
#include <memory>
#include <type_traits>

#include "engine/routine/routine_scheduler.h"

namespace engine {

class IAsyncOperation {
public:
    virtual ~IAsyncOperation() = default;
    virtual bool IsDone() const = 0;
    // 0..1; the default reads 1 once done.
    virtual float Progress() const { return IsDone() ? 1.0f : 0.0f; }
};

namespace detail {

struct OperationAwaiter : WaitAwaiter {
    bool await_ready() const noexcept { return !request.operation || request.operation->IsDone(); }
};

// Keeps the operation alive while a routine waits for it.
struct SharedOperationAwaiter : OperationAwaiter {
    std::shared_ptr<const IAsyncOperation> keepAlive;
};

} // namespace detail

// Types with a const IsDone() (value handles such as the asset store's operations).
template <class T>
concept DoneQueryable = requires(const T& operation)
{
    {
        operation.IsDone()
        } -> std::convertible_to<bool>;
};

namespace detail {

// Holds a copy of a value handle in the coroutine frame and polls it once per frame.
template <class T> struct HandleOperationAwaiter {
    T operation;

    static bool Over(void* context) { return static_cast<HandleOperationAwaiter*>(context)->operation.IsDone(); }
    bool await_ready() const { return operation.IsDone(); }
    void await_suspend(RoutineCoroutine current)
    {
        WaitRequest request;
        request.kind = EWaitKind::PREDICATE;
        request.predicate = &HandleOperationAwaiter::Over;
        request.context = this;
        RoutineScheduler::Suspend(current, current.promise().slot, request);
    }
    void await_resume() const noexcept {}
};

} // namespace detail

template <class T>
concept DoneHandle = DoneQueryable<T> && !std::is_base_of_v<IAsyncOperation, T> && std::is_copy_constructible_v<T>;

// co_await WaitUntilDone(handle): for copyable value handles with IsDone() that are not
// IAsyncOperation objects; the awaiter keeps its own copy while waiting.
template <DoneHandle T> detail::HandleOperationAwaiter<T> WaitUntilDone(const T& operation) { return {operation}; }

// co_await handle, for such handle types declared in namespace engine (found by lookup there).
template <DoneHandle T> detail::HandleOperationAwaiter<T> operator co_await(const T& operation) { return {operation}; }

// co_await WaitForOperation(op): waits until op.IsDone(); op must outlive the wait.
inline detail::OperationAwaiter WaitForOperation(const IAsyncOperation& operation)
{
    detail::OperationAwaiter awaiter;
    awaiter.request.kind = EWaitKind::ASYNC_OPERATION;
    awaiter.request.operation = &operation;
    return awaiter;
}

// co_await sharedOperation: waits until it is done, holding a reference meanwhile.
template <class T>
requires std::is_base_of_v<IAsyncOperation, T> detail::SharedOperationAwaiter
operator co_await(const std::shared_ptr<T>& operation)
{
    detail::SharedOperationAwaiter awaiter;
    awaiter.request.kind = EWaitKind::ASYNC_OPERATION;
    awaiter.request.operation = operation.get();
    awaiter.keepAlive = operation;
    return awaiter;
}

} // namespace engine

#include <functional>
#include <vector>

namespace engine {

// A ready-made operation: progress set by its producer, Complete() marks it done and calls the
// completion listeners once, in the order they were added. When it is owned by shared_ptr, a
// listener may drop the last reference: the operation lives until Complete() returns.
class BasicAsyncOperation : public IAsyncOperation, public std::enable_shared_from_this<BasicAsyncOperation> {
public:
    using Listener = std::function<void(BasicAsyncOperation& operation)>;

    bool IsDone() const override { return m_done; }
    float Progress() const override { return m_progress; }

    // Called at completion; when already done, called at once. Returns an id for removal (never 0).
    int AddCompletedListener(Listener listener);
    void RemoveCompletedListener(int id);

    // For the producer.
    void SetProgress(float progress) { m_progress = progress; }
    void Complete();

private:
    struct Entry {
        int id;
        Listener listener;
    };
    std::vector<Entry> m_listeners;
    std::vector<int> m_removedWhileCompleting;
    int m_nextId = 1;
    bool m_completing = false;
    float m_progress = 0.0f;
    bool m_done = false;
};

} // namespace engine
