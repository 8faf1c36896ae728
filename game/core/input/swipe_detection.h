// SwipeDetection: raises swipePerformed with the pointer's movement (screen pixels) for a press that
// began inside the rectangle when an axis moved more than swipeResistance pixels and the release
// came within timeThrshold seconds of real time.
#pragma once

#include <memory>

#include "engine/core/behaviour.h"
#include "engine/core/ref.h"
#include "engine/input/input_action.h"
#include "engine/math/vector.h"
#include "engine/reactive/signal.h"

namespace engine {
class RectTransform;
}

namespace korvane {

class SwipeDetection : public engine::Behaviour {
public:
    // Screen pixels one axis must move beyond (100).
    float swipeResistance = 100.0f;
    // Longest press that counts, in real seconds (0.3).
    float timeThrshold = 0.3f;
    engine::Signal<engine::Vector2> swipePerformed;

    // The pointer-position action (a 2D value) and the press action (performed on press, canceled
    // on release), as a template assigns them; set before the component wakes, or later to move
    // it to other actions. Left unset at wake, the detector makes its own pair bound to the
    // pointer's position and primary press.
    void SetInputActions(engine::InputAction* position, engine::InputAction* press);
    engine::InputAction* Position() const;
    engine::InputAction* Press() const;

    // Sets the rectangle in which swipes may begin; nullptr is ignored.
    void Initialize(engine::RectTransform* rect);
    engine::RectTransform* Rect() const { return m_rect.Get(); }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void Hook();
    void OnPressPerformed(const engine::InputAction::CallbackContext& context);
    void OnPressCanceled(const engine::InputAction::CallbackContext& context);

    engine::Ref<engine::InputAction> m_position;
    engine::Ref<engine::InputAction> m_press;
    std::unique_ptr<engine::InputAction> m_ownPosition;
    std::unique_ptr<engine::InputAction> m_ownPress;
    engine::ScopedConnection m_performed;
    engine::ScopedConnection m_canceled;
    engine::Ref<engine::RectTransform> m_rect;
    engine::Vector2 m_initialPosition;
    double m_pressTime = 0.0;
    bool m_awake = false;
};

} // namespace korvane
