// Effect: the pooled, timed visual effect that skills, projectiles and dice place at a point or on
// a body. It lives its life time times the life scale of its placement, then calls its end
// callbacks once and goes back to its pool; a life of 0 or less lasts until its owner releases it.
// Whatever path sends an effect back (its own end, a release, the pool hiding it), it leaves its
// parent and drops its end callbacks, so a reused effect never calls an earlier owner. Taken from
// its pool or hidden by it, an effect is reset: its trail loses its points and its GPU effect
// stops, so a reused one draws nothing of its last placement.
#pragma once

#include <string_view>

#include "engine/core/ref.h"
#include "engine/render/trail_renderer.h"
#include "engine/render/visual_effect.h"
#include "game/battle/actors/game_unit.h"
#include "game/core/time/time_system.h"
#include "game/services/assets/i_pool_object.h"
#include "game/skills/skill_world.h"

namespace korvane {

class Effect : public GameUnit, public IPoolObject, public ISkillEffect {
public:
    using EndHandler = std::function<void(Effect*)>;

    // A pooled effect of the address placed in the world; none (logged) for an empty address or
    // one that gives no effect.
    static Effect* SpawnEffect(std::string_view address, engine::Vector3 position, float scaleFactor,
                               engine::Quaternion rotation, float lifeScale = 1.0f, EndHandler onComplete = {});
    // The same under a parent at a local offset.
    static Effect* SpawnEffect(std::string_view address, engine::Transform* parent, engine::Vector3 offset,
                               float scaleFactor, engine::Quaternion rotation, float lifeScale = 1.0f,
                               EndHandler onComplete = {});
    // Leaves any parent, drops every end callback and goes back to the pool.
    static void ReleaseEffect(Effect* effect);

    void Initialize(engine::Vector3 position, float scaleFactor, engine::Quaternion rotation, float lifeScale = 1.0f);
    // With an attach target the effect is parented to it first and the position is local.
    void Initialize(engine::Transform* attachTarget, engine::Vector3 offset, float scaleFactor,
                    engine::Quaternion rotation, float lifeScale = 1.0f);

    // ISkillEffect
    EBodyPointType AttachPointType() const override { return AttachTargetPointType; }
    void SetAttachPointType(EBodyPointType point) override { AttachTargetPointType = point; }
    void Initialize(engine::Transform* parent, engine::Vector3 position, engine::Vector3 scale,
                    engine::Quaternion rotation, float lifeScale) override;
    engine::Signal<ISkillEffect*>& OnEffectEnd() override { return onEffectEnd; }

    // IPoolObject
    void OnGetFromPool() override;
    void OnReleaseFromPool() override;
    void ClearWhenHide() override;
    void OnDestroyFromPool() override {}

    float RemainingLife() const { return m_remaining; }
    TimeController& Time() { return m_time; }

    engine::Ref<engine::TrailRenderer> Trail; // optional
    engine::Signal<ISkillEffect*> onEffectEnd;
    engine::Ref<engine::VisualEffect> VF; // optional
    float lifeTime = 1.0f;                // seconds, the template's own
    EBodyPointType AttachTargetPointType = EBodyPointType::NONE;
    bool randomRot = false; // each placement turns the effect to a random whole angle about z

protected:
    void Update() override;

private:
    void Place(engine::Vector3 scale, engine::Quaternion rotation, float lifeScale);
    // Clears the trail and stops the GPU effect.
    void ResetVisuals();
    // Forgets the parent and the end callbacks (every way back to the pool runs it).
    void Detach();

    float m_remaining = 0.0f;
    TimeController m_time;
};

// A beam effect; it lives and is placed like any effect.
class Laser final : public Effect {};

} // namespace korvane
