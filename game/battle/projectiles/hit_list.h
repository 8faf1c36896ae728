// The actors a shot hit in its flight, in the order they were hit. A piercing shot may keep
// hundreds while most keep a few, so the list is a chain of short segments of one size, all from
// one pool shared by every shot: whatever mix of lengths the shots in flight hold, the pool grows
// only with the total they hold together, never with one list's length.
#pragma once

#include <cstddef>
#include <cstdint>

#include "engine/core/ref.h"

namespace korvane {

class Actor;

class HitList {
public:
    HitList() = default;
    HitList(const HitList&) = delete;
    HitList& operator=(const HitList&) = delete;
    ~HitList() { Clear(); }

    // Gives every segment back to the pool.
    void Clear() noexcept;
    void Append(Actor* actor);
    std::size_t Size() const { return m_size; }

    // Calls visit(const engine::Ref<Actor>&) for each entry in hit order, until it returns true;
    // true when one did.
    template <class F> bool AnyOf(F&& visit) const
    {
        for (const Segment* segment = m_head; segment; segment = segment->next)
            for (std::uint32_t i = 0; i < segment->count; ++i)
                if (visit(segment->hits[i]))
                    return true;
        return false;
    }
    // Calls visit(const engine::Ref<Actor>&) for each entry in hit order.
    template <class F> void ForEach(F&& visit) const
    {
        AnyOf([&visit](const engine::Ref<Actor>& hit) {
            visit(hit);
            return false;
        });
    }

    // Segments handed out and not yet given back, over every list.
    static std::size_t LiveSegments();

private:
    static constexpr std::uint32_t kPerSegment = 7; // a segment fills 128 bytes
    struct Segment {
        Segment* next = nullptr;
        std::uint32_t count = 0;
        engine::Ref<Actor> hits[kPerSegment];
    };

    Segment* m_head = nullptr;
    Segment* m_tail = nullptr;
    std::size_t m_size = 0;
};

} // namespace korvane
