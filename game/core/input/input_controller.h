// InputController: turns a held pointer into a normalised drag direction, published in the static
// delta that the input-driven mover reads. Each axis of the pointer's offset from where the hold
// began is clamped to ±InputArea before normalising, so with the default area (1, 1) every axis
// that moved a pixel or more counts fully.
#pragma once

#include "engine/core/behaviour.h"
#include "engine/math/vector.h"

namespace korvane {

class InputController : public engine::Behaviour {
public:
    bool Invert_X = false;
    bool Invert_Y = false;
    engine::Vector2 InputArea{1.0f, 1.0f};

    // The current drag direction (zero while nothing is held).
    static inline engine::Vector2 delta{};

    bool IsPointerDown() const { return m_pointerDown; }

protected:
    void Update() override;

private:
    bool m_pointerDown = false;
    engine::Vector2 m_lastPosition;
    engine::Vector2 m_startPosition;
};

} // namespace korvane
