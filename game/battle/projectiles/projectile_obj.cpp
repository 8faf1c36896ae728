/*
 * Runs one shot per launch. Initialize takes over the launch, picks a target, listens for deaths,
 * arms the shot and builds its mover; Update then waits out the spawn time and moves the shot
 * until its life ends. 2D and 3D contacts are filtered apart and meet in HitActor, which leads to
 * Impact and BounceOrEnd. m_armed guards the whole path: listeners and impact handlers may end the
 * shot in the middle of a hit, so it is read again after they run. Destruction disarms first and
 * reports later, because a report can pool or relaunch the projectile.
 */
#include "game/battle/projectiles/projectile_obj.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>
#include <utility>

#include "engine/core/bind_live.h"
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
#include "game/core/scene/layer_tool.h"
#include "game/skills/runtime_action_dataset.h"
#include "game/skills/skill.h"
#include "game/skills/skill_ability_system.h"

namespace korvane {
namespace {

constexpr float kGuidedBounceRadius = 100.0f;

// Gives zero for a length of 1e-5 or less, so a target at the projectile's own position causes no
// division by zero.
engine::Vector3 Normalised(engine::Vector3 v)
{
    const float length = v.Magnitude();
    return length > 1e-5f ? v / length : engine::Vector3{};
}

} // namespace

ProjectileObj::ProjectileObj() = default;

// The registered death callback captures this, so it must not outlive the object.
ProjectileObj::~ProjectileObj() { StopListening(); }

void ProjectileObj::Awake()
{
    // No Actor wake-up: the projectile runs on its caster's time controller.
    GameUnit::Awake();
    engine::GameObject* object = GetGameObject();
    m_body3D = object->GetComponent<engine::Rigidbody>();
    if (!m_body3D)
        m_body3D = object->GetComponentInChildren<engine::Rigidbody>(true);
    m_trail = object->GetComponentInChildren<engine::TrailRenderer>(true);
    // Parts the template already names are kept; the search only fills the missing ones.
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

// The position, the targeting and the hit list are set before the pick that reads them.
// CreateMover comes last, as it may pick again from the same state.
void ProjectileObj::Initialize(const ProjectileLaunch& launch)
{
    // The effect attached just before the launch stays; the way back to the pool drops it. What
    // an earlier launch held of others (caster, target, hit actors) are handles, which ended with
    // its release; what this launch reads is set here.
    StopListening();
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
    // m_elapsed also counts the spawn wait, so the wait is added here: with LifeTime 5 and
    // SpawnDur 0.5 the shot starts moving at 0.5 s and ends at 5.5 s.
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
    // The launch's target counts as already hit: 2D contacts with it do nothing while it stays in
    // the list.
    if (launch.target)
        m_lastHit.Append(launch.target);
    const std::span<Actor* const> ignore = HitActors();
    SetTarget(ActorPicker::Pick(this, W_Pos(), m_targeting,
                                m_param->BounceMax >= 1 ? ActorPicker::IgnoreList(ignore) : ActorPicker::IgnoreList()));
    // Keyed for the deregistration at the end of the travel; a release before then ends it too.
    GameEventHandler::RegisterListener(EGameEvent::ACTOR_DEATH,
                                       GameEventCallback::Keyed(this, this, [this](GameEventParam& param) {
                                           if (const auto* death = dynamic_cast<const EventActorDeath*>(&param))
                                               OnActorDeath(*death);
                                       }));
    m_listening = true;
    m_armed = true;
    CreateMover();
}

// Fills one of the two optionals and empties the other, leaving m_mover on the filled one, or null
// for an unknown moving type.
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
        // The target only sets the heading here, as the straight mover is given a direction and no
        // target; without one the launch direction stays.
        SetTarget(ActorPicker::Pick(this, W_Pos(), m_targeting, HitActors()));
        if (Actor* target = m_target.Get())
            direction = Normalised(target->W_Pos() - W_Pos());
        break;
    }
    default:
        engine::Log::Error("Can't Create Mover Type : " + std::string(engine::EnumName(p.MovingType)) + " , " +
                           GetGameObject()->Name());
        // The shot stays armed without a mover: it stands still until a contact or its life time
        // ends it.
        DropMover();
        return;
    }
    m_straightMover.emplace(CachedTransform(), nullptr, direction, p.Speed, &p.SpeedCurve, p.UseFixedRotation);
    m_mover = &*m_straightMover;
    m_guidedMover.reset();
}

void ProjectileObj::DropMover()
{
    // Cleared before the optionals, so it never points at a destroyed mover.
    m_mover = nullptr;
    m_straightMover.reset();
    m_guidedMover.reset();
}

// The span points into m_ignoreBuffer, so it holds only until the next call.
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
    // Opens the projectile to contacts again after a 3D collision, which shuts out 2D and 3D
    // contacts alike until this update.
    bColliding = false;
    if (!m_armed)
        return;
    static const int kSlot = engine::FrameProfile::Slot("projectiles");
    engine::ProfileScope scope(kSlot);
    const float dt = m_time ? m_time->deltaTime() : engine::Time::DeltaTime();
    m_elapsed += dt;
    // Only movement and the life check wait: the shot is already armed, so a contact during the
    // spawn time still hits.
    if (m_elapsed < m_param->SpawnDur)
        return;
    // A total of 0 or less means no time limit. Nothing may run after Destruction here, as its
    // report can pool or relaunch the projectile.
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

// Before the first bounce a new pick follows the launch's targeting; after it, the nearest actor
// within kGuidedBounceRadius is taken. With 3 bounces, m_bounceRemain 3 goes the first way, and 2,
// 1 or 0 the second.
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
    // A handle whose actor is gone reads null, so it matches no actor passed in.
    return m_lastHit.AnyOf([actor](const engine::Ref<Actor>& hit) { return hit.Get() == actor; });
}

// Drops contacts without a rigidbody or with the projectile's own, then hands Hit2D the actor, if
// there is one, and the point of the other collider closest to the projectile.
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

// Reads bColliding but does not set it: several 3D triggers may hit in one frame, while a
// collision shuts out whatever follows it.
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
    // Set before the hit, so contacts raised while it is handled are refused too.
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

// Shared end of 2D and 3D hits. The hit event comes before the damage, so a listener that ends the
// projectile there also prevents the damage.
void ProjectileObj::HitActor(Actor* actor, engine::Vector3 detected)
{
    if (!ActorPicker::IsValidTarget(this, actor, m_targeting.TargetTeam, m_targeting.TargetActorTagFlags))
        return;
    engine::Vector3 targeted = actor->GetPositionTargeted(m_targeting.TargetPointType);
    if (!m_param->HitEffectAddr.empty()) {
        // A targeted point within about 1e-5 of the origin counts as none, and the effect goes to
        // the contact point.
        const engine::Vector3 at = targeted.SqrMagnitude() < 1e-10f ? detected : targeted;
        if (ISkillWorld* world = ISkillWorld::Current())
            if (ISkillEffect* effect = world->TakeEffect(m_param->HitEffectAddr))
                effect->Initialize(nullptr, at, engine::Vector3::One(), engine::Quaternion::Identity(), 1.0f);
    }
    // Without IgnoreBounceTargeted only the last actor hit is kept: after A and then B the list
    // holds B, so a bounce may return to A. With it both stay, and 2D contacts hit neither again.
    if (!m_targeting.IgnoreBounceTargeted)
        m_lastHit.Clear();
    m_lastHit.Append(actor);
    if (m_param->TriggerHitEvent) {
        EventParamSkillProjectileOnHit hit(EGameEvent::SKILL_PROJECTILE_HIT_UNIT, this, m_skill.Get(), actor);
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
    Skill* skill = m_skill.Get();
    const std::int64_t damage = skill ? skill->GetDamage(m_damageInfo) : 0;
    // A missing skill and a skill result of 0 both end here, so a shot whose skill is gone uses
    // the parameter set's damage.
    if (damage == 0)
        m_damageInfo.SetDamage(m_param->DamagePerProjectile, false);
    actor->TakeDamage(m_damageInfo);
    onImpact.Emit(actor, this, targeted, detected);
    // The damage or an impact handler may have ended the projectile; there is then nothing left to
    // bounce.
    if (m_armed)
        BounceOrEnd(detected);
}

// With 2 bounces, the first hit lowers m_bounceRemain to 1, the second to 0, and the third ends
// the shot. With no bounces at all, DestroyWhenContact decides between ending and flying on.
void ProjectileObj::BounceOrEnd(engine::Vector3 detected)
{
    if (m_bounceMax > 0 && m_bounceRemain != 0) {
        // PickTarget keeps a target that is still valid, so the current one is dropped to force a
        // new pick.
        SetTarget(nullptr);
        --m_bounceRemain;
        // The first bounce turns a straight shot into a guided one; later bounces keep that mover,
        // which gets its next target through PickTarget.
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

// Uses the effect of the skill's ability system, not the parameter set's address as HitActor does;
// once the skill is gone, nothing is shown.
void ProjectileObj::SpawnHitEffect(engine::Vector3 position)
{
    const Skill* skill = m_skill.Get();
    SkillAbilitySystem* abilities = skill ? skill->AbilitySys() : nullptr;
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
    // A life scale of 0 gives an Effect a life of 0, so it lasts until Destruction or
    // ClearWhenHide releases it.
    effect->Initialize(at, {}, engine::Vector3::One(), engine::Quaternion::Identity(), 0.0f);
    m_attachedEffect = effect;
}

// Forgets a target that died, so the next PickTarget chooses another; a straight shot's heading is
// already fixed and needs no change.
void ProjectileObj::OnActorDeath(const EventActorDeath& death)
{
    // The victim is the dead unit's body, which is what a projectile targets.
    if (!m_guided)
        return;
    if (Actor* target = m_target.Get(); target && static_cast<IDamageTakable*>(target) == death.victim)
        SetTarget(nullptr);
}

// Only the first call after a registration does anything. The callback is found by its key, this
// projectile; the empty function passed here just fills the argument.
void ProjectileObj::StopListening()
{
    if (!std::exchange(m_listening, false))
        return;
    GameEventHandler::DeregisterListener(EGameEvent::ACTOR_DEATH,
                                         GameEventCallback::Keyed(this, [](GameEventParam&) {}));
}

void ProjectileObj::SetTarget(Actor* target) { m_target = target; }

void ProjectileObj::Destruction()
{
    if (!m_armed)
        return;
    // Disarmed before anything else, so a nested call from a step below returns at once.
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
    // Taken out of the member before the report: a handler may relaunch the projectile, and an
    // effect attached for that next launch must not be the one released below.
    ISkillEffect* effect = std::exchange(m_attachedEffect, nullptr);
    if (CustomAnimation* anim = DeactiveAnim.Get()) {
        // Reported when the animation completes; a return to the pool before then drops it.
        m_deactivating = true;
        anim->Play(this, m_time)->OnComplete(engine::BindLive(this, &ProjectileObj::ReportDestruction));
    } else {
        ReportDestruction();
    }
    // Works on the local pointer alone, since the report may already have sent the projectile
    // away.
    if (effect)
        if (ISkillWorld* world = ISkillWorld::Current())
            world->ReleaseEffect(effect);
}

void ProjectileObj::Explosion(engine::Vector3 position)
{
    if (!m_armed)
        return;
    SpawnHitEffect(position);
    Destruction();
}

// Two handler lists take turns: a reported one, once emptied, waits in m_spareReport and becomes
// onDestruction at the next report. If a handler relaunches and that launch ends within the
// handler too, the inner report has already kept its list, so the outer one is let go.
void ProjectileObj::ReportDestruction()
{
    m_deactivating = false;
    // The handlers are dropped before they run, so a handler that launches again keeps its own.
    engine::Signal<ISkillProjectile*> report = std::move(onDestruction);
    if (std::exchange(m_spareReady, false))
        onDestruction = std::move(m_spareReport);
    // Its own life, not its launch: a handler sends it back to its pool as a rule.
    const engine::LifeRef<ProjectileObj> self(this);
    report.Emit(this);
    // Ended once they ran, as they would be with the list; the list is kept (when no report
    // inside this one kept its own already, and the projectile is still there).
    if (!self.Get() || m_spareReady)
        return;
    report.DisconnectAll();
    m_spareReport = std::move(report);
    m_spareReady = true;
}

// Wakes the body that Destruction or the release put to sleep; the shot itself stays disarmed
// until Initialize.
void ProjectileObj::OnGetFromPool()
{
    if (engine::Rigidbody* body = m_body3D.Get())
        body->WakeUp();
    GetGameObject()->SetActive(true);
}

void ProjectileObj::OnReleaseFromPool()
{
    if (engine::Rigidbody* body = m_body3D.Get())
        body->Sleep();
    GetGameObject()->SetActive(false);
}

void ProjectileObj::ClearWhenHide()
{
    // Whatever way it comes back (its destruction, a force release in mid-flight), it hits
    // nothing more and reports to no one of this launch; its effect goes back to its own pool.
    StopAllRoutines();
    m_armed = false;
    m_deactivating = false;
    onImpact.DisconnectAll();
    onDestruction.DisconnectAll();
    // Already null when Destruction took the effect, so it is not released twice.
    if (ISkillEffect* effect = std::exchange(m_attachedEffect, nullptr))
        if (ISkillWorld* world = ISkillWorld::Current())
            world->ReleaseEffect(effect);
}

} // namespace korvane
