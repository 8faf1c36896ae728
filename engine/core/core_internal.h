// Private to engine_core: the object registry and the helpers its source files share.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/core/transform.h"
#include "engine/log/log.h"

namespace engine::detail {

struct CoreState {
    std::vector<std::unique_ptr<GameObject>> objects; // creation order; null once destroyed
    std::size_t objectHoles = 0;                      // null slots in objects
    std::vector<Behaviour*> behaviours;               // creation order; null once destroyed
    // Beside behaviours: which frame callbacks each overrides, and kRunnable while it is started
    // and enabled (0 once destroyed), so the frame passes pick their callees from this array alone.
    std::vector<std::uint8_t> frameCallbacks;
    // Per frame pass (FixedUpdate, Update, LateUpdate), one bit per slot: set while the slot's
    // behaviour runs in that pass, so a pass skips idle slots (pooled, disabled) 64 at a time.
    std::array<std::vector<std::uint64_t>, 3> passSlots;
    std::size_t behaviourHoles = 0; // null slots in behaviours
    std::vector<Behaviour*> pendingStart;
    std::vector<Behaviour*> startProcessing;
    std::vector<std::unique_ptr<GameObject>> pendingFree;
    std::vector<std::unique_ptr<GameObject>> freeing;
    std::vector<std::unique_ptr<Component>> pendingFreeComponents;
    std::vector<std::unique_ptr<Component>> freeingComponents;
    std::vector<std::uint32_t> freeHandles;
    std::vector<GameObject*> batchObjects;
    std::vector<GameObject*> batchSpare;             // an emptied batch list kept for reuse (see EndBatch)
    std::vector<LifeRef<Object>> endOfFrameDestroys; // a change of owner meanwhile keeps the request
    std::vector<LifeRef<Object>> destroying;
    GameObject* constructingFor = nullptr;
    std::uint64_t nextSerial = 1;
    std::size_t liveObjects = 0;
    std::size_t liveBehaviours = 0;
    int nextInstanceId = 1;
    int callbackDepth = 0;
    int batchDepth = 0;
    bool frameInProgress = false;
    bool reaping = false; // ReapDestroyed is running; destroys issued meanwhile join it
};

// Never destroyed: objects still alive at exit are simply not freed.
inline CoreState& Core()
{
    static CoreState* state = new CoreState();
    return *state;
}

// In frameCallbacks: the behaviour has started and is enabled (OnEnable ran, OnDisable not yet).
inline constexpr std::uint8_t kRunnable = 8;

struct CoreAccess {
    static std::uint32_t RegistryIndex(const GameObject* object) { return object->m_registryIndex; }
    // Handles
    static void RetireHandle(Object* object);

    // Callbacks; exceptions are caught and logged with the callback's name and the object's.
    static void Invoke(Behaviour* behaviour, void (Behaviour::*callback)(), const char* what)
    {
        CoreState& core = Core();
        ++core.callbackDepth;
        try {
            (behaviour->*callback)();
        } catch (...) {
            LogCallbackException(behaviour, what);
        }
        --core.callbackDepth;
    }
    static void LogCallbackException(const Behaviour* behaviour, const char* what);
    static void InvokeFlag(Behaviour* behaviour, void (Behaviour::*callback)(bool), bool value, const char* what);

    // The two flags a frame pass asks for; each write keeps the behaviour's kRunnable bit in step.
    static void SetStarted(Behaviour* behaviour);
    static void SetEnableCalled(Behaviour* behaviour, bool value);
    // Takes a destroyed behaviour off the update list (its slot is reclaimed by Compact).
    static void Unregister(Behaviour* behaviour);
    // Writes a slot's frameCallbacks byte and its bits in passSlots.
    static void StoreFrameCallbacks(std::size_t slot, std::uint8_t value);
    // Ends an enabled period: the behaviour's invokes stop, then OnDisable runs (once).
    static void EndEnabled(Behaviour* behaviour);
    // Brings one behaviour's callbacks in line with its flags (Awake, OnEnable, OnDisable).
    static void SyncBehaviour(Behaviour* behaviour);
    static void SyncObject(GameObject* object);
    static void SyncSubtree(GameObject* object);
    // Recomputes active-in-hierarchy for the subtree; returns whether the root's value changed.
    static bool PropagateActive(GameObject* object, bool parentActive);

    static void DestroyGameObject(GameObject* object);
    static void DestroyComponent(Component* component);
    static void MarkDestroyed(GameObject* object);
    static void RunDisable(GameObject* object);
    static void RunOnDestroy(GameObject* object);

    // Puts a new behaviour at the end of the update list.
    static void Register(Behaviour* behaviour, std::uint8_t frameCallbacks);
    // A component added while a batch is open waits for the batch's end, on older objects too.
    static void DeferInOpenBatch(GameObject* object)
    {
        CoreState& core = Core();
        if (core.batchDepth > 0 && !object->m_inBatch) {
            object->m_inBatch = true;
            core.batchObjects.push_back(object);
        }
    }
    static void KeepAcrossLoads(GameObject* object) { object->m_keptAcrossLoads = true; }

    // The frame passes (see Lifecycle).
    static void RunStart();
    template <void (Behaviour::*Callback)()> static void RunUpdatePass(std::uint8_t bit, const char* what);
    static void RunFixedUpdate();
    static void RunUpdate();
    static void RunLateUpdate();
    static void Dispatch(void (Behaviour::*callback)(bool), bool value, const char* what);
    static void DispatchPause(bool paused);
    static void DispatchFocus(bool focused);
    static void DispatchQuit();
    static void Compact();
    static void EndBatch();

    static Behaviour* AsBehaviour(Component* component)
    {
        return component->m_isBehaviour ? static_cast<Behaviour*>(component) : nullptr;
    }
    static const Behaviour* AsBehaviour(const Component* component)
    {
        return component->m_isBehaviour ? static_cast<const Behaviour*>(component) : nullptr;
    }

    // Field access for the source files.
    static GameObject*& OwnerOf(Component* component) { return component->m_gameObject; }
    static ComponentList& Components(GameObject* object) { return object->m_components; }
    // A fresh stamp for an object whose component list changed (or was just made).
    static void StampComponents(GameObject* object)
    {
        static std::uint64_t last = 0;
        object->m_componentStamp = ++last;
    }
    static Transform*& ParentOf(Transform* transform) { return transform->m_parent; }
};

} // namespace engine::detail
