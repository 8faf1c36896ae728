#include "game/battle/actors/actor_collection.h"

#include <algorithm>

namespace korvane {
namespace {

constexpr std::uint32_t kNoMember = 0xFFFFFFFFu;
// Holes are closed once they outnumber the live entries of a list of at least this many slots.
constexpr std::size_t kMinSlotsToCompact = 32;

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

ActorCollection::~ActorCollection() { Unsubscribe(); }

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
    }
    m_members[member].actor = actor;
    m_members[member].entries.clear();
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
        m_members[member].actor = nullptr;
        m_freeMembers.push_back(member);
        actor->m_registryMember = kNoMember;
    }
}

void ActorCollection::Entries::push_back(Entry entry)
{
    if (m_size < kInline)
        m_inline[m_size] = entry;
    else
        m_spill.push_back(entry);
    ++m_size;
}

void ActorCollection::Entries::erase(std::size_t index)
{
    for (std::size_t i = index; i + 1 < m_size; ++i)
        (*this)[i] = (*this)[i + 1];
    --m_size;
    if (m_size >= kInline)
        m_spill.pop_back();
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

} // namespace korvane
