#pragma once
// Letterboxes the camera of its scene object between two aspect ratios (width ÷ height): a screen
// taller than minAspectRatio gets bars above and below, one wider than maxAspectRatio bars left
// and right; the bars are the parts of the screen outside the camera's viewport rect.

#include "engine/core/behaviour.h"
#include "engine/core/ref.h"
#include "engine/math/rect.h"
#include "engine/render/camera.h"

namespace korvane {

class ViewportController : public engine::Behaviour {
public:
    // Set in the scene data. A limit of 0 or below counts as no limit on that side.
    float minAspectRatio = 0.0f;
    float maxAspectRatio = 0.0f;

    // Replaces the camera's viewport rect with the letterbox for the current screen.
    void ScaleViewport();
    // The normalised viewport rect for a screen of width × height pixels.
    static engine::Rect LetterboxRect(int width, int height, float minAspectRatio, float maxAspectRatio);

    engine::Camera* GetCamera() const { return m_camera.Get(); }

protected:
    void Awake() override;

private:
    engine::Ref<engine::Camera> m_camera;
};

} // namespace korvane
