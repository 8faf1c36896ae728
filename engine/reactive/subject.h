// A hot stream that the owner pushes values into. After OnCompleted it delivers nothing more and
// a new subscriber is completed at once. Destroying the subject ends its subscriptions silently
// (handles read disposed; no completion is sent from a destructor).
#pragma once

#include <cstddef>
#include <memory>
#include <type_traits>
#include <utility>

#include "engine/reactive/link_list.h"
#include "engine/reactive/observable.h"

namespace engine {

// The observer list lives in a shared block, not in the object, because an Observable from
// AsObservable or an emission in progress may outlive the subject. The block is made on first
// need, and a moved-from subject is back to having none. The end of the owner is therefore marked
// by killing the list, not by the block going away.
template <class T> class Subject {
public:
    Subject() = default;
    Subject(const Subject&) = delete;
    Subject& operator=(const Subject&) = delete;
    Subject(Subject&&) noexcept = default;
    Subject& operator=(Subject&& other) noexcept
    {
        // Self-assignment must not kill the list. Otherwise the old block is killed before it is
        // released, since an Observable may still hold it.
        if (this != &other) {
            if (m_state)
                m_state->list.Kill();
            m_state = std::move(other.m_state);
        }
        return *this;
    }
    ~Subject()
    {
        if (m_state)
            m_state->list.Kill();
    }

    void OnNext(const T& value)
    {
        if (!m_state || m_state->completed)
            return;
        auto keep = m_state; // a subscriber may destroy this subject
        keep->list.Emit([&](Observer<T>& observer, detail::Link& self) {
            if (observer.onNext)
                observer.onNext(value, self);
        });
    }

    void OnCompleted()
    {
        // State() creates the block even when nobody has subscribed, so that the completion is
        // remembered for later subscribers.
        auto& state = State();
        if (state.completed)
            return;
        // Set before the observers run: a nested OnCompleted then returns at once, and whoever
        // subscribes from a callback is completed directly instead of joining the list.
        state.completed = true;
        auto keep = m_state;
        keep->list.Complete([](Observer<T>& observer) {
            if (observer.onCompleted)
                observer.onCompleted();
        });
    }

    bool IsCompleted() const { return m_state && m_state->completed; }
    bool HasObservers() const { return m_state && m_state->list.LiveCount() > 0; }

    Observable<T> AsObservable() const
    {
        return Observable<T>(
            [state = StatePtr()](Observer<T> observer) { return SubscribeTo(state, std::move(observer)); });
    }

    Disposable Subscribe(Observer<T> observer) const { return SubscribeTo(StatePtr(), std::move(observer)); }
    // The constraint keeps an Observer<T> argument on the overload above.
    template <class F>
    requires(!std::is_same_v<std::remove_cvref_t<F>, Observer<T>>) Disposable Subscribe(F&& onNext)
    const { return AsObservable().Subscribe(std::forward<F>(onNext)); }
    template <class F, class C> Disposable Subscribe(F&& onNext, C&& onCompleted) const
    {
        return AsObservable().Subscribe(std::forward<F>(onNext), std::forward<C>(onCompleted));
    }

private:
    struct SharedState {
        detail::LinkList<Observer<T>> list;
        bool completed = false;
    };

    SharedState& State() const { return *StatePtr(); }
    const std::shared_ptr<SharedState>& StatePtr() const
    {
        if (!m_state)
            m_state = std::allocate_shared<SharedState>(detail::NodeAllocator<SharedState>());
        return m_state;
    }

    static Disposable SubscribeTo(const std::shared_ptr<SharedState>& state, Observer<T> observer)
    {
        // Tested before the kill, so an Observable kept from a completed subject still completes
        // new subscribers after that subject is destroyed.
        if (state->completed) {
            if (observer.onCompleted)
                observer.onCompleted();
            return Disposable();
        }
        if (state->list.IsKilled())
            return Disposable(); // the owner is gone
        return Disposable(state->list.Add(std::move(observer)));
    }

    mutable std::shared_ptr<SharedState> m_state;
};

} // namespace engine
