/*
 * Holds the per-frame motions: facing the camera, spinning, orbiting a pivot and flying to a
 * destination. Except for the camera facing, they move Target(), which is the assigned transform
 * or else the component's own. The orbit and the flight keep an elapsed time that feeds a curve,
 * reset on enabling and on Trigger respectively.
 */
#include "game/battle/presentation/anim/script_animation.h"

#include "engine/core/game_object.h"
#include "engine/render/camera.h"
#include "engine/runtime/time.h"

namespace korvane {

void ScriptAnimation::Awake() { _trans = GetTransform(); }

engine::Transform* ScriptAnimation::Target() const
{
    if (engine::Transform* target = animTarget.Get())
        return target;
    return GetTransform();
}

void BillBoard::FaceMainCamera()
{
    if (engine::Camera* camera = engine::Camera::Main())
        GetTransform()->LookAt(camera->GetTransform());
}

// Scaled by the frame time, so torque is a rate per second: 90 over a 0.02 s frame turns by 1.8.
void ScriptAnim_Rotate::UpdateAnimation() { Target()->Rotate(pivotAxis * (torque * time.deltaTime()), space); }

ScriptAnim_RotateAround::ScriptAnim_RotateAround() : torqueCurve(engine::AnimationCurve::Constant(0.0f, 1.0f, 1.0f)) {}

void ScriptAnim_RotateAround::OnEnable()
{
    _elapse = 0.0f;
    Target()->SetLocalPosition(InitOffset);
}

// Picks one of the pivot's own axes, so the orbit tilts with the pivot. Components must equal
// exactly 1 and x wins over y, then z: (1, 1, 0) gives Right, while (0.5, 0, 0) falls through to
// Up.
engine::Vector3 ScriptAnim_RotateAround::OrbitAxis(const engine::Transform& around) const
{
    if (axis.x == 1.0f)
        return around.Right();
    if (axis.y == 1.0f)
        return around.Up();
    if (axis.z == 1.0f)
        return around.Forward();
    return around.Up();
}

void ScriptAnim_RotateAround::UpdateAnimation()
{
    engine::Transform* around = pivot.Get();
    if (!around)
        return;
    engine::Transform* target = Target();
    const engine::Vector3 centre = around->Position();
    const engine::Vector3 offset = target->Position() - centre;
    // A target on top of the pivot has no direction to normalise or look along.
    const bool coincide = offset.Magnitude() < 1e-5f;
    engine::Vector3 direction;
    if (LookPivot) {
        if (!coincide)
            target->LookAt(centre);
        direction = coincide ? engine::Vector3::Forward() : offset.Normalized();
    } else if (!coincide) {
        const engine::Vector3 unit = offset.Normalized();
        direction = {unit.x, unit.y, 0.0f};
    }
    // Puts the target back at its distance from the pivot's current position before turning, so
    // the orbit follows a moving pivot.
    target->SetPosition(centre + direction * distance);
    const float dt = time.deltaTime();
    _elapse += dt;
    target->RotateAround(centre, OrbitAxis(*around), dt * torque * torqueCurve.Evaluate(_elapse));
    // Comes last, because LookAt and RotateAround both change the rotation it overrides.
    if (UseFixedRot)
        target->SetLocalEulerAngles(FixedRot);
}

ScriptAnim_AttractCurve::ScriptAnim_AttractCurve() : curve(engine::AnimationCurve::Constant(0.0f, 1.0f, 1.0f)) {}

// Restarts the progress, so a reused object begins at the start of its curve.
void ScriptAnim_AttractCurve::Trigger(engine::Transform* destination)
{
    elapse = 0.0f;
    dest = destination;
    SetEnabled(true);
}

void ScriptAnim_AttractCurve::UpdateAnimation()
{
    engine::Transform* destination = dest.Get();
    // With the destination gone the target stays put and OnComplete is not raised.
    if (!destination)
        return;
    engine::Transform* target = Target();
    const engine::Vector3 toDest = destination->Position() - target->Position();
    if (toDest.Magnitude() < distThreshold) {
        OnComplete.Invoke();
        SetEnabled(false);
        return;
    }
    const float dt = engine::Time::SmoothDeltaTime();
    const engine::Vector3 dir = toDest.Magnitude() < 1e-5f ? engine::Vector3{} : toDest.Normalized();
    // The curve is read at the share of animDur elapsed: 0.25 s of 0.5 s reads it at 0.5. A zero
    // or negative animDur reads it at 1. Arrival depends on distance alone, so a long flight can
    // read the curve beyond 1.
    const float step = dt * speed * curve.Evaluate(animDur > 0.0f ? elapse / animDur : 1.0f);
    target->Translate(dir * step, engine::ESpace::SELF);
    elapse += dt;
}

} // namespace korvane
