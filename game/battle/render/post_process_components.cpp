/*
 * Looks up the tiling fade's shader property ids by name, each at its first call, and keeps them
 * in function statics so that per-frame callers skip the lookup.
 */
#include "game/battle/render/post_process_components.h"

#include "engine/render/material.h"

namespace korvane {

int EffectTilingFadeComponent::IntensityId()
{
    static const int id = engine::Shader::PropertyToID("_Intensity");
    return id;
}

int EffectTilingFadeComponent::TilingScaleId()
{
    static const int id = engine::Shader::PropertyToID("_TilingScale");
    return id;
}

int EffectTilingFadeComponent::OverlayColorId()
{
    static const int id = engine::Shader::PropertyToID("_OverlayColor");
    return id;
}

} // namespace korvane
