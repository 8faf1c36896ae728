// ObjectPool<T>: a stack of stored objects for reuse. Get() hands out the most recently released
// object (making a new one only when none is stored); Release() stores the object while fewer
// than the maximum are stored and destroys it otherwise; Clear() destroys every stored object.
// Objects that are out of the pool are not tracked. The hooks are the owner's: make, on-get,
// on-release, on-destroy. With the collection check on, releasing an object that is already
// stored is refused (logged) instead of storing it twice.
//
// T is what the pool stores: a pointer (ObjectPool<Item*>) or a handle that can read empty
// (ObjectPool<engine::Ref<Bullet>>); with an `isValid` hook, stored entries that are no longer
// valid (destroyed meanwhile) are dropped by Get and Clear without any hook.
#pragma once

#include <cstddef>
#include <functional>
#include <utility>
#include <vector>

namespace engine {

namespace detail {
void LogPoolDoubleRelease();
}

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
        if (defaultCapacity > 0)
            m_stack.reserve(static_cast<std::size_t>(defaultCapacity));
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
            found = !m_hooks.isValid || m_hooks.isValid(object);
            if (!found)
                --m_countAll;
        }
        if (!found && m_hooks.create) {
            object = m_hooks.create();
            found = static_cast<bool>(object);
            if (found)
                ++m_countAll;
        }
        if (!found)
            return T{};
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
        for (const T& stored : m_stack)
            if (stored == object)
                return true;
        return false;
    }

private:
    Hooks m_hooks;
    std::vector<T> m_stack;
    bool m_collectionCheck;
    int m_maxSize;
    int m_countAll = 0;
};

} // namespace engine
