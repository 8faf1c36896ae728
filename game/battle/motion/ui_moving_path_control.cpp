/*
 * Each update places the element at the path's x and y for the elapsed time, then advances that
 * time, so the first placement uses time 0.
 */
#include "game/battle/motion/ui_moving_path_control.h"

#include "engine/runtime/time.h"

namespace korvane {

void UiMovingPathControl::Awake() { m_rect = GetComponent<engine::RectTransform>(); }

void UiMovingPathControl::Update()
{
    engine::RectTransform* rect = m_rect.Get();
    const MovingPath* path = movingPath.Get();
    if (rect && path) {
        const engine::Vector3 p = path->Evaluate(static_cast<float>(m_elapsed));
        rect->SetAnchoredPosition({p.x, p.y});
    }
    // Time runs on even while the path or the rectangle is absent.
    m_elapsed += bUnscaleTime ? engine::Time::UnscaledDeltaTime() : engine::Time::SmoothDeltaTime();
}

} // namespace korvane
