#include "game/core/screen/screen_size_fitter.h"

#include "engine/render/screen.h"

namespace korvane {

void ScreenSizeFitter::Awake()
{
    const engine::Rect safe = engine::Screen::SafeArea();
    m_resolution = {safe.width, safe.height};
}

} // namespace korvane
