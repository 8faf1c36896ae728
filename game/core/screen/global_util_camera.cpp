#include "engine/render/camera.h"
#include "game/core/scene/global_util.h"

namespace korvane {

void GlobalUtil::AddCullingMask(engine::Camera* camera, int layer)
{
    if (!camera || layer < 0 || layer >= engine::LayerMask::kLayerCount)
        return;
    engine::LayerMask mask = camera->CullingMask();
    if (mask.Contains(layer))
        return;
    mask.value |= 1u << layer;
    camera->SetCullingMask(mask);
}

void GlobalUtil::RemoveCullingMask(engine::Camera* camera, int layer)
{
    if (!camera || layer < 0 || layer >= engine::LayerMask::kLayerCount)
        return;
    engine::LayerMask mask = camera->CullingMask();
    if (!mask.Contains(layer))
        return;
    mask.value &= ~(1u << layer);
    camera->SetCullingMask(mask);
}

engine::Camera* GlobalUtil::FindCameraWithTag(std::string_view tag)
{
    for (engine::Camera* camera : engine::Camera::AllCameras())
        if (camera->CompareTag(tag))
            return camera;
    return nullptr;
}

} // namespace korvane
