/*
 * Append fills the tail segment and links a new one when it is full; Clear walks from the head and
 * hands each segment back to the shared pool.
 */
#include "game/battle/projectiles/hit_list.h"

#include <new>

#include "engine/routine/frame_pool.h"
#include "game/battle/actors/actor.h"

namespace korvane {
namespace {

// Never destroyed: shots going away at exit still give their segments back.
engine::BlockPool& Segments()
{
    static auto* pool = new engine::BlockPool(engine::BlockPool::EChunks::SLABS);
    return *pool;
}

} // namespace

void HitList::Clear() noexcept
{
    for (Segment* segment = m_head; segment;) {
        // Read first, since the segment cannot be used after its release.
        Segment* next = segment->next;
        segment->~Segment();
        Segments().Release(segment, sizeof(Segment));
        segment = next;
    }
    m_head = m_tail = nullptr;
    m_size = 0;
}

void HitList::Append(Actor* actor)
{
    // An empty list gets its head here; with 7 hits to a segment, the 8th append links a second
    // one.
    if (!m_tail || m_tail->count == kPerSegment) {
        auto* segment = new (Segments().Allocate(sizeof(Segment))) Segment();
        (m_tail ? m_tail->next : m_head) = segment;
        m_tail = segment;
    }
    m_tail->hits[m_tail->count++] = engine::Ref<Actor>(actor);
    ++m_size;
}

std::size_t HitList::LiveSegments() { return Segments().LiveBlocks(); }

} // namespace korvane
