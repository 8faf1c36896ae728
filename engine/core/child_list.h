// ChildList: the ordered children of a transform, in one array that may keep a gap at its front.
// Pools park thousands of objects under one holder and take them back from near either end (the
// newest parked, or the oldest of a queue such as the damage numbers in flight): a removal looks
// from both ends at once and closes the gap from the nearer end, so it costs what lies between
// the child and that end rather than the whole list.
#pragma once

#include <cstddef>
#include <cstring>
#include <vector>

#include "engine/core/pooled.h"

namespace engine {

class Transform;

class ChildList {
public:
    std::size_t size() const { return m_slots.size() - m_first; }
    bool empty() const { return m_slots.size() == m_first; }
    Transform* operator[](std::size_t index) const { return m_slots[m_first + index]; }
    Transform* back() const { return m_slots.back(); }
    Transform* const* begin() const { return m_slots.data() + m_first; }
    Transform* const* end() const { return m_slots.data() + m_slots.size(); }
    std::size_t capacity() const { return m_slots.capacity(); }
    void reserve(std::size_t count) { m_slots.reserve(count); }

    void push_back(Transform* child)
    {
        // A full array with a gap at its front of at least half the children closes the gap
        // instead of growing: a queue that takes from the front and adds at the back stays within
        // three times its length.
        if (m_first != 0 && m_slots.size() == m_slots.capacity() && 2 * m_first >= size()) {
            m_slots.erase(m_slots.begin(), m_slots.begin() + static_cast<std::ptrdiff_t>(m_first));
            m_first = 0;
        }
        m_slots.push_back(child);
    }

    // The child's index, or size() when it is not a child: looked for from both ends at once.
    std::size_t IndexOf(const Transform* child) const
    {
        const std::size_t count = size();
        Transform* const* base = begin();
        for (std::size_t low = 0, high = count; low < high; ++low) {
            if (base[low] == child)
                return low;
            if (base[--high] == child)
                return high;
        }
        return count;
    }

    void EraseAt(std::size_t index)
    {
        const std::size_t count = size();
        if (index >= count / 2) {
            m_slots.erase(m_slots.begin() + static_cast<std::ptrdiff_t>(m_first + index));
        } else {
            Transform** base = m_slots.data() + m_first;
            std::memmove(base + 1, base, index * sizeof(Transform*));
            ++m_first;
        }
        if (empty()) {
            m_slots.clear();
            m_first = 0;
        }
    }

    // The child must be in the list.
    void Remove(const Transform* child) { EraseAt(IndexOf(child)); }

    void Insert(std::size_t index, Transform* child)
    {
        m_slots.insert(m_slots.begin() + static_cast<std::ptrdiff_t>(m_first + index), child);
    }

private:
    // From the shared pool: a unit's controller, made at every spawn, takes its body as a child.
    PooledVector<Transform*> m_slots; // the children from m_first on
    std::size_t m_first = 0;
};

} // namespace engine
