/*
 * Connects tweens to the running game. Default() creates the shared manager on first use and hooks
 * its Step into the frame. The transform shortcuts go through OnTransform, or ShakeOn for shakes,
 * which wrap a property in a getter and a setter holding a Ref, hand them to the default manager,
 * then set the transform as both target and link. The target lets KillTarget and RewindTarget find
 * the tween, and the link ends it once the transform is gone.
 */
#include "engine/tween/tween_runtime.h"

#include "engine/core/frame_systems.h"
#include "engine/core/ref.h"
#include "engine/core/transform.h"
#include "engine/runtime/time.h"

namespace engine {

TweenManager& TweenManager::Default()
{
    // Both statics are initialised on the first call only, manager first; the lambda can name
    // manager without capturing it because it is static.
    static TweenManager manager;
    // Registered once for the program; order 0 puts tweens before the animators of the same phase.
    static const int step = FrameSystems::Register(EFramePhase::ANIMATION, 0, "tweens",
                                                   [] { manager.Step(Time::DeltaTime(), Time::UnscaledDeltaTime()); });
    (void)step;
    return manager;
}

Tween& Tween::SetLink(const Object* object)
{
    // The lambda keeps the Ref rather than the raw pointer, as the object may be gone by the time
    // StepTween asks.
    const Ref<const Object> ref(object);
    return SetLink([ref] { return !ref.IsEmpty(); });
}

namespace {

// Getter and setter on a transform through its handle: a destroyed transform is never touched
// (this matters inside sequences, where the element's own link is not checked).
template <typename Get, typename Set>
Tween OnTransform(Transform* transform, Get get, Set set, auto endValue, float duration)
{
    // Some callers chain SetSnapping onto this result, so that call must accept an empty handle.
    if (transform == nullptr || transform->IsDestroyed())
        return {};
    using T = decltype(endValue);
    // The closures outlive this call, so they resolve the Ref on each use. When the transform is
    // gone the getter yields a default T and the setter does nothing.
    const Ref<Transform> ref(transform);
    Tween tween = TweenManager::Default().To<T>(
        [ref, get]() -> T {
            Transform* t = ref.Get();
            return t != nullptr ? get(*t) : T{};
        },
        [ref, set](T value) {
            if (Transform* t = ref.Get())
                set(*t, value);
        },
        endValue, duration);
    // ForTopLevel compares targets by address, so KillTarget must be given this same Transform
    // pointer.
    return tween.SetTarget(transform).SetLink(transform);
}

Tween ShakeOn(Transform* transform, bool scale, float duration, Vector3 strength, int vibrato, float randomness,
              bool fadeOut)
{
    if (transform == nullptr || transform->IsDestroyed())
        return {};
    const Ref<Transform> ref(transform);
    Tween tween = TweenManager::Default().Shake(
        [ref, scale]() -> Vector3 {
            Transform* t = ref.Get();
            if (t == nullptr)
                return Vector3::Zero();
            // Must read the same property the setter below writes, or the shake would settle on a
            // value taken from the other one.
            return scale ? t->LocalScale() : t->LocalPosition();
        },
        [ref, scale](Vector3 v) {
            Transform* t = ref.Get();
            if (t == nullptr)
                return;
            if (scale) {
                t->SetLocalScale(v);
            } else {
                t->SetLocalPosition(v);
            }
        },
        duration, strength, vibrato, randomness, fadeOut);
    return tween.SetTarget(transform).SetLink(transform);
}

} // namespace

// Works on the world position, and each update writes all three axes, overwriting what other code
// set on any of them.
Tween TweenMove(Transform* transform, Vector3 endPosition, float duration, bool snapping)
{
    return OnTransform(
               transform, [](Transform& t) { return t.Position(); }, [](Transform& t, Vector3 v) { t.SetPosition(v); },
               endPosition, duration)
        .SetSnapping(snapping);
}

Tween TweenLocalMove(Transform* transform, Vector3 endPosition, float duration, bool snapping)
{
    return OnTransform(
               transform, [](Transform& t) { return t.LocalPosition(); },
               [](Transform& t, Vector3 v) { t.SetLocalPosition(v); }, endPosition, duration)
        .SetSnapping(snapping);
}

namespace {

Tween LocalMoveAxis(Transform* transform, int axis, float endValue, float duration, bool snapping)
{
    return OnTransform(
               transform, [axis](Transform& t) { return t.LocalPosition()[axis]; },
               [axis](Transform& t, float v) {
                   // Reads the position afresh and replaces one component, so tweens on different
                   // axes can overlap: X writes (5, 2, 0), then Y reads that and writes (5, 3, 0).
                   Vector3 p = t.LocalPosition();
                   p[axis] = v;
                   t.SetLocalPosition(p);
               },
               endValue, duration)
        .SetSnapping(snapping);
}

} // namespace

// The axis index goes straight to the Vector3 subscript: 0 for x, 1 for y, 2 for z.
Tween TweenLocalMoveX(Transform* transform, float endValue, float duration, bool snapping)
{
    return LocalMoveAxis(transform, 0, endValue, duration, snapping);
}
Tween TweenLocalMoveY(Transform* transform, float endValue, float duration, bool snapping)
{
    return LocalMoveAxis(transform, 1, endValue, duration, snapping);
}
Tween TweenLocalMoveZ(Transform* transform, float endValue, float duration, bool snapping)
{
    return LocalMoveAxis(transform, 2, endValue, duration, snapping);
}

Tween TweenScale(Transform* transform, Vector3 endScale, float duration)
{
    return OnTransform(
        transform, [](Transform& t) { return t.LocalScale(); }, [](Transform& t, Vector3 v) { t.SetLocalScale(v); },
        endScale, duration);
}

Tween TweenScale(Transform* transform, float endScale, float duration)
{
    // An endScale of 2 becomes (2, 2, 2) and uses the Vector3 overload.
    return TweenScale(transform, Vector3(endScale, endScale, endScale), duration);
}

Tween TweenRotate(Transform* transform, Vector3 endEulerAngles, float duration)
{
    // The angles become a quaternion up front, so only the final orientation counts: from 0, an
    // end of 270 degrees turns 90 the other way, and 360 gives no turn.
    return OnTransform(
        transform, [](Transform& t) { return t.Rotation(); }, [](Transform& t, Quaternion q) { t.SetRotation(q); },
        Quaternion::Euler(endEulerAngles), duration);
}

Tween TweenLocalRotate(Transform* transform, Vector3 endEulerAngles, float duration)
{
    return OnTransform(
        transform, [](Transform& t) { return t.LocalRotation(); },
        [](Transform& t, Quaternion q) { t.SetLocalRotation(q); }, Quaternion::Euler(endEulerAngles), duration);
}

Tween ShakePosition(Transform* transform, float duration, Vector3 strength, int vibrato, float randomness, bool fadeOut)
{
    // false selects the local position in ShakeOn; ShakeScale passes true for the local scale.
    return ShakeOn(transform, false, duration, strength, vibrato, randomness, fadeOut);
}

Tween ShakeScale(Transform* transform, float duration, Vector3 strength, int vibrato, float randomness, bool fadeOut)
{
    return ShakeOn(transform, true, duration, strength, vibrato, randomness, fadeOut);
}

} // namespace engine
