#pragma once
// The fill of a casting indicator as a picture that grows with it, for painters that run no
// shader: a part under one of the indicator's shapes is scaled by the fill each frame, outwards
// (a circle's or an arc's area, from the centre) or along its length (a line's body, from its base).

#include "engine/core/behaviour.h"
#include "engine/core/ref.h"
#include "engine/core/transform.h"
#include "game/battle/presentation/indicator_2d.h"

namespace korvane {

class IndicatorFillView final : public engine::Behaviour {
public:
    enum class EGrowth { OUTWARD, ALONG };

    // The indicator whose fill is shown (a shape with a fill), and the part that grows.
    engine::Ref<Indicator2D> Indicator;
    engine::Ref<engine::Transform> FillPart;
    EGrowth Growth = EGrowth::OUTWARD;

protected:
    void LateUpdate() override;
};

} // namespace korvane
