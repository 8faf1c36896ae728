// Ref<T>: a handle to an engine object (or to an interface a component implements) that reads as
// empty once the object is destroyed, or once it passed to another owner (Object::EndHandles: a
// pool's release and take). This is how code tests "the object is still the one I meant" across
// frames; raw pointers are for the duration of a call.
//
// Either also points to a Handled object (engine/core/handled.h): empty once it is destroyed.
//
// LifeRef<T>: the same over the object's whole life, through every change of owner; empty only
// once the object is destroyed. For the references a pooled template keeps to its own parts (which
// pass to the next owner with it) and for the engine's registries of what exists.
#pragma once

#include <cstddef>
#include <cstdint>
#include <type_traits>

#include "engine/core/object.h"

namespace engine {

namespace detail {
// What holds the object's handle slot: the object itself (an Object or a Handled), or for an
// interface the Object implementing it.
template <class T> auto AsObject(const T* object)
{
    if constexpr (std::is_base_of_v<Object, T>)
        return static_cast<const Object*>(object);
    else if constexpr (std::is_base_of_v<Handled, T>)
        return static_cast<const Handled*>(object);
    else
        return dynamic_cast<const Object*>(object);
}
} // namespace detail

template <class T> class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* object) { Assign(object); }

    template <class U>
    requires(std::is_convertible_v<U*, T*> && !std::is_same_v<U, T>) Ref(const Ref<U>& other) { Assign(other.Get()); }

    // The object, or nullptr once it was destroyed.
    T* Get() const { return m_object && detail::HandleAlive(m_index, m_generation) ? m_object : nullptr; }
    bool IsEmpty() const { return Get() == nullptr; }
    explicit operator bool() const { return Get() != nullptr; }
    // Null once destroyed; test the handle first.
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }
    void Reset() { *this = Ref(); }

    friend bool operator==(const Ref& a, const Ref& b) { return a.Get() == b.Get(); }
    friend bool operator==(const Ref& a, std::nullptr_t) { return a.Get() == nullptr; }
    // As a.Get() == b, with the liveness asked only of the object the handle was made for.
    friend bool operator==(const Ref& a, const T* b)
    {
        return b ? a.m_object == b && detail::HandleAlive(a.m_index, a.m_generation) : a.Get() == nullptr;
    }

private:
    void Assign(T* object)
    {
        const auto* base = object ? detail::AsObject(object) : nullptr;
        if (!base || base->IsDestroyed())
            return;
        m_object = object;
        m_index = base->HandleIndex();
        m_generation = base->HandleGeneration();
    }

    T* m_object = nullptr;
    std::uint32_t m_index = 0;
    std::uint32_t m_generation = 0;
};

template <class T> class LifeRef {
public:
    LifeRef() = default;
    LifeRef(std::nullptr_t) {}
    LifeRef(T* object)
    {
        const auto* base = object ? detail::AsObject(object) : nullptr;
        if (!base || base->IsDestroyed())
            return;
        m_object = object;
        m_index = base->HandleIndex();
        m_life = base->HandleLife();
    }

    // The object, or nullptr once it was destroyed.
    T* Get() const { return m_object && detail::HandleLiving(m_index, m_life) ? m_object : nullptr; }
    bool IsEmpty() const { return Get() == nullptr; }
    explicit operator bool() const { return Get() != nullptr; }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }
    void Reset() { *this = LifeRef(); }

    friend bool operator==(const LifeRef& a, const LifeRef& b) { return a.Get() == b.Get(); }
    friend bool operator==(const LifeRef& a, std::nullptr_t) { return a.Get() == nullptr; }
    friend bool operator==(const LifeRef& a, const T* b)
    {
        return b ? a.m_object == b && detail::HandleLiving(a.m_index, a.m_life) : a.Get() == nullptr;
    }

private:
    T* m_object = nullptr;
    std::uint32_t m_index = 0;
    std::uint32_t m_life = 0;
};

} // namespace engine
