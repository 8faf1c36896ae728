// The two post-process effects of the battle scene as volume settings: a tiling fade and a
// pixelation, each active while its intensity is above 0. Their overlay colours are not blended
// between volumes. The custom pass reads the tiling fade; the pixelation is fed by
// PostEffectControl and drawn by no pass yet.
#pragma once

#include "engine/render/volume.h"

namespace korvane {

class EffectTilingFadeComponent final : public engine::VolumeComponentOf<EffectTilingFadeComponent> {
public:
    EffectTilingFadeComponent() { RegisterParameters({&intensity, &tilingScale, &overlayColor}); }

    engine::ClampedFloatParameter intensity{0.0f, 0.0f, 1.0f};
    engine::ClampedFloatParameter tilingScale{0.0f, 0.0f, 10.0f};
    engine::ColorParameter overlayColor{engine::Color(0.0f, 1.0f, 1.0f, 1.0f), false};

    bool IsActive() const override { return intensity.value() > 0.0f; }
    bool IsTileCompatible() const override { return true; }

    static int IntensityId();
    static int TilingScaleId();
    static int OverlayColorId();
};

class EffectPixelingComponent final : public engine::VolumeComponentOf<EffectPixelingComponent> {
public:
    EffectPixelingComponent() { RegisterParameters({&intensity, &bits, &overlayColor}); }

    engine::ClampedFloatParameter intensity{0.0f, 0.0f, 1.0f};
    engine::ClampedIntParameter bits{0, 0, 1024};
    engine::ColorParameter overlayColor{engine::Color(0.0f, 1.0f, 1.0f, 1.0f), false};

    bool IsActive() const override { return intensity.value() > 0.0f; }
    bool IsTileCompatible() const override { return true; }
};

} // namespace korvane
