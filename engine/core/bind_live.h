// BindLive: a callback bound to an engine object that does nothing once the object is gone, the
// one form for "call me back if I still exist" (handlers, tweens, routines' steps, timers).
//
//   button->OnClick().Connect(engine::BindLive(this, &Popup::OnClickOk));
//   signal.Connect(engine::BindLive(this, [](Popup& popup, int index) { popup.Select(index); }));
//   tween.To<float>(engine::BindLive(this, &Bar::Value, 0.0f), ...);  // 0 once the bar is gone
//
// The object is held by a Ref (empty once destroyed or passed to another owner by a pool's
// release), or by the LifeRef given instead (empty only once destroyed). The call is a member of
// the object or any callable taking the object first, then the bound call's own arguments. A call
// returning a value gives the fallback (a value-initialised one unless given) when the object is
// gone. A call may destroy the object: its memory lasts until the frame's end, so the running call
// finishes; every call after that does nothing.
//
// A member pointer is stored beside the handle, which takes the bound call past what a
// std::function holds without an allocation. A callback made every frame names its member as a
// template argument instead (or binds a lambda without captures), so that only the handle is kept:
//
//   active->AutoProcess(dt, engine::BindLive<&Controller::OnSkillComplete>(this));
#pragma once

#include <functional>
#include <type_traits>
#include <utility>

#include "engine/core/ref.h"

namespace engine {

namespace detail {
struct NoFallback {};

template <class Handle, class Call, class Fallback> class LiveCall {
public:
    LiveCall(Handle handle, Call call, Fallback fallback) :
          m_handle(std::move(handle)),
          m_call(std::move(call)),
          m_fallback(std::move(fallback))
    {}

    template <class... Args>
    requires std::is_invocable_v<const Call&, decltype(*std::declval<Handle>()), Args...>
    auto operator()(Args&&... args) const
    {
        using Result = std::invoke_result_t<const Call&, decltype(*std::declval<Handle>()), Args...>;
        auto* object = m_handle.Get();
        if constexpr (std::is_void_v<Result>) {
            if (object)
                std::invoke(m_call, *object, std::forward<Args>(args)...);
        } else if constexpr (std::is_same_v<Fallback, NoFallback>) {
            return object ? std::invoke(m_call, *object, std::forward<Args>(args)...) : Result{};
        } else {
            return object ? std::invoke(m_call, *object, std::forward<Args>(args)...) : Result(m_fallback);
        }
    }

private:
    Handle m_handle;
    [[no_unique_address]] Call m_call;
    [[no_unique_address]] Fallback m_fallback;
};

// The member named at compile time, so that nothing is stored for it.
template <auto Member> struct MemberCall {
    template <class Object, class... Args>
    requires std::is_invocable_v<decltype(Member), Object&, Args...>
    decltype(auto) operator()(Object& object, Args&&... args) const
    {
        return std::invoke(Member, object, std::forward<Args>(args)...);
    }
};

template <class T> struct IsHandle : std::false_type {};
template <class T> struct IsHandle<LifeRef<T>> : std::true_type {};
template <class T> struct IsHandle<Ref<T>> : std::true_type {};
} // namespace detail

template <auto Member, class T> auto BindLive(T* object)
{
    return detail::LiveCall<Ref<T>, detail::MemberCall<Member>, detail::NoFallback>(Ref<T>(object), {}, {});
}

template <class T, class Call> auto BindLive(T* object, Call call)
{
    return detail::LiveCall<Ref<T>, Call, detail::NoFallback>(Ref<T>(object), std::move(call), {});
}

template <class T, class Call, class Fallback> auto BindLive(T* object, Call call, Fallback fallback)
{
    return detail::LiveCall<Ref<T>, Call, Fallback>(Ref<T>(object), std::move(call), std::move(fallback));
}

// With the handle given: a LifeRef for an object whose callback must survive its pool's release.
template <class Handle, class Call>
requires detail::IsHandle<Handle>::value auto BindLive(Handle handle, Call call)
{
    return detail::LiveCall<Handle, Call, detail::NoFallback>(std::move(handle), std::move(call), {});
}

template <class Handle, class Call, class Fallback>
requires detail::IsHandle<Handle>::value auto BindLive(Handle handle, Call call, Fallback fallback)
{
    return detail::LiveCall<Handle, Call, Fallback>(std::move(handle), std::move(call), std::move(fallback));
}

} // namespace engine
