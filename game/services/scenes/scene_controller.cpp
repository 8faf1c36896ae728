/*
 * Runs one scene change at a time as a chain of routines. ChangeScene accepts a request and starts
 * ChangeRoutine, which clears the way and starts LoadRoutine; that one holds the loaded scene back
 * and then lets it activate. The load's completion calls OnLoadCompleted, whose FinishRoutine
 * hides the canvas and clears m_pendingChange, the flag that turns away other requests meanwhile.
 */
#include "game/services/scenes/scene_controller.h"

#include "engine/core/bind_live.h"
#include "engine/core/object.h"
#include "engine/routine/waits.h"
#include "engine/tween/tween_manager.h"
#include "game/services/media/sound_controller.h"

namespace korvane {

void SceneController::Awake() { DestroyIfDuplicate(); }

// The scene manager and the load operation can outlive this object, so its listeners are taken off
// both; a listener id of 0 means none is registered.
void SceneController::OnDestroy()
{
    UnsubscribeReceivers();
    if (m_loadSceneAsyncOp && m_completedListener != 0)
        m_loadSceneAsyncOp->RemoveCompletedListener(m_completedListener);
}

void SceneController::ChangeScene(ESceneKey key, std::shared_ptr<SceneArgument> arg)
{
    const bool heldLoad = m_loadSceneAsyncOp && !m_loadSceneAsyncOp->IsDone();
    if (m_pendingChange || m_handleChangeScene.IsRunning() || heldLoad)
        return;
    // Stored before the lookup, so a request that ends below, for an unmapped key or the scene
    // already active, still replaces the argument.
    m_sceneArg = std::move(arg);

    auto entry = m_sceneMap.find(key);
    if (entry == m_sceneMap.end())
        return;
    const std::string sceneName = entry->second.scene;
    if (engine::SceneManager::GetActiveScene().Name() == sceneName)
        return;
    m_handleChangeScene = StartRoutine(ChangeRoutine(sceneName));
}

engine::Routine SceneController::ChangeRoutine(std::string sceneName)
{
    m_pendingChange = true;
    engine::TweenManager::Default().KillAll(false);
    // The previous LoadRoutine may still be in its one-second wait after its load completed; left
    // running, it would act on the new operation.
    if (m_loadSceneCrtn.IsRunning())
        StopRoutine(m_loadSceneCrtn);
    if (SoundController* sound = SoundController::instance())
        sound->StopBgmFade();
    m_loadSceneCrtn = StartRoutine(LoadRoutine(sceneName));
    co_await engine::NextFrame();
}

void SceneController::SetLoadingVisible(bool visible)
{
    if (LoadingCanvas* canvas = m_loadingCanvas.Get())
        canvas->SetActive(visible);
}

void SceneController::CollectReceivers()
{
    UnsubscribeReceivers();
    for (ISceneChangeReceiver* receiver : engine::Object::FindObjectsOfType<ISceneChangeReceiver>()) {
        // The listener holds a Ref, not the raw pointer, because a receiver may be destroyed with
        // the old scene before the call comes.
        engine::Ref<ISceneChangeReceiver> handle(receiver);
        m_activeReceivers.push_back(
            engine::SceneManager::AddActiveSceneChangedListener([handle](engine::Scene previous, engine::Scene next) {
                if (ISceneChangeReceiver* alive = handle.Get())
                    alive->OnActiveSceneChange(previous, next);
            }));
    }
}

void SceneController::UnsubscribeReceivers()
{
    for (int id : m_activeReceivers)
        engine::SceneManager::RemoveActiveSceneChangedListener(id);
    m_activeReceivers.clear();
}

engine::Routine SceneController::LoadRoutine(std::string sceneName)
{
    SetLoadingVisible(true);
    CollectReceivers();

    m_loadSceneAsyncOp = engine::SceneManager::LoadSceneAsync(sceneName);
    if (!m_loadSceneAsyncOp) {
        // Not registered (logged by the scene manager): nothing loads, the change ends here.
        UnsubscribeReceivers();
        SetLoadingVisible(false);
        m_pendingChange = false;
        co_return;
    }
    m_completedListener = m_loadSceneAsyncOp->AddCompletedListener(engine::BindLive(
        this, [](SceneController& controller, engine::BasicAsyncOperation&) { controller.OnLoadCompleted(); }));
    m_loadSceneAsyncOp->SetAllowSceneActivation(false);

    while (true) {
        if (m_loadSceneAsyncOp->IsDone()) {
            m_lastSceneName = sceneName;
            m_loadSceneAsyncOp->RemoveCompletedListener(m_completedListener);
            m_completedListener = 0;
            m_loadSceneAsyncOp = nullptr;
            m_loadSceneCrtn = {};
            co_return;
        }
        // If 0.9 is reached at 3 s, activation is allowed at 4 s. A load not done one frame later
        // waits another second here, but the completion listener ends the change without this
        // loop.
        if (m_loadSceneAsyncOp->Progress() >= 0.9f) {
            co_await engine::WaitForSeconds(1.0);
            m_loadSceneAsyncOp->SetAllowSceneActivation(true);
            co_await engine::NextFrame();
            continue;
        }
        co_await engine::NextFrame();
    }
}

void SceneController::OnLoadCompleted()
{
    if (!GetGameObject()->ActiveInHierarchy())
        return;
    UnsubscribeReceivers();
    StartRoutine(FinishRoutine());
}

engine::Routine SceneController::FinishRoutine()
{
    // The canvas stays up, and requests stay refused, through the rest of the completing frame.
    co_await engine::WaitForEndOfFrame();
    SetLoadingVisible(false);
    m_handleChangeScene = {};
    m_pendingChange = false;
}

} // namespace korvane
