// Scenes built by builder functions registered by name, loaded asynchronously. A load replaces
// the loaded scene; activation can be held so the caller decides when it happens.
//
// LoadSceneAsync(name) in frame F: in frame F+1 (at the frame's scene-activation step) progress
// reaches 0.9; once allowSceneActivation is true at that step the scene activates:
//   1. every object not kept across loads is destroyed (disable and destroy callbacks);
//   2. the builder runs inside an ActivationBatch (its objects' Awake and OnEnable follow it);
//   3. the active-scene-changed listeners are called with (previous, next);
//   4. the operation completes: progress 1, IsDone, completion listeners.
// Several loads requested together activate one per frame in request order.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "engine/routine/async_operation.h"
#include "engine/scene/scene.h"

namespace engine {

class SceneLoadOperation final : public BasicAsyncOperation {
public:
    explicit SceneLoadOperation(std::string sceneName) : m_sceneName(std::move(sceneName)) {}

    // True by default; false holds the load at progress 0.9.
    bool AllowSceneActivation() const { return m_allowActivation; }
    void SetAllowSceneActivation(bool allow) { m_allowActivation = allow; }
    const std::string& SceneName() const { return m_sceneName; }

private:
    std::string m_sceneName;
    bool m_allowActivation = true;
};

class SceneManager {
public:
    using Builder = std::function<void()>;
    using ActiveSceneChangedListener = std::function<void(Scene previous, Scene next)>;

    // Registers (or replaces) the builder of a scene name.
    static void RegisterScene(std::string name, Builder builder);
    static bool IsSceneRegistered(std::string_view name);

    // Starts loading a registered scene; nullptr (and an error in the log) for an unknown name.
    static std::shared_ptr<SceneLoadOperation> LoadSceneAsync(std::string_view name);
    // The scene loaded now; invalid before the first load.
    static Scene GetActiveScene();

    // Listeners added during a notification are called from the next one on. Returns an id
    // for removal (never 0).
    static int AddActiveSceneChangedListener(ActiveSceneChangedListener listener);
    static void RemoveActiveSceneChangedListener(int id);

    // For the frame loop: advances pending loads and activates one when allowed.
    static void ProcessFrame();
    // Drops builders, listeners, pending loads and the active scene (between tests).
    static void Reset();

private:
    friend class Scene;
    static const std::string& NameOf(int handle);
    static int ActiveHandle();
};

} // namespace engine
