#include "game/battle/projectiles/projectile_obj.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>
#include <utility>

#include "engine/core/frame_profile.h"
#include "engine/core/game_object.h"
#include "engine/core/layer_mask.h"
#include "engine/log/log.h"
#include "engine/physics/collider2d.h"
#include "engine/physics/rigidbody2d.h"
#include "engine/random/random.h"
#include "engine/render/trail_renderer.h"
#include "engine/runtime/time.h"
#include "game/battle/actors/actor_picker.h"
#include "game/battle/motion/movers.h"
#include "game/core/util/layer_tool.h"
#include "game/skills/runtime_action_dataset.h"
#include "game/skills/skill.h"
#include "game/skills/skill_ability_system.h"

namespace korvane {
namespace {

constexpr float kGuidedBounceRadius = 100.0f;

engine::Vector3 Normalised(engine::Vector3 v)
{
    const float length = v.Magnitude();
    return length > 1e-5f ? v / length : engine::Vector3{};
}

} // namespace

// Every launched projectile listens to actor deaths, yet a death matters only to the guided ones
// aiming at the dead actor (they drop their target), and a projectile's answer to a death changes
// nothing but its own target, which no other death listener reads. So the projectiles share one
// bus listener, and each keeps the actor it aims at in a flat list a death is matched against;
// the others are never called.
//
// Each projectile keeps its own registration on the bus's rules: it is heard from the raise
// after its launch, and one that stops listening during a raise is still called by the raises
// running then (reading its state at that time, whatever it aims at, hence kAnyTarget). The
// registrations belong to one bus; when that bus is gone (and its listeners with it), they go too.
class ProjectileDeathWatch {
public:
    static ProjectileDeathWatch& Instance()
    {
        static auto* watch = new ProjectileDeathWatch();
        return *watch;
    }

    // The slot of the projectile's registration, or none when there is no bus to listen on.
    std::size_t Join(ProjectileObj& projectile)
    {
        GameEventHandler* bus = GameEventHandler::instance();
        if (!bus)
            return ProjectileObj::kNoWatchSlot;
        if (m_bus.Get() != bus)
            Rebind(bus);
        else
            CompactIfWorth();
        const std::size_t slot = m_watchers.size();
        m_targets.push_back(Key(projectile.m_target.Get()));
        m_watchers.push_back(
            Watcher{&projectile, engine::Ref<ProjectileObj>(&projectile), bus->RaiseSerial(), kStillListening});
        return slot;
    }

    void Leave(ProjectileObj& projectile)
    {
        // Looked up (and made when missing) as a deregistration from the bus does.
        GameEventHandler::instance();
        const std::size_t slot = std::exchange(projectile.m_watchSlot, ProjectileObj::kNoWatchSlot);
        if (slot == ProjectileObj::kNoWatchSlot || slot >= m_watchers.size() ||
            m_watchers[slot].projectile != &projectile)
            return;
        GameEventHandler* bus = m_bus.Get();
        const bool raising = bus && bus->Raising();
        m_watchers[slot].removedAt = bus ? bus->RaiseSerial() : 0;
        m_targets[slot] = raising ? &kAnyTarget : nullptr;
        if (raising)
            m_anyTargetSlots.push_back(slot);
        ++m_removed;
        CompactIfWorth();
    }

    // A projectile going away is not called again, even by a raise still running.
    void Forget(const ProjectileObj& projectile)
    {
        const GameEventHandler* bus = m_bus.Get();
        if (!bus || !bus->Raising())
            return; // only raises running reach registrations already ended
        for (Watcher& watcher : m_watchers)
            if (watcher.projectile == &projectile)
                watcher.alive.Reset();
    }

    void Aim(std::size_t slot, const Actor* target) { m_targets[slot] = Key(target); }

private:
    struct Watcher {
        ProjectileObj* projectile;
        engine::Ref<ProjectileObj> alive; // empty once the projectile is destroyed
        std::uint64_t addedAt;
        std::uint64_t removedAt; // kStillListening while registered
    };
    static constexpr std::uint64_t kStillListening = ~std::uint64_t{0};
    static inline const char kAnyTarget = 0;

    static const void* Key(const Actor* target) { return static_cast<const IDamageTakable*>(target); }

    void Rebind(GameEventHandler* bus)
    {
        for (const Watcher& watcher : m_watchers)
            if (watcher.removedAt == kStillListening)
                watcher.projectile->m_watchSlot = ProjectileObj::kNoWatchSlot;
        m_watchers.clear();
        m_targets.clear();
        m_anyTargetSlots.clear();
        m_removed = 0;
        m_bus = bus;
        GameEventHandler::RegisterListener(EGameEvent::ACTOR_DEATH,
                                           GameEventCallback::Keyed(this, [](GameEventParam& param) {
                                               if (const auto* death = dynamic_cast<const EventActorDeath*>(&param))
                                                   Instance().OnActorDeath(*death);
                                           }));
    }

    void OnActorDeath(const EventActorDeath& death)
    {
        const GameEventHandler* bus = m_bus.Get();
        if (!bus)
            return;
        const std::uint64_t serial = bus->CurrentRaise();
        const void* victim = death.victim;
        // A projectile's answer only clears its own target: nothing joins or leaves meanwhile.
        const auto answer = [&](std::size_t i) {
            const Watcher& watcher = m_watchers[i];
            if (watcher.addedAt >= serial || watcher.removedAt < serial)
                return;
            if (ProjectileObj* projectile = watcher.alive.Get())
                projectile->OnActorDeath(death);
        };
        if (m_anyTargetSlots.empty()) {
            // The usual case (no registration ended inside a raise still running): a plain search
            // for the victim over the list, every projectile in flight a pointer compare.
            const auto begin = m_targets.begin();
            const auto end = m_targets.end();
            for (auto it = std::find(begin, end, victim); it != end; it = std::find(it + 1, end, victim))
                answer(static_cast<std::size_t>(it - begin));
            return;
        }
        for (std::size_t i = 0; i < m_targets.size(); ++i)
            if (m_targets[i] == victim || m_targets[i] == &kAnyTarget)
                answer(i);
    }

    // A registration ended inside a raise is reached only by the raises running then: once none
    // runs it is an ended registration like any other, and the death search goes back to its
    // plain form.
    void SettleEnded()
    {
        if (m_anyTargetSlots.empty())
            return;
        if (const GameEventHandler* bus = m_bus.Get(); bus && bus->Raising())
            return;
        for (const std::size_t slot : m_anyTargetSlots)
            m_targets[slot] = nullptr;
        m_anyTargetSlots.clear();
    }

    // Drops ended registrations once they are half the list; between raises only, where they
    // can no longer be called.
    void CompactIfWorth()
    {
        if (const GameEventHandler* bus = m_bus.Get(); bus && bus->Raising())
            return;
        SettleEnded(); // the slots it lists are about to move
        if (m_removed == 0 || m_removed * 2 < m_watchers.size())
            return;
        std::size_t kept = 0;
        for (std::size_t i = 0; i < m_watchers.size(); ++i) {
            if (m_watchers[i].removedAt != kStillListening)
                continue;
            m_watchers[kept] = m_watchers[i];
            m_targets[kept] = m_targets[i];
            m_watchers[kept].projectile->m_watchSlot = kept;
            ++kept;
        }
        m_watchers.resize(kept);
        m_targets.resize(kept);
        m_removed = 0;
    }

    std::vector<const void*> m_targets;        // per slot: the actor aimed at (as a damage taker)
    std::vector<std::size_t> m_anyTargetSlots; // the slots holding kAnyTarget
    std::vector<Watcher> m_watchers;
    engine::Ref<GameEventHandler> m_bus;
    std::size_t m_removed = 0;
};

ProjectileObj::ProjectileObj() = default;

ProjectileObj::~ProjectileObj()
{
    StopListening();
    ProjectileDeathWatch::Instance().Forget(*this);
}

void ProjectileObj::Awake()
{
    // No Actor wake-up: the projectile runs on its caster's time controller.
    GameUnit::Awake();
    engine::GameObject* object = GetGameObject();
    m_body3D = object->GetComponent<engine::Rigidbody>();
    if (!m_body3D)
        m_body3D = object->GetComponentInChildren<engine::Rigidbody>(true);
    m_trail = object->GetComponentInChildren<engine::TrailRenderer>(true);
    if (!Body.Get() || !EffectTrail.Get()) {
        // The last of each name wins, as a template's deepest part is the one meant.
        engine::Transform* body = nullptr;
        engine::Transform* trail = nullptr;
        for (engine::Transform* t : object->GetComponentsInChildren<engine::Transform>(true)) {
            if (t->GetGameObject()->Name() == "body")
                body = t;
            if (t->GetGameObject()->Name() == "trail")
                trail = t;
        }
        if (!Body.Get())
            Body = body;
        if (!EffectTrail.Get())
            EffectTrail = trail;
    }
    if (const int layer = engine::LayerMask::NameToLayer("Projectile"); layer >= 0)
        EngineExtensions::ChangeLayerHierarchy(object, layer);
}

void ProjectileObj::Initialize(const ProjectileLaunch& launch)
{
    // The effect attached just before the launch stays; the pool paths drop it.
    ISkillEffect* effect = std::exchange(m_attachedEffect, nullptr);
    Disarm();
    m_attachedEffect = effect;
    SetEnabled(true);
    SetActorTag(EActorTag::AT_PROJECTILE, false);
    m_owner = launch.caster;
    if (launch.caster)
        SetTeam(launch.caster->Team());
    m_skill = launch.skill;
    m_param = launch.param;
    if (launch.targeting)
        m_targeting = *launch.targeting;
    if (!m_param) {
        // Nothing to fly by: straight back to the pool.
        engine::Log::Error("Projectile Param is Null " +
                           (launch.caster ? launch.caster->GetGameObject()->Name() : std::string()));
        onDestruction.Emit(this);
        onDestruction.DisconnectAll();
        return;
    }
    m_initialDir = launch.direction;
    m_lifeTime = m_param->LifeTime + m_param->SpawnDur;
    m_bounceRemain = m_bounceMax = launch.runtime ? launch.runtime->BounceCount : m_param->BounceMax;
    m_scaleFactor = launch.runtime ? launch.runtime->Scale : 1.0f;
    m_initialScale = m_param->InitScale;
    m_time = launch.time;
    m_elapsed = 0.0f;
    SetW_Pos(launch.position + m_param->SpawnOffset);
    SetW_Rot(m_param->UseFixedRotation ? engine::Quaternion::Euler(m_param->FixedRotEuler) : launch.rotation);
    SetL_Scale(m_param->InitScale * m_scaleFactor);
    m_lastHit.Clear();
    if (launch.target)
        m_lastHit.Append(launch.target);
    const std::span<Actor* const> ignore = HitActors();
    SetTarget(ActorPicker::Pick(this, W_Pos(), m_targeting,
                                m_param->BounceMax >= 1 ? ActorPicker::IgnoreList(ignore) : ActorPicker::IgnoreList()));
    m_watchSlot = ProjectileDeathWatch::Instance().Join(*this);
    m_listening = true;
    m_armed = true;
    CreateMover();
}

void ProjectileObj::CreateMover()
{
    const ProjectileParam& p = *m_param;
    engine::Vector3 direction = m_initialDir;
    m_guided = false;
    switch (p.MovingType) {
    case EProjectileMovingType::DIRECTIONAL:
        break;
    case EProjectileMovingType::GUIDED:
        m_guided = true;
        m_guidedMover.emplace(
            CachedTransform(), p.Speed, [this]() -> IActorTargetable* { return PickTarget(); }, m_initialDir,
            EBodyPointType::BODY, p.UseFixedRotation);
        m_mover = &*m_guidedMover;
        m_straightMover.reset();
        return;
    case EProjectileMovingType::RANDOM: {
        // Towards a random point of the ring of radii 1 and 10 around the projectile.
        const float angle = engine::Random::Range(0.0f, 360.0f) / 57.29577951308232f;
        const float radius = engine::Random::Range(1.0f, 10.0f);
        direction = Normalised(engine::Vector3{std::cos(angle) * radius, std::sin(angle) * radius, 0.0f});
        break;
    }
    case EProjectileMovingType::TARGET_INITIALED: {
        SetTarget(ActorPicker::Pick(this, W_Pos(), m_targeting, HitActors()));
        if (Actor* target = m_target.Get())
            direction = Normalised(target->W_Pos() - W_Pos());
        break;
    }
    default:
        engine::Log::Error("Can't Create Mover Type : " + std::string(engine::EnumName(p.MovingType)) + " , " +
                           GetGameObject()->Name());
        DropMover();
        return;
    }
    m_straightMover.emplace(CachedTransform(), nullptr, direction, p.Speed, &p.SpeedCurve, p.UseFixedRotation);
    m_mover = &*m_straightMover;
    m_guidedMover.reset();
}

void ProjectileObj::DropMover()
{
    m_mover = nullptr;
    m_straightMover.reset();
    m_guidedMover.reset();
}

std::span<Actor* const> ProjectileObj::HitActors()
{
    m_ignoreBuffer.clear();
    m_lastHit.ForEach([this](const engine::Ref<Actor>& hit) {
        if (Actor* actor = hit.Get())
            m_ignoreBuffer.push_back(actor);
    });
    return m_ignoreBuffer;
}

void ProjectileObj::Update()
{
    bColliding = false;
    if (!m_armed)
        return;
    static const int kSlot = engine::FrameProfile::Slot("projectiles");
    engine::ProfileScope scope(kSlot);
    const float dt = m_time ? m_time->deltaTime() : engine::Time::DeltaTime();
    m_elapsed += dt;
    if (m_elapsed < m_param->SpawnDur)
        return;
    if (m_lifeTime > 0.0f && m_elapsed >= m_lifeTime) {
        Destruction();
        return;
    }
    if (m_mover) {
        static const int kMovers = engine::FrameProfile::Slot("movers");
        engine::ProfileScope moving(kMovers);
        m_mover->UpdateMove(dt);
    }
}

Actor* ProjectileObj::PickTarget()
{
    Actor* target = m_target.Get();
    if (target && target->IsValidTarget())
        return target;
    SetTarget(nullptr);
    const std::span<Actor* const> ignore = HitActors();
    if (m_bounceMax > 0 && m_bounceRemain < m_bounceMax)
        SetTarget(ActorPicker::PickNearest(this, Team(), m_targeting.TargetActorTagFlags, W_Pos(), 0.0f,
                                           kGuidedBounceRadius, ignore));
    else
        SetTarget(ActorPicker::Pick(this, W_Pos(), m_targeting,
                                    m_bounceMax > 0 ? ActorPicker::IgnoreList(ignore) : ActorPicker::IgnoreList()));
    return m_target.Get();
}

bool ProjectileObj::InHitList(const Actor* actor) const
{
    return m_lastHit.AnyOf([actor](const engine::Ref<Actor>& hit) { return hit.Get() == actor; });
}

void ProjectileObj::Contact(engine::Collider2D* other, bool onlyScenery)
{
    if (!m_armed || !other || bColliding)
        return;
    engine::Rigidbody2D* body = other->AttachedRigidbody();
    if (!body || body->GetGameObject() == GetGameObject())
        return;
    // A staying contact only ends the projectile on static scenery; anything else (the actors
    // it flies through, every frame) is done with here.
    if (onlyScenery && !body->GetGameObject()->IsStatic())
        return;
    Actor* actor = body->GetGameObject()->GetComponent<Actor>();
    if (onlyScenery && actor)
        return;
    const engine::Vector3 own = W_Pos();
    const engine::Vector2 closest = other->ClosestPoint({own.x, own.y});
    Hit2D(actor, {closest.x, closest.y, 0.0f}, body->GetGameObject()->IsStatic());
}

void ProjectileObj::OnTriggerEnter2D(engine::Collider2D* other) { Contact(other, false); }
void ProjectileObj::OnTriggerStay2D(engine::Collider2D* other) { Contact(other, true); }
void ProjectileObj::OnCollisionEnter2D(const engine::Collision2D& collision) { Contact(collision.collider, false); }

void ProjectileObj::Hit2D(Actor* actor, engine::Vector3 detected, bool staticScenery)
{
    // Nothing hits between the destruction and the next launch (the deactivation time included).
    if (!m_armed || (actor && InHitList(actor)))
        return;
    if (!actor) {
        if (staticScenery) {
            SpawnHitEffect(detected);
            Destruction();
        }
        return;
    }
    HitActor(actor, detected);
}

void ProjectileObj::Contact3D(engine::Collider* other)
{
    if (!m_armed || !other || bColliding)
        return;
    engine::Rigidbody* body = other->AttachedRigidbody();
    if (!body || body->GetGameObject() == GetGameObject())
        return;
    Hit3D(body->GetGameObject()->GetComponent<Actor>(), other->ClosestPoint(W_Pos()));
}

void ProjectileObj::OnTriggerEnter(engine::Collider* other) { Contact3D(other); }

void ProjectileObj::OnCollisionEnter(const engine::Collision& collision)
{
    if (!m_armed || bColliding)
        return;
    engine::Rigidbody* body = collision.collider ? collision.collider->AttachedRigidbody() : nullptr;
    if (!body || body->GetGameObject() == GetGameObject())
        return;
    bColliding = true;
    Hit3D(body->GetGameObject()->GetComponent<Actor>(), collision.collider->ClosestPoint(W_Pos()));
}

void ProjectileObj::Hit3D(Actor* actor, engine::Vector3 detected)
{
    if (!m_armed)
        return;
    if (!actor) {
        if (!m_param->HitEffectAddr.empty()) {
            SpawnHitEffect(detected);
            Destruction();
        }
        return;
    }
    HitActor(actor, detected);
}

void ProjectileObj::HitActor(Actor* actor, engine::Vector3 detected)
{
    if (!ActorPicker::IsValidTarget(this, actor, m_targeting.TargetTeam, m_targeting.TargetActorTagFlags))
        return;
    engine::Vector3 targeted = actor->GetPositionTargeted(m_targeting.TargetPointType);
    if (!m_param->HitEffectAddr.empty()) {
        const engine::Vector3 at = targeted.SqrMagnitude() < 1e-10f ? detected : targeted;
        if (ISkillWorld* world = ISkillWorld::Current())
            if (ISkillEffect* effect = world->TakeEffect(m_param->HitEffectAddr))
                effect->Initialize(nullptr, at, engine::Vector3::One(), engine::Quaternion::Identity(), 1.0f);
    }
    if (!m_targeting.IgnoreBounceTargeted)
        m_lastHit.Clear();
    m_lastHit.Append(actor);
    if (m_param->TriggerHitEvent) {
        EventParamSkillProjectileOnHit hit(EGameEvent::SKILL_PROJECTILE_HIT_UNIT, this, m_skill, actor);
        GameEventHandler::RaiseEvent(hit);
        if (!m_armed)
            return; // a listener ended the projectile
    }
    Impact(actor, targeted, detected);
}

void ProjectileObj::Impact(Actor* actor, engine::Vector3 targeted, engine::Vector3 detected)
{
    m_damageInfo = SDamageInfo{};
    m_damageInfo.Initialize(this, targeted, detected);
    const std::int64_t damage = m_skill ? m_skill->GetDamage(m_damageInfo) : 0;
    if (damage == 0)
        m_damageInfo.SetDamage(m_param->DamagePerProjectile, false);
    actor->TakeDamage(m_damageInfo);
    onImpact.Emit(actor, this, targeted, detected);
    if (m_armed)
        BounceOrEnd(detected);
}

void ProjectileObj::BounceOrEnd(engine::Vector3 detected)
{
    if (m_bounceMax > 0 && m_bounceRemain != 0) {
        SetTarget(nullptr);
        --m_bounceRemain;
        if (!m_guided) {
            m_guided = true;
            m_guidedMover.emplace(
                CachedTransform(), m_param->Speed, [this]() -> IActorTargetable* { return PickTarget(); }, m_initialDir,
                m_targeting.TargetPointType, m_param->UseFixedRotation);
            m_mover = &*m_guidedMover;
            m_straightMover.reset();
        }
        SpawnHitEffect(detected);
        return;
    }
    if (m_bounceMax > 0 || m_param->DestroyWhenContact) {
        SpawnHitEffect(W_Pos());
        Destruction();
    }
}

void ProjectileObj::SpawnHitEffect(engine::Vector3 position)
{
    SkillAbilitySystem* abilities = m_skill ? m_skill->AbilitySys() : nullptr;
    if (!abilities)
        return;
    if (ISkillEffect* effect = abilities->GetHitEffect())
        effect->Initialize(nullptr, position, engine::Vector3::One(), engine::Quaternion::Identity(), 1.0f);
}

void ProjectileObj::AttachEffect(ISkillEffect* effect)
{
    if (!effect)
        return;
    engine::Transform* at = effect->AttachPointType() == EBodyPointType::TRAIL ? EffectTrail.Get() : Body.Get();
    if (!at)
        at = CachedTransform();
    effect->Initialize(at, {}, engine::Vector3::One(), engine::Quaternion::Identity(), 0.0f);
    m_attachedEffect = effect;
}

void ProjectileObj::OnActorDeath(const EventActorDeath& death)
{
    // The victim is the dead unit's body, which is what a projectile targets.
    if (!m_guided)
        return;
    if (Actor* target = m_target.Get(); target && static_cast<IDamageTakable*>(target) == death.victim)
        SetTarget(nullptr);
}

void ProjectileObj::StopListening()
{
    if (!m_listening)
        return;
    ProjectileDeathWatch::Instance().Leave(*this);
    m_listening = false;
}

void ProjectileObj::SetTarget(Actor* target)
{
    m_target = target;
    if (m_watchSlot != kNoWatchSlot)
        ProjectileDeathWatch::Instance().Aim(m_watchSlot, m_target.Get());
}

void ProjectileObj::Destruction()
{
    if (!m_armed)
        return;
    m_armed = false;
    SetEnabled(false);
    onImpact.DisconnectAll();
    DropMover();
    m_lastHit.Clear();
    if (Actor* target = m_target.Get())
        ActorPicker::ActorUnTargeted(target, this);
    SetTarget(nullptr);
    if (engine::Rigidbody* body = m_body3D.Get())
        body->Sleep();
    if (engine::TrailRenderer* trail = m_trail.Get())
        trail->Clear();
    StopListening();
    ISkillEffect* effect = std::exchange(m_attachedEffect, nullptr);
    if (CustomAnimation* anim = DeactiveAnim.Get()) {
        // Reported when the animation completes; a return to the pool before then drops it.
        m_deactivating = true;
        engine::Ref<ProjectileObj> self(this);
        anim->Play(this, m_time)->OnComplete([self] {
            if (ProjectileObj* projectile = self.Get())
                projectile->ReportDestruction();
        });
    } else {
        ReportDestruction();
    }
    if (effect)
        if (ISkillWorld* world = ISkillWorld::Current())
            world->ReleaseEffect(effect);
}

void ProjectileObj::ReportDestruction()
{
    m_deactivating = false;
    // The handlers are dropped before they run, so a handler that launches again keeps its own.
    engine::Signal<ISkillProjectile*> report = std::move(onDestruction);
    if (std::exchange(m_spareReady, false))
        onDestruction = std::move(m_spareReport);
    const engine::Ref<ProjectileObj> self(this);
    report.Emit(this);
    // Ended once they ran, as they would be with the list; the list is kept (when no report
    // inside this one kept its own already, and the projectile is still there).
    if (!self.Get() || m_spareReady)
        return;
    report.DisconnectAll();
    m_spareReport = std::move(report);
    m_spareReady = true;
}

void ProjectileObj::Disarm()
{
    m_armed = false;
    onImpact.DisconnectAll();
    StopListening();
    DropMover();
    m_lastHit.Clear();
    SetTarget(nullptr);
    if (ISkillEffect* effect = std::exchange(m_attachedEffect, nullptr))
        if (ISkillWorld* world = ISkillWorld::Current())
            world->ReleaseEffect(effect);
}

void ProjectileObj::OnGetFromPool()
{
    if (engine::Rigidbody* body = m_body3D.Get())
        body->WakeUp();
    GetGameObject()->SetActive(true);
}

void ProjectileObj::OnReleaseFromPool()
{
    Disarm();
    onDestruction.DisconnectAll();
    m_deactivating = false;
    if (engine::Rigidbody* body = m_body3D.Get())
        body->Sleep();
    GetGameObject()->SetActive(false);
}

void ProjectileObj::ClearWhenHide()
{
    StopAllRoutines();
    Disarm();
    onDestruction.DisconnectAll();
    m_deactivating = false;
}

} // namespace korvane
