// Behaviour: a component with an enabled flag, the lifecycle callbacks and routines.
//
// Callbacks, per object, in order:
//   Awake        once, when the game object is first active (at once for AddComponent on an
//                active object, otherwise on first activation; enabled or not);
//   OnEnable     whenever it becomes enabled and its object active in the hierarchy;
//   Start        once, before its first Update: at the next Start step of the frame loop after
//                it was first enabled (the same frame for objects a scene activation builds);
//   FixedUpdate, Update, LateUpdate   every frame while active and enabled, in creation order;
//   OnDisable    when it stops being active and enabled (also before OnDestroy);
//   OnDestroy    when destroyed, if Awake ran;
//   OnApplicationPause(bool), OnApplicationFocus(bool), OnApplicationQuit   while active and enabled.
// An exception escaping a callback is caught and logged; the frame goes on.
//
// Repeating invokes (InvokeRepeating) are named timers of game time that call back while the
// behaviour is active and enabled; disabling or destroying it cancels them.
#pragma once

#include <concepts>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/component.h"
#include "engine/routine/routine.h"

namespace engine {

namespace detail {
struct CallbackProbe;
}

class Behaviour : public Component {
public:
    ~Behaviour() override;

    bool Enabled() const { return m_enabled; }
    // Disabling runs OnDisable but does not stop the behaviour's routines.
    void SetEnabled(bool enabled);
    bool IsActiveAndEnabled() const { return !IsDestroyed() && m_enabled && GetGameObject()->ActiveInHierarchy(); }

    // Starts a routine owned by this behaviour and runs it up to its first wait before returning.
    // Refused (an error is logged, the routine never runs) while the game object is inactive or
    // the behaviour destroyed. Deactivating or destroying the object stops its routines.
    RoutineHandle StartRoutine(Routine routine);
    void StopRoutine(RoutineHandle handle);
    void StopAllRoutines();

    // Calls call after delay seconds of game time (at once, before this returns, for 0), then
    // every rate seconds of game time (once only for a rate of 0 or less), until cancelled or the
    // behaviour is disabled, deactivated or destroyed. A running invoke of the same name is
    // replaced. Refused (logged) like StartRoutine while the behaviour is not active and enabled.
    void InvokeRepeating(std::string name, std::function<void()> call, double delay, double rate);
    void CancelInvoke(std::string_view name);
    // Cancels every invoke of the behaviour.
    void CancelInvoke();
    bool IsInvoking(std::string_view name) const;
    bool IsInvoking() const;

protected:
    Behaviour() { m_isBehaviour = true; }

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void FixedUpdate() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnApplicationPause(bool paused) { (void)paused; }
    virtual void OnApplicationFocus(bool focused) { (void)focused; }
    virtual void OnApplicationQuit() {}

private:
    friend struct detail::CoreAccess;
    friend struct detail::CallbackProbe;

    struct Invocation {
        std::string name;
        RoutineHandle routine;
        std::shared_ptr<bool> live; // false once cancelled or over; the routine reads it
    };

    RoutineOwner m_routines;
    std::vector<Invocation> m_invokes;
    std::uint64_t m_serial = 0;    // creation order
    std::uint32_t m_listIndex = 0; // place in the update list
    bool m_enabled = true;
    bool m_awoken = false;
    bool m_enableCalled = false; // OnEnable ran and OnDisable has not yet
    bool m_started = false;
    bool m_startQueued = false;
};

namespace detail {

// Which per-frame callbacks a behaviour class overrides, so the frame passes skip the rest
// without touching the object. A class that hides an override from this probe (an inaccessible
// redeclaration) counts as overriding, which is always safe.
struct CallbackProbe {
    template <class T> static constexpr std::uint8_t MaskOf()
    {
        std::uint8_t mask = 0;
        if constexpr (!requires {
                          {
                              &T::FixedUpdate
                              } -> std::same_as<void (Behaviour::*)()>;
                      })
            mask |= kFixedUpdate;
        if constexpr (!requires {
                          {
                              &T::Update
                              } -> std::same_as<void (Behaviour::*)()>;
                      })
            mask |= kUpdate;
        if constexpr (!requires {
                          {
                              &T::LateUpdate
                              } -> std::same_as<void (Behaviour::*)()>;
                      })
            mask |= kLateUpdate;
        return mask;
    }
};

template <class T> std::uint8_t CallbackMaskOf() { return CallbackProbe::MaskOf<T>(); }

} // namespace detail

} // namespace engine
