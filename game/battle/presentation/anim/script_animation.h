// Script animations: per-frame motions of a world object written as code. A ScriptAnimation moves
// its animTarget (its own transform when none is set) while the component is enabled; its
// OnComplete handlers run when a motion that ends reaches its end.
//   BillBoard: on every physics step the object turns to look at the main camera.
//   ScriptAnim_AttractCurve: after Trigger(dest) it pulls the target toward dest at `speed` units
//     per second shaped by `curve` over `animDur`, steering toward dest's current position every
//     frame, and ends (handlers run, component disabled) within distThreshold of it.
#pragma once

#include "engine/core/behaviour.h"
#include "engine/core/ref.h"
#include "engine/core/transform.h"
#include "engine/math/curve.h"
#include "engine/reactive/signal.h"
#include "game/core/time/time_system.h"

namespace korvane {

class ScriptAnimation : public engine::Behaviour {
public:
    engine::Ref<engine::Transform> animTarget;
    // The editor's preview toggle; not read at run time.
    bool bPreview = true;
    engine::Delegate<void()> OnComplete;
    TimeController time;

    // The moved transform: animTarget, else the object's own.
    engine::Transform* Target() const;

    virtual void UpdateAnimation() {}
    virtual void FixedUpdateAnimation() {}
    virtual void OnRenderPreview() {}

protected:
    void Awake() override;
    void Update() override { UpdateAnimation(); }
    void FixedUpdate() override { FixedUpdateAnimation(); }

    engine::Ref<engine::Transform> _trans;
};

class BillBoard final : public ScriptAnimation {
public:
    void FixedUpdateAnimation() override { FaceMainCamera(); }
    void OnRenderPreview() override { FaceMainCamera(); }

private:
    void FaceMainCamera();
};

class ScriptAnim_AttractCurve final : public ScriptAnimation {
public:
    ScriptAnim_AttractCurve();

    float speed = 15.0f;  // units per second at curve value 1
    float animDur = 1.5f; // seconds over which the curve is read
    engine::AnimationCurve curve;
    float distThreshold = 0.2f;

    // Starts a pull toward dest: elapsed 0, the component enabled.
    void Trigger(engine::Transform* dest);
    engine::Transform* Destination() const { return dest.Get(); }
    float Elapsed() const { return elapse; }

    void UpdateAnimation() override;

private:
    float elapse = 0.0f;
    engine::Ref<engine::Transform> dest;
};

} // namespace korvane
