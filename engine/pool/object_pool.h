// ObjectPool<T>: a stack of stored objects for reuse. Get() hands out the most recently released
// object (making a new one only when none is stored); Release() stores the object while fewer
// than the maximum are stored and destroys it otherwise; Clear() destroys every stored object.
// Objects that are out of the pool are not tracked. The hooks are the owner's: make, on-get,
// on-release, on-destroy. With the collection check on, releasing an object that is already
// stored is refused (logged) instead of storing it twice; the check asks an index of the stored
// objects' identities, so a release costs the same with ten or ten thousand objects stored.
//
// T is what the pool stores: a pointer (ObjectPool<Item*>) or a handle that can read empty
// (ObjectPool<engine::Ref<Bullet>>); with an `isValid` hook, stored entries that are no longer
// valid (destroyed meanwhile) are dropped by Get and Clear without any hook.
//
// A release ends a use: for engine objects, the stored object's handles end when it is stored
// (after the release hook) and again when it is handed out (before the get hook), so that a Ref
// kept from one use, or made while the object was stored, never reaches the next user. What ends
// is the object itself and, for a component, its game object: what others hold of a pooled
// object. Its other components and its children keep their handles, being the template's parts.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/ref.h"

namespace engine {

namespace detail {
void LogPoolDoubleRelease();
// Ends the handles of a pooled engine object and, for a component, of its game object.
void EndPooledHandles(Object* object);

template <class T> void EndUse(T*& object)
{
    if constexpr (std::is_base_of_v<Object, T>)
        EndPooledHandles(object);
    else if constexpr (std::is_polymorphic_v<T>)
        EndPooledHandles(dynamic_cast<Object*>(object));
}
template <class T> void EndUse(Ref<T>& handle)
{
    T* object = handle.Get();
    if (!object)
        return;
    EndUse(object);
    handle = Ref<T>(object);
}
template <class T> void EndUse(T&) {}

// The identity of a stored object, as the double-release check compares them: a pointer by its
// value; a handle by its object's handle slot and generation, so a stored handle whose object was
// destroyed never matches a newer object made at the same slot or address (the stored handle
// reads empty, and an empty handle equals no live one).
template <class T> std::uint64_t PoolKey(T* object) { return reinterpret_cast<std::uintptr_t>(object); }
template <class T> std::uint64_t PoolKey(const Ref<T>& handle)
{
    T* object = handle.Get();
    const Object* base = nullptr;
    if constexpr (std::is_base_of_v<Object, T>)
        base = object;
    else
        base = dynamic_cast<const Object*>(object);
    return base ? (std::uint64_t{base->HandleGeneration()} << 32) | base->HandleIndex() : 0;
}

// A set of non-zero keys, open addressing with linear probing and backward-shift removal: no
// allocation once it has grown to the most keys it held.
class PoolKeySet {
public:
    bool Contains(std::uint64_t key) const
    {
        if (m_slots.empty())
            return false;
        for (std::size_t i = Home(key);; i = (i + 1) & Mask()) {
            if (m_slots[i] == key)
                return true;
            if (m_slots[i] == 0)
                return false;
        }
    }
    void Insert(std::uint64_t key)
    {
        if ((m_count + 1) * 2 > m_slots.size())
            Grow();
        std::size_t i = Home(key);
        while (m_slots[i] != 0 && m_slots[i] != key)
            i = (i + 1) & Mask();
        if (m_slots[i] == 0)
            ++m_count;
        m_slots[i] = key;
    }
    void Erase(std::uint64_t key)
    {
        if (m_slots.empty())
            return;
        std::size_t i = Home(key);
        while (m_slots[i] != key) {
            if (m_slots[i] == 0)
                return;
            i = (i + 1) & Mask();
        }
        // Shift later members of the run back so that no probe meets a hole before its key.
        for (std::size_t j = (i + 1) & Mask(); m_slots[j] != 0; j = (j + 1) & Mask()) {
            const std::size_t home = Home(m_slots[j]);
            if (((j - home) & Mask()) >= ((j - i) & Mask())) {
                m_slots[i] = m_slots[j];
                i = j;
            }
        }
        m_slots[i] = 0;
        --m_count;
    }
    void Clear()
    {
        std::fill(m_slots.begin(), m_slots.end(), 0);
        m_count = 0;
    }
    // Room for count keys without growing; the keys held stay.
    void Reserve(std::size_t count)
    {
        std::size_t size = 16;
        while (size < count * 2)
            size *= 2;
        if (size <= m_slots.size())
            return;
        if (m_count == 0) {
            m_slots.assign(size, 0);
            return;
        }
        while (m_slots.size() < size)
            Grow();
    }

private:
    std::size_t Mask() const { return m_slots.size() - 1; }
    std::size_t Home(std::uint64_t key) const
    {
        return static_cast<std::size_t>((key * 0x9E3779B97F4A7C15ull) >> 32) & Mask();
    }
    void Grow()
    {
        std::vector<std::uint64_t> old = std::move(m_slots);
        m_slots.assign(old.empty() ? 16 : old.size() * 2, 0);
        m_count = 0;
        for (std::uint64_t key : old)
            if (key != 0)
                Insert(key);
    }

    std::vector<std::uint64_t> m_slots;
    std::size_t m_count = 0;
};
} // namespace detail

template <class T> class ObjectPool {
public:
    struct Hooks {
        std::function<T()> create;             // a new object (required)
        std::function<void(T&)> onGet;         // the object is being handed out
        std::function<void(T&)> onRelease;     // the object was handed back (before it is stored)
        std::function<void(T&)> onDestroy;     // the pool drops the object for good
        std::function<bool(const T&)> isValid; // optional: false drops a stored entry
    };

    explicit ObjectPool(Hooks hooks, bool collectionCheck = true, int defaultCapacity = 10, int maxSize = 10000) :
          m_hooks(std::move(hooks)),
          m_collectionCheck(collectionCheck),
          m_maxSize(maxSize > 0 ? maxSize : 1)
    {
        // The stack and, with the check, its keys are sized for the usual count at once rather
        // than grown one step after another while a battle fills them.
        if (defaultCapacity > 0) {
            m_stack.reserve(static_cast<std::size_t>(defaultCapacity));
            if (m_collectionCheck) {
                m_keys.reserve(static_cast<std::size_t>(defaultCapacity));
                m_stored.Reserve(static_cast<std::size_t>(defaultCapacity));
            }
        }
    }
    ObjectPool(const ObjectPool&) = delete;
    ObjectPool& operator=(const ObjectPool&) = delete;
    ~ObjectPool() { Clear(); }

    // The last released object, or a new one; empty when the make hook gives nothing.
    T Get()
    {
        T object{};
        bool found = false;
        while (!found && !m_stack.empty()) {
            object = std::move(m_stack.back());
            m_stack.pop_back();
            ForgetTop();
            found = !m_hooks.isValid || m_hooks.isValid(object);
            if (!found)
                --m_countAll;
        }
        const bool stored = found; // a new object had no earlier user
        if (!found && m_hooks.create) {
            object = m_hooks.create();
            found = static_cast<bool>(object);
            if (found) {
                ++m_countAll;
                MakeRoomForAll();
            }
        }
        if (!found)
            return T{};
        if (stored)
            detail::EndUse(object);
        if (m_hooks.onGet)
            m_hooks.onGet(object);
        return object;
    }

    void Release(T object)
    {
        if (!object)
            return;
        if (m_collectionCheck && Contains(object)) {
            detail::LogPoolDoubleRelease();
            return;
        }
        if (m_hooks.onRelease)
            m_hooks.onRelease(object);
        if (static_cast<int>(m_stack.size()) < m_maxSize) {
            detail::EndUse(object);
            if (m_collectionCheck) {
                const std::uint64_t key = detail::PoolKey(object);
                m_keys.push_back(key);
                if (key != 0)
                    m_stored.Insert(key);
            }
            m_stack.push_back(std::move(object));
        } else {
            --m_countAll;
            if (m_hooks.onDestroy)
                m_hooks.onDestroy(object);
        }
    }

    // Destroys every stored object (most recently stored last) and empties the stack.
    void Clear()
    {
        auto stored = std::move(m_stack);
        m_stack.clear();
        m_keys.clear();
        m_stored.Clear();
        for (T& object : stored) {
            if (m_hooks.onDestroy && (!m_hooks.isValid || m_hooks.isValid(object)))
                m_hooks.onDestroy(object);
        }
        m_countAll -= static_cast<int>(stored.size());
    }

    int CountInactive() const { return static_cast<int>(m_stack.size()); }
    // Objects made and not destroyed by the pool (stored and out).
    int CountAll() const { return m_countAll; }
    int CountActive() const { return m_countAll - CountInactive(); }
    int MaxSize() const { return m_maxSize; }
    bool Contains(const T& object) const
    {
        if (m_collectionCheck) {
            const std::uint64_t key = detail::PoolKey(object);
            return key != 0 && m_stored.Contains(key);
        }
        for (const T& stored : m_stack)
            if (stored == object)
                return true;
        return false;
    }

private:
    // The stack never holds more than the pool has made (nor more than its maximum), so it and
    // the keys grow as the pool makes objects, twice over: a release never reaches the heap.
    void MakeRoomForAll()
    {
        const auto all = static_cast<std::size_t>(std::min(m_countAll, m_maxSize));
        if (all <= m_stack.capacity())
            return;
        const std::size_t room = std::min(std::max(all, m_stack.capacity() * 2), static_cast<std::size_t>(m_maxSize));
        m_stack.reserve(room);
        if (m_collectionCheck) {
            m_keys.reserve(room);
            m_stored.Reserve(room);
        }
    }

    // The key of the entry just taken off the stack leaves the index with it.
    void ForgetTop()
    {
        if (!m_collectionCheck)
            return;
        if (m_keys.back() != 0)
            m_stored.Erase(m_keys.back());
        m_keys.pop_back();
    }

    Hooks m_hooks;
    std::vector<T> m_stack;
    // With the collection check: the key of each stored entry, in stack order, and their set.
    std::vector<std::uint64_t> m_keys;
    detail::PoolKeySet m_stored;
    bool m_collectionCheck;
    int m_maxSize;
    int m_countAll = 0;
};

} // namespace engine
