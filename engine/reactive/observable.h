// Streams of values: Observable<T> is a cold description of "what to subscribe to", made from a
// subject or a reactive property and composed with the few operators the game uses (Where,
// Select, Skip, First). Subscribing returns a Disposable. Handlers take (value) or
// (value, Disposable self); the second form can end its own subscription at any time, including
// inside the value pushed while subscribing.
#pragma once

#include <functional>
#include <memory>
#include <type_traits>
#include <utility>

#include "engine/reactive/disposable.h"

namespace engine {

// The value of streams that carry no data (clicks, "something changed").
struct Unit {
    bool operator==(const Unit&) const = default;
};

// What a source calls. `self` is the source-side subscription the value is delivered on.
template <class T> struct Observer {
    std::function<void(const T& value, detail::Link& self)> onNext;
    std::function<void()> onCompleted;
};

namespace detail {

template <class T, class F> auto WrapOnNext(F&& onNext)
{
    using Fn = std::decay_t<F>;
    if constexpr (std::is_invocable_v<Fn&, const T&, Disposable&>) {
        return [fn = Fn(std::forward<F>(onNext))](const T& value, Link& self) mutable {
            Disposable handle(self.shared_from_this());
            fn(value, handle);
        };
    } else if constexpr (std::is_invocable_v<Fn&, const T&>) {
        return [fn = Fn(std::forward<F>(onNext))](const T& value, Link&) mutable { fn(value); };
    } else {
        static_assert(std::is_invocable_v<Fn&>, "handler must take (value), (value, Disposable&) or ()");
        return [fn = Fn(std::forward<F>(onNext))](const T&, Link&) mutable { fn(); };
    }
}

} // namespace detail

template <class T> class Observable {
public:
    using SubscribeFn = std::function<Disposable(Observer<T>)>;

    Observable() = default; // a stream that never delivers anything
    explicit Observable(SubscribeFn subscribe) : m_subscribe(std::move(subscribe)) {}

    Disposable Subscribe(Observer<T> observer) const
    {
        if (!m_subscribe)
            return Disposable();
        return m_subscribe(std::move(observer));
    }

    template <class F>
    requires(!std::is_same_v<std::remove_cvref_t<F>, Observer<T>>) Disposable Subscribe(F&& onNext)
    const { return Subscribe(Observer<T>{detail::WrapOnNext<T>(std::forward<F>(onNext)), nullptr}); }

    template <class F, class C> Disposable Subscribe(F&& onNext, C&& onCompleted) const
    {
        return Subscribe(Observer<T>{detail::WrapOnNext<T>(std::forward<F>(onNext)),
                                     std::function<void()>(std::forward<C>(onCompleted))});
    }

    // Values for which pred(value) holds.
    template <class P> Observable<T> Where(P pred) const
    {
        return Chain<T>([pred = std::move(pred)](Observer<T> down) {
            return Observer<T>{[pred, next = std::move(down.onNext)](const T& value, detail::Link& self) {
                                   if (pred(value))
                                       next(value, self);
                               },
                               std::move(down.onCompleted)};
        });
    }

    // Each value mapped through fn.
    template <class F> auto Select(F fn) const
    {
        using U = std::decay_t<std::invoke_result_t<F&, const T&>>;
        return Chain<U>([fn = std::move(fn)](Observer<U> down) {
            return Observer<T>{
                [fn, next = std::move(down.onNext)](const T& value, detail::Link& self) { next(fn(value), self); },
                std::move(down.onCompleted)};
        });
    }

    // Drops the first `count` values of each subscription.
    Observable<T> Skip(int count) const
    {
        return Chain<T>([count](Observer<T> down) {
            return Observer<T>{
                [remaining = count, next = std::move(down.onNext)](const T& value, detail::Link& self) mutable {
                    if (remaining > 0) {
                        --remaining;
                        return;
                    }
                    next(value, self);
                },
                std::move(down.onCompleted)};
        });
    }

    // The first value, then completion; the subscription ends itself.
    Observable<T> First() const { return FirstImpl(); }

    // The first value for which pred holds, then completion.
    template <class P> Observable<T> First(P pred) const { return Where(std::move(pred)).FirstImpl(); }

private:
    template <class U> friend class Observable;

    // A stream that subscribes to this one through an observer adapter made per subscription.
    template <class U, class MakeUpstream> Observable<U> Chain(MakeUpstream makeUpstream) const
    {
        return Observable<U>([source = *this, makeUpstream = std::move(makeUpstream)](Observer<U> down) {
            return source.Subscribe(makeUpstream(std::move(down)));
        });
    }

    Observable<T> FirstImpl() const
    {
        return Chain<T>([](Observer<T> down) {
            auto done = std::make_shared<std::function<void()>>(std::move(down.onCompleted));
            return Observer<T>{[done, next = std::move(down.onNext)](const T& value, detail::Link& self) {
                                   if (self.IsDisposed())
                                       return;
                                   self.Dispose(); // ends before delivering: a nested push cannot repeat it
                                   next(value, self);
                                   if (*done)
                                       (*done)();
                               },
                               [done] {
                                   if (*done)
                                       (*done)();
                               }};
        });
    }

    SubscribeFn m_subscribe;
};

} // namespace engine
