// Observable values. A subscriber receives the current value at once, then every change; setting
// an equal value notifies nothing (SetValueAndForceNotify always notifies). Dispose() completes
// every subscriber and ends the property; destroying the property ends its subscriptions
// silently. Systems expose their properties as IReadOnlyReactiveProperty<T> so that only the
// owner can set them.
#pragma once

#include <concepts>
#include <functional>
#include <memory>
#include <type_traits>
#include <utility>

#include "engine/reactive/link_list.h"
#include "engine/reactive/observable.h"

namespace engine {

template <class T> class IReadOnlyReactiveProperty {
public:
    virtual ~IReadOnlyReactiveProperty() = default;

    virtual const T& Value() const = 0;
    virtual Observable<T> AsObservable() const = 0;

    // The observer is handed to the property directly, with no stream built around it first.
    Disposable Subscribe(Observer<T> observer) const { return SubscribeObserver(std::move(observer)); }
    template <class F>
    requires(!std::is_same_v<std::remove_cvref_t<F>, Observer<T>>) Disposable Subscribe(F&& onNext)
    const { return SubscribeObserver(Observer<T>{detail::WrapOnNext<T>(std::forward<F>(onNext)), nullptr}); }
    template <class F, class C> Disposable Subscribe(F&& onNext, C&& onCompleted) const
    {
        return SubscribeObserver(Observer<T>{detail::WrapOnNext<T>(std::forward<F>(onNext)),
                                             std::function<void()>(std::forward<C>(onCompleted))});
    }

protected:
    // What subscribing to AsObservable() does.
    virtual Disposable SubscribeObserver(Observer<T> observer) const = 0;
};

template <class T> class ReactiveProperty final : public IReadOnlyReactiveProperty<T> {
public:
    ReactiveProperty() : m_state(NewState()) {}
    explicit ReactiveProperty(T initial) : m_state(NewState(std::move(initial))) {}
    ReactiveProperty(const ReactiveProperty&) = delete;
    ReactiveProperty& operator=(const ReactiveProperty&) = delete;
    ReactiveProperty(ReactiveProperty&& other) noexcept : m_state(std::exchange(other.m_state, NewState())) {}
    ReactiveProperty& operator=(ReactiveProperty&& other) noexcept
    {
        if (this != &other) {
            m_state->list.Kill();
            m_state = std::exchange(other.m_state, NewState());
        }
        return *this;
    }
    ~ReactiveProperty() override { m_state->list.Kill(); }

    const T& Value() const override { return m_state->value; }

    void SetValue(T value)
    {
        if constexpr (std::equality_comparable<T>) {
            if (m_state->value == value)
                return;
        }
        m_state->value = std::move(value);
        Notify();
    }

    void SetValueAndForceNotify(T value)
    {
        m_state->value = std::move(value);
        Notify();
    }

    // Completes every subscriber and ends the property: later subscribers are completed at once
    // (without a value); the value can still be read and set, but nobody hears of it.
    void Dispose()
    {
        if (m_state->disposed)
            return;
        m_state->disposed = true;
        auto keep = m_state;
        keep->list.Complete([](Observer<T>& observer) {
            if (observer.onCompleted)
                observer.onCompleted();
        });
    }

    bool IsDisposed() const { return m_state->disposed; }
    bool HasObservers() const { return m_state->list.LiveCount() > 0; }

    Observable<T> AsObservable() const override
    {
        return Observable<T>(
            [state = m_state](Observer<T> observer) { return SubscribeTo(state, std::move(observer)); });
    }

protected:
    Disposable SubscribeObserver(Observer<T> observer) const override
    {
        return SubscribeTo(m_state, std::move(observer));
    }

private:
    struct SharedState {
        SharedState() = default;
        explicit SharedState(T initial) : value(std::move(initial)) {}
        T value{};
        detail::LinkList<Observer<T>> list;
        bool disposed = false;
    };

    // Properties are made with every object that keeps one (each timed object has a scale).
    template <class... A> static std::shared_ptr<SharedState> NewState(A&&... args)
    {
        return std::allocate_shared<SharedState>(detail::NodeAllocator<SharedState>(), std::forward<A>(args)...);
    }

    void Notify()
    {
        if (m_state->disposed)
            return;
        auto keep = m_state;         // a subscriber may destroy or set this property
        const T value = keep->value; // later subscribers of this round see this value, even if one sets a new one
        keep->list.Emit([&](Observer<T>& observer, detail::Link& self) {
            if (observer.onNext)
                observer.onNext(value, self);
        });
    }

    static Disposable SubscribeTo(const std::shared_ptr<SharedState>& state, Observer<T> observer)
    {
        if (state->disposed) {
            if (observer.onCompleted)
                observer.onCompleted();
            return Disposable();
        }
        if (state->list.IsKilled())
            return Disposable(); // the owner is gone
        auto node = state->list.Add(std::move(observer));
        Disposable handle(node);
        auto keep = state;
        const T value = keep->value;
        keep->list.EmitOne(*node, [&](Observer<T>& o, detail::Link& self) {
            if (o.onNext)
                o.onNext(value, self);
        });
        return handle;
    }

    std::shared_ptr<SharedState> m_state;
};

} // namespace engine
