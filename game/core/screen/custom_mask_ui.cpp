#include "game/core/screen/custom_mask_ui.h"

namespace korvane {

CustomMaskUiInfo* CustomMaskUi::Info()
{
    if (!m_info)
        m_info = GetComponent<CustomMaskUiInfo>();
    return m_info.Get();
}

std::shared_ptr<engine::Material> CustomMaskUi::MaterialForRendering()
{
    auto material = engine::Material::Instantiate(*Material());
    if (const CustomMaskUiInfo* info = Info())
        material->SetFloat(kStencilCompProperty, static_cast<float>(info->stencilCompType));
    return material;
}

} // namespace korvane
