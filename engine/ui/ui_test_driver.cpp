/*
 * Turns test steps into simulated input and frames of the headless runner. Pointer and key calls
 * go to the static InputDriver and take effect only when Step runs a frame, while the object-based
 * calls first work out a screen point.
 */
#include "engine/ui/ui_test_driver.h"

#include "engine/core/game_object.h"
#include "engine/input/input_driver.h"
#include "engine/runtime/headless_runner.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"

namespace engine {

UiTestDriver::UiTestDriver(HeadlessRunner& runner) : m_runner(runner) { InputDriver::Reset(); }

void UiTestDriver::Press(Vector2 point) { InputDriver::Press(point); }
void UiTestDriver::Move(Vector2 point) { InputDriver::Move(point); }
void UiTestDriver::Release() { InputDriver::Release(); }
void UiTestDriver::Key(EKeyCode code) { InputDriver::Key(code); }
int UiTestDriver::Step(int frames) { return m_runner.Step(frames); }

std::optional<Vector2> UiTestDriver::ScreenCenterOf(const GameObject* object)
{
    if (!object)
        return std::nullopt;
    const RectTransform* rect = object->GetComponent<RectTransform>();
    if (!rect)
        return std::nullopt;
    // The centre goes from the rectangle's local space to world space, then to the screen through
    // the canvas's event camera, or a null camera when no canvas is found.
    const Vector3 world = object->GetTransform()->TransformPoint(Vector3(rect->Rect().Center()));
    const Canvas* canvas = object->GetComponentInParent<Canvas>(true);
    const Camera* camera = canvas ? canvas->EventCamera() : nullptr;
    return RectTransformUtility::WorldToScreenPoint(camera, world);
}

std::optional<Vector2> UiTestDriver::ScreenCenterOf(std::string_view nameOrPath)
{
    return ScreenCenterOf(GameObject::Find(nameOrPath));
}

bool UiTestDriver::PressObject(std::string_view nameOrPath)
{
    const std::optional<Vector2> point = ScreenCenterOf(nameOrPath);
    if (!point)
        return false;
    Press(*point);
    return true;
}

bool UiTestDriver::Tap(std::string_view nameOrPath)
{
    if (!PressObject(nameOrPath))
        return false;
    // The press gets a frame of its own before the release is queued; the second step handles the
    // release before Tap returns.
    Step();
    Release();
    Step();
    return true;
}

} // namespace engine
