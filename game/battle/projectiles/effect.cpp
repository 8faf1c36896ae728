/*
 * Runs the timed life of a pooled effect. Spawning takes a copy from the pool, places it, starts
 * its countdown and connects the caller's end handler; Update counts down, reports the end and
 * gives the copy back. Release drops the handlers and the parent, so the next user of the copy
 * starts without ties to the last one. A remaining time of zero means that no countdown is
 * running.
 */
#include "game/battle/projectiles/effect.h"

#include "engine/core/frame_profile.h"
#include "engine/core/game_object.h"
#include "engine/log/log.h"
#include "engine/random/random.h"
#include "game/services/assets/resource_controller.h"

namespace korvane {
namespace {

// An empty address is a warning and a failed take an error; both give null, which the spawn calls
// pass on to their caller.
Effect* TakeEffect(std::string_view address)
{
    if (address.empty()) {
        engine::Log::Warning("Try Spawn Effect Null Address");
        return nullptr;
    }
    Effect* effect = ResourceController::instance()->Get<Effect>(address);
    if (!effect)
        engine::Log::Error("No effect can be had for \"" + std::string(address) + "\"");
    return effect;
}

} // namespace

Effect* Effect::SpawnEffect(std::string_view address, engine::Vector3 position, float scaleFactor,
                            engine::Quaternion rotation, float lifeScale, EndHandler onComplete)
{
    Effect* effect = TakeEffect(address);
    if (!effect)
        return nullptr;
    effect->Initialize(position, scaleFactor, rotation, lifeScale);
    // The signal carries the interface type. The cast back holds because an effect emits the
    // signal with itself.
    if (onComplete)
        effect->onEffectEnd.Connect([onComplete](ISkillEffect* ended) { onComplete(static_cast<Effect*>(ended)); });
    return effect;
}

Effect* Effect::SpawnEffect(std::string_view address, engine::Transform* parent, engine::Vector3 offset,
                            float scaleFactor, engine::Quaternion rotation, float lifeScale, EndHandler onComplete)
{
    Effect* effect = TakeEffect(address);
    if (!effect)
        return nullptr;
    effect->Initialize(parent, offset, scaleFactor, rotation, lifeScale);
    if (onComplete)
        effect->onEffectEnd.Connect([onComplete](ISkillEffect* ended) { onComplete(static_cast<Effect*>(ended)); });
    return effect;
}

// Emits no end signal, so an effect released early goes without calling its end handler.
void Effect::ReleaseEffect(Effect* effect)
{
    if (!effect)
        return;
    effect->Detach();
    effect->m_remaining = 0.0f;
    ResourceController::instance()->Release(effect);
}

void Effect::Initialize(engine::Vector3 position, float scaleFactor, engine::Quaternion rotation, float lifeScale)
{
    SetW_Pos(position);
    Place(engine::Vector3::One() * scaleFactor, rotation, lifeScale);
}

void Effect::Initialize(engine::Transform* attachTarget, engine::Vector3 offset, float scaleFactor,
                        engine::Quaternion rotation, float lifeScale)
{
    Initialize(attachTarget, offset, engine::Vector3::One() * scaleFactor, rotation, lifeScale);
}

void Effect::Initialize(engine::Transform* parent, engine::Vector3 position, engine::Vector3 scale,
                        engine::Quaternion rotation, float lifeScale)
{
    if (parent) {
        // The effect keeps its local values on joining the parent, and the position is then set as
        // an offset from it.
        CachedTransform()->SetParent(parent, false);
        SetL_Pos(position);
    } else {
        // Without a parent the same value is taken as a world position.
        SetW_Pos(position);
    }
    Place(scale, rotation, lifeScale);
}

void Effect::Place(engine::Vector3 scale, engine::Quaternion rotation, float lifeScale)
{
    SetL_Scale(scale);
    SetL_Rot(rotation);
    // Has to follow the rotation above, which would overwrite it. The x and y angles are kept and
    // z gets a random whole degree.
    if (randomRot) {
        engine::Vector3 euler = L_Euler();
        euler.z = static_cast<float>(engine::Random::Range(0, 360));
        SetL_Euler(euler);
    }
    // A lifeTime of 2 with a lifeScale of 0.5 lasts 1 second. A product of zero starts no
    // countdown, and the effect stays until it is released from outside.
    m_remaining = lifeTime * lifeScale;
}

void Effect::Update()
{
    if (m_remaining <= 0.0f)
        return;
    static const int kSlot = engine::FrameProfile::Slot("damage numbers and effects");
    engine::ProfileScope scope(kSlot);
    m_remaining -= m_time.deltaTime();
    if (m_remaining > 0.0f)
        return;
    // The end is reported before the release, because the release disconnects the handlers.
    onEffectEnd.Emit(this);
    ReleaseEffect(this);
}

void Effect::Detach()
{
    onEffectEnd.DisconnectAll();
    // The effect keeps its place in the world when it leaves the parent, and it is no longer
    // destroyed along with it.
    if (engine::Transform* own = CachedTransform(); own && own->Parent())
        own->SetParent(nullptr, true);
}

void Effect::ResetVisuals()
{
    if (engine::TrailRenderer* trail = Trail.Get())
        trail->Clear();
    if (engine::VisualEffect* vf = VF.Get())
        vf->Stop();
}

void Effect::OnGetFromPool()
{
    // No countdown runs until Initialize has placed the effect and set its time.
    m_remaining = 0.0f;
    ResetVisuals();
    // A GPU effect that is awake already (a new copy is made active) is not woken by the
    // activation, so it starts again here as its waking would start it.
    if (engine::VisualEffect* vf = VF.Get(); vf && vf->IsActiveAndEnabled())
        vf->Reinit();
    GetGameObject()->SetActive(true);
}

void Effect::OnReleaseFromPool() { GetGameObject()->SetActive(false); }

void Effect::ClearWhenHide()
{
    // A force release in mid-life must not call the owner that placed it.
    Detach();
    m_remaining = 0.0f;
    ResetVisuals();
}

} // namespace korvane
