#pragma once
// Records the size of the screen's safe area when created; its start and per-frame steps do nothing.

#include "engine/core/behaviour.h"
#include "engine/math/vector.h"

namespace korvane {

class ScreenSizeFitter : public engine::Behaviour {
public:
    // Set in the scene data; not read.
    float aspectRatio = 0.0f;
    engine::Vector2 standardScreenSize;

    // Width and height of the safe area, in pixels, when the fitter was created.
    engine::Vector2 Resolution() const { return m_resolution; }

protected:
    void Awake() override;

private:
    engine::Vector2 m_resolution;
};

} // namespace korvane
