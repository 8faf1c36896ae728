/*
 * Scales the part by the indicator's fill.
 */
#include "game/battle/presentation/indicator_fill_view.h"

#include "game/battle/presentation/indicator_regions.h"

namespace korvane {

void IndicatorFillView::LateUpdate()
{
    const auto* fill = dynamic_cast<const IndicatorFill*>(Indicator.Get());
    engine::Transform* part = FillPart.Get();
    if (!fill || !part)
        return;
    const float p = fill->FillProgress();
    // At a fill of 0.5, OUTWARD gives (0.5, 0.5, 1) and ALONG gives (1, 0.5, 1).
    part->SetLocalScale(Growth == EGrowth::OUTWARD ? engine::Vector3(p, p, 1.0f) : engine::Vector3(1.0f, p, 1.0f));
}

} // namespace korvane
