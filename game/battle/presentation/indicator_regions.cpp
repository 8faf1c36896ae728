/*
 * Turns an arc's measures into edge directions and end points, reads the fill from an animator,
 * and writes single values into property blocks.
 */
#include "game/battle/presentation/indicator_regions.h"

#include <cmath>

#include "engine/anim/animator.h"
#include "engine/core/transform.h"

namespace korvane {

// With Angle 0, a world turn of 90 and an Arc of 30, the edges lie at 75 and 105 degrees.
float ArcRegionBase2D::LeftAngle() const { return Angle + GetTransform()->EulerAngles().y - Arc / 2.0f; }

float ArcRegionBase2D::RightAngle() const { return Angle + GetTransform()->EulerAngles().y + Arc / 2.0f; }

namespace {

engine::Vector3 EdgeEnd(float degrees, float radius)
{
    // 0 degrees points along +z and 90 along +x. The result is an offset from the centre.
    const float a = degrees * engine::Mathf::Deg2Rad;
    return {std::sin(a) * radius, 0.0f, std::cos(a) * radius};
}

} // namespace

engine::Vector3 ArcRegionBase2D::LeftEndPosition() const { return EdgeEnd(LeftAngle(), Radius); }

engine::Vector3 ArcRegionBase2D::RightEndPosition() const { return EdgeEnd(RightAngle(), Radius); }

float AnimatedFill(const Indicator2D& indicator, float current)
{
    const engine::Animator* animator = indicator.GetAnimator();
    if (!animator || !animator->RuntimeAnimatorController())
        return current;
    return engine::Mathf::Clamp01(animator->GetCurrentAnimatorStateInfo(0).normalizedTime);
}

void SetRendererFloat(engine::Renderer* renderer, int propertyId, float value, engine::MaterialPropertyBlock& scratch)
{
    if (!renderer)
        return;
    // The block is read back first so that values written to it earlier survive the set.
    renderer->GetPropertyBlock(scratch);
    scratch.SetFloat(propertyId, value);
    renderer->SetPropertyBlock(scratch);
}

} // namespace korvane
