/*
 * Queues scene loads by name and carries out at most one per ProcessFrame call, taking the front
 * of the queue. Builders, pending operations, scene names and listeners share the one state object
 * behind S(). A load goes from LoadSceneAsync to ProcessFrame, which marks it ready and, once
 * activation is allowed, hands it to Activate for the swap. A handle is an index into the list of
 * names, so a Scene stays a plain number whose name can be looked up after another scene has
 * replaced it.
 */
#include "engine/scene/scene_manager.h"

#include <algorithm>
#include <deque>
#include <map>
#include <vector>

#include "engine/core/lifecycle.h"
#include "engine/log/log.h"

namespace engine {
namespace {

struct ListenerEntry {
    int id;
    SceneManager::ActiveSceneChangedListener listener;
    // Set instead of erasing, so a listener can remove itself while its own function is running.
    bool removed = false;
};

struct SceneState {
    std::map<std::string, SceneManager::Builder, std::less<>> builders;
    std::deque<std::shared_ptr<SceneLoadOperation>> pending;
    std::vector<std::string> names{""}; // by handle; handle 0 is the invalid scene
    std::vector<ListenerEntry> listeners;
    std::vector<ListenerEntry> addedListeners;
    int activeHandle = 0;
    int nextListenerId = 1;
    bool notifying = false;
};

SceneState& S()
{
    // Allocated once and never deleted, so calls made during static destruction still find it.
    static SceneState* state = new SceneState();
    return *state;
}

void SettleListeners(SceneState& s)
{
    std::erase_if(s.listeners, [](const ListenerEntry& e) { return e.removed; });
    for (ListenerEntry& entry : s.addedListeners)
        if (!entry.removed)
            s.listeners.push_back(std::move(entry));
    s.addedListeners.clear();
}

void NotifyActiveSceneChanged(SceneState& s, Scene previous, Scene next)
{
    s.notifying = true;
    // The list keeps its size during this loop: additions wait in addedListeners and removals only
    // set the flag. A listener removed by an earlier one in the same round is therefore skipped.
    for (std::size_t i = 0; i < s.listeners.size(); ++i) {
        if (s.listeners[i].removed || !s.listeners[i].listener)
            continue;
        try {
            s.listeners[i].listener(previous, next);
        } catch (...) {
            Log::CurrentException("active-scene-changed listener");
        }
    }
    s.notifying = false;
    SettleListeners(s);
}

void Activate(SceneState& s, const std::shared_ptr<SceneLoadOperation>& operation)
{
    const Scene previous = SceneManager::GetActiveScene();
    // Runs before the new handle is set, so destroy callbacks still see the old scene as active.
    Lifecycle::DestroyAllObjects(false);

    // The index of the new name becomes the handle: the first load gets 1, as index 0 is taken.
    s.names.push_back(operation->SceneName());
    s.activeHandle = static_cast<int>(s.names.size()) - 1;
    auto builder = s.builders.find(operation->SceneName());
    if (builder != s.builders.end() && builder->second) {
        SceneManager::Builder build = builder->second; // the builder may re-register scenes
        // The batch ends with this block, also when the builder throws, and so before the
        // listeners are notified.
        ActivationBatch batch;
        try {
            build();
        } catch (...) {
            Log::CurrentException("builder of scene " + operation->SceneName());
        }
    }
    NotifyActiveSceneChanged(s, previous, SceneManager::GetActiveScene());
    operation->Complete();
}

} // namespace

bool Scene::IsLoaded() const { return m_handle != 0 && m_handle == SceneManager::ActiveHandle(); }
const std::string& Scene::Name() const { return SceneManager::NameOf(m_handle); }

void SceneManager::RegisterScene(std::string name, Builder builder)
{
    // Pending loads look their builder up at activation, so replacing one also affects loads
    // already requested.
    S().builders[std::move(name)] = std::move(builder);
}

bool SceneManager::IsSceneRegistered(std::string_view name) { return S().builders.find(name) != S().builders.end(); }

std::shared_ptr<SceneLoadOperation> SceneManager::LoadSceneAsync(std::string_view name)
{
    SceneState& s = S();
    if (!IsSceneRegistered(name)) {
        Log::Error("LoadSceneAsync: no scene is registered as '" + std::string(name) + "'");
        return nullptr;
    }
    auto operation = std::make_shared<SceneLoadOperation>(std::string(name));
    s.pending.push_back(operation);
    return operation;
}

Scene SceneManager::GetActiveScene() { return Scene(S().activeHandle); }

int SceneManager::AddActiveSceneChangedListener(ActiveSceneChangedListener listener)
{
    SceneState& s = S();
    int id = s.nextListenerId++;
    (s.notifying ? s.addedListeners : s.listeners).push_back(ListenerEntry{id, std::move(listener)});
    return id;
}

void SceneManager::RemoveActiveSceneChangedListener(int id)
{
    SceneState& s = S();
    for (std::vector<ListenerEntry>* list : {&s.listeners, &s.addedListeners})
        for (ListenerEntry& entry : *list)
            if (entry.id == id)
                entry.removed = true;
    if (!s.notifying)
        SettleListeners(s);
}

void SceneManager::ProcessFrame()
{
    SceneState& s = S();
    if (s.pending.empty())
        return;
    std::shared_ptr<SceneLoadOperation> operation = s.pending.front();
    if (operation->Progress() < 0.9f) {
        operation->SetProgress(0.9f); // builders load nothing: the first frame gets it ready
    }
    // A held load at the front also holds up those queued behind it.
    if (!operation->AllowSceneActivation())
        return;
    // Taken off the queue first, so loads requested during activation wait for a later call.
    s.pending.pop_front();
    Activate(s, operation);
}

void SceneManager::Reset()
{
    SceneState& s = S();
    s.builders.clear();
    s.pending.clear();
    s.listeners.clear();
    s.addedListeners.clear();
    // Slot 0 must exist, as NameOf falls back to it. nextListenerId keeps counting, so an id from
    // before the reset cannot match a later listener.
    s.names.assign(1, std::string());
    s.activeHandle = 0;
    s.notifying = false;
}

const std::string& SceneManager::NameOf(int handle)
{
    const SceneState& s = S();
    return handle > 0 && static_cast<std::size_t>(handle) < s.names.size() ? s.names[handle] : s.names[0];
}

int SceneManager::ActiveHandle() { return S().activeHandle; }

} // namespace engine
