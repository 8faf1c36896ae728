/*
 * Switches between the named virtual cameras of a rig, shakes the active one and pins chosen
 * camera axes to fixed values. Initialize collects the child cameras by object name and must run
 * before ActiveCamera can find one; shaking, restoring and releasing then work on whichever camera
 * was activated last. Shake requests arrive through a static call, are matched to a preset by type
 * and run as a routine that fades the noise gain to zero.
 */
#include "game/battle/camera/virtual_cam_controller.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/log/log.h"
#include "engine/routine/waits.h"
#include "engine/runtime/time.h"

namespace korvane {

// Each type other than AUTO_SCROLL_CAM maps to "FollowCam". These strings must equal the object
// names in the rig, since Initialize uses those names as keys.
std::string_view VirtualCamController::CamName(EVirtualCamType type)
{
    return type == EVirtualCamType::AUTO_SCROLL_CAM ? "AutoScrollCam" : "FollowCam";
}

void VirtualCamController::Initialize()
{
    m_cams.clear();
    // Passing true includes inactive children. Every camera starts disabled until ActiveCamera
    // picks one, and if two share a name the later one replaces the earlier in the map.
    for (engine::VirtualCamera* cam : GetComponentsInChildren<engine::VirtualCamera>(true)) {
        cam->SetEnabled(false);
        m_cams[cam->GetGameObject()->Name()] = cam;
    }
}

void VirtualCamController::ActiveCamera(EVirtualCamType type, IVirtualCamTarget* target)
{
    auto found = m_cams.find(CamName(type));
    engine::VirtualCamera* cam = found == m_cams.end() ? nullptr : found->second.Get();
    if (!cam) {
        engine::Log::Error("The camera rig has no camera named " + std::string(CamName(type)));
        return;
    }
    // The old camera is switched off before the new one is switched on, so activating the camera
    // that is already active still leaves it enabled. An unknown camera returned earlier, leaving
    // the current one untouched.
    if (engine::VirtualCamera* previous = m_activeCam.Get())
        previous->SetEnabled(false);
    m_activeCam = cam;
    cam->SetLookAt(target ? target->GetLookAtTargetTransform() : nullptr);
    cam->SetFollow(target ? target->GetFollowTargetTransform() : nullptr);
    cam->SetEnabled(true);
    // Clears any noise gain left on this camera, so it starts out still.
    if (engine::CameraNoise* noise = cam->Noise())
        noise->SetAmplitudeGain(0.0f);
}

void VirtualCamController::ReleaseTarget()
{
    if (engine::VirtualCamera* cam = m_activeCam.Get()) {
        cam->SetLookAt(nullptr);
        cam->SetFollow(nullptr);
    }
}

// Moves and disables every camera but keeps m_activeCam, which is what lets RestorePos enable the
// same camera again afterwards.
void VirtualCamController::ResetPosition(engine::Vector3 pos)
{
    for (auto& [name, held] : m_cams) {
        engine::VirtualCamera* cam = held.Get();
        if (!cam)
            continue;
        cam->GetTransform()->SetPosition(pos);
        cam->SetEnabled(false);
        cam->SetFollow(nullptr);
        cam->SetLookAt(nullptr);
    }
}

void VirtualCamController::RestorePos()
{
    engine::VirtualCamera* cam = m_activeCam.Get();
    if (!cam)
        return;
    cam->SetEnabled(true);
    cam->SetLookAt(CenterMark.Get());
    cam->SetFollow(CenterMark.Get());
}

// The shake position is the active camera's follow offset, not its world position; without an
// active camera it reads as zero and setting it does nothing.
engine::Vector3 VirtualCamController::ShakePos() const
{
    engine::VirtualCamera* cam = m_activeCam.Get();
    return cam ? cam->FollowBody().FollowOffset() : engine::Vector3{};
}

void VirtualCamController::SetShakePos(engine::Vector3 pos)
{
    if (engine::VirtualCamera* cam = m_activeCam.Get())
        cam->FollowBody().SetFollowOffset(pos);
}

engine::Routine VirtualCamController::ShakeCrtn(CamShakeInfo info)
{
    return Shake(engine::Ref<VirtualCamController>(this), info);
}

engine::Routine VirtualCamController::Shake(engine::Ref<VirtualCamController> self, CamShakeInfo info)
{
    // The camera is fixed when the shake begins, so a switch halfway through leaves the fade
    // running on the old camera. Holding it by Ref lets each step check that it still exists.
    engine::Ref<engine::VirtualCamera> cam = self ? self->m_activeCam : engine::Ref<engine::VirtualCamera>();
    auto setGain = [&cam](float gain) {
        if (engine::VirtualCamera* live = cam.Get())
            if (engine::CameraNoise* noise = live->Noise())
                noise->SetAmplitudeGain(gain);
    };
    float elapsed = 0.0f;
    while (elapsed < info.dur) {
        // The gain falls linearly from mag to zero: with mag 2 and dur 0.5, it is 1 after 0.25
        // seconds. A duration of zero or less never enters the loop, so the division is not
        // reached.
        setGain(info.mag * (1.0f - std::clamp(elapsed / info.dur, 0.0f, 1.0f)));
        elapsed += engine::Time::DeltaTime();
        co_await engine::NextFrame();
    }
    setGain(0.0f);
}

void CamShakeController::Awake()
{
    (void)instance();
    // The presets are copied here, so later changes to the four fields do not affect shakes.
    m_cachedInfos = {{ECamShakeType::PLAYER_DAMAGE, playerDamage},
                     {ECamShakeType::PLAYER_CRI_DAMAGE, playerCriDamage},
                     {ECamShakeType::ENEMY_DAMAGE, enemyDamage},
                     {ECamShakeType::ENEMY_CRI_DAMAGE, enemyCriDamage}};
}

ICameraShakable* CamShakeController::Shakable() const
{
    engine::GameObject* target = ShakeTarget.Get();
    return target ? target->GetComponent<VirtualCamController>() : nullptr;
}

// Does nothing when no instance exists, so callers need no check of their own.
void CamShakeController::PlayShake(ECamShakeType type)
{
    if (HasInstance())
        instance()->Shake(type);
}

void CamShakeController::Shake(ECamShakeType type)
{
    ICameraShakable* shakable = Shakable();
    if (!shakable)
        return;
    // Puts back the offset saved by the previous shake before reading it again, so an offset
    // changed in the meantime is not taken as the new origin. The first shake has nothing saved
    // and skips this.
    if (m_everShaken)
        shakable->SetShakePos(m_posOrigin);
    m_posOrigin = shakable->ShakePos();
    auto preset = m_cachedInfos.find(type);
    if (preset == m_cachedInfos.end())
        return;
    m_pendingShake = StartRoutine(shakable->ShakeCrtn(preset->second));
    m_everShaken = true;
}

// Overrides the position only at the body stage, axis by axis; an axis whose flag is off keeps the
// value computed for it.
void VirtualCamConfiner::PostPipelineStageCallback(engine::VirtualCamera&, engine::ECameraStage stage,
                                                   engine::CameraState& state, float)
{
    if (stage != engine::ECameraStage::BODY)
        return;
    if (confineX)
        state.rawPosition.x = confine.x;
    if (confineY)
        state.rawPosition.y = confine.y;
    if (confineZ)
        state.rawPosition.z = confine.z;
}

} // namespace korvane
