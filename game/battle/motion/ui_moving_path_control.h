// Moves a user-interface element along a moving path by time (its anchored position follows the
// path's time-based Evaluate).
#pragma once

#include "engine/core/behaviour.h"
#include "engine/core/ref.h"
#include "engine/ui/rect_transform.h"
#include "game/battle/motion/moving_path.h"

namespace korvane {

class UiMovingPathControl : public engine::Behaviour {
public:
    engine::Ref<MovingPath> movingPath;
    // Unscaled frame time, else the smoothed frame time.
    bool bUnscaleTime = true;
    double Elapsed() const { return m_elapsed; }

protected:
    void Awake() override;
    void Update() override;

private:
    engine::Ref<engine::RectTransform> m_rect;
    double m_elapsed = 0.0;
};

} // namespace korvane
