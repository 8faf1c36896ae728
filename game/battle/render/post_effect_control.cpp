/*
 * Copies pixelingParam each frame into the pixelation component that Awake looked up once.
 */
#include "game/battle/render/post_effect_control.h"

namespace korvane {

void PostEffectControl::Awake()
{
    engine::Volume* source = volume.Get();
    // This is the shared profile, so the values written in Update reach whatever else uses it.
    m_profile = source ? source->sharedProfile : nullptr;
    if (m_profile)
        m_profile->TryGet(_effectPixelingComponent);
}

void PostEffectControl::Update()
{
    if (!_effectPixelingComponent)
        return;
    _effectPixelingComponent->bits.SetValue(pixelingParam.Bits);
    _effectPixelingComponent->intensity.SetValue(pixelingParam.Intensity);
    _effectPixelingComponent->overlayColor.SetValue(pixelingParam.TintColor);
}

} // namespace korvane
