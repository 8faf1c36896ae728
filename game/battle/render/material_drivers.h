// Two small material drivers of the battle scene:
//   UnscaleTimeMaterial gives its renderer's own material the unscaled time since start-up
//     ("_UnscaledTime") every frame, so its shader keeps moving while the game is paused;
//   UVMover scrolls the UV rectangle of its raw image by `speed` per second (smoothed frame
//     time) along x when horizontal and along y when vertical.
#pragma once

#include <memory>

#include "engine/core/behaviour.h"
#include "engine/core/ref.h"
#include "engine/math/rect.h"
#include "engine/render/material.h"
#include "engine/render/renderer.h"
#include "engine/ui/raw_image.h"

namespace korvane {

class UnscaleTimeMaterial final : public engine::Behaviour {
public:
    engine::Ref<engine::Renderer> render;
    std::shared_ptr<engine::Material> Material() const { return _mat; }

protected:
    void Awake() override;
    void Update() override;

private:
    std::shared_ptr<engine::Material> _mat;
};

class UVMover final : public engine::Behaviour {
public:
    engine::Ref<engine::RawImage> rawImage;
    engine::Rect uvRect;
    float speed = 1.0f;
    bool vertical = true;
    bool horizontal = false;

protected:
    void Start() override { rawImage = GetComponent<engine::RawImage>(); }
    void Update() override;
};

} // namespace korvane
