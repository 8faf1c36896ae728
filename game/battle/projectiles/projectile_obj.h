// ProjectileObj: the pooled projectile of the battle world. A projectile action takes it from the
// pool, launches it for a caster and a skill, and gets it back when it reports its destruction. It
// waits its spawn time in place, picks a target, flies by a mover, hits actors of the other side on
// 2D contact, deals its skill's damage, then bounces to the next target, flies on, or ends.
//
// Whatever path sends a projectile back to its pool (its destruction, the pool's force release
// between stages), it drops its destruction and impact handlers and its attached effect, so a
// reused projectile never reports to an earlier launch; the release ends its handles, and with
// them its death listener. Contacts are ignored from its destruction until its next launch. Its
// skill is reached through a handle: a shot outlives a caster whose skills go with it, and then
// still hits with its parameter set's damage.
//
// A template may give it a deactivation animation (DeactiveAnim): the projectile then plays it on
// itself when it ends and reports its destruction once the animation completes. It also takes 3D
// contacts for 3D bodies; the battle world is 2D, so no shipped content produces them.
#pragma once

#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "engine/core/ref.h"
#include "engine/physics/physics3d.h"
#include "game/battle/actors/actor.h"
#include "game/battle/actors/damage_info.h"
#include "game/battle/motion/movers.h"
#include "game/battle/presentation/anim/custom_animation.h"
#include "game/battle/projectiles/hit_list.h"
#include "game/core/events/game_event_handler.h"
#include "game/services/assets/i_pool_object.h"
#include "game/skills/actions/projectile_param.h"
#include "game/skills/skill.h"
#include "game/skills/skill_world.h"
#include "game/skills/targeting/skill_targeting_param.h"

namespace engine {
class TrailRenderer;
}

namespace korvane {

class Effect;

class ProjectileObj : public Actor,
                      public IPoolObject,
                      public ISkillProjectile,
                      public IGameEventPoster,
                      public ICustomAnimRoot,
                      public engine::IContactReceiver3D {
public:
    ProjectileObj();
    ~ProjectileObj() override;

    engine::Signal<Actor*, ProjectileObj*, engine::Vector3, engine::Vector3> onImpact;
    engine::Signal<ISkillProjectile*> onDestruction;
    // The template's own parts: they pass to each next launch with the projectile.
    engine::LifeRef<engine::Transform> Body;        // where attached effects sit
    engine::LifeRef<engine::Transform> EffectTrail; // where TRAIL effects sit
    engine::LifeRef<CustomAnimation> DeactiveAnim;  // played when the projectile ends; optional

    // ISkillProjectile
    void Initialize(const ProjectileLaunch& launch) override;
    void AttachEffect(ISkillEffect* effect) override;
    engine::Signal<ISkillProjectile*>& OnDestruction() override { return onDestruction; }
    engine::Transform* ProjectileTransform() override { return CachedTransform(); }

    // Ends the travel: disarms, reports the destruction once and drops its effect.
    void Destruction();
    // Ends the travel with the ability's hit effect at the position (nothing once it has ended).
    void Explosion(engine::Vector3 position);

    // IPoolObject
    void OnGetFromPool() override;
    void OnReleaseFromPool() override;
    void ClearWhenHide() override;
    void OnDestroyFromPool() override {}

    bool CanTakeBumpDamage() const override { return false; }

    // ICustomAnimRoot: the deactivation animation moves the projectile itself.
    engine::Transform* GetTransform() const override { return Component::GetTransform(); }
    engine::Vector3 GetPosition() const override { return W_Pos(); }
    engine::Vector3 GetScale() const override { return m_initialScale * m_scaleFactor; }
    engine::Quaternion GetRotation() const override { return W_Rot(); }

    // 3D contacts: actors are hit without the hit list's check; scenery ends the projectile only
    // when it has a hit effect. One 3D collision counts per frame.
    void OnTriggerEnter(engine::Collider* other) override;
    void OnCollisionEnter(const engine::Collision& collision) override;

    // 2D contacts: actors are hit, static scenery ends the projectile.
    void OnTriggerEnter2D(engine::Collider2D* other) override;
    void OnTriggerStay2D(engine::Collider2D* other) override;
    void OnCollisionEnter2D(const engine::Collision2D& collision) override;
    void OnCollisionStay2D(const engine::Collision2D&) override {}
    // Projectiles form a group of their own: a contact with another projectile never hits (it
    // is no actor and no static scenery) whether it begins, lasts or ends, and only projectiles
    // can join or leave the group, so the contact step leaves their pairs out. Actors name their
    // side plus one, far below this value.
    static constexpr std::uint32_t kContactGroup = 0x80000000u;
    std::uint32_t ContactGroup() const override { return kContactGroup; }

    // The target getter of the guided mover: the current target while it is valid, else a new pick.
    Actor* PickTarget();
    // The hit of one actor (none: scenery) at a detected position.
    void Hit2D(Actor* actor, engine::Vector3 detected, bool staticScenery);
    void Hit3D(Actor* actor, engine::Vector3 detected);

    bool IsArmed() const { return m_armed; }
    // From the destruction until the deactivation animation has completed.
    bool IsDeactivating() const { return m_deactivating; }
    engine::Rigidbody* Body3D() const { return m_body3D.Get(); }
    Actor* Target() const { return m_target.Get(); }
    int BounceRemain() const { return m_bounceRemain; }
    const ProjectileParam* Param() const { return m_param; }

protected:
    void Awake() override;
    void Update() override;

private:
    void CreateMover();
    void Impact(Actor* actor, engine::Vector3 targeted, engine::Vector3 detected);
    void BounceOrEnd(engine::Vector3 detected);
    void SpawnHitEffect(engine::Vector3 position);
    void Contact(engine::Collider2D* other, bool onlyScenery);
    void Contact3D(engine::Collider* other);
    void HitActor(Actor* actor, engine::Vector3 detected);
    void ReportDestruction();
    void OnActorDeath(const EventActorDeath& death);
    void StopListening();
    void SetTarget(Actor* target);
    bool InHitList(const Actor* actor) const;
    // The hit list's actors still there, for a pick to skip (in a buffer kept between picks).
    std::span<Actor* const> HitActors();
    void DropMover();

    // What every frame's update reads, together, so that a projectile in flight costs one line
    // of its own there.
    bool m_armed = false;
    bool bColliding = false; // a 3D collision entered this frame
    float m_lifeTime = 0.0f;
    float m_elapsed = 0.0f;
    TimeController* m_time = nullptr;
    const ProjectileParam* m_param = nullptr;
    IControllableMove* m_mover = nullptr;

    engine::Ref<Actor> m_owner;
    engine::Ref<Skill> m_skill; // empty once the caster's skill is gone; the shot still hits
    SkillTargetingParam m_targeting;
    // The movers m_mover points into, kept in place so that a launch or a bounce allocates none.
    std::optional<RigidbodyMover> m_straightMover;
    std::optional<TowardTargetMover> m_guidedMover;
    bool m_guided = false;
    engine::Ref<Actor> m_target;
    engine::Vector3 m_initialDir{};
    int m_bounceRemain = 0;
    int m_bounceMax = 0;
    engine::Vector3 m_initialScale = engine::Vector3::One();
    float m_scaleFactor = 1.0f;
    bool m_deactivating = false;
    bool m_listening = false;
    // The actors hit in this flight.
    HitList m_lastHit;
    std::vector<Actor*> m_ignoreBuffer;
    ISkillEffect* m_attachedEffect = nullptr;
    // The list of handlers of an earlier report, emptied, handed to the next launch's handlers.
    engine::Signal<ISkillProjectile*> m_spareReport;
    bool m_spareReady = false;
    SDamageInfo m_damageInfo;
    engine::LifeRef<engine::Rigidbody> m_body3D;
    engine::LifeRef<engine::TrailRenderer> m_trail;
};

} // namespace korvane
