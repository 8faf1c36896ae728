/*
 * Sizes and places the disc each frame and hands its fill to the shader.
 */
#include "game/battle/presentation/indicator_circle_2d.h"

namespace korvane {

void IndicatorCircle2D::Step()
{
    engine::Transform* circle = Circle.Get();
    if (!circle)
        return;
    SetFillProgress(AnimatedFill(*this, FillProgress()));
    circle->SetLocalScale(engine::Vector3::One() * (2.0f * Radius));
    // Offset.y moves the disc along local z; its local height is kept.
    circle->SetLocalPosition({Offset.x, circle->LocalPosition().y, Offset.y});
    static const int fillId = engine::Shader::PropertyToID("_FillProgress");
    SetRendererFloat(CircleRenderer.Get(), fillId, FillProgress(), m_block);
}

} // namespace korvane
