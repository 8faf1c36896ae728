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

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

#include "engine/core/ref.h"
#include "game/battle/actors/actor.h"
#include "game/core/singleton/singleton.h"

namespace korvane {

// Equality of tag keys: two tags are equal when their values are; the hash is the value.
struct ActorTagComparer {
    bool operator()(EActorTag a, EActorTag b) const { return a == b; }
    std::size_t operator()(EActorTag tag) const { return static_cast<std::size_t>(static_cast<std::int32_t>(tag)); }
};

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

private:
    friend class ActorCollection;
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
};

class ActorCollection : public Singleton<ActorCollection> {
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

private:
    // Where one entry of an actor lies: the map it is in (tags or teams), the list and the slot.
    struct Entry {
        bool team = false;
        std::uint32_t list = 0;
        std::uint32_t slot = 0;
    };
    // The entries of one actor in insertion order; the usual two (its tag's and its team's) sit
    // inline, so a removal touches no further memory.
    class Entries {
    public:
        std::size_t size() const { return m_size; }
        bool empty() const { return m_size == 0; }
        Entry& operator[](std::size_t i) { return i < kInline ? m_inline[i] : m_spill[i - kInline]; }
        void push_back(Entry entry);
        void erase(std::size_t index);
        void clear()
        {
            m_size = 0;
            m_spill.clear();
        }

    private:
        static constexpr std::size_t kInline = 2;
        std::array<Entry, kInline> m_inline{};
        std::vector<Entry> m_spill;
        std::size_t m_size = 0;
    };
    struct Member {
        Actor* actor = nullptr;
        Entries entries;
    };

    ActorList& TagList(EActorTag tag, std::uint32_t& index);
    ActorList& TeamList(ETeam team, std::uint32_t& index);
    ActorList& ListAt(bool team, std::uint32_t index) { return team ? m_teamDic[index].second : m_dic[index].second; }
    std::uint32_t MemberOf(Actor* actor);
    void Append(std::uint32_t member, bool team, std::uint32_t listIndex, ActorList& list);
    void RemoveFirst(std::uint32_t member, bool team, std::uint32_t listIndex);
    void CloseHoles(bool team, std::uint32_t listIndex);
    void Clear();
    void Unsubscribe();

    KeyedLists<EActorTag> m_dic;
    KeyedLists<ETeam> m_teamDic;
    std::vector<Member> m_members;
    std::vector<std::uint32_t> m_freeMembers;
    // New for every clear and every collection; an actor holding another epoch has no entries here.
    std::uint32_t m_epoch = NextEpoch();
    static std::uint32_t NextEpoch();
    bool m_subscribed = false;
};

} // namespace korvane
