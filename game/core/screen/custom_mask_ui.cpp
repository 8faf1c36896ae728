#include "game/core/screen/custom_mask_ui.h"

namespace korvane {

CustomMaskUiInfo* CustomMaskUi::Info()
{
    if (!m_info)
        m_info = GetComponent<CustomMaskUiInfo>();
    return m_info.Get();
}

std::shared_ptr<engine::GraphicMaterial> CustomMaskUi::MaterialForRendering()
{
    auto material = std::make_shared<engine::GraphicMaterial>(*Material());
    if (const CustomMaskUiInfo* info = Info())
        material->SetFloat(kStencilCompProperty, static_cast<float>(info->stencilCompType));
    return material;
}

} // namespace korvane
