#include "game/battle/actors/actor_collection.h"

#include <algorithm>
#include <cmath>

namespace korvane {
namespace {

constexpr std::uint32_t kNoMember = 0xFFFFFFFFu;
// Holes are closed once they outnumber the live entries of a list of at least this many slots.
constexpr std::size_t kMinSlotsToCompact = 32;
// Below this many live entries a search scans the list, which costs less than keeping places.
constexpr std::size_t kMinSlotsToPlace = 64;
// The grid's side in cells at most, and how many bodies a cell is meant to hold.
constexpr int kMaxGridSide = 128;
constexpr float kBodiesPerCell = 2.0f;

bool IsFinite(engine::Vector3 p) { return std::isfinite(p.x) && std::isfinite(p.y) && std::isfinite(p.z); }

template <class Key, class Equal>
std::uint32_t FindKey(const std::vector<std::pair<Key, ActorList>>& lists, Key key, Equal equal)
{
    for (std::size_t i = 0; i < lists.size(); ++i)
        if (equal(lists[i].first, key))
            return static_cast<std::uint32_t>(i);
    return kNoMember;
}

} // namespace

std::uint32_t ActorCollection::NextEpoch()
{
    static std::uint32_t next = 1;
    return next++;
}

ActorCollection::~ActorCollection()
{
    Unsubscribe();
    ForgetPlaces();
}

void ActorCollection::Initialize()
{
    if (m_subscribed)
        return;
    Actor::onActorPossessed().Add(this, &ActorCollection::OnPossessed);
    Actor::onActorDestroyed().Add(this, &ActorCollection::OnDestroyed);
    Actor::onActorDeActivate().Add(this, &ActorCollection::OnDeActivated);
    m_subscribed = true;
}

void ActorCollection::Unsubscribe()
{
    if (!m_subscribed)
        return;
    Actor::onActorPossessed().Remove(this, &ActorCollection::OnPossessed);
    Actor::onActorDestroyed().Remove(this, &ActorCollection::OnDestroyed);
    Actor::onActorDeActivate().Remove(this, &ActorCollection::OnDeActivated);
    m_subscribed = false;
}

void ActorCollection::Dispose()
{
    Unsubscribe();
    Clear();
}

void ActorCollection::Reset() { Clear(); }

void ActorCollection::Clear()
{
    ForgetPlaces();
    m_dic.clear();
    m_teamDic.clear();
    m_members.clear();
    m_freeMembers.clear();
    m_epoch = NextEpoch();
}

std::optional<std::vector<Actor*>> ActorCollection::GetActors(EActorTag tag) const
{
    const ActorList* list = FindTagList(tag);
    if (!list)
        return std::nullopt;
    std::vector<Actor*> copy;
    copy.reserve(list->Count());
    list->ForEach([&](Actor* actor) { copy.push_back(actor); });
    return copy;
}

const ActorList* ActorCollection::FindTagList(EActorTag tag) const
{
    const std::uint32_t index = FindKey(m_dic, tag, ActorTagComparer{});
    return index == kNoMember ? nullptr : &m_dic[index].second;
}

const ActorList* ActorCollection::FindTeamList(ETeam team) const
{
    const std::uint32_t index = FindKey(m_teamDic, team, std::equal_to<ETeam>{});
    return index == kNoMember ? nullptr : &m_teamDic[index].second;
}

ActorList& ActorCollection::TagList(EActorTag tag, std::uint32_t& index)
{
    index = FindKey(m_dic, tag, ActorTagComparer{});
    if (index == kNoMember) {
        index = static_cast<std::uint32_t>(m_dic.size());
        m_dic.emplace_back(tag, ActorList{});
    }
    return m_dic[index].second;
}

ActorList& ActorCollection::TeamList(ETeam team, std::uint32_t& index)
{
    index = FindKey(m_teamDic, team, std::equal_to<ETeam>{});
    if (index == kNoMember) {
        index = static_cast<std::uint32_t>(m_teamDic.size());
        m_teamDic.emplace_back(team, ActorList{});
    }
    return m_teamDic[index].second;
}

std::uint32_t ActorCollection::MemberOf(Actor* actor)
{
    if (actor->m_registryEpoch == m_epoch && actor->m_registryMember < m_members.size() &&
        m_members[actor->m_registryMember].actor == actor)
        return actor->m_registryMember;
    std::uint32_t member = 0;
    if (!m_freeMembers.empty()) {
        member = m_freeMembers.back();
        m_freeMembers.pop_back();
    } else {
        member = static_cast<std::uint32_t>(m_members.size());
        m_members.emplace_back();
        // Every member may come free at once; the free list grows with the members, so giving
        // one back never reaches the heap.
        if (m_freeMembers.capacity() < m_members.capacity())
            m_freeMembers.reserve(m_members.capacity());
    }
    m_members[member].actor = actor;
    m_members[member].entries.clear();
    m_members[member].place = EPlace::UNKNOWN;
    actor->m_registryMember = member;
    actor->m_registryEpoch = m_epoch;
    return member;
}

void ActorCollection::Append(std::uint32_t member, bool team, std::uint32_t listIndex, ActorList& list)
{
    const auto slot = static_cast<std::uint32_t>(list.m_slots.size());
    Actor* actor = m_members[member].actor;
    list.m_slots.push_back(ActorList::Slot{engine::Ref<Actor>(actor), actor->CachedTransform(), member, true});
    ++list.m_live;
    m_members[member].entries.push_back(Entry{team, listIndex, slot});
}

void ActorCollection::OnPossessed(Actor* actor)
{
    if (!actor)
        return;
    const std::uint32_t member = MemberOf(actor);
    std::uint32_t tagIndex = 0;
    ActorList& tagList = TagList(actor->ActorTag(), tagIndex);
    Append(member, false, tagIndex, tagList);
    std::uint32_t teamIndex = 0;
    ActorList& teamList = TeamList(actor->Team(), teamIndex);
    Append(member, true, teamIndex, teamList);
}

void ActorCollection::OnDestroyed(Actor* actor)
{
    if (!actor || actor->m_registryEpoch != m_epoch || actor->m_registryMember >= m_members.size() ||
        m_members[actor->m_registryMember].actor != actor)
        return;
    const std::uint32_t member = actor->m_registryMember;
    const std::uint32_t tagIndex = FindKey(m_dic, actor->ActorTag(), ActorTagComparer{});
    if (tagIndex != kNoMember)
        RemoveFirst(member, false, tagIndex);
    const std::uint32_t teamIndex = FindKey(m_teamDic, actor->Team(), std::equal_to<ETeam>{});
    if (teamIndex != kNoMember)
        RemoveFirst(member, true, teamIndex);
    if (m_members[member].entries.empty()) {
        Unplace(m_members[member]);
        m_members[member].actor = nullptr;
        m_freeMembers.push_back(member);
        actor->m_registryMember = kNoMember;
    }
}

void ActorCollection::Entries::push_back(Entry entry)
{
    if (m_size < kInline) {
        m_inline[m_size] = entry;
    } else {
        if (!m_spill)
            m_spill = std::make_unique<std::vector<Entry>>();
        m_spill->push_back(entry);
    }
    ++m_size;
}

void ActorCollection::Entries::erase(std::size_t index)
{
    for (std::size_t i = index; i + 1 < m_size; ++i)
        (*this)[i] = (*this)[i + 1];
    --m_size;
    if (m_size >= kInline)
        m_spill->pop_back();
}

void ActorCollection::RemoveFirst(std::uint32_t member, bool team, std::uint32_t listIndex)
{
    Entries& entries = m_members[member].entries;
    std::size_t found = 0;
    while (found < entries.size() && !(entries[found].team == team && entries[found].list == listIndex))
        ++found;
    if (found == entries.size())
        return;
    ActorList& list = ListAt(team, listIndex);
    if (ActorPlaces* places = list.m_places.get();
        places && places->m_layout == list.m_layout && entries[found].slot < places->m_placed)
        places->Unlink(entries[found].slot);
    ActorList::Slot& slot = list.m_slots[entries[found].slot];
    slot.actor.Reset();
    slot.transform = nullptr;
    slot.live = false;
    --list.m_live;
    entries.erase(found);
    const std::size_t holes = list.m_slots.size() - list.m_live;
    if (list.m_slots.size() >= kMinSlotsToCompact && holes > list.m_live)
        CloseHoles(team, listIndex);
}

void ActorCollection::CloseHoles(bool team, std::uint32_t listIndex)
{
    ActorList& list = ListAt(team, listIndex);
    std::size_t out = 0;
    for (std::size_t in = 0; in < list.m_slots.size(); ++in) {
        ActorList::Slot& slot = list.m_slots[in];
        if (!slot.live)
            continue;
        // The member's entries of this list keep their order, so the first that still names the
        // old slot is the one moving.
        Entries& entries = m_members[slot.member].entries;
        for (std::size_t i = 0; i < entries.size(); ++i) {
            Entry& entry = entries[i];
            if (entry.team == team && entry.list == listIndex && entry.slot == in) {
                entry.slot = static_cast<std::uint32_t>(out);
                break;
            }
        }
        if (out != in)
            list.m_slots[out] = std::move(slot);
        ++out;
    }
    list.m_slots.resize(out);
    ++list.m_layout;
}

const std::vector<std::uint32_t>& ActorList::OtherSides(ETeam team) const
{
    SideIndex* index = nullptr;
    for (SideIndex& side : m_sides)
        if (side.excluded == team)
            index = &side;
    if (!index) {
        index = &m_sides.emplace_back();
        index->excluded = team;
        index->layout = m_layout - 1;
    }
    const std::uint64_t version = Actor::TeamVersion();
    if (index->layout != m_layout || index->teamVersion != version) {
        index->slots.clear();
        index->scanned = 0;
        index->layout = m_layout;
        index->teamVersion = version;
    }
    // A slot that is a hole now stays one, and a destroyed actor stays gone, so neither is listed.
    for (; index->scanned < m_slots.size(); ++index->scanned) {
        const Slot& slot = m_slots[index->scanned];
        const Actor* actor = slot.live ? slot.actor.Get() : nullptr;
        if (actor && actor->Team() != team)
            index->slots.push_back(static_cast<std::uint32_t>(index->scanned));
    }
    return index->slots;
}

// --- places ------------------------------------------------------------------------------------

std::int32_t ActorPlaces::CellOf(float x, float y, bool* clamped) const
{
    const float fx = (x - m_minX) * m_inverse;
    const float fy = (y - m_minY) * m_inverse;
    bool outside = false;
    int cx = 0;
    if (!(fx >= 0.0f))
        outside = true;
    else if (fx >= static_cast<float>(m_columns))
        outside = true, cx = m_columns - 1;
    else
        cx = static_cast<int>(fx);
    int cy = 0;
    if (!(fy >= 0.0f))
        outside = true;
    else if (fy >= static_cast<float>(m_rows))
        outside = true, cy = m_rows - 1;
    else
        cy = static_cast<int>(fy);
    if (clamped)
        *clamped = outside;
    return cy * m_columns + cx;
}

void ActorPlaces::Link(std::uint32_t slot)
{
    Place& place = m_places[slot];
    // A body off the finite plane is never picked (its distance is infinite or not a number).
    if (!IsFinite(place.position)) {
        place.cell = kNone;
        return;
    }
    place.cell = CellOf(place.position.x, place.position.y, &place.clamped);
    std::int32_t& head = m_heads[static_cast<std::size_t>(place.cell)];
    place.prev = kNone;
    place.next = head;
    if (head != kNone)
        m_places[static_cast<std::size_t>(head)].prev = static_cast<std::int32_t>(slot);
    head = static_cast<std::int32_t>(slot);
    ++m_linked;
    if (place.clamped && ++m_clamped > m_linked / 4 + 8)
        m_regrid = true;
    if (m_linked > 2 * m_linkedAtGrid + 16)
        m_regrid = true;
}

void ActorPlaces::Unlink(std::uint32_t slot)
{
    Place& place = m_places[slot];
    if (place.cell == kNone)
        return;
    if (place.prev != kNone)
        m_places[static_cast<std::size_t>(place.prev)].next = place.next;
    else
        m_heads[static_cast<std::size_t>(place.cell)] = place.next;
    if (place.next != kNone)
        m_places[static_cast<std::size_t>(place.next)].prev = place.prev;
    place.cell = kNone;
    --m_linked;
    if (place.clamped)
        --m_clamped;
}

void ActorPlaces::Move(std::uint32_t slot, engine::Vector3 position)
{
    Place& place = m_places[slot];
    if (place.cell != kNone && IsFinite(position)) {
        bool clamped = false;
        if (CellOf(position.x, position.y, &clamped) == place.cell && clamped == place.clamped) {
            place.position = position;
            return;
        }
    }
    Unlink(slot);
    place.position = position;
    Link(slot);
}

void ActorPlaces::Regrid(const std::vector<std::uint32_t>& linked)
{
    float minX = INFINITY;
    float minY = INFINITY;
    float maxX = -INFINITY;
    float maxY = -INFINITY;
    std::size_t count = 0;
    for (const std::uint32_t slot : linked) {
        const engine::Vector3 p = m_places[slot].position;
        if (!IsFinite(p))
            continue;
        minX = std::min(minX, p.x);
        minY = std::min(minY, p.y);
        maxX = std::max(maxX, p.x);
        maxY = std::max(maxY, p.y);
        ++count;
    }
    if (count == 0) {
        minX = minY = 0.0f;
        maxX = maxY = 1.0f;
    }
    // Room around the box for the bodies to wander before they pile into the edge cells.
    const float margin = 0.125f * std::max(maxX - minX, maxY - minY) + 0.5f;
    m_minX = minX - margin;
    m_minY = minY - margin;
    const float width = maxX - minX + 2.0f * margin;
    const float height = maxY - minY + 2.0f * margin;
    float cell = std::sqrt(width * height * kBodiesPerCell / static_cast<float>(std::max<std::size_t>(count, 1)));
    cell = std::max(cell, std::max(width, height) / static_cast<float>(kMaxGridSide));
    // A box too wide for floats to step through (far-off bodies): one cell, a plain list.
    if (!std::isfinite(cell) || !(cell > 0.0f)) {
        cell = 1.0f;
        m_columns = m_rows = 1;
    } else {
        m_columns = std::clamp(static_cast<int>(std::ceil(width / cell)), 1, kMaxGridSide);
        m_rows = std::clamp(static_cast<int>(std::ceil(height / cell)), 1, kMaxGridSide);
    }
    m_cell = cell;
    m_inverse = 1.0f / cell;
    m_heads.assign(static_cast<std::size_t>(m_columns * m_rows), kNone);
    for (Place& place : m_places)
        place.cell = kNone;
    m_linked = 0;
    m_clamped = 0;
    m_regrid = false;
    for (const std::uint32_t slot : linked)
        Link(slot);
    m_linkedAtGrid = m_linked;
    m_regrid = false;
}

const ActorPlaces* ActorCollection::PlacesOf(const ActorList& list)
{
    if (m_placesBroken)
        return nullptr;
    if (!list.m_places) {
        if (list.m_live < kMinSlotsToPlace)
            return nullptr;
        list.m_places = std::make_unique<ActorPlaces>();
        list.m_places->m_layout = list.m_layout - 1;
    }
    SyncPlaces(list, *list.m_places);
    return m_placesBroken ? nullptr : list.m_places.get();
}

void ActorCollection::SyncPlaces(const ActorList& list, ActorPlaces& places)
{
    if (places.m_layout != list.m_layout) {
        places.m_layout = list.m_layout;
        places.m_placed = 0;
        places.m_places.clear();
        places.m_regrid = true;
    }
    const std::size_t count = list.m_slots.size();
    if (places.m_placed < count) {
        places.m_places.resize(count);
        for (std::size_t s = places.m_placed; s < count; ++s) {
            ActorPlaces::Place& place = places.m_places[s];
            place.cell = ActorPlaces::kNone;
            const ActorList::Slot& slot = list.m_slots[s];
            if (!slot.live)
                continue;
            Member& member = m_members[slot.member];
            if (member.place == EPlace::UNKNOWN && !Place(slot.member))
                continue;
            place.position = member.position;
            if (!places.m_regrid)
                places.Link(static_cast<std::uint32_t>(s));
        }
        places.m_placed = count;
    }
    if (!places.m_regrid)
        return;
    // Every live slot whose body is known, read afresh or kept exact by its watch.
    m_scratch.clear();
    for (std::size_t s = 0; s < count; ++s) {
        const ActorList::Slot& slot = list.m_slots[s];
        if (slot.live && m_members[slot.member].place == EPlace::KNOWN)
            m_scratch.push_back(static_cast<std::uint32_t>(s));
    }
    places.Regrid(m_scratch);
}

bool ActorCollection::Place(std::uint32_t index)
{
    Member& member = m_members[index];
    const Entry entry = member.entries[0];
    const ActorList::Slot& slot = ListAt(entry.team, entry.list).m_slots[entry.slot];
    if (!slot.live || !slot.actor.Get())
        return false;
    Read(index, slot.transform);
    return true;
}

// The transform's own world position rather than a walk up its parents: the transform keeps it,
// so the mover that made the change reads it back without composing it again. It is composed by
// the same steps as WorldPositionOf, the identity rotations and unit scales that one skips
// excepted, which turn a finite value into itself or, for a zero, into +0. So the two differ at
// most in the sign of a zero component (and are finite together), which no distance, cell or
// grid bound made from them tells apart: the places pick what a scan of WorldPositionOf picks.
void ActorCollection::Read(std::uint32_t index, const engine::Transform* transform)
{
    Member& member = m_members[index];
    member.transform = transform;
    member.position = transform->Position();
    if (!transform->Watch(this, index))
        m_placesBroken = true;
    member.place = EPlace::KNOWN;
}

void ActorCollection::Unplace(Member& member)
{
    if (member.place == EPlace::KNOWN)
        member.transform->Unwatch();
    member.place = EPlace::UNKNOWN;
}

// Read at once, while the mover's transforms are still at hand, rather than at the next search
// (and the mover mostly reads the position back right after the change).
void ActorCollection::OnWatchedTransformChanged(std::uint32_t token)
{
    if (token >= m_members.size() || m_members[token].place != EPlace::KNOWN)
        return;
    // The body is changing, so its transforms are all still there to read (even when its actor
    // is gone already: no search accepts that one, and its removal takes it out).
    Member& member = m_members[token];
    Read(token, member.transform);
    for (std::size_t i = 0; i < member.entries.size(); ++i) {
        const Entry entry = member.entries[i];
        const ActorList& list = ListAt(entry.team, entry.list);
        ActorPlaces* places = list.m_places.get();
        if (places && places->m_layout == list.m_layout && entry.slot < places->m_placed)
            places->Move(entry.slot, member.position);
    }
}

void ActorCollection::ForgetPlaces()
{
    for (Member& member : m_members) {
        if (member.place != EPlace::KNOWN || member.entries.empty())
            continue;
        const Entry entry = member.entries[0];
        // A body whose actor is gone may be freed already; its own changes are all that could
        // still reach the watch, and a gone body is not changed any more.
        if (ListAt(entry.team, entry.list).m_slots[entry.slot].actor.Get())
            member.transform->Unwatch();
        member.place = EPlace::UNKNOWN;
    }
    m_placesBroken = false;
}

} // namespace korvane
