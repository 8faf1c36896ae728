// The passes of the frame that belong to scene objects, called by the frame loop
// (engine/runtime) in its order, plus whole-world operations used by scene loading.
#pragma once

#include <cstddef>

namespace engine {

class Lifecycle {
public:
    // Start for behaviours enabled since the last pass that have not started, in creation order.
    static void RunStart();
    static void RunFixedUpdate();
    static void RunUpdate();
    static void RunLateUpdate();
    // Destroys what waits for the end of the frame, then frees the objects and components
    // destroyed since the last call.
    static void ReapDestroyed();

    // Sent to every active and enabled behaviour, in creation order.
    static void DispatchApplicationPause(bool paused);
    static void DispatchApplicationFocus(bool focused);
    static void DispatchApplicationQuit();

    // Destroys every root object (with its hierarchy) in creation order, except those kept
    // across loads unless includeKept; callbacks run at once, memory is freed at ReapDestroyed.
    static void DestroyAllObjects(bool includeKept);

    // While a frame is in progress DestroyImmediate defers its free to the frame's end.
    static void SetFrameInProgress(bool inProgress);
    // True while an engine callback or routine code runs: a routine body, a wait condition, or
    // the destructors of the locals of a routine frame being freed.
    static bool InCallback();

    static std::size_t ObjectCount();    // live game objects
    static std::size_t BehaviourCount(); // live behaviours

    // Destroys and frees everything (callbacks included) and clears pending work (tests, shut-down).
    static void Reset();
};

// Defers the creation and enable callbacks of every object created (and every component added)
// while a batch is open until the outermost batch ends; then they run object by object in the
// order the objects joined the batch. Scene builders
// and template instantiation run inside one, so fields set after AddComponent are in place
// before Awake, as they would be for an authored scene.
class ActivationBatch {
public:
    ActivationBatch();
    ~ActivationBatch();
    ActivationBatch(const ActivationBatch&) = delete;
    ActivationBatch& operator=(const ActivationBatch&) = delete;
};

} // namespace engine
