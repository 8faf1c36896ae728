// Played animations: motions with a duration and a completion callback, played on a root object
// (a projectile shrinking before it goes back to its pool). Play enables the component; disabling
// it, which returning its object to a pool does too, puts the root back as it was and drops the
// callback, so a reused object starts whole and never completes for an earlier player.
#pragma once

#include <functional>

#include "engine/core/behaviour.h"
#include "engine/core/ref.h"
#include "engine/core/transform.h"
#include "engine/routine/routine.h"
#include "engine/tween/tween.h"
#include "game/core/time/time_system.h"

namespace korvane {

// What a played animation moves: the root's transform and its current placement.
class ICustomAnimRoot {
public:
    virtual ~ICustomAnimRoot() = default;
    virtual engine::Transform* GetTransform() const = 0;
    virtual engine::Vector3 GetPosition() const = 0; // world
    virtual engine::Vector3 GetScale() const = 0;
    virtual engine::Quaternion GetRotation() const = 0; // world
};

class CustomAnimation : public engine::Behaviour {
public:
    // Plays on root with t's time (none: the game's scaled time); the callback is set after.
    CustomAnimation* Play(ICustomAnimRoot* root, TimeController* t);
    CustomAnimation* OnComplete(std::function<void()> callback);

    float AnimDur = 0.2f; // seconds
    std::function<void()> onComplete;

protected:
    virtual void OnPlay(ICustomAnimRoot* root) = 0;
    // Undoes what the animation did to the root.
    virtual void Restore() = 0;
    void OnDisable() override;

    // The player's time, read when a play starts; it may be gone once the play runs.
    TimeController* time = nullptr;
    engine::Ref<engine::Transform> animRootTrans;
};

// Tweens the root's scale to destScale over AnimDur, then completes. The completion waits the
// AnimDur of the first play on every later play too.
class ScaleDownAnim final : public CustomAnimation {
public:
    engine::Vector3 destScale{};

protected:
    void OnPlay(ICustomAnimRoot* root) override;
    void Restore() override;

private:
    static engine::Routine CompleteAfter(engine::Ref<ScaleDownAnim> self, float seconds);

    engine::Vector3 _restoreScale{}; // zero: not taken yet
    float _animDur = -1.0f;          // the completion wait, fixed at the first play
    engine::Tween m_tween;
    engine::RoutineHandle m_wait;
};

} // namespace korvane
