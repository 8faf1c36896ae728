/*
 * Gives a cell's image its own material in Awake, writes the starting grid values in Start and
 * moves the gradient's coordinate in Update. Initialize has to come before Start, because the grid
 * size is sent to the shader only there.
 */
#include "game/battle/presentation/gradient_material_effect.h"

#include <algorithm>
#include <cmath>

#include "engine/runtime/time.h"
#include "engine/ui/image.h"

namespace korvane {
namespace {

const int kUnscaledTime = engine::Shader::PropertyToID("_UnscaledTime");
const int kGradientBlender = engine::Shader::PropertyToID("_GradientBlender");
const int kGridSize = engine::Shader::PropertyToID("_GridSize");
const int kCoord = engine::Shader::PropertyToID("_Coord");

// Into one grid length; an axis without a size keeps its value (the grid gives at least 1).
float Wrap(float value, float size)
{
    if (size <= 0.0f)
        return value;
    // floor also brings negative values into range: with size 4, 4.25 becomes 0.25 and -0.5
    // becomes 3.5. The clamp catches rounding at the ends.
    return std::clamp(value - size * std::floor(value / size), 0.0f, size);
}

} // namespace

void GradientMaterialEffect::Initialize(engine::Vector2 size, engine::Vector2 coord)
{
    _gridSize = size;
    _coord = coord;
    _stepCoord = coord;
}

void GradientMaterialEffect::Awake()
{
    image = GetGameObject()->GetComponent<engine::Image>();
    // Start and Update use the copy without a null check, so a material is made even when no
    // source is set.
    _materialForRender = material ? engine::Material::Instantiate(*material) : std::make_shared<engine::Material>();
    if (engine::Image* target = image.Get())
        target->SetMaterial(_materialForRender);
    _materialForRender->SetFloat(kGradientBlender, 0.0f);
}

void GradientMaterialEffect::Start()
{
    _materialForRender->SetFloat(kUnscaledTime, 0.0f);
    _materialForRender->SetVector(kCoord, {_coord.x, _coord.y, 0.0f, 0.0f});
    _materialForRender->SetVector(kGridSize, {_gridSize.x, _gridSize.y, 0.0f, 0.0f});
}

void GradientMaterialEffect::Update()
{
    // Switching the effect off only blends the gradient out; _stepCoord keeps its value, so the
    // movement later resumes from there.
    if (EffectStep <= 0) {
        _materialForRender->SetFloat(kGradientBlender, 0.0f);
        return;
    }
    const float dt = engine::Time::UnscaledDeltaTime();
    _stepCoord.x = Wrap(_stepCoord.x + dt * colorSpeed.x, _gridSize.x);
    _stepCoord.y = Wrap(_stepCoord.y + dt * colorSpeed.y, _gridSize.y);
    _materialForRender->SetFloat(kUnscaledTime, static_cast<float>(engine::Time::UnscaledTime()));
    _materialForRender->SetVector(kCoord, {_stepCoord.x, _stepCoord.y, 0.0f, 0.0f});
    _materialForRender->SetFloat(kGradientBlender, 1.0f);
}

} // namespace korvane
