#pragma once
// The one service that changes scenes. A change kills running tweens (without completing them),
// stops the music fade, shows the loading canvas, loads the scene asynchronously with its
// activation held until the load is nearly done plus one second of game time, and lets the
// scene-change receivers hear of the new active scene. Only one change runs at a time; requests
// made meanwhile are dropped. The argument of the last accepted request stays readable.

#include <memory>
#include <string>
#include <vector>

#include "engine/core/ref.h"
#include "engine/routine/routine.h"
#include "engine/scene/scene_manager.h"
#include "game/core/singleton/singleton.h"
#include "game/services/scenes/e_scene_key.h"
#include "game/services/scenes/i_scene_change_receiver.h"
#include "game/services/scenes/loading_canvas.h"
#include "game/services/scenes/scene_argument.h"
#include "game/services/scenes/scene_field.h"

namespace korvane {

class SceneController : public SceneSingleton<SceneController> {
public:
    // Requests a change to the scene of key with arg for the next scene (see the header comment).
    void ChangeScene(ESceneKey key, std::shared_ptr<SceneArgument> arg = nullptr);
    void OnGameStart(ESceneKey key, std::shared_ptr<SceneArgument> arg) { ChangeScene(key, std::move(arg)); }
    void OnGameFinish(std::shared_ptr<SceneArgument> arg) { ChangeScene(ESceneKey::LOBBY, std::move(arg)); }

    const std::shared_ptr<SceneArgument>& SceneArg() const { return m_sceneArg; }

    // Configuration, set where the controller is placed.
    UsingScenesDictionary& SceneMap() { return m_sceneMap; }
    void SetLoadingCanvas(LoadingCanvas* canvas) { m_loadingCanvas = canvas; }
    LoadingCanvas* GetLoadingCanvas() const { return m_loadingCanvas.Get(); }

    // Whether a change is under way (from the accepted request to the end of the completing frame).
    bool IsChanging() const { return m_pendingChange || m_handleChangeScene.IsRunning(); }
    const std::string& LastSceneName() const { return m_lastSceneName; }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    engine::Routine ChangeRoutine(std::string sceneName);
    engine::Routine LoadRoutine(std::string sceneName);
    engine::Routine FinishRoutine();
    void OnLoadCompleted();
    void CollectReceivers();
    void UnsubscribeReceivers();
    void SetLoadingVisible(bool visible);

    UsingScenesDictionary m_sceneMap;
    engine::Ref<LoadingCanvas> m_loadingCanvas;
    std::shared_ptr<engine::SceneLoadOperation> m_loadSceneAsyncOp;
    int m_completedListener = 0;
    engine::RoutineHandle m_loadSceneCrtn;
    std::string m_lastSceneName;
    bool m_pendingChange = false;
    std::shared_ptr<SceneArgument> m_sceneArg;
    engine::RoutineHandle m_handleChangeScene;
    // The receivers of the current load with their active-scene-changed listener ids.
    std::vector<int> m_activeReceivers;
};

// A component of the in-stage scene: when it starts it makes sure a scene controller exists.
class PlayScene : public engine::Behaviour {
protected:
    void Start() override { (void)SceneController::instance(); }
};

} // namespace korvane
