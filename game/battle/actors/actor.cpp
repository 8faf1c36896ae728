#include "game/battle/actors/actor.h"

#include <array>
#include <cmath>
#include <cstdint>
#include <functional>
#include <string_view>
#include <unordered_set>

#include "engine/log/log.h"
#include "engine/physics/collider2d.h"
#include "engine/physics/physics2d.h"
#include "engine/routine/waits.h"

namespace korvane {

namespace {

Actor::ActorEvent& MakeEvent() { return *new Actor::ActorEvent(); }

// GetComponent<Actor> of the other body, asked for every contact of a crowd every step. A small
// direct-mapped table keeps the answer per game object together with the object's component
// stamp, which changes with every component added or removed and is never shared by two objects:
// while it matches, the object's component list is the one the answer was taken from (and an
// object freed and another made at its address never matches). A miss asks the object.
// Objects are allocated at regular strides, so the address is mixed (Fibonacci hashing) before it
// picks a slot: with the plain low bits, the bodies of a crowd shared slots and evicted each other.
// The entry also keeps the actor's side while no actor has changed side since (Actor::TeamVersion):
// most contacts are between bodies of one side, and are turned away without reading the other actor.
struct ContactActor {
    Actor* actor = nullptr;
    ETeam team = ETeam::TEAM_PLAYER;
};

struct ActorEntry {
    const engine::GameObject* object = nullptr;
    Actor* actor = nullptr;
    std::uint64_t teamVersion = 0;
    std::uint64_t stamp = 0;
    ETeam team = ETeam::TEAM_PLAYER;
    bool teamKnown = false;
};

ActorEntry& EntryOf(const engine::GameObject* object)
{
    constexpr unsigned kSlotBits = 13;
    static std::array<ActorEntry, std::size_t{1} << kSlotBits> entries;
    const std::uint64_t stamp = object->ComponentStamp();
    const std::uint64_t mixed =
        static_cast<std::uint64_t>(reinterpret_cast<std::uintptr_t>(object)) * 0x9E3779B97F4A7C15ull;
    ActorEntry& entry = entries[static_cast<std::size_t>(mixed >> (64 - kSlotBits))];
    if (entry.object != object || entry.stamp != stamp) {
        entry = {};
        entry.object = object;
        entry.actor = object->GetComponent<Actor>();
        entry.stamp = stamp;
    }
    return entry;
}

ContactActor ActorOf(const engine::GameObject* object)
{
    ActorEntry& entry = EntryOf(object);
    if (!entry.actor)
        return {};
    if (!entry.teamKnown || entry.teamVersion != Actor::TeamVersion()) {
        entry.team = entry.actor->Team();
        entry.teamVersion = Actor::TeamVersion();
        entry.teamKnown = true;
    }
    return {entry.actor, entry.team};
}

} // namespace

namespace {

// Every tracker name seen in the run, stored once; the nodes never move.
const std::string* InternedName(std::string_view name)
{
    struct Hash {
        using is_transparent = void;
        std::size_t operator()(std::string_view text) const { return std::hash<std::string_view>{}(text); }
    };
    static auto* names = new std::unordered_set<std::string, Hash, std::equal_to<>>();
    auto found = names->find(name);
    if (found == names->end())
        found = names->emplace(name).first;
    return &*found;
}

} // namespace

TrackerNames& TrackerNames::operator=(std::initializer_list<std::string> names)
{
    clear();
    for (const std::string& name : names)
        push_back(name);
    return *this;
}

void TrackerNames::push_back(std::string_view name)
{
    const std::string* interned = InternedName(name);
    if (!m_spilled && m_count == kInPlace) {
        m_spill.assign(m_inPlace.begin(), m_inPlace.end());
        m_spilled = true;
    }
    if (m_spilled) {
        m_spill.resize(m_count);
        m_spill.push_back(interned);
    } else {
        m_inPlace[m_count] = interned;
    }
    ++m_count;
}

void TrackerNames::erase(const_iterator at)
{
    const std::string** data = Data();
    const std::size_t index = static_cast<std::size_t>(at - begin());
    std::copy(data + index + 1, data + m_count, data + index);
    --m_count;
}

Actor* Actor::OnObject(const engine::GameObject* object) { return object ? EntryOf(object).actor : nullptr; }

Actor::ActorEvent& Actor::onActorInstanced()
{
    static Actor::ActorEvent& event = MakeEvent();
    return event;
}
Actor::ActorEvent& Actor::onActorDestroyed()
{
    static Actor::ActorEvent& event = MakeEvent();
    return event;
}
Actor::ActorEvent& Actor::onActorPossessed()
{
    static Actor::ActorEvent& event = MakeEvent();
    return event;
}
Actor::ActorEvent& Actor::onActorActivate()
{
    static Actor::ActorEvent& event = MakeEvent();
    return event;
}
Actor::ActorEvent& Actor::onActorDeActivate()
{
    static Actor::ActorEvent& event = MakeEvent();
    return event;
}
Actor::ActorEvent& Actor::onDeath()
{
    static Actor::ActorEvent& event = MakeEvent();
    return event;
}

void Actor::Initialize()
{
    onActorInstanced().Clear();
    onActorDestroyed().Clear();
    onActorPossessed().Clear();
    onActorActivate().Clear();
    onActorDeActivate().Clear();
    onDeath().Clear();
}

void Actor::Awake()
{
    GameUnit::Awake();
    onActorInstanced().Invoke(this);
    SetEnabled(true);
}

void Actor::OnDisable()
{
    m_trackers.clear();
    // Deactivating the object stopped the lock-out routine with the others.
    if (!GetGameObject()->ActiveInHierarchy())
        ResetAvoidBump();
}

void Actor::OnDestroy() { onActorDestroyed().Invoke(this); }

void Actor::TakeDamage(SDamageInfo info) { onTakeDamage.Invoke(info); }
void Actor::TakeHeal(SHealInfo info) { onTakeHeal.Invoke(info); }
void Actor::TakeControlCoolTime(SControlCoolTimeInfo info) { onControlCoolTime.Invoke(info); }
void Actor::TakeBumpDamage(SDamageInfo info) { onTakeBumpDamage.Invoke(info); }

std::int64_t Actor::GetBumpDamage(Actor* victim, engine::Vector3 detectedPos)
{
    return BumpDamageValue.Empty() ? 0 : BumpDamageValue.Invoke(victim, detectedPos);
}

engine::Vector3 Actor::GetPositionTargeted(EBodyPointType point)
{
    return point == EBodyPointType::BODY ? CachedTransform()->Position() : PositionTargeted(point);
}

bool Actor::IsValidTarget()
{
    return onCheckAlive.Empty() ? GetGameObject()->ActiveInHierarchy() : onCheckAlive.Invoke();
}

const std::string& Actor::TrackerType() const { return GetGameObject()->Name(); }

engine::Vector3 Actor::PointPos(EBodyPointType point) const
{
    (void)point;
    return W_Pos();
}

engine::Quaternion Actor::PointRot(EBodyPointType point) const
{
    (void)point;
    return W_Rot();
}

engine::Vector3 Actor::PositionTargeted(EBodyPointType point) const
{
    (void)point;
    return W_Pos();
}

bool Actor::IsValidActor(EActorTag mask) const { return SharesBit(m_actorTag, mask); }

void Actor::ChangeTeam(ETeam team)
{
    if (team == m_team)
        return;
    ++s_teamVersion;
    m_team = team;
    engine::Physics2D::ContactGroupsChanged();
}

void Actor::SetActorTag(EActorTag tag, bool add)
{
    if (add && !SharesBit(m_actorTag, tag))
        m_actorTag = m_actorTag | tag;
    else
        m_actorTag = tag;
}

void Actor::RemoveActorTag(EActorTag tag)
{
    if (SharesBit(m_actorTag, tag))
        m_actorTag = m_actorTag & ~tag;
}

void Actor::OnActionPerform(SkillAction* action, std::string_view stateName)
{
    (void)action;
    if (engine::Animator* animator = Anim())
        animator->Play(stateName);
}

void Actor::FaceSide(engine::Transform* root, EDirection side, std::string_view who)
{
    if (!root)
        return;
    engine::Vector3 scale = root->LocalScale();
    if (side == EDirection::DIR_LEFT) {
        scale.x = std::fabs(scale.x);
    } else if (side == EDirection::DIR_RIGHT) {
        scale.x = -std::fabs(scale.x);
    } else {
        engine::Log::Error(std::string(who) + "::UpdateDirection: no side " + std::to_string(static_cast<int>(side)));
        return;
    }
    root->SetLocalScale(scale);
}

void Actor::StopRoutines()
{
    StopAllRoutines();
    ResetAvoidBump();
}

void Actor::OnTriggerContact(engine::Collider2D* other)
{
    // Most contacts are between bodies of one side: they are turned away before the contact
    // point is worked out.
    Actor* victim = other ? BumpVictim(other->GetGameObject()) : nullptr;
    if (!victim)
        return;
    const engine::Vector3 own = W_Pos();
    const engine::Vector2 closest = other->ClosestPoint({own.x, own.y});
    Bump(victim, {closest.x, closest.y, 0.0f});
}

void Actor::OnCollisionContact(const engine::Collision2D& collision)
{
    if (!collision.collider)
        return;
    Actor* victim = BumpVictim(collision.gameObject);
    if (!victim)
        return;
    const engine::Vector3 own = W_Pos();
    const engine::Vector2 closest = collision.collider->ClosestPoint({own.x, own.y});
    Bump(victim, {closest.x, closest.y, 0.0f});
}

Actor* Actor::BumpVictim(engine::GameObject* other) const
{
    // Contacts are reported after the step; a body switched off meanwhile takes no part.
    if (!GetGameObject()->ActiveInHierarchy() || m_avoidBumpTimer > 0.0f || !other)
        return nullptr;
    const ContactActor victim = ActorOf(other);
    if (!victim.actor || victim.team == m_team || !victim.actor->CanTakeBumpDamage())
        return nullptr;
    return victim.actor;
}

void Actor::Bump(Actor* victim, engine::Vector3 contactPoint)
{
    // The lock-out starts before the damage is worked out, also when none follows.
    StopRoutine(m_avoidBumpRoutine);
    m_avoidBumpRoutine = StartRoutine(AvoidBumpRoutine());
    if (BumpDamageValue.Empty())
        return;
    const std::int64_t dam = BumpDamageValue.Invoke(victim, contactPoint);
    if (dam < 1)
        return;
    SDamageInfo info;
    info.Initialize(this, contactPoint, contactPoint);
    info.SetDamage(dam, false);
    victim->TakeBumpDamage(info);
}

engine::Routine Actor::AvoidBumpRoutine()
{
    m_avoidBumpTimer = m_avoidBumpDur;
    // Ends in the step that runs the timer out, so that a lock-out starting in the next contact
    // step is never counted down by this routine too.
    while (m_avoidBumpTimer > 0.0f) {
        m_avoidBumpTimer -= m_actorTime.deltaTime();
        if (m_avoidBumpTimer <= 0.0f)
            break;
        co_await engine::NextFrame();
    }
    m_avoidBumpTimer = 0.0f;
}

} // namespace korvane
