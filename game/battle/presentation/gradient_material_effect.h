// GradientMaterialEffect: a scrolling gradient on a grid cell's image in the formation editor. The
// image draws with its own copy of the source material, so cells animate apart and the shared
// material stays untouched. With a positive EffectStep the gradient's coordinate moves by
// colorSpeed grid units per second of unscaled time, wrapped into one grid length.
#pragma once

#include <memory>

#include "engine/core/behaviour.h"
#include "engine/core/ref.h"
#include "engine/math/vector.h"
#include "engine/render/material.h"

namespace engine {
class Image;
}

namespace korvane {

class GradientMaterialEffect final : public engine::Behaviour {
public:
    // The cell's grid size (cells per axis, at least 1) and start coordinate.
    void Initialize(engine::Vector2 size, engine::Vector2 coord);

    std::shared_ptr<engine::Material> material; // the source, set on the template
    int EffectStep = 0;                         // above 0 animates
    engine::Vector2 colorSpeed{};               // grid units per second

    engine::Vector2 StepCoord() const { return _stepCoord; }
    engine::Material* MaterialForRender() const { return _materialForRender.get(); }

protected:
    void Awake() override;
    void Start() override;
    void Update() override;

private:
    engine::Ref<engine::Image> image;
    engine::Vector2 _coord{};
    engine::Vector2 _gridSize{1.0f, 1.0f};
    engine::Vector2 _stepCoord{};
    std::shared_ptr<engine::Material> _materialForRender;
};

} // namespace korvane
