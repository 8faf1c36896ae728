// Ref<T>: a handle to an engine object (or to an interface a component implements) that reads as
// empty once the object is destroyed. This is how code tests "the object still exists" across
// frames; raw pointers are for the duration of a call.
#pragma once

#include <cstddef>
#include <cstdint>
#include <type_traits>

#include "engine/core/object.h"

namespace engine {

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
        const Object* base = nullptr;
        if constexpr (std::is_base_of_v<Object, T>)
            base = object;
        else
            base = dynamic_cast<const Object*>(object);
        if (!object || !base || base->IsDestroyed())
            return;
        m_object = object;
        m_index = base->HandleIndex();
        m_generation = base->HandleGeneration();
    }

    T* m_object = nullptr;
    std::uint32_t m_index = 0;
    std::uint32_t m_generation = 0;
};

} // namespace engine
