/*
 * Shows the shield's state through shader overrides on its sprite. Initialize resets the look and
 * attaches the bubble; each TakeDamage lowers the amount and restarts the ripple, which writes a
 * new radius every frame until it rests. All of this goes through the one block m_mpb, so no two
 * ripples may run at once.
 */
#include "game/battle/dice/shield.h"

#include <algorithm>

#include "engine/routine/waits.h"
#include "engine/runtime/time.h"
#include "game/battle/actors/actor.h"

namespace korvane {

void Shield::Awake()
{
    if (!Renderer)
        Renderer = GetComponentInChildren<engine::SpriteRenderer>(true);
    if (engine::SpriteRenderer* renderer = Renderer.Get())
        renderer->GetPropertyBlock(m_mpb);
}

void Shield::ApplyBlock()
{
    if (engine::SpriteRenderer* renderer = Renderer.Get())
        renderer->SetPropertyBlock(m_mpb);
}

void Shield::SetDefault()
{
    m_mpb.Clear();
    if (engine::SpriteRenderer* renderer = Renderer.Get())
        renderer->GetPropertyBlock(m_mpb);
    m_mpb.SetVector(kRippleCenter, {0.0f, 0.0f, 0.0f, 0.0f});
    m_mpb.SetFloat(kRippleRadius, RippleRadiusDefault);
    ApplyBlock();
    GetTransform()->SetLocalScale({1.0f, 1.0f, 1.0f});
}

void Shield::Initialize(Actor* owner, engine::Transform* parent, double amount, engine::Vector3 offSet,
                        engine::Vector3 scale)
{
    // Must come before the scale is set below, since SetDefault puts the local scale back to 1.
    SetDefault();
    m_owner = owner;
    m_amount = amount;
    m_maxAmount = amount;
    GetTransform()->SetParent(parent, false);
    GetTransform()->SetLocalPosition(offSet);
    GetTransform()->SetLocalScale(scale);
    bLowAmount = false;
}

void Shield::TakeDamage(engine::Vector3 wPos, std::int64_t dam)
{
    StopAllRoutines();
    m_amount -= static_cast<double>(dam);
    // With 100 at the start, a hit of 70 leaves 0.3, which is not yet low; one more point makes it
    // 0.29 and sets the flag, which stays set until the next Initialize. Damage beyond the amount
    // clamps to 0.
    const float ratio = m_maxAmount > 0.0 ? std::clamp(static_cast<float>(m_amount / m_maxAmount), 0.0f, 1.0f) : 0.0f;
    if (ratio < kLowShare)
        bLowAmount = true;
    StartRoutine(Ripple(this, wPos));
}

float Shield::OwnerDelta() const
{
    Actor* owner = m_owner.Get();
    return owner ? owner->ActorTime().deltaTime() : engine::Time::DeltaTime();
}

engine::Routine Shield::Ripple(engine::Ref<Shield> self, engine::Vector3 wPos)
{
    Shield* shield = self.Get();
    if (!shield)
        co_return;
    shield->m_mpb.Clear();
    shield->m_mpb.SetVector(kRippleCenter, {wPos.x, wPos.y, wPos.z, 0.0f});
    float progress = 0.0f;
    while (progress <= shield->EffectDur) {
        // With the default radii the ripple runs from -0.6 to -1.0, so t = 0.5 gives -0.8. A
        // duration of 0 goes straight to the resting radius.
        const float t = shield->EffectDur > 0.0f ? std::clamp(progress / shield->EffectDur, 0.0f, 1.0f) : 1.0f;
        shield->m_mpb.SetFloat(
            kRippleRadius, shield->RippleEffectRadius + t * (shield->RippleRadiusDefault - shield->RippleEffectRadius));
        shield->ApplyBlock();
        progress += shield->OwnerDelta();
        co_await engine::NextFrame();
        // The shield may have been destroyed during the wait, so the pointer is fetched again
        // before any use.
        shield = self.Get();
        if (!shield)
            co_return;
    }
    shield->m_mpb.Clear();
    shield->m_mpb.SetFloat(kRippleRadius, shield->RippleRadiusDefault);
    shield->m_mpb.SetVector(kRippleCenter, {0.0f, 0.0f, 0.0f, 0.0f});
    shield->ApplyBlock();
}

float Shield::CurrentRadius() const
{
    engine::MaterialPropertyBlock block;
    if (engine::SpriteRenderer* renderer = Renderer.Get())
        renderer->GetPropertyBlock(block);
    return block.GetFloat(engine::Shader::PropertyToID(kRippleRadius));
}

void Shield::ClearWhenHide()
{
    // The ripple has to stop first, or its next frame would write the overrides back.
    StopAllRoutines();
    if (engine::SpriteRenderer* renderer = Renderer.Get())
        renderer->SetPropertyBlock(engine::MaterialPropertyBlock{});
}

} // namespace korvane
