#include "game/core/screen/custom_canvas_scaler.h"

#include "engine/render/screen.h"

namespace korvane {

void CustomCanvasScaler::UpdateScaleFactor()
{
    const int width = engine::Screen::Width();
    if (width == m_lastScreenWidth)
        return;
    const int quotient = engine::Screen::Height() / width; // the screen is at least 1 pixel wide
    SetMatchWidthOrHeight(changeWHThreshold > static_cast<float>(quotient) ? 1.0f : 0.0f);
    m_lastScreenWidth = width;
}

} // namespace korvane
