// IndicatorLine2D: a straight band from the caster: a body stretched to the length less 2 units
// and a head of up to 1 unit at its end. The fill runs from the caster to the tip over the cast,
// by the indicator's own timer; the body carries the first part of it and the head the rest. A
// line follows the performer's position every frame and, with bLookTarget, turns toward its
// attack direction. Lines inside a fan have no owner and no timer: the fan sets their values.
#pragma once

#include "engine/core/ref.h"
#include "engine/core/transform.h"
#include "engine/runtime/time.h"
#include "game/battle/presentation/indicator_regions.h"

namespace korvane {

class IndicatorLine2D : public LineRegionBase2D {
public:
    engine::Ref<engine::Renderer> BodyRenderer;
    engine::Ref<engine::Renderer> HeadRenderer;
    engine::Ref<engine::Transform> BodyTransform;
    engine::Ref<engine::Transform> HeadTransform;

    // The frame step with a frame delta of dt seconds (Update passes the engine's frame delta).
    void Step(float dt);

    // The split of the fill between body and head of the last step.
    float BodyLength() const { return m_bodyLength; }

protected:
    void OnInitialize(const CastingIndicatorParam& param) override;
    void Update() override { Step(engine::Time::DeltaTime()); }

private:
    void CountDown(float dt);
    void PlaceParts();
    void TurnTowardTarget(float dt);

    engine::Vector3 localRotEuler{1.0f, 1.0f, 1.0f}; // scratch
    float m_bodyLength = 0.0f;
    engine::MaterialPropertyBlock m_block;
};

} // namespace korvane
