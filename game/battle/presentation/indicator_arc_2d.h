// IndicatorArc2D: a sector around the caster, drawn by a centre dot, two side edges and masked
// centre meshes whose shader cuts the sector and shows the fill. The fill follows the template's
// animation (a one-second state played at 1 / casting duration), read from the animator each
// frame. The arc follows the performer's position every frame.
#pragma once

#include <vector>

#include "engine/core/ref.h"
#include "engine/core/transform.h"
#include "game/battle/presentation/indicator_regions.h"

namespace korvane {

class IndicatorArc2D : public ArcRegionBase2D {
public:
    engine::Ref<engine::Transform> CentreDot;
    engine::Ref<engine::Transform> LeftSide;
    engine::Ref<engine::Transform> RightSide;
    engine::Ref<engine::Transform> Centre;
    std::vector<engine::Ref<engine::Renderer>> MaskedCentres;

    void Step();

protected:
    void OnInitialize(const CastingIndicatorParam& param) override;
    void Update() override { Step(); }

private:
    void PlaceSide(engine::Transform* side, float worldAngle, float worldEulerY);

    engine::MaterialPropertyBlock m_block;
};

} // namespace korvane
