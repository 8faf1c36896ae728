#pragma once
// UiAnimCircle: the settings of a circular motion of a UI element (its diameter, an amplitude on
// each axis, a duration, on unscaled or smoothed frame time). The motion itself is not made: the
// component carries its settings and moves nothing, `targetUi` included.

#include "engine/core/behaviour.h"
#include "engine/core/ref.h"
#include "engine/math/vector.h"
#include "engine/ui/rect_transform.h"

namespace korvane {

class UiAnimCircle : public engine::Behaviour {
public:
    float diameter = 0.0f;
    engine::Vector2 amplitude{};
    float dur = 0.0f;          // seconds
    bool bUnscaleTime = false; // unscaled frame time, else the smoothed one
    engine::Ref<engine::RectTransform> targetUi;
};

} // namespace korvane
