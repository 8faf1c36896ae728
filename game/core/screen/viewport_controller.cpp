#include "game/core/screen/viewport_controller.h"

#include "engine/render/screen.h"

namespace korvane {

void ViewportController::Awake()
{
    m_camera = GetComponent<engine::Camera>();
    ScaleViewport();
}

engine::Rect ViewportController::LetterboxRect(int width, int height, float minAspectRatio, float maxAspectRatio)
{
    const float aspect = static_cast<float>(width) / static_cast<float>(height);
    if (minAspectRatio > 0.0f) {
        const float a = aspect / minAspectRatio;
        if (a < 1.0f)
            return {0.0f, (1.0f - a) * 0.5f, 1.0f, a}; // too tall: bars above and below
    }
    if (maxAspectRatio > 0.0f) {
        const float b = maxAspectRatio / aspect;
        if (b < 1.0f)
            return {(1.0f - b) * 0.5f, 0.0f, b, 1.0f}; // too wide: bars left and right
    }
    return {0.0f, 0.0f, 1.0f, 1.0f};
}

void ViewportController::ScaleViewport()
{
    engine::Camera* camera = m_camera.Get();
    if (!camera)
        return;
    camera->SetViewportRect(
        LetterboxRect(engine::Screen::Width(), engine::Screen::Height(), minAspectRatio, maxAspectRatio));
}

} // namespace korvane
