// Handles to asynchronous store operations, awaitable by routines. An operation completes on a later frame (when the
// store is stepped) or, for the local-content forms, at once. Copies of a handle refer to the same
// operation. Release() gives back what a successful load holds (once; later calls do nothing).
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <utility>

#include "engine/routine/async_operation.h"

namespace engine {

enum class EAsyncStatus {
    NONE, // still running (or an empty handle)
    SUCCEEDED,
    FAILED,
};

const char* AsyncStatusName(EAsyncStatus status);

namespace detail {

struct AsyncStateBase : IAsyncOperation {
    bool IsDone() const override { return done; }

    EAsyncStatus status = EAsyncStatus::NONE;
    bool done = false;
    bool released = false;
    std::int64_t downloadedBytes = 0;
    std::int64_t totalBytes = 0;
    std::function<void()> onRelease; // set by the store while the result holds a load
};

template <class R> struct AsyncState final : AsyncStateBase {
    R result{};
};

} // namespace detail

// The untyped view of an operation, for waits that only need to know when it is done. A routine
// waits for one with `co_await handle;` (the handle keeps the operation alive meanwhile).
class AsyncOperationHandle {
public:
    AsyncOperationHandle() = default;
    explicit AsyncOperationHandle(std::shared_ptr<detail::AsyncStateBase> state) : m_state(std::move(state)) {}

    bool IsValid() const { return m_state != nullptr; }
    bool IsDone() const { return m_state && m_state->done; }
    EAsyncStatus Status() const { return m_state ? m_state->status : EAsyncStatus::NONE; }
    float PercentComplete() const { return IsDone() ? 1.0f : 0.0f; }
    // Bytes fetched so far and the total, for downloads (0 for local content).
    std::int64_t DownloadedBytes() const { return m_state ? m_state->downloadedBytes : 0; }
    std::int64_t TotalBytes() const { return m_state ? m_state->totalBytes : 0; }

    void Release()
    {
        if (!m_state || m_state->released)
            return;
        m_state->released = true;
        auto release = std::move(m_state->onRelease);
        m_state->onRelease = nullptr;
        if (release)
            release();
    }
    bool IsReleased() const { return m_state && m_state->released; }

    // The operation as the routine scheduler sees it (null for an empty handle).
    std::shared_ptr<const IAsyncOperation> Operation() const { return m_state; }

protected:
    std::shared_ptr<detail::AsyncStateBase> m_state;
};

inline detail::SharedOperationAwaiter operator co_await(const AsyncOperationHandle& handle)
{
    detail::SharedOperationAwaiter awaiter;
    awaiter.request.kind = EWaitKind::ASYNC_OPERATION;
    awaiter.keepAlive = handle.Operation();
    awaiter.request.operation = awaiter.keepAlive.get();
    return awaiter;
}

template <class R> class AsyncHandle : public AsyncOperationHandle {
public:
    AsyncHandle() = default;
    explicit AsyncHandle(std::shared_ptr<detail::AsyncState<R>> state) :
          AsyncOperationHandle(state),
          m_typed(std::move(state))
    {}

    // The result once done (a default value before, after a failure, or after Release()).
    const R& Result() const
    {
        static const R empty{};
        return m_typed && m_typed->done && !m_typed->released ? m_typed->result : empty;
    }

    // Completion by the store (or by tests of code that waits on handles).
    static AsyncHandle Completed(R result, EAsyncStatus status = EAsyncStatus::SUCCEEDED)
    {
        auto state = std::make_shared<detail::AsyncState<R>>();
        state->result = std::move(result);
        state->status = status;
        state->done = true;
        return AsyncHandle(std::move(state));
    }

private:
    friend class AssetStore;
    std::shared_ptr<detail::AsyncState<R>> m_typed;
};

} // namespace engine
