#pragma once
// SimpleScaleAnimation: a looping pulse from the object's scale at start to ScaleMax and back,
// 0.5 s each way, until the object is destroyed (which ends this pulse only).

#include "engine/core/behaviour.h"
#include "engine/math/vector.h"
#include "engine/tween/tween.h"

namespace korvane {

class SimpleScaleAnimation : public engine::Behaviour {
public:
    static constexpr float kHalfPeriodSeconds = 0.5f;

    engine::Vector3 ScaleMax = engine::Vector3::One();
    engine::Vector3 startScale = engine::Vector3::One();

    const engine::Tween& Pulse() const { return m_tween; }

protected:
    void Start() override;
    void OnDestroy() override { m_tween.Kill(); }

private:
    engine::Tween m_tween;
};

} // namespace korvane
