// Actor: the GameUnit that fights (monsters, dice units, projectiles). An actor is only a body: it
// carries its kind flags, its side, the names of the units that target it, and handler slots
// through which damage, heal, cool-time and contact records reach whatever controls it. A
// controller fills the slots when it possesses the body; a body without a controller drops every
// record. Six static events announce the life of actors to the registries and listeners.
//
// Contact damage: both sides of a contact run the contact steps for themselves, each at most once
// per lock-out of its own (AvoidBumpDur seconds of the actor's own time). Trigger and collision
// contacts count while they begin and while they last; exits do not.
#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <iterator>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/animator.h"
#include "engine/core/ref.h"
#include "engine/physics/contact_receiver2d.h"
#include "engine/reactive/signal.h"
#include "engine/routine/routine.h"
#include "game/battle/actors/actor_interfaces.h"
#include "game/battle/actors/damage_info.h"
#include "game/battle/actors/e_direction.h"
#include "game/battle/actors/e_team.h"
#include "game/battle/actors/game_unit.h"
#include "game/core/time/time_system.h"
#include "game/skills/targeting/e_actor_tag.h"

namespace korvane {

class ActorCollection;
class ISkillActionPerformable;
class SkillAction;

// The names of the units that target an actor, in the order they first did. Names are taken and
// dropped every time a shot picks a target, so they are interned (each distinct name is stored
// once for the run) and a list holds pointers, the first few in place: a steady game neither
// copies a name nor grows a list.
class TrackerNames {
public:
    class const_iterator {
    public:
        using iterator_category = std::forward_iterator_tag;
        using value_type = std::string;
        using difference_type = std::ptrdiff_t;
        using pointer = const std::string*;
        using reference = const std::string&;

        const_iterator() = default;
        explicit const_iterator(const std::string* const* at) : m_at(at) {}
        reference operator*() const { return **m_at; }
        pointer operator->() const { return *m_at; }
        const_iterator& operator++()
        {
            ++m_at;
            return *this;
        }
        const_iterator operator++(int)
        {
            const_iterator before = *this;
            ++m_at;
            return before;
        }
        const_iterator& operator+=(difference_type n)
        {
            m_at += n;
            return *this;
        }
        friend const_iterator operator+(const_iterator it, difference_type n) { return it += n; }
        friend difference_type operator-(const_iterator a, const_iterator b) { return a.m_at - b.m_at; }
        friend bool operator==(const_iterator a, const_iterator b) { return a.m_at == b.m_at; }

    private:
        const std::string* const* m_at = nullptr;
    };
    using iterator = const_iterator;

    TrackerNames& operator=(std::initializer_list<std::string> names);

    const_iterator begin() const { return const_iterator(Data()); }
    const_iterator end() const { return const_iterator(Data() + m_count); }
    std::size_t size() const { return m_count; }
    bool empty() const { return m_count == 0; }
    void push_back(std::string_view name);
    void erase(const_iterator at);
    void clear()
    {
        m_count = 0;
        m_spilled = false;
    }

    friend bool operator==(const TrackerNames& a, const std::vector<std::string>& b)
    {
        return std::equal(a.begin(), a.end(), b.begin(), b.end());
    }

private:
    static constexpr std::size_t kInPlace = 4;
    const std::string* const* Data() const { return m_spilled ? m_spill.data() : m_inPlace.data(); }
    const std::string** Data() { return m_spilled ? m_spill.data() : m_inPlace.data(); }

    std::array<const std::string*, kInPlace> m_inPlace{};
    std::vector<const std::string*> m_spill; // the list once it outgrew m_inPlace; kept for the next time
    std::size_t m_count = 0;
    bool m_spilled = false;
};

class Actor : public GameUnit,
              public IDamageTakable,
              public IActorTargetable,
              public IActorTrackable,
              public IDamageInstigator,
              public engine::IContactReceiver2D {
public:
    using ActorEvent = engine::Delegate<void(Actor*)>;

    // Raised when an actor wakes / when its object is destroyed / by a controller at the end of a
    // possession / never / by a pooled body going back to its pool / when a unit has died.
    // They live for the whole run (never destroyed, so listeners may leave them at exit).
    static ActorEvent& onActorInstanced();
    static ActorEvent& onActorDestroyed();
    static ActorEvent& onActorPossessed();
    static ActorEvent& onActorActivate();
    static ActorEvent& onActorDeActivate();
    static ActorEvent& onDeath();
    // Empties the six static events (once at load, before any stage runs).
    static void Initialize();
    // GetComponent<Actor>() of the object, answered from the cache that contact handling keeps
    // (it follows components being added and removed); for handlers that ask it every contact.
    static Actor* OnObject(const engine::GameObject* object);

    // Handler slots; multicast, empty until a controller possesses the body.
    engine::Delegate<void(SDamageInfo)> onTakeDamage;
    engine::Delegate<void(SHealInfo)> onTakeHeal;
    engine::Delegate<void(SControlCoolTimeInfo)> onControlCoolTime;
    engine::Delegate<void(SDamageInfo)> onTakeBumpDamage;
    // Whether the unit is alive; the last connected handler answers.
    engine::Delegate<bool()> onCheckAlive;
    // The contact damage this actor deals to a victim at a contact point; the last handler answers.
    engine::Delegate<std::int64_t(Actor*, engine::Vector3)> BumpDamageValue;

    // --- records from the battle code ---
    void TakeDamage(SDamageInfo info) override;
    void TakeHeal(SHealInfo info);
    void TakeControlCoolTime(SControlCoolTimeInfo info);
    void TakeBumpDamage(SDamageInfo info);
    // 0 when no contact-damage function is installed.
    std::int64_t GetBumpDamage(Actor* victim, engine::Vector3 detectedPos);

    // The transform's world position. Bodies do not override it: the actor registry reads the
    // positions of its bodies straight from their transforms.
    engine::Vector3 W_Pos() const final { return GameUnit::W_Pos(); }

    // --- targeting ---
    // BODY: the transform's world position; other points: PositionTargeted.
    engine::Vector3 GetPositionTargeted(EBodyPointType point) override;
    // The alive check when one is installed, else whether the object is active in the hierarchy.
    bool IsValidTarget() override;
    // The name of the actor's object.
    const std::string& TrackerType() const override;
    virtual engine::Vector3 PointPos(EBodyPointType point) const;
    virtual engine::Quaternion PointRot(EBodyPointType point) const;
    virtual engine::Vector3 PositionTargeted(EBodyPointType point) const;
    // True when the actor's tag shares a bit with the mask.
    virtual bool IsValidActor(EActorTag mask) const;
    virtual bool CanTakeBumpDamage() const = 0;

    // --- tag, side, trackers ---
    EActorTag ActorTag() const { return m_actorTag; }
    // Without add the tag becomes `tag`; with add a tag sharing no bit joins the set and one
    // sharing a bit replaces it.
    void SetActorTag(EActorTag tag, bool add);
    void RemoveActorTag(EActorTag tag);
    ETeam Team() const { return m_team; }
    void SetTeam(ETeam team) { ChangeTeam(team); }
    void SetTeamTag(ETeam team) { ChangeTeam(team); }
    // Grows whenever any actor changes side, so that lists sorted by side can tell they are stale.
    static std::uint64_t TeamVersion() { return s_teamVersion; }
    TrackerNames& Trackers() { return m_trackers; }

    ISkillActionPerformable* ActionPerformer() const { return m_actionPerformer; }
    void SetActionPerformer(ISkillActionPerformable* performer) { m_actionPerformer = performer; }
    engine::Animator* Anim() const { return m_anim.Get(); }
    void SetAnim(engine::Animator* animator) { m_anim = animator; }
    TimeController& ActorTime() { return m_actorTime; }
    float AvoidBumpDur() const { return m_avoidBumpDur; }
    void SetAvoidBumpDur(float seconds) { m_avoidBumpDur = seconds; }
    // Remaining contact lock-out, seconds of the actor's time.
    float AvoidBumpTimer() const { return m_avoidBumpTimer; }
    // The part of the body that movers turn (set on the template).
    engine::Transform* BodyRotatable() const { return m_bodyRotatable.Get(); }
    void SetBodyRotatable(engine::Transform* transform) { m_bodyRotatable = transform; }

    // Plays the animator state of that name (skill actions call it when they act).
    void OnActionPerform(SkillAction* action, std::string_view stateName);

    // Stops every routine of the body and ends its contact lock-out with them, so that a body
    // reused later deals contact damage again. Battle code stops body routines through this.
    void StopRoutines();

    // --- engine contacts ---
    void OnTriggerEnter2D(engine::Collider2D* other) override { OnTriggerContact(other); }
    void OnTriggerStay2D(engine::Collider2D* other) override { OnTriggerContact(other); }
    void OnCollisionEnter2D(const engine::Collision2D& collision) override { OnCollisionContact(collision); }
    void OnCollisionStay2D(const engine::Collision2D& collision) override { OnCollisionContact(collision); }
    // The handlers above turn away every contact with a body of the actor's own side, so the
    // contact step leaves pairs of one side out. A body that handles contacts otherwise names no
    // group.
    std::uint32_t ContactGroup() const override { return static_cast<std::uint32_t>(m_team) + 1; }

protected:
    void Awake() override;
    void OnDisable() override;
    void OnDestroy() override;
    // The lock-out ends (the body left its pool, or its routines were stopped).
    void ResetAvoidBump() { m_avoidBumpTimer = 0.0f; }
    // Turns a body to a side by the sign of its root's x scale: DIR_LEFT positive, DIR_RIGHT
    // negative. Nothing happens without a root; another side is logged as an error for `who`.
    static void FaceSide(engine::Transform* root, EDirection side, std::string_view who);

private:
    friend class ActorCollection;

    void ChangeTeam(ETeam team);
    void OnTriggerContact(engine::Collider2D* other);
    void OnCollisionContact(const engine::Collision2D& collision);
    // The actor a contact with that object would damage, or none (checked before the contact
    // point is worked out).
    Actor* BumpVictim(engine::GameObject* other) const;
    void Bump(Actor* victim, engine::Vector3 contactPoint);
    engine::Routine AvoidBumpRoutine();

    engine::Ref<engine::Animator> m_anim;
    TimeController m_actorTime;
    float m_avoidBumpDur = 0.5f;
    float m_avoidBumpTimer = 0.0f;
    engine::RoutineHandle m_avoidBumpRoutine;
    EActorTag m_actorTag = EActorTag::AT_CHARACTER;
    ETeam m_team = ETeam::TEAM_PLAYER;
    static inline std::uint64_t s_teamVersion = 0;
    engine::Ref<engine::Transform> m_bodyRotatable;
    TrackerNames m_trackers;
    ISkillActionPerformable* m_actionPerformer = nullptr;

    // The registry's index of this actor's entries (see ActorCollection).
    std::uint32_t m_registryMember = 0xFFFFFFFFu;
    std::uint32_t m_registryEpoch = 0;
};

} // namespace korvane
