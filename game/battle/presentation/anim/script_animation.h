// Script animations: per-frame motions of a world object written as code. A ScriptAnimation moves
// its animTarget (its own transform when none is set) while the component is enabled; its
// OnComplete handlers run when a motion that ends reaches its end.
//   BillBoard: on every physics step the object turns to look at the main camera.
//   ScriptAnim_AttractCurve: after Trigger(dest) it pulls the target toward dest at `speed` units
//     per second shaped by `curve` over `animDur`, steering toward dest's current position every
//     frame, and ends (handlers run, component disabled) within distThreshold of it.
//   ScriptAnim_Rotate: spins the target about pivotAxis at `torque` degrees per second of its own
//     time, in its own or the world's axes.
//   ScriptAnim_RotateAround: keeps the target at `distance` from a pivot and orbits it about one
//     of the pivot's axes, the speed shaped by torqueCurve over the seconds since it was enabled.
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

class ScriptAnim_Rotate final : public ScriptAnimation {
public:
    float torque = 0.0f; // degrees per second
    engine::Vector3 pivotAxis{0.0f, 0.0f, 1.0f};
    engine::ESpace space = engine::ESpace::SELF;
    engine::Vector3 offSet{}; // authored, not read

    void UpdateAnimation() override;
};

class ScriptAnim_RotateAround final : public ScriptAnimation {
public:
    ScriptAnim_RotateAround();

    engine::Ref<engine::Transform> pivot;
    // Which of the pivot's axes to orbit about: right when x is 1, else up when y is 1, else
    // forward when z is 1, else up.
    engine::Vector3 axis{0.0f, 1.0f, 0.0f};
    float torque = 0.0f;    // degrees per second at curve value 1
    float distance = 0.5f;  // from the pivot
    bool LookPivot = false; // the target faces the pivot and keeps the full 3D direction
    bool UseFixedRot = false;
    engine::Vector3 FixedRot{}; // local Euler degrees, with UseFixedRot
    engine::Vector3 InitOffset{};
    engine::AnimationCurve torqueCurve;

    float Elapsed() const { return _elapse; }
    void UpdateAnimation() override;

protected:
    void OnEnable() override;

private:
    engine::Vector3 OrbitAxis(const engine::Transform& around) const;

    float _elapse = 0.0f;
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
