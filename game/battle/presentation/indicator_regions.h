// The region bases of the casting indicators: an arc (a sector of a circle), a circle and a line,
// each an Indicator2D with the measures of its shape and a fill (0..1) that grows over the cast.
// The shapes write the fill and their measures into their renderers' property blocks, so that two
// indicators made from one template show their own values.
#pragma once

#include "engine/math/mathf.h"
#include "engine/math/vector.h"
#include "engine/render/material.h"
#include "engine/render/renderer.h"
#include "game/battle/presentation/indicator_2d.h"

namespace korvane {

// A fill value clamped to 0..1, as every region keeps it.
class IndicatorFill {
public:
    float FillProgress() const { return m_fill; }
    void SetFillProgress(float value) { m_fill = engine::Mathf::Clamp01(value); }

private:
    float m_fill = 0.0f;
};

class ArcRegionBase2D : public Indicator2D, public IndicatorFill {
public:
    // Degrees of the opening, the template's direction (degrees) and the radius.
    float Arc = 30.0f;
    float Angle = 0.0f;
    float Radius = 5.0f;

    // The edges in degrees: Angle + the indicator's world Euler y ∓ Arc / 2.
    float LeftAngle() const;
    float RightAngle() const;
    // The edges' ends: (sin a × r, 0, cos a × r).
    engine::Vector3 LeftEndPosition() const;
    engine::Vector3 RightEndPosition() const;
};

class CircleRegionBase2D : public Indicator2D, public IndicatorFill {
public:
    float Radius = 0.0f;
    engine::Vector2 Offset{};
};

class LineRegionBase2D : public Indicator2D, public IndicatorFill {
public:
    // The template's direction in degrees; a fan sets it for each of its lines.
    float Angle = 0.0f;
    float Length = 0.0f;
    float Width = 0.0f;
};

// The fill an indicator's animator shows: the progress of its state, 0..1 (a one-second state
// played at 1 / casting duration spans the cast); `current` without an animator that plays a table.
float AnimatedFill(const Indicator2D& indicator, float current);

// Writes one float into a renderer's property block through a reused scratch block.
void SetRendererFloat(engine::Renderer* renderer, int propertyId, float value, engine::MaterialPropertyBlock& scratch);

} // namespace korvane
