// Hook points of the frame for engine modules that sit above engine_core (physics, tweens,
// animators, presenters, UI layout...). A module registers a callback into a phase; the frame
// loop runs each phase's callbacks in ascending order value, ties in registration order.
// Registering or unregistering while a phase runs takes effect from the next run.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

namespace engine {

// In frame order (see the frame loop in engine/runtime/runner.h).
enum class EFramePhase : std::uint8_t {
    INPUT,             // input events applied, actions fire, pointer events dispatched
    FIXED_STEP,        // after FixedUpdate, once per fixed step: the physics step, then contacts
    ANIMATION,         // after routines resumed: tweens and animators step
    AFTER_LATE_UPDATE, // after LateUpdate: camera placement
    PRESENT,           // the presenter reads the scene and UI model
    END_OF_FRAME,      // after end-of-frame routines: dirty layouts rebuild (deferred frees follow)
    COUNT,
};

class FrameSystems {
public:
    using Callback = std::function<void()>;

    // Returns an id for Unregister (never 0).
    static int Register(EFramePhase phase, int order, std::string name, Callback callback);
    static void Unregister(int id);
    // Runs the phase's callbacks; an exception from one is logged and the rest still run.
    static void Run(EFramePhase phase);
    static void Clear();
};

// Unregisters on destruction; for modules that own their registration.
class ScopedFrameSystem {
public:
    ScopedFrameSystem() = default;
    ScopedFrameSystem(EFramePhase phase, int order, std::string name, FrameSystems::Callback callback) :
          m_id(FrameSystems::Register(phase, order, std::move(name), std::move(callback)))
    {}
    ~ScopedFrameSystem() { Reset(); }
    ScopedFrameSystem(ScopedFrameSystem&& other) noexcept : m_id(other.m_id) { other.m_id = 0; }
    ScopedFrameSystem& operator=(ScopedFrameSystem&& other) noexcept
    {
        if (this != &other) {
            Reset();
            m_id = other.m_id;
            other.m_id = 0;
        }
        return *this;
    }
    void Reset()
    {
        if (m_id)
            FrameSystems::Unregister(m_id);
        m_id = 0;
    }

private:
    int m_id = 0;
};

} // namespace engine
