// ActorCollection: the registry of possessed actors that targeting reads instead of the scene.
// Two maps of lists, by actor tag (the whole tag set) and by team, fed only by the static actor
// events. Lists keep insertion order, which the picker's early exits depend on; keys iterate in
// the order they were first used. A list exists from its first actor until Reset or Dispose, even
// when empty. Each add makes one entry (an actor possessed twice is listed twice); a remove takes
// the actor's first entry under its current tag and team.
//
// Removal is O(1): every actor carries the index of its entries, a removed entry leaves a hole
// that iteration skips, and a list closes its holes once they outnumber its entries (amortised
// O(1)), so a mass death costs linear time.
#pragma once

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "engine/core/ref.h"
#include "engine/core/transform.h"
#include "game/battle/actors/actor.h"
#include "game/battle/actors/world_position.h"
#include "game/core/singleton/singleton.h"

namespace korvane {

// Equality of tag keys: two tags are equal when their values are; the hash is the value.
struct ActorTagComparer {
    bool operator()(EActorTag a, EActorTag b) const { return a == b; }
    std::size_t operator()(EActorTag tag) const { return static_cast<std::size_t>(static_cast<std::int32_t>(tag)); }
};

// Where the live slots of one list lie: a uniform grid over x and y of positions the registry
// keeps exact for the current moment (every body is watched, see ActorCollection::PlacesOf),
// each cell an intrusive list of slots. Bodies outside the grid's box sit in its edge cells, and
// a non-finite position (which no search could pick) in none.
class ActorPlaces {
public:
    // What a nearest search over the list in slot order gives (see FindNearest).
    struct Found {
        std::int32_t slot = -1; // none: nothing beat the bound
        bool stopped = false;   // the found slot lay within the tolerance of the minimum
    };

    // The answer of a scan of the list's live slots in slot order that computes each distance d
    // as the magnitude of (origin - position), skips slots with d outside [minimum, maximum] or
    // not below best, asks accept(slot) of the rest, takes an accepted slot as the new best and
    // stops at the first taken whose d - minimum <= tolerance. best holds the bound on the way
    // in and the taken distance on the way out. accept must only read: it must not add, remove
    // or move an actor. Distances equal to the scan's to the bit: the same position, the same
    // operations.
    template <class Accept>
    Found FindNearest(engine::Vector3 origin, float minimum, float maximum, float tolerance, float& best,
                      Accept&& accept) const;

private:
    friend class ActorCollection;
    static constexpr std::int32_t kNone = -1;
    // Aligned so that a move reads and writes one cache line per place.
    struct alignas(32) Place {
        engine::Vector3 position; // the body's world position as last read
        std::int32_t cell = kNone;
        std::int32_t next = kNone;
        std::int32_t prev = kNone;
        bool clamped = false; // outside the grid's box, kept in an edge cell
    };

    std::int32_t CellOf(float x, float y, bool* clamped) const;
    void Link(std::uint32_t slot);
    void Unlink(std::uint32_t slot);
    // A new position for a slot (linked or not), relinked only when it changes cells.
    void Move(std::uint32_t slot, engine::Vector3 position);
    // Lays out the grid over the box of the finite positions of the linked slots and links them.
    void Regrid(const std::vector<std::uint32_t>& linked);
    // Visits the slots of the cells at ring steps (in the larger of x and y) from cell (cx, cy).
    template <class Visit> void VisitRing(int cx, int cy, int ring, Visit&& visit) const;
    // No slot of a ring lies nearer to the origin than this. A slot ring steps away lies outside
    // the block of the nearer rings, so at least as far as the nearest side of that block from
    // the origin, at (ox, oy) in its cell in cell units. The cell coordinates of origin and slots
    // round by far less than the slack taken off, and the factor covers the rounding of the
    // distances themselves. An origin outside the box (clamped into an edge cell) only knows
    // that a slot ring steps away is ring - 1 cells off, one more for the rounding.
    float RingReach(int ring, float ox, float oy, bool clamped) const
    {
        if (ring == 0)
            return 0.0f;
        const float r = static_cast<float>(ring);
        if (clamped)
            return ring > 2 ? (r - 2.0f) * m_cell * 0.999f : 0.0f;
        const float side = std::min(std::min(ox + r - 1.0f, r - ox), std::min(oy + r - 1.0f, r - oy)) - 1e-3f;
        return side > 0.0f ? side * m_cell * 0.999f : 0.0f;
    }

    float m_minX = 0.0f;
    float m_minY = 0.0f;
    float m_cell = 1.0f;
    float m_inverse = 1.0f;
    int m_columns = 1;
    int m_rows = 1;
    std::vector<std::int32_t> m_heads; // first slot of each cell
    std::vector<Place> m_places;       // one per slot of the list
    std::size_t m_placed = 0;          // slots looked at since the last layout
    std::uint32_t m_layout = 0;        // the list's layout they were looked at under
    std::size_t m_linked = 0;
    std::size_t m_clamped = 0;      // linked slots outside the grid's box
    std::size_t m_linkedAtGrid = 0; // m_linked when the grid was laid out
    bool m_regrid = false;          // lay the grid out anew at the next look
};

template <class Visit> void ActorPlaces::VisitRing(int cx, int cy, int ring, Visit&& visit) const
{
    const auto cell = [&](int x, int y) {
        // The next link is read first: the visit may only read, but a slot is cheap to step past.
        for (std::int32_t slot = m_heads[static_cast<std::size_t>(y * m_columns + x)]; slot != kNone;) {
            const std::int32_t next = m_places[static_cast<std::size_t>(slot)].next;
            visit(static_cast<std::uint32_t>(slot));
            slot = next;
        }
    };
    if (ring == 0) {
        cell(cx, cy);
        return;
    }
    const int left = cx - ring;
    const int right = cx + ring;
    const int bottom = cy - ring;
    const int top = cy + ring;
    const int fromX = left < 0 ? 0 : left;
    const int toX = right >= m_columns ? m_columns - 1 : right;
    if (bottom >= 0)
        for (int x = fromX; x <= toX; ++x)
            cell(x, bottom);
    if (top < m_rows)
        for (int x = fromX; x <= toX; ++x)
            cell(x, top);
    const int fromY = bottom + 1 < 0 ? 0 : bottom + 1;
    const int toY = top - 1 >= m_rows ? m_rows - 1 : top - 1;
    if (left >= 0)
        for (int y = fromY; y <= toY; ++y)
            cell(left, y);
    if (right < m_columns)
        for (int y = fromY; y <= toY; ++y)
            cell(right, y);
}

template <class Accept>
ActorPlaces::Found ActorPlaces::FindNearest(engine::Vector3 origin, float minimum, float maximum, float tolerance,
                                            float& best, Accept&& accept) const
{
    Found found;
    // From an origin off the finite plane every distance is infinite or not a number, and the
    // scan takes none of them.
    if (!std::isfinite(origin.x) || !std::isfinite(origin.y))
        return found;
    bool clamped = false;
    const std::int32_t start = CellOf(origin.x, origin.y, &clamped);
    const int cx = start % m_columns;
    const int cy = start / m_columns;
    const float ox = (origin.x - m_minX) * m_inverse - static_cast<float>(cx);
    const float oy = (origin.y - m_minY) * m_inverse - static_cast<float>(cy);
    const int rings = std::max(std::max(cx, m_columns - 1 - cx), std::max(cy, m_rows - 1 - cy));
    const auto distance = [&](std::uint32_t slot) {
        const engine::Vector3 offset = origin - m_places[slot].position;
        return std::sqrt(offset.SqrMagnitude());
    };
    // A squared distance above this has a square root above best (the bound lies above
    // best * best whatever the rounding of the products, and is infinite when the square
    // overflows), so its slot is turned away without the root: it could neither beat nor tie.
    const auto rejectAbove = [](float b) { return b * b * 1.0001f + 1e-6f; };
    float reject = rejectAbove(best);
    const float bound = best;
    // The nearest accepted slot, the earliest in slot order among equals, ring by ring until no
    // ring can hold one as near.
    for (int ring = 0; ring <= rings && !(RingReach(ring, ox, oy, clamped) > best); ++ring)
        VisitRing(cx, cy, ring, [&](std::uint32_t slot) {
            const engine::Vector3 offset = origin - m_places[slot].position;
            const float squared = offset.SqrMagnitude();
            if (squared > reject)
                return;
            const float d = std::sqrt(squared);
            if (d < minimum || d > maximum)
                return;
            if (!(d < best || (d == best && found.slot >= 0 && slot < static_cast<std::uint32_t>(found.slot))))
                return;
            if (!accept(slot))
                return;
            best = d;
            reject = rejectAbove(best);
            found.slot = static_cast<std::int32_t>(slot);
        });
    if (found.slot < 0 || !(best - minimum <= tolerance))
        return found;
    // An accepted slot lies within the tolerance, so the scan stops at the earliest such slot in
    // slot order, which may lie further out than the nearest: every accepted slot within the
    // tolerance and below the bound is a candidate (the scan's running best never turns one
    // away, as each best before it lay outside the tolerance, so further out).
    const float reach = std::abs(minimum + tolerance) * 1.001f + 1e-3f;
    std::int32_t first = found.slot;
    float firstDistance = best;
    for (int ring = 0; ring <= rings && !(RingReach(ring, ox, oy, clamped) > reach); ++ring)
        VisitRing(cx, cy, ring, [&](std::uint32_t slot) {
            if (static_cast<std::int32_t>(slot) >= first)
                return;
            const float d = distance(slot);
            if (d < minimum || d > maximum || !(d < bound) || !(d - minimum <= tolerance) || !accept(slot))
                return;
            first = static_cast<std::int32_t>(slot);
            firstDistance = d;
        });
    found.slot = first;
    found.stopped = true;
    best = firstDistance;
    return found;
}

// One key's list: slots in insertion order; a hole has an empty actor.
class ActorList {
public:
    struct Slot {
        engine::Ref<Actor> actor;
        // The actor's transform, read while the actor lives (a component's transform never changes).
        const engine::Transform* transform = nullptr;
        std::uint32_t member = 0; // owner of the entry in the registry's index
        bool live = false;
    };

    const std::vector<Slot>& Slots() const { return m_slots; }
    std::size_t Count() const { return m_live; }
    // Live entries in order (a destroyed actor reads as nullptr).
    template <class F> void ForEach(F&& visit) const
    {
        for (const Slot& slot : m_slots)
            if (slot.live)
                visit(slot.actor.Get());
    }
    // The indices of the slots whose actor is on another side than team, in slot order (holes
    // and later removals included: callers still test each slot). An enemy search walks these
    // instead of the whole list; the index is brought up to date on the call, after appends
    // cheaply, after a compaction or any side change by a rescan.
    const std::vector<std::uint32_t>& OtherSides(ETeam team) const;
    // The world position of a live slot's transform, exactly as WorldPositionOf gives it, kept
    // while the transform's world stamp reads the same: a search of the player's few bodies by
    // each of a crowd walks their parents once per move, not once per searcher.
    engine::Vector3 PositionOf(std::size_t slot) const
    {
        if (slot >= m_positions.size())
            m_positions.resize(m_slots.size());
        const engine::Transform* transform = m_slots[slot].transform;
        PositionMemo& memo = m_positions[slot];
        // Stamps are never shared by two transforms, so a memo left by a slot's earlier
        // transform never matches.
        if (const std::uint64_t stamp = transform->WorldStamp(); memo.stamp != stamp) {
            memo.position = WorldPositionOf(transform);
            memo.stamp = stamp;
        }
        return memo.position;
    }

private:
    friend class ActorCollection;
    struct PositionMemo {
        std::uint64_t stamp = 0; // 0: none
        engine::Vector3 position;
    };
    mutable std::vector<PositionMemo> m_positions;
    struct SideIndex {
        ETeam excluded{};
        std::uint64_t teamVersion = 0;
        std::uint32_t layout = 0;
        std::size_t scanned = 0;
        std::vector<std::uint32_t> slots;
    };
    std::vector<Slot> m_slots;
    std::size_t m_live = 0;
    // Grows when slots move (compaction), which invalidates every side index.
    std::uint32_t m_layout = 0;
    mutable std::vector<SideIndex> m_sides;
    // Made at the first search of a list long enough to be worth them.
    mutable std::unique_ptr<ActorPlaces> m_places;
};

class ActorCollection : public Singleton<ActorCollection>, private engine::TransformWatcher {
public:
    template <class Key> using KeyedLists = std::vector<std::pair<Key, ActorList>>;

    ~ActorCollection() override;

    // Subscribes the add operation to Actor::onActorPossessed and the remove operation to
    // Actor::onActorDestroyed and Actor::onActorDeActivate().
    void Initialize();
    // Removes those subscriptions and empties both maps.
    void Dispose() override;
    // Empties both maps; the subscriptions stay.
    void Reset();

    // A copy of the live entries under exactly that tag, or nothing when the key is absent.
    std::optional<std::vector<Actor*>> GetActors(EActorTag tag) const;
    const ActorList* FindTagList(EActorTag tag) const;
    const ActorList* FindTeamList(ETeam team) const;
    // Keys in the order they were first used.
    const KeyedLists<EActorTag>& Dic() const { return m_dic; }
    const KeyedLists<ETeam>& TeamDic() const { return m_teamDic; }

    // The add operation (OnInstanced and OnActivated are the same operation, never subscribed).
    void OnPossessed(Actor* actor);
    void OnInstanced(Actor* actor) { OnPossessed(actor); }
    void OnActivated(Actor* actor) { OnPossessed(actor); }
    // The remove operation.
    void OnDestroyed(Actor* actor);
    void OnDeActivated(Actor* actor) { OnDestroyed(actor); }

    // The places of the list's slots, exact for the positions of this moment, or none for a list
    // too short to be worth them (scan it instead). Every body of a placed list is watched and
    // read again whenever it (or an ancestor) changes.
    const ActorPlaces* PlacesOf(const ActorList& list);

private:
    // Where one entry of an actor lies: the map it is in (tags or teams), the list and the slot.
    struct Entry {
        Entry() = default;
        Entry(bool inTeams, std::uint32_t listIndex, std::uint32_t slotIndex) :
              team(inTeams ? 1u : 0u),
              list(listIndex),
              slot(slotIndex)
        {}
        std::uint32_t team : 1 = 0;
        std::uint32_t list : 31 = 0;
        std::uint32_t slot = 0;
    };
    // The entries of one actor in insertion order; the usual two (its tag's and its team's) sit
    // inline, so a removal touches no further memory.
    class Entries {
    public:
        std::size_t size() const { return m_size; }
        bool empty() const { return m_size == 0; }
        Entry& operator[](std::size_t i) { return i < kInline ? m_inline[i] : (*m_spill)[i - kInline]; }
        void push_back(Entry entry);
        void erase(std::size_t index);
        void clear()
        {
            m_size = 0;
            if (m_spill)
                m_spill->clear();
        }

    private:
        static constexpr std::size_t kInline = 2;
        std::array<Entry, kInline> m_inline{};
        std::uint32_t m_size = 0;
        std::unique_ptr<std::vector<Entry>> m_spill; // made for a third entry
    };
    // What the registry knows of a member's position: nothing (not watched, or its actor is
    // gone), or its exact value (watched, and read again at every change).
    enum class EPlace : std::uint8_t { UNKNOWN, KNOWN };
    // A watched body's change reads its member and nothing else of the registry before the
    // places: one cache line each.
    struct alignas(64) Member {
        const engine::Transform* transform = nullptr; // the one watched
        engine::Vector3 position;
        EPlace place = EPlace::UNKNOWN;
        Entries entries;
        Actor* actor = nullptr;
    };
    static_assert(sizeof(Member) == 64);

    ActorList& TagList(EActorTag tag, std::uint32_t& index);
    ActorList& TeamList(ETeam team, std::uint32_t& index);
    ActorList& ListAt(bool team, std::uint32_t index) { return team ? m_teamDic[index].second : m_dic[index].second; }
    std::uint32_t MemberOf(Actor* actor);
    void Append(std::uint32_t member, bool team, std::uint32_t listIndex, ActorList& list);
    void RemoveFirst(std::uint32_t member, bool team, std::uint32_t listIndex);
    void CloseHoles(bool team, std::uint32_t listIndex);
    void Clear();
    void Unsubscribe();

    void OnWatchedTransformChanged(std::uint32_t token) override;
    // Reads the member's position and watches its body; false (and nothing read) once its actor
    // is gone.
    bool Place(std::uint32_t member);
    // Reads the position of the member's body and watches it.
    void Read(std::uint32_t member, const engine::Transform* transform);
    void Unplace(Member& member);
    // Ends every watch (before the lists go).
    void ForgetPlaces();
    // Brings the list's places up to date with its slots (after appends, a compaction, drift).
    void SyncPlaces(const ActorList& list, ActorPlaces& places);

    KeyedLists<EActorTag> m_dic;
    KeyedLists<ETeam> m_teamDic;
    std::vector<Member> m_members;
    std::vector<std::uint32_t> m_freeMembers;
    // New for every clear and every collection; an actor holding another epoch has no entries here.
    std::uint32_t m_epoch = NextEpoch();
    static std::uint32_t NextEpoch();
    bool m_subscribed = false;
    std::vector<std::uint32_t> m_scratch; // slots being laid out
    // Set when two members turned out to share a body (one watch each is all a transform holds):
    // no list is placed any more and every search scans.
    bool m_placesBroken = false;
};

} // namespace korvane
