// Tweens in the running game: shortcuts that tween a Transform on the default manager (stepped by
// the frame loop after routines), and the routine wait for a tween.
//
// Every shortcut targets its transform, so KillTarget / RewindTarget with the transform reach it,
// and is bound to it: once the transform's object is destroyed the tween dies without completing.
// Start values are read when the tween starts. A null transform gives an empty handle.
#pragma once

#include "engine/math/quaternion.h"
#include "engine/math/vector.h"
#include "engine/routine/waits.h"
#include "engine/tween/tween_manager.h"

namespace engine {

class Transform;

Tween TweenMove(Transform* transform, Vector3 endPosition, float duration, bool snapping = false);
Tween TweenLocalMove(Transform* transform, Vector3 endPosition, float duration, bool snapping = false);
// Tweens one axis of the local position; the other two stay free for other code or tweens.
Tween TweenLocalMoveX(Transform* transform, float endValue, float duration, bool snapping = false);
Tween TweenLocalMoveY(Transform* transform, float endValue, float duration, bool snapping = false);
Tween TweenLocalMoveZ(Transform* transform, float endValue, float duration, bool snapping = false);
Tween TweenScale(Transform* transform, Vector3 endScale, float duration);
Tween TweenScale(Transform* transform, float endScale, float duration);
// Turns the world / local rotation to the given Euler angles (degrees) the short way.
Tween TweenRotate(Transform* transform, Vector3 endEulerAngles, float duration);
Tween TweenLocalRotate(Transform* transform, Vector3 endEulerAngles, float duration);
// Shakes around the local position / local scale the transform has when the shake starts, and
// ends there (see TweenManager::Shake for the parameters).
Tween ShakePosition(Transform* transform, float duration, Vector3 strength, int vibrato = 10, float randomness = 90.0f,
                    bool fadeOut = true);
Tween ShakeScale(Transform* transform, float duration, Vector3 strength, int vibrato = 10, float randomness = 90.0f,
                 bool fadeOut = true);

// co_await WaitForTween(tween): resumes in the first routine phase in which the tween has completed
// or is no longer active (killed, or its target destroyed); at once when that is already so.
inline auto WaitForTween(Tween tween)
{
    return WaitUntil([tween] { return !tween.IsActive() || tween.IsComplete(); });
}

} // namespace engine
