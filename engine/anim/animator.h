// Animator: plays the states of an AnimatorController on a game object. Play switches at once
// (CrossFade behaves as Play); the current state advances with game time times `speed`, the
// state's speed and its speed parameter, in the animation phase of every frame while the
// animator is active and enabled. A non-looping state that reaches its end enters its next state
// when it names one. Clip events are delivered to the object's IAnimationEventReceiver
// components when the state's time passes them. An unknown state or parameter name is logged
// and changes nothing.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/anim/animator_controller.h"
#include "engine/core/behaviour.h"

namespace engine {

struct AnimatorStep;

class IAnimationEventReceiver {
public:
    virtual ~IAnimationEventReceiver() = default;
    virtual void OnAnimationEvent(const AnimationEvent& event) = 0;
};

// What a layer plays now.
struct AnimatorStateInfo {
    std::string name;
    float length = 0.0f;         // seconds of the state at its current speed (state speed × parameter)
    float normalizedTime = 0.0f; // 1 per run through the state; keeps growing past 1
    bool loop = false;
    bool IsName(std::string_view stateName) const { return !name.empty() && name == stateName; }
};

class Animator final : public Behaviour {
public:
    Animator();
    ~Animator() override;

    const std::shared_ptr<AnimatorController>& RuntimeAnimatorController() const { return m_controller; }
    // Sets the controller and rebinds (default state, default parameters).
    void SetRuntimeAnimatorController(std::shared_ptr<AnimatorController> controller);

    void Play(std::string_view stateName, int layer = -1, float normalizedTime = 0.0f);
    void CrossFade(std::string_view stateName, float normalizedTransitionDuration, int layer = -1);

    void SetFloat(std::string_view name, float value);
    float GetFloat(std::string_view name) const;
    void SetInteger(std::string_view name, int value);
    int GetInteger(std::string_view name) const;
    void SetBool(std::string_view name, bool value);
    bool GetBool(std::string_view name) const;
    void SetTrigger(std::string_view name);
    void ResetTrigger(std::string_view name);
    bool HasParameter(std::string_view name) const;

    float Speed() const { return m_speed; }
    void SetSpeed(float speed) { m_speed = speed; }

    // Back to the default state at time 0, parameters at their defaults.
    void Rebind();

    // Layer 0 only (the tables have one layer); an empty info without a controller.
    AnimatorStateInfo GetCurrentAnimatorStateInfo(int layer) const;

    // Advances by seconds of game time (the animation step calls it once per frame).
    void Advance(float seconds);

private:
    const AnimatorState* Current() const;
    float StateSpeed(const AnimatorState& state) const;
    void Enter(const AnimatorState& state, float normalizedTime);
    void FireEvents(const AnimatorState& state, float from, float to, bool includeFrom);
    bool CheckParameter(std::string_view name, EAnimatorParameterType type) const;

    friend struct AnimatorStep;

    // What every step reads comes first, next to the engine's fields the step checks, so a step
    // touches as few lines of the animator as it can (m_freshState ends that span).
    // The state playing (null with none), kept as the controller's own entry rather than its name:
    // a controller's list of states is fixed once loaded (events added later go into a state in
    // place) and the controller is held here, so the entry stays valid until the next Enter or
    // Rebind, and a step needs no lookup by name.
    const AnimatorState* m_current = nullptr;
    float m_stateTime = 0.0f; // seconds of clip time since the state was entered
    float m_speed = 1.0f;
    bool m_freshState = false; // events at the state's very start are still due
    std::shared_ptr<AnimatorController> m_controller;
    std::map<std::string, float, std::less<>> m_values;
};

} // namespace engine
