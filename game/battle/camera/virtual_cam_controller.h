#pragma once
// The stage camera rig: the stage's virtual cameras under one object, one of them live at a time
// and following the player object; a shake that raises the live camera's noise for a moment; and
// an extension that pins chosen axes of a camera's position.

#include <map>
#include <string>
#include <string_view>

#include "engine/core/ref.h"
#include "engine/math/vector.h"
#include "engine/render/virtual_camera.h"
#include "engine/routine/routine.h"
#include "game/core/singleton/singleton.h"
#include "game/tables/rows/table_enums.h"

namespace korvane {

// What a camera follows and looks at.
class IVirtualCamTarget {
public:
    virtual ~IVirtualCamTarget() = default;
    virtual engine::Transform* GetFollowTargetTransform() = 0;
    virtual engine::Transform* GetLookAtTargetTransform() = 0;
};

struct CamShakeInfo {
    float dur = 0.0f; // seconds
    float mag = 0.0f; // noise amplitude gain at the start of the shake
};

ENGINE_ENUM(ECamShakeType, PLAYER_DAMAGE = 0, PLAYER_CRI_DAMAGE = 1, ENEMY_DAMAGE = 2, ENEMY_CRI_DAMAGE = 3);

class ICameraShakable {
public:
    virtual ~ICameraShakable() = default;
    virtual engine::Vector3 ShakePos() const = 0;
    virtual void SetShakePos(engine::Vector3 pos) = 0;
    virtual engine::Vector3 ShakeEuler() const = 0;
    virtual void SetShakeEuler(engine::Vector3 euler) = 0;
    virtual engine::Routine ShakeCrtn(CamShakeInfo info) = 0;
};

class VirtualCamController : public SceneSingleton<VirtualCamController>, public ICameraShakable {
public:
    // "AutoScrollCam" for AUTO_SCROLL_CAM, "FollowCam" for any other value.
    static std::string_view CamName(EVirtualCamType type);

    // Every virtual camera under the rig, disabled, by its object's name.
    void Initialize();
    // Makes the camera of type live on the target (noise back to 0). A missing camera is a set-up
    // error: logged, nothing changes.
    void ActiveCamera(EVirtualCamType type, IVirtualCamTarget* target);
    // The live camera keeps its place: no follow or look-at target.
    void ReleaseTarget();
    // Every camera to pos, disabled, without targets; the live camera stays remembered.
    void ResetPosition(engine::Vector3 pos);
    // The remembered camera, enabled, on the centre mark.
    void RestorePos();

    engine::Vector3 ShakePos() const override;
    void SetShakePos(engine::Vector3 pos) override;
    engine::Vector3 ShakeEuler() const override { return m_shakeEuler; }
    void SetShakeEuler(engine::Vector3 euler) override { m_shakeEuler = euler; }
    engine::Routine ShakeCrtn(CamShakeInfo info) override;

    engine::VirtualCamera* ActiveCam() const { return m_activeCam.Get(); }

    engine::Ref<engine::Transform> CenterMark;

protected:
    void Awake() override { (void)instance(); }

private:
    static engine::Routine Shake(engine::Ref<VirtualCamController> self, CamShakeInfo info);

    std::map<std::string, engine::Ref<engine::VirtualCamera>, std::less<>> m_cams;
    engine::Ref<engine::VirtualCamera> m_activeCam;
    engine::Vector3 m_shakeEuler{};
};

// Plays the shake presets on the rig (or whichever shakable ShakeTarget carries).
class CamShakeController : public SceneSingleton<CamShakeController> {
public:
    static void PlayShake(ECamShakeType type);
    void Shake(ECamShakeType type);

    engine::Ref<engine::GameObject> ShakeTarget;
    CamShakeInfo playerDamage{0.2f, 1.0f};
    CamShakeInfo playerCriDamage{0.3f, 2.0f};
    CamShakeInfo enemyDamage{0.1f, 0.5f};
    CamShakeInfo enemyCriDamage{0.2f, 1.0f};

protected:
    void Awake() override;

private:
    ICameraShakable* Shakable() const;

    std::map<ECamShakeType, CamShakeInfo> m_cachedInfos;
    engine::RoutineHandle m_pendingShake;
    bool m_everShaken = false;
    engine::Vector3 m_posOrigin{};
};

// Pins the chosen axes of the raw camera position after the body stage of each update.
class VirtualCamConfiner : public engine::CameraExtension {
public:
    void PostPipelineStageCallback(engine::VirtualCamera& camera, engine::ECameraStage stage,
                                   engine::CameraState& state, float deltaTime) override;

    bool confineX = false;
    bool confineY = false;
    bool confineZ = false;
    engine::Vector3 confine{};
};

} // namespace korvane
