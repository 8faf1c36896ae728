/*
 * Pushes engine time into a material float and an image's UV offset each frame; both components
 * fetch their target once and skip the frame when they have none.
 */
#include "game/battle/render/material_drivers.h"

#include "engine/runtime/time.h"

namespace korvane {

void UnscaleTimeMaterial::Awake()
{
    render = GetComponent<engine::Renderer>();
    if (engine::Renderer* renderer = render.Get())
        _mat = renderer->GetMaterial();
}

void UnscaleTimeMaterial::Update()
{
    static const int id = engine::Shader::PropertyToID("_UnscaledTime");
    if (_mat)
        _mat->SetFloat(id, static_cast<float>(engine::Time::UnscaledTime()));
}

void UVMover::Update()
{
    engine::RawImage* image = rawImage.Get();
    if (!image)
        return;
    // Read back each frame, so a rectangle changed elsewhere is scrolled on from its new place.
    uvRect = image->UvRect();
    const float step = engine::Time::SmoothDeltaTime() * speed;
    if (horizontal)
        uvRect.x += step;
    if (vertical)
        uvRect.y += step;
    image->SetUvRect(uvRect);
}

} // namespace korvane
