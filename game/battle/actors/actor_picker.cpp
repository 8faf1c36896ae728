#include "game/battle/actors/actor_picker.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/random/random.h"
#include "game/battle/actors/actor_collection.h"
#include "game/battle/actors/world_position.h"

namespace korvane {
namespace {

// Below this many bodies of the other sides, an enemy search walks them rather than the places.
constexpr std::size_t kFewOtherSides = 64;

bool Ignored(ActorPicker::IgnoreList ignore, const Actor* actor)
{
    return std::find(ignore.begin(), ignore.end(), actor) != ignore.end();
}

float Distance(engine::Vector3 a, engine::Vector3 b) { return engine::Vector3::Distance(a, b); }

// A squared distance above this has a square root of at least best, so it cannot beat best: the
// bound lies above best * best whatever the rounding of the products (and is infinite when the
// square overflows), so no sqrt is spared that could have decided a pick.
float RejectAbove(float best) { return best * best * 1.0001f + 1e-6f; }

// How many slots ahead of the scan the body, its parent and its grandparent are fetched.
constexpr std::size_t kAheadBody = 12;
constexpr std::size_t kAheadParent = 6;
constexpr std::size_t kAheadGrandparent = 3;
constexpr std::size_t kRing = 8; // holds what was learnt of the slots between the parent stage and the visit

// Fetches the lines of a transform that a world position reads, without reading them: a hint
// that never faults, also for a null transform. The transform's own members (parent link and
// local values) follow its component part; on a 16-byte aligned heap block those 72 bytes lie
// on at most two lines, the ones of their first and last byte.
void Prefetch(const engine::Transform* transform)
{
    if (!transform)
        return;
    const char* bytes = reinterpret_cast<const char*>(transform);
    __builtin_prefetch(bytes + sizeof(engine::Component));
    __builtin_prefetch(bytes + sizeof(engine::Transform) - 1);
}

// What a visit of a live slot did: turned the actor away on its own reads only, ran other code
// (the checks of a candidate, which may change anything), or ended the scan.
enum class EVisit { REJECTED, CALLED_OUT, STOP };

// Visits the live actors of the slots (of those indexed by order, when given) in order, until a
// visit stops the scan (answers true) or the slots run out (false). Indexed through the vectors
// themselves, not raw pointers into them: code a visit calls out to might add to a list.
//
// A slot's position is a chain of dependent reads (body, then each parent), which would
// otherwise miss the cache one after the other. The slots further on get their next link
// fetched early, so the misses of many slots overlap: the body kAheadBody slots ahead, the
// parent kAheadParent ahead (where the handle is tested, as only the transforms of a live actor
// may be read), the grandparent kAheadGrandparent ahead. What the parent stage learnt (the live
// actor, its parent) is kept in a ring for the later stage and the visit; it holds while nothing
// but this loop runs, so a visit that called out makes everything kept so far stale.
template <class Visit>
bool ScanLiveSlots(const std::vector<ActorList::Slot>& slots, const std::vector<std::uint32_t>* order, Visit&& visit)
{
    const std::size_t count = order ? order->size() : slots.size();
    const auto at = [&](std::size_t k) -> const ActorList::Slot& { return slots[order ? (*order)[k] : k]; };
    std::array<Actor*, kRing> aheadActor{};
    std::array<const engine::Transform*, kRing> aheadParent{};
    std::size_t trustFrom = kAheadParent;
    for (std::size_t i = 0; i < count; ++i) {
        if (i + kAheadBody < count) {
            const ActorList::Slot& ahead = at(i + kAheadBody);
            if (ahead.live)
                Prefetch(ahead.transform);
        }
        if (i + kAheadParent < count) {
            const ActorList::Slot& ahead = at(i + kAheadParent);
            Actor* actor = ahead.live ? ahead.actor.Get() : nullptr;
            const engine::Transform* parent = actor ? ahead.transform->Parent() : nullptr;
            Prefetch(parent);
            aheadActor[(i + kAheadParent) % kRing] = actor;
            aheadParent[(i + kAheadParent) % kRing] = parent;
        }
        if (i + kAheadGrandparent >= trustFrom)
            if (const engine::Transform* parent = aheadParent[(i + kAheadGrandparent) % kRing])
                Prefetch(parent->Parent());
        const ActorList::Slot& slot = at(i);
        Actor* actor = nullptr;
        if (i >= trustFrom)
            actor = aheadActor[i % kRing];
        else
            actor = slot.live ? slot.actor.Get() : nullptr;
        if (!actor)
            continue;
        const EVisit visited = visit(actor, slot);
        if (visited == EVisit::STOP)
            return true;
        if (visited == EVisit::CALLED_OUT)
            trustFrom = i + kAheadParent + 1;
    }
    return false;
}

} // namespace

std::vector<Actor*>& ActorPicker::EntryList()
{
    static auto* list = new std::vector<Actor*>();
    return *list;
}

std::vector<Actor*>& ActorPicker::PickedList()
{
    static auto* list = new std::vector<Actor*>();
    return *list;
}

bool ActorPicker::HasTagKey(EActorTag tag) { return ActorCollection::instance()->FindTagList(tag) != nullptr; }

Actor* ActorPicker::PickNearest(Actor* finder, ETeam finderTeam, EActorTag targetTag, engine::Vector3 origin,
                                float minRadius, float maxRadius, IgnoreList ignore)
{
    (void)finder;
    ActorCollection& registry = *ActorCollection::instance();
    if (!registry.FindTagList(targetTag))
        return nullptr;
    Actor* best = nullptr;
    float bestDistance = maxRadius;
    for (const auto& [team, list] : registry.TeamDic()) {
        if (team == finderTeam)
            continue;
        // A stop ends the search of this side's list only.
        if (const ActorPlaces* places = registry.PlacesOf(list)) {
            const std::vector<ActorList::Slot>& slots = list.Slots();
            const ActorPlaces::Found found =
                places->FindNearest(origin, minRadius, maxRadius, 0.05f, bestDistance, [&](std::uint32_t index) {
                    Actor* actor = slots[index].actor.Get();
                    return actor && !Ignored(ignore, actor) && actor->IsValidTarget();
                });
            if (found.slot >= 0)
                best = slots[static_cast<std::size_t>(found.slot)].actor.Get();
            continue;
        }
        ScanLiveSlots(list.Slots(), nullptr, [&](Actor* actor, const ActorList::Slot& slot) {
            const engine::Vector3 offset = WorldPositionOf(slot.transform) - origin;
            const float squared = offset.SqrMagnitude();
            // A cheap early reject; the exact test on the distance follows.
            if (squared > RejectAbove(bestDistance))
                return EVisit::REJECTED;
            const float d = std::sqrt(squared);
            if (!(d < bestDistance && d <= maxRadius && d >= minRadius))
                return EVisit::REJECTED;
            // The validity checks only matter for an actor that would become the best; they
            // change nothing, so asking them last spares a call per distant actor.
            if (Ignored(ignore, actor) || !actor->IsValidTarget())
                return EVisit::CALLED_OUT;
            best = actor;
            bestDistance = d;
            return d - minRadius <= 0.05f ? EVisit::STOP : EVisit::CALLED_OUT;
        });
    }
    return best;
}

void ActorPicker::CollectEntry(std::vector<Actor*>& list, EActorTag mask)
{
    list.clear();
    for (const auto& [tag, actors] : ActorCollection::instance()->Dic()) {
        if (InsideMask(tag, mask))
            actors.ForEach([&](Actor* actor) { list.push_back(actor); });
    }
}

void ActorPicker::FilterTargets(Actor* finder, engine::Vector3 origin, const SkillTargetingParam& param)
{
    std::vector<Actor*>& picked = PickedList();
    picked.clear();
    // An enemy search turns the finder's own side away before anything else is read: in a busy
    // field most entries are the finder's own side, and the answer is the same in any order.
    const bool enemiesOnly = finder && param.TargetTeam == EUnitTargetTeam::UNIT_TARGET_TEAM_ENEMY;
    for (Actor* actor : EntryList()) {
        if (!actor || (enemiesOnly && actor->Team() == finder->Team()) || !actor->IsActiveAndEnabled())
            continue;
        const float d = Distance(origin, WorldPositionOf(actor->CachedTransform()));
        if (d < param.RadiusMin || d > param.RadiusMax)
            continue;
        if (!IsValidTarget(finder, actor, param.TargetTeam, param.TargetActorTagFlags))
            continue;
        if (param.ExceptTargeted && finder) {
            const auto& trackers = actor->Trackers();
            if (std::find(trackers.begin(), trackers.end(), finder->TrackerType()) != trackers.end())
                continue;
        }
        picked.push_back(actor);
    }
}

std::vector<Actor*> ActorPicker::GetTargets(Actor* finder, engine::Vector3 origin, const SkillTargetingParam& param)
{
    // Collected afresh: the entry list of an earlier call may name actors that are gone.
    CollectEntry(EntryList(), param.TargetActorTagFlags);
    FilterTargets(finder, origin, param);
    return PickedList();
}

bool ActorPicker::FillCandidates(Actor* finder, engine::Vector3 origin, const SkillTargetingParam& param,
                                 IgnoreList ignore)
{
    std::vector<Actor*>& entries = EntryList();
    CollectEntry(entries, param.TargetActorTagFlags);
    for (Actor* ignored : ignore) {
        const auto first = std::find(entries.begin(), entries.end(), ignored);
        if (first != entries.end())
            entries.erase(first);
    }
    if (entries.empty())
        return false;
    FilterTargets(finder, origin, param);
    return true;
}

std::optional<std::vector<Actor*>> ActorPicker::PickTargetEntry(Actor* finder, engine::Vector3 origin,
                                                                const SkillTargetingParam& param, IgnoreList ignore)
{
    if (!FillCandidates(finder, origin, param, ignore))
        return std::nullopt;
    return PickedList();
}

Actor* ActorPicker::NearestCandidate(Actor* finder, engine::Vector3 origin, const SkillTargetingParam& param,
                                     IgnoreList ignore)
{
    // The filter of FillCandidates and the nearest search in one pass over the registry's lists,
    // in the entry list's order. A long list answers from its places, nearest first; a short one
    // is scanned, an enemy search walking only the other sides' slots. The side, activity and
    // distance tests read nothing but the actor and its transforms, so they are asked in the
    // order that touches the least memory: the distance first, and only an actor that would
    // become the best is asked about its side and activity. Every check only reads, so the
    // answer is the same whichever actors are asked and in whatever order.
    const bool enemies = param.TargetTeam == EUnitTargetTeam::UNIT_TARGET_TEAM_ENEMY && finder;
    const ETeam finderTeam = finder ? finder->Team() : ETeam{};
    Actor* target = nullptr;
    float bestDistance = param.RadiusMax;
    // Whether the actor that passed the distance tests is a candidate at all. The team tests of
    // an enemy or friendly search end on the actor's own validity check; only a search of both
    // sides still has to ask it (it only reads, so asking it once answers for both).
    const bool validityAsked = param.TargetTeam == EUnitTargetTeam::UNIT_TARGET_TEAM_ENEMY ||
        param.TargetTeam == EUnitTargetTeam::UNIT_TARGET_TEAM_FRIENDLY;
    const auto qualifies = [&](Actor* actor) {
        if ((enemies && actor->Team() == finderTeam) || !actor->IsActiveAndEnabled())
            return false;
        if (Ignored(ignore, actor) || !IsValidTarget(finder, actor, param.TargetTeam, param.TargetActorTagFlags))
            return false;
        if (param.ExceptTargeted && finder) {
            const auto& trackers = actor->Trackers();
            if (std::find(trackers.begin(), trackers.end(), finder->TrackerType()) != trackers.end())
                return false;
        }
        return validityAsked || actor->IsValidTarget();
    };
    ActorCollection& registry = *ActorCollection::instance();
    for (const auto& [tag, actors] : registry.Dic()) {
        if (!InsideMask(tag, param.TargetActorTagFlags))
            continue;
        const std::vector<std::uint32_t>* others = enemies ? &actors.OtherSides(finderTeam) : nullptr;
        // The places hold every side, so an enemy search among a few bodies of the other sides
        // (a crowd looking for the player's few) walks those slots instead: through the places it
        // would visit the whole crowd of its own side.
        const bool fewOthers = others && others->size() < kFewOtherSides;
        if (const ActorPlaces* places = fewOthers ? nullptr : registry.PlacesOf(actors)) {
            const std::vector<ActorList::Slot>& slots = actors.Slots();
            const ActorPlaces::Found found = places->FindNearest(origin, param.RadiusMin, param.RadiusMax, 0.25f,
                                                                 bestDistance, [&](std::uint32_t index) {
                                                                     Actor* actor = slots[index].actor.Get();
                                                                     return actor && qualifies(actor);
                                                                 });
            if (found.slot >= 0)
                target = slots[static_cast<std::size_t>(found.slot)].actor.Get();
            if (found.stopped)
                return target;
            continue;
        }
        float rejectAbove = RejectAbove(bestDistance);
        const auto visit = [&](Actor* actor, engine::Vector3 position) {
            const engine::Vector3 offset = origin - position;
            const float squared = offset.SqrMagnitude();
            if (squared > rejectAbove)
                return EVisit::REJECTED;
            // The same value Distance(origin, position) gives: the magnitude of the same difference.
            const float d = std::sqrt(squared);
            if (d < param.RadiusMin || d > param.RadiusMax || !(d < bestDistance))
                return EVisit::REJECTED;
            // Plain reads still: nothing else has run yet.
            if ((enemies && actor->Team() == finderTeam) || !actor->IsActiveAndEnabled())
                return EVisit::REJECTED;
            if (!qualifies(actor))
                return EVisit::CALLED_OUT;
            target = actor;
            bestDistance = d;
            if (d - param.RadiusMin <= 0.25f)
                return EVisit::STOP;
            rejectAbove = RejectAbove(bestDistance);
            return EVisit::CALLED_OUT;
        };
        bool stopped = false;
        if (fewOthers) {
            // A few bodies, seldom moving: their kept positions, in the same order as the scan.
            const std::vector<ActorList::Slot>& slots = actors.Slots();
            for (std::size_t k = 0; k < others->size() && !stopped; ++k) {
                const std::uint32_t index = (*others)[k];
                const ActorList::Slot& slot = slots[index];
                if (Actor* actor = slot.live ? slot.actor.Get() : nullptr)
                    stopped = visit(actor, actors.PositionOf(index)) == EVisit::STOP;
            }
        } else {
            stopped = ScanLiveSlots(actors.Slots(), others, [&](Actor* actor, const ActorList::Slot& slot) {
                return visit(actor, WorldPositionOf(slot.transform));
            });
        }
        if (stopped)
            return target;
    }
    return target;
}

Actor* ActorPicker::Pick(Actor* finder, engine::Vector3 origin, const SkillTargetingParam& param, IgnoreList ignore)
{
    if (!HasTagKey(param.TargetActorTagFlags))
        return nullptr;
    if (param.PickTargetOption == EPickTargetOption::NEAREST) {
        Actor* target = NearestCandidate(finder, origin, param, ignore);
        if (target)
            ActorTargeted(target, finder);
        return target;
    }
    if (!FillCandidates(finder, origin, param, ignore))
        return nullptr;
    const std::vector<Actor*>& candidates = PickedList();
    if (candidates.empty())
        return nullptr;
    Actor* target = nullptr;
    if (param.PickTargetOption == EPickTargetOption::RANDOM_IN_RANGE) {
        target = candidates[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(candidates.size())))];
    } else if (param.PickTargetOption == EPickTargetOption::NEAREST) {
        float bestDistance = param.RadiusMax;
        for (Actor* candidate : candidates) {
            if (Ignored(ignore, candidate) || !candidate->IsValidTarget())
                continue;
            const float d = Distance(origin, WorldPositionOf(candidate->CachedTransform()));
            if (d < bestDistance) {
                target = candidate;
                bestDistance = d;
                if (d - param.RadiusMin <= 0.25f)
                    break;
            }
        }
    }
    if (target)
        ActorTargeted(target, finder);
    return target;
}

std::optional<std::vector<Actor*>> ActorPicker::PickMultiple(Actor* finder, engine::Vector3 origin,
                                                             const SkillTargetingParam& param, IgnoreList ignore)
{
    if (!HasTagKey(param.TargetActorTagFlags) || !FillCandidates(finder, origin, param, ignore))
        return std::nullopt;
    if (PickedList().empty())
        return std::nullopt;
    return PickedList();
}

bool ActorPicker::PickMultiple(std::vector<Actor*>& out, Actor* finder, engine::Vector3 origin,
                               const SkillTargetingParam& param, IgnoreList ignore)
{
    out.clear();
    if (!HasTagKey(param.TargetActorTagFlags) || !FillCandidates(finder, origin, param, ignore))
        return false;
    out.assign(PickedList().begin(), PickedList().end());
    return !out.empty();
}

bool ActorPicker::IsValidTarget(Actor* instigator, Actor* target, EUnitTargetTeam team, EActorTag mask)
{
    if (!target)
        return false;
    switch (team) {
    case EUnitTargetTeam::UNIT_TARGET_TEAM_BOTH:
        return true;
    case EUnitTargetTeam::UNIT_TARGET_TEAM_ENEMY:
        if (instigator && instigator->Team() == target->Team())
            return false;
        return target->IsValidActor(mask) && target->IsValidTarget();
    case EUnitTargetTeam::UNIT_TARGET_TEAM_FRIENDLY:
        if (!instigator || instigator->Team() != target->Team())
            return false;
        return target->IsValidActor(mask) && target->IsValidTarget();
    default:
        return false;
    }
}

engine::Vector3 ActorPicker::GetOriginPos(Actor* finder, Actor* target, const SkillTargetingParam& param)
{
    if (!finder)
        return target ? target->PointPos(param.TargetPointType) : engine::Vector3{};
    switch (param.OriginType) {
    case ETargetDescription::CASTER:
        return finder->PointPos(param.TargetPointType);
    case ETargetDescription::TARGET:
        if (!target)
            target = PickNearest(finder, finder->Team(), param.TargetActorTagFlags,
                                 finder->PointPos(param.OriginPointType), param.RadiusMin, param.RadiusMax);
        return target ? target->PointPos(param.TargetPointType) : finder->W_Pos();
    default:
        return finder->PointPos(param.OriginPointType);
    }
}

void ActorPicker::ActorTargeted(Actor* target, const IActorTrackable* tracker)
{
    if (!target || !tracker)
        return;
    auto& trackers = target->Trackers();
    const std::string& name = tracker->TrackerType();
    if (std::find(trackers.begin(), trackers.end(), name) == trackers.end())
        trackers.push_back(name);
}

void ActorPicker::ActorUnTargeted(Actor* target, const IActorTrackable* tracker)
{
    if (!target || !tracker)
        return;
    auto& trackers = target->Trackers();
    const auto found = std::find(trackers.begin(), trackers.end(), tracker->TrackerType());
    if (found != trackers.end())
        trackers.erase(found);
}

} // namespace korvane
