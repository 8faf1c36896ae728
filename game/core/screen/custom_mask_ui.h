#pragma once
// A UI image whose rendering material compares the stencil as its companion CustomMaskUiInfo
// says: a copy of the image's normal material with "_StencilComp" set to stencilCompType.

#include <memory>

#include "engine/core/behaviour.h"
#include "engine/core/ref.h"
#include "engine/render/material.h"
#include "engine/ui/image.h"

namespace korvane {

class CustomMaskUiInfo : public engine::Behaviour {
public:
    // The stencil comparison in the rendering layer's numbering (3: equal).
    int stencilCompType = 3;
};

class CustomMaskUi : public engine::Image {
public:
    static constexpr const char* kStencilCompProperty = "_StencilComp";

    // The material drawn with. Without a CustomMaskUiInfo on its object the normal material.
    std::shared_ptr<engine::Material> MaterialForRendering();
    // The info on its own object, looked up on first need and kept.
    CustomMaskUiInfo* Info();

private:
    engine::Ref<CustomMaskUiInfo> m_info;
};

} // namespace korvane
