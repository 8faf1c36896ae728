/*
 * Answers polled pointer, key and touch queries by passing each one straight to InputDriver, so no
 * input state is kept here and the answers are as fresh as the driver's own.
 */
#include "engine/input/input.h"

#include "engine/input/input_driver.h"

namespace engine {

Vector3 Input::MousePosition()
{
    const Vector2 p = InputDriver::PointerPosition();
    return {p.x, p.y, 0.0f};
}
bool Input::GetKey(EKeyCode code) { return InputDriver::IsKeyHeld(code); }
bool Input::GetKeyDown(EKeyCode code) { return InputDriver::KeyPressedThisFrame(code); }
bool Input::GetKeyUp(EKeyCode code) { return InputDriver::KeyReleasedThisFrame(code); }
// The button number is tested first, so any button but 0 reads false without asking the driver.
bool Input::GetMouseButton(int button) { return button == 0 && InputDriver::PointerDown(); }
bool Input::GetMouseButtonDown(int button) { return button == 0 && InputDriver::PointerPressedThisFrame(); }
bool Input::GetMouseButtonUp(int button) { return button == 0 && InputDriver::PointerReleasedThisFrame(); }
bool Input::AnyKey() { return InputDriver::AnyKeyHeld(); }
bool Input::AnyKeyDown() { return InputDriver::AnyKeyPressedThisFrame(); }
int Input::TouchCount() { return InputDriver::PointerIsTouch() && InputDriver::PointerDown() ? 1 : 0; }

} // namespace engine
