// PointerMap: a flat map from object addresses to small values, for the tables the pools consult
// on every hand-out and hand-back. Open addressing with linear probing, and removal by shifting
// the probe run back, so neither a lookup nor a removal leaves marks behind; the slots double
// when half full and are never given back, so a table that has seen its peak allocates nothing.
// Iteration follows the slots, which is no order a caller may rely on (SortedKeys gives one).
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

namespace korvane {

template <class Key, class Value> class PointerMap {
public:
    Value* Find(const Key* key)
    {
        const std::size_t at = SlotOf(key);
        return at == kNone ? nullptr : &m_slots[at].value;
    }
    const Value* Find(const Key* key) const { return const_cast<PointerMap*>(this)->Find(key); }

    // The value of key, made (value-initialised) when missing.
    Value& operator[](const Key* key)
    {
        if (const std::size_t at = SlotOf(key); at != kNone)
            return m_slots[at].value;
        if ((m_count + 1) * 2 > m_slots.size())
            Grow();
        std::size_t at = Home(key);
        while (m_slots[at].key)
            at = (at + 1) & Mask();
        m_slots[at].key = key;
        m_slots[at].value = Value{};
        ++m_count;
        return m_slots[at].value;
    }

    bool Erase(const Key* key)
    {
        std::size_t hole = SlotOf(key);
        if (hole == kNone)
            return false;
        // Later members of the run move back into the hole unless it would put them before their
        // home, so every key stays reachable from its home without gaps.
        for (std::size_t next = (hole + 1) & Mask(); m_slots[next].key; next = (next + 1) & Mask()) {
            const std::size_t home = Home(m_slots[next].key);
            const bool movable = hole <= next ? (home <= hole || home > next) : (home <= hole && home > next);
            if (movable) {
                m_slots[hole] = std::move(m_slots[next]);
                hole = next;
            }
        }
        m_slots[hole] = Slot{};
        --m_count;
        return true;
    }

    void Clear()
    {
        for (Slot& slot : m_slots)
            slot = Slot{};
        m_count = 0;
    }

    std::size_t Size() const { return m_count; }

    template <class F> void ForEach(F&& visit) const
    {
        for (const Slot& slot : m_slots)
            if (slot.key)
                visit(slot.key, slot.value);
    }

    // The keys in ascending address order (what an ordered map would walk).
    std::vector<const Key*> SortedKeys() const
    {
        std::vector<const Key*> keys;
        keys.reserve(m_count);
        ForEach([&keys](const Key* key, const Value&) { keys.push_back(key); });
        std::sort(keys.begin(), keys.end());
        return keys;
    }

private:
    struct Slot {
        const Key* key = nullptr;
        Value value{};
    };
    static constexpr std::size_t kNone = ~std::size_t{0};

    std::size_t Mask() const { return m_slots.size() - 1; }
    std::size_t Home(const Key* key) const
    {
        const auto bits = static_cast<std::uint64_t>(reinterpret_cast<std::uintptr_t>(key));
        return static_cast<std::size_t>((bits * 0x9E3779B97F4A7C15ull) >> 32) & Mask();
    }
    std::size_t SlotOf(const Key* key) const
    {
        if (!key || m_slots.empty())
            return kNone;
        for (std::size_t at = Home(key); m_slots[at].key; at = (at + 1) & Mask())
            if (m_slots[at].key == key)
                return at;
        return kNone;
    }
    void Grow()
    {
        std::vector<Slot> old = std::move(m_slots);
        m_slots.clear();
        m_slots.resize(old.empty() ? 64 : old.size() * 2);
        m_count = 0;
        for (Slot& slot : old)
            if (slot.key)
                (*this)[slot.key] = std::move(slot.value);
    }

    std::vector<Slot> m_slots;
    std::size_t m_count = 0;
};

} // namespace korvane
