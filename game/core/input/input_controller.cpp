/*
 * Polls the pointer on each Update: the first one that sees input stores the start point, later
 * ones publish the direction from it, and the first one without input still publishes before the
 * hold ends, so delta returns to zero one Update later.
 */
#include "game/core/input/input_controller.h"

#include "engine/input/input.h"
#include "engine/math/mathf.h"

namespace korvane {

void InputController::Update()
{
    const engine::Vector3 mouse = engine::Input::MousePosition();
    const engine::Vector2 pointer{mouse.x, mouse.y};
    if (m_pointerDown) {
        engine::Vector2 d = pointer - m_startPosition;
        d.x = engine::Mathf::Clamp(d.x, -InputArea.x, InputArea.x);
        d.y = engine::Mathf::Clamp(d.y, -InputArea.y, InputArea.y);
        // The length test avoids dividing by zero for a still pointer; with the default area an
        // offset of (30, -4) clamps to (1, -1) and becomes about (0.71, -0.71).
        d = d.Magnitude() > 1e-5f ? d / d.Magnitude() : engine::Vector2::Zero();
        m_lastPosition = pointer;
        if (Invert_X)
            d.x = -d.x;
        if (Invert_Y)
            d.y = -d.y;
        delta = d;
        m_pointerDown = engine::Input::AnyKey();
    } else if (engine::Input::AnyKey()) {
        m_pointerDown = true;
        m_startPosition = m_lastPosition = pointer;
    } else {
        delta = engine::Vector2::Zero();
    }
}

} // namespace korvane
