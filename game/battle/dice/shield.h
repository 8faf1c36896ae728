// Shield: the bubble around a dice unit that has shield left. The dice controller owns the amount
// and decides when the shield exists; the shield keeps its own copy only to know when it runs
// low, and plays a ripple from the hit point on every hit (a new hit restarts it).
#pragma once

#include <string_view>

#include "engine/core/ref.h"
#include "engine/math/gradient.h"
#include "engine/render/material.h"
#include "engine/render/sprite_renderer.h"
#include "engine/routine/routine.h"
#include "game/services/assets/i_pool_object.h"

namespace korvane {

class Actor;

class Shield : public engine::Behaviour, public IPoolObject {
public:
    static constexpr std::string_view kAddress = "Effect/eff_shield_0.prefab";
    static constexpr std::string_view kRippleCenter = "_RippleCenter";
    static constexpr std::string_view kRippleRadius = "_RippleRadius";
    static constexpr float kLowShare = 0.3f; // of the initial amount

    engine::Ref<engine::SpriteRenderer> Renderer;
    float RippleRadiusDefault = -1.0f; // at rest
    float RippleEffectRadius = -0.6f;  // at the moment of a hit
    float EffectDur = 1.0f;            // seconds of the owner's time
    engine::Gradient ColorOverLife;    // an editor setting; the game does not read it

    // Owner's time paces the ripple; parented to parent at offSet with scale.
    void Initialize(Actor* owner, engine::Transform* parent, double amount, engine::Vector3 offSet,
                    engine::Vector3 scale);
    // The remaining copy drops by dam; the ripple restarts at the world point.
    void TakeDamage(engine::Vector3 wPos, std::int64_t dam);
    // Nothing: the controller returns the shield to its pool.
    void Destruction() {}
    void SetDefault();

    double Amount() const { return m_amount; }
    bool bLowAmount = false;
    // The radius the renderer shows now.
    float CurrentRadius() const;

    void OnGetFromPool() override { GetGameObject()->SetActive(true); }
    void OnReleaseFromPool() override { GetGameObject()->SetActive(false); }
    // The renderer's overrides go, so a reused shield starts from the material's values.
    void ClearWhenHide() override;
    void OnDestroyFromPool() override {}

protected:
    void Awake() override;

private:
    static engine::Routine Ripple(engine::Ref<Shield> self, engine::Vector3 wPos);
    void ApplyBlock();
    float OwnerDelta() const;

    double m_amount = 0.0;
    double m_maxAmount = 0.0;
    engine::Ref<Actor> m_owner;
    engine::MaterialPropertyBlock m_mpb;
};

} // namespace korvane
