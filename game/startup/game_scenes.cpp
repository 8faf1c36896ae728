#include "game/startup/game_scenes.h"

#include <optional>
#include <string>
#include <string_view>

#include "engine/anim/animator.h"
#include "engine/assets/asset_store.h"
#include "engine/log/log.h"
#include "engine/platform/services/service_queue.h"
#include "engine/scene/scene_manager.h"
#include "engine/tween/tween_manager.h"
#include "engine/ui/event_system.h"
#include "game/battle/actors/monster/monster_templates.h"
#include "game/battle/editor/edit_scene.h"
#include "game/battle/projectiles/battle_skill_world.h"
#include "game/battle/stage/stage_scene.h"
#include "game/core/time/time_manager.h"
#include "game/core/time/time_system.h"
#include "game/online/game_network.h"
#include "game/online/network_controller.h"
#include "game/online/network_manager.h"
#include "game/online/platform/auth_controller.h"
#include "game/player/game_config_controller.h"
#include "game/player/korvane_player.h"
#include "game/progression/inventory/inventory_system.h"
#include "game/screens/lobby/lobby_canvas.h"
#include "game/screens/lobby/lobby_templates.h"
#include "game/screens/stage/stage_popups.h"
#include "game/services/assets/resource_controller.h"
#include "game/services/media/localize_controller.h"
#include "game/services/scenes/loading_canvas.h"
#include "game/services/scenes/scene_controller.h"
#include "game/startup/entry_controller.h"
#include "game/startup/entry_screen.h"
#include "game/startup/stage_launch.h"
#include "game/tables/tables.h"
#include "game/tutorial/tutorial_controller.h"
#include "game/tutorial/tutorial_scene.h"
#include "game/tutorial/tutorial_tracks.h"
#include "game/tutorial/ui_tutorial_canvas.h"
#include "game/ui/build/ui_widgets.h"
#include "game/ui/kit/item_amounts.h"
#include "game/ui/ui_controller.h"

namespace korvane {

namespace {

constexpr int kMainCanvasOrder = 0;

// The entry canvas's animator states: the intro plays once and holds; the title plays the looping idle.
std::shared_ptr<engine::AnimatorController> EntryCanvasStates()
{
    static std::shared_ptr<engine::AnimatorController> states = [] {
        constexpr std::string_view table = R"({"defaultState": "intro", "states": [
            {"name": "intro", "length": 2.5}, {"name": "idle", "length": 1.0, "loop": true}]})";
        engine::codec::JsonReadError error;
        auto controller = engine::AnimatorController::FromJsonText("EntryCanvas", table, error);
        if (!controller)
            engine::Log::Error("entry canvas states: " + error.Describe());
        return controller;
    }();
    return states;
}

void BuildEventSystem() { engine::GameObject::Create("EventSystem")->AddComponent<engine::EventSystem>(); }

engine::GameObject* BuildMainCanvas() { return UiController::BuildMainCanvas(kMainCanvasOrder)->GetGameObject(); }

void BuildSceneController()
{
    engine::GameObject* object = engine::GameObject::Create("SceneController");
    auto* controller = object->AddComponent<SceneController>();
    controller->SceneMap()[ESceneKey::ENTRY].scene.SceneName = std::string(scene_name::kEntry);
    controller->SceneMap()[ESceneKey::LOBBY].scene.SceneName = std::string(scene_name::kLobby);
    controller->SceneMap()[ESceneKey::INGAME].scene.SceneName = std::string(scene_name::kInGame);

    // Built apart and moved under the controller, so it sorts as a canvas of its own.
    engine::GameObject* loading = ui::Build(LoadingCanvasScreen());
    loading->GetTransform()->SetParent(object->GetTransform(), false);
    controller->SetLoadingCanvas(loading->GetComponent<LoadingCanvas>());
}

void BuildEntryScene()
{
    BuildEventSystem();
    BuildSceneController();
    engine::GameObject::Create("KorvanePlayer")->AddComponent<KorvanePlayer>();
    engine::GameObject::Create("NetworkController")->AddComponent<NetworkController>();
    // The screen controller and its canvases come with the first scene (kept across the others).
    engine::GameObject::Create("UiController")->AddComponent<UiController>();

    engine::GameObject* canvas = BuildMainCanvas();
    auto* animator = canvas->AddComponent<engine::Animator>();
    animator->SetRuntimeAnimatorController(EntryCanvasStates());

    engine::GameObject* entry = ui::Build(EntryScreen(), canvas->GetTransform());
    EntryController::Fields fields;
    fields.EntryCanvasAnim = animator;
    std::string error;
    if (!IsSuccess(ui::Bind(*entry, fields, EntryScreenReferences(), entry->Name(), error)))
        engine::Log::Error(error);

    engine::GameObject* lobby = ui::Build(ui::Panel("goLobby"), canvas->GetTransform());

    auto* entryController = canvas->AddComponent<EntryController>();
    entryController->SetFields(fields);

    auto* game = engine::GameObject::Create("GameController")->AddComponent<GameController>();
    game->goEntry = entry;
    game->goLobby = lobby;
    game->entryController = entryController;
}

void BuildLobbyScene()
{
    BuildEventSystem();
    engine::GameObject* canvas = BuildMainCanvas();
    // The lobby's own screen lies under the popup roots of its canvas.
    engine::GameObject* lobby =
        engine::AssetStore::Main().Instantiate(lobby_address::kLobbyCanvas, canvas->GetTransform());
    if (lobby)
        lobby->GetTransform()->SetAsFirstSibling();
    auto* manager = engine::GameObject::Create("LobbyManager")->AddComponent<LobbyManager>();
    manager->lobbyCanvas = lobby ? lobby->GetComponent<LobbyCanvas>() : nullptr;
}

// The battle's templates of the stage scene and its screens, which become the stage loop's view.
void RegisterStageSceneTemplates(engine::AssetStore& store)
{
    RegisterStageTemplates(store);
    RegisterStageScreenTemplates(store);
}

void BuildInGameScene()
{
    BuildEventSystem();
    BuildMainCanvas();
    engine::GameObject::Create("PlayScene")->AddComponent<PlayScene>();
    // The tables are loaded by now, so every Stage row's map part gets its template.
    RegisterStageSceneTemplates(engine::AssetStore::Main());
    BuildStageSceneObjects();
}

// A run that starts in a stage: the objects the entry scene would keep, the player loaded from
// the store, then the stage scene for the key.
class StageLauncher : public engine::Behaviour {
public:
    std::string stageKey;

protected:
    void Start() override
    {
        // The texts in the player's language, as the entry screen sets them up on the lobby path.
        LocalizeController::Initialize();
        if (StopOnUnreadableStore())
            return;
        KorvanePlayer* player = KorvanePlayer::Player();
        if (!player || player->LocalLoad() != EResult::SUCCESS || !StartStage(StageForKey(stageKey)))
            engine::Log::Error("The stage \"" + stageKey + "\" cannot be started");
    }
};

std::string& PendingStageKey()
{
    static std::string key;
    return key;
}

void BuildStageEntryScene()
{
    BuildEventSystem();
    BuildSceneController();
    engine::GameObject::Create("KorvanePlayer")->AddComponent<KorvanePlayer>();
    engine::GameObject::Create("NetworkController")->AddComponent<NetworkController>();
    engine::GameObject::Create("UiController")->AddComponent<UiController>();
    BuildMainCanvas();
    engine::GameObject::Create("StageLauncher")->AddComponent<StageLauncher>()->stageKey = PendingStageKey();
}

EditSceneSettings& PendingEdit()
{
    static EditSceneSettings settings;
    return settings;
}

// The authoring scene stands alone: no player object and no save data; its tables are loaded here
// because the scene's templates are made from them.
void BuildEditEntryScene()
{
    BuildEventSystem();
    engine::GameObject::Create("UiController")->AddComponent<UiController>();
    BuildMainCanvas();
    if (Vessa::Tables::Stage().Count() == 0 && !Vessa::Tables::LoadFromResources().ok)
        engine::Log::Error("The tables did not load; the edit scene has no stage");
    RegisterStageSceneTemplates(engine::AssetStore::Main());
    // Entered without a scene change, so the pools are made here, over the templates above.
    if (ResourceController* pools = ResourceController::instance())
        pools->Initialize();
    BuildEditSceneObjects(PendingEdit());
}

bool& TutorialSwitch()
{
    static bool enabled = false;
    return enabled;
}

// The lobby's last start-up step: the tutorial's object is made once (it outlives the scenes) and
// its controller initialised; a later lobby finds it initialised already.
void InitializeTutorial()
{
    if (!TutorialSwitch())
        return;
    if (TutorialController* controller = BuildTutorial(engine::AssetStore::Main()))
        controller->Initialize();
}

// The currency widgets read the player's items through a lookup that stands below the inventory.
void InstallItemAmounts()
{
    ItemAmounts::Install([](std::string_view key) { return InventorySystem::Stock(key); },
                         [](std::string_view key) -> std::optional<engine::Observable<std::int64_t>> {
                             if (const auto* stock = InventorySystem::ReactiveProp(key))
                                 return stock->AsObservable();
                             return std::nullopt;
                         });
}

} // namespace

void RegisterGameScenes()
{
    RegisterTutorialTracks();
    RegisterTutorialTemplates(engine::AssetStore::Main());
    // A hook set already (a test's own) is kept.
    if (!LobbyManager::initializeTutorial)
        LobbyManager::initializeTutorial = InitializeTutorial;
    InstallItemAmounts();
    UiController::RegisterTemplates(engine::AssetStore::Main());
    RegisterLobbyTemplates(engine::AssetStore::Main());
    engine::SceneManager::RegisterScene(std::string(scene_name::kEntry), BuildEntryScene);
    engine::SceneManager::RegisterScene(std::string(scene_name::kLobby), BuildLobbyScene);
    engine::SceneManager::RegisterScene(std::string(scene_name::kInGame), BuildInGameScene);
    engine::SceneManager::RegisterScene(std::string(scene_name::kStageEntry), BuildStageEntryScene);
    engine::SceneManager::RegisterScene(std::string(scene_name::kEditEntry), BuildEditEntryScene);
    RegisterMonsterTemplates(engine::AssetStore::Main());
    RegisterSkillObjectTemplates(engine::AssetStore::Main());
}

void SetTutorialEnabled(bool enabled) { TutorialSwitch() = enabled; }

bool TutorialEnabled() { return TutorialSwitch(); }

void SetStageToEnter(std::string key) { PendingStageKey() = std::move(key); }

void SetEditToEnter(std::string stageKey, std::string diceKey)
{
    PendingEdit() = EditSceneSettings{std::move(stageKey), std::move(diceKey)};
}

void ResetGameState()
{
    engine::TweenManager::Default().KillAll(false);
    if (GameConfigController::HasInstance())
        GameConfigController::instance()->Dispose();
    GameConfigController::SetConfigAsset(nullptr);
    AuthController::SetSignIn(nullptr);
    // Answers of the device services die with the process; the services themselves stay.
    engine::platform::ServiceQueue::Clear();
    NetworkManager::Reset();
    GameNetwork::Reset();
    NetworkController::ResetForTests();
    NetworkController::ServerStatus = ServerStatusData{};
    LocalizeController::Reset();
    TimeManager::ResetForTests();
    TimeSystem::SetTimeScale(1.0f);
}

} // namespace korvane
