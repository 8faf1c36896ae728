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

ScriptAnim_AttractCurve::ScriptAnim_AttractCurve() : curve(engine::AnimationCurve::Constant(0.0f, 1.0f, 1.0f)) {}

void ScriptAnim_AttractCurve::Trigger(engine::Transform* destination)
{
    elapse = 0.0f;
    dest = destination;
    SetEnabled(true);
}

void ScriptAnim_AttractCurve::UpdateAnimation()
{
    engine::Transform* destination = dest.Get();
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
    const float step = dt * speed * curve.Evaluate(animDur > 0.0f ? elapse / animDur : 1.0f);
    target->Translate(dir * step, engine::ESpace::SELF);
    elapse += dt;
}

} // namespace korvane
