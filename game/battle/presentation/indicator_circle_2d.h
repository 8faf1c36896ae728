// IndicatorCircle2D: a disc of the action's radius where it was placed; unlike the other shapes it
// stays there when the performer moves. The fill follows the template's animation.
#pragma once

#include "engine/core/ref.h"
#include "engine/core/transform.h"
#include "game/battle/presentation/indicator_regions.h"

namespace korvane {

class IndicatorCircle2D : public CircleRegionBase2D {
public:
    engine::Ref<engine::Transform> Circle;
    engine::Ref<engine::Renderer> CircleRenderer;

    void Step();

protected:
    void OnInitialize(const CastingIndicatorParam& param) override { Radius = param.radius; }
    void Update() override { Step(); }

private:
    engine::MaterialPropertyBlock m_block;
};

} // namespace korvane
