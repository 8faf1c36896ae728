#include "game/battle/stage/stage_scene.h"

#include "engine/core/game_object.h"
#include "engine/render/camera.h"
#include "engine/render/virtual_camera.h"
#include "game/battle/camera/virtual_cam_controller.h"
#include "game/battle/dice/dice_templates.h"
#include "game/battle/grid/stage_grid.h"
#include "game/battle/pickups/world_item.h"
#include "game/battle/presentation/damage_text/damage_text.h"
#include "game/battle/presentation/gauges/hp_gauge.h"
#include "game/battle/stage/stage_base_game_mode.h"
#include "game/battle/stage/stage_maps.h"
#include "game/battle/stage/stage_player.h"
#include "game/battle/waves/game_manager.h"
#include "game/battle/waves/spawn_controller.h"
#include "game/battle/waves/stage_controller.h"

namespace korvane {

namespace {

// The scroller's origin below the player: the lowest row of the map part on screen starts there,
// so the ground reaches below the view's bottom edge.
constexpr float kScrollerBelowPlayer = 4.0f;

// The stage camera looks at the board from below the waves' entry row (y 9 to 11 above the
// player): half the view's height, and how far above the player its centre sits, so the board is
// in the lower quarter of the portrait screen and the monsters walk in from its top edge.
constexpr float kViewHalfHeight = 7.0f;
constexpr float kViewAbovePlayer = 3.5f;
constexpr float kViewDistance = 10.0f;
const engine::Color kBattleBackground{0.09f, 0.11f, 0.1f, 1.0f};

// The main camera that draws the world, placed by the live virtual camera of the rig; until one
// is live (the formation before play) it stands where following the player puts it.
void BuildMainCamera()
{
    engine::GameObject* object = engine::GameObject::Create("MainCamera");
    object->SetTag(engine::Camera::kMainCameraTag);
    object->GetTransform()->SetPosition({0.0f, kViewAbovePlayer, -kViewDistance});
    auto* camera = object->AddComponent<engine::Camera>();
    camera->SetOrthographic(true);
    camera->SetOrthographicSize(kViewHalfHeight);
    camera->SetBackgroundColor(kBattleBackground);
    object->AddComponent<engine::CameraBrain>();
}

void BuildCameraRig()
{
    BuildMainCamera();
    engine::GameObject* rig = engine::GameObject::Create("CamRig");
    auto* controller = rig->AddComponent<VirtualCamController>();
    for (const char* name : {"AutoScrollCam", "FollowCam"}) {
        engine::GameObject* cam = engine::GameObject::Create(name, rig->GetTransform());
        cam->GetTransform()->SetPosition({0.0f, kViewAbovePlayer, -kViewDistance});
        auto* virtualCam = cam->AddComponent<engine::VirtualCamera>();
        virtualCam->AddNoise();
        virtualCam->FollowBody().SetFollowOffset({0.0f, kViewAbovePlayer, -kViewDistance});
    }
    controller->CenterMark = engine::GameObject::Create("CenterMark", rig->GetTransform())->GetTransform();
    auto* shake = engine::GameObject::Create("CamShake")->AddComponent<CamShakeController>();
    shake->ShakeTarget = rig;
}

} // namespace

void RegisterStageTemplates(engine::AssetStore& store)
{
    RegisterDamageTextTemplate(store);
    RegisterGaugeTemplates(store);
    RegisterDiceTemplates(store);
    RegisterDropTemplates(store);
    RegisterGridTemplates(store);
    RegisterMapTemplates(store);
}

GameManager* BuildStageSceneObjects(bool attachPlayer)
{
    StageBaseGameMode::Register();
    if (KorvanePlayer* player = KorvanePlayer::Player(); player && attachPlayer)
        StagePlayer::Attach(*player);
    engine::GameObject* stage = engine::GameObject::Create("StageController");
    auto* controller = stage->AddComponent<StageController>();
    engine::GameObject* scroller = engine::GameObject::Create("StageScroller", stage->GetTransform());
    scroller->GetTransform()->SetLocalPosition({0.0f, -kScrollerBelowPlayer, 0.0f});
    controller->Scroller = scroller->AddComponent<StageScroller>();
    engine::GameObject::Create("SpawnController")->AddComponent<SpawnController>();
    BuildCameraRig();
    engine::GameObject::Create("DamageTextController")->AddComponent<DamageTextController>();
    // Last: its start initialises the mode over the objects above.
    return engine::GameObject::Create("GameManager")->AddComponent<GameManager>();
}

} // namespace korvane
