/*
 * Recognises swipes from two input actions, one giving the pointer position and one the press. The
 * press stores where and when it began; its release checks the start point, the distance and the
 * elapsed time, and only then emits the movement. Awake and SetInputActions both lead to Hook,
 * which connects the two handlers.
 */
#include "game/core/input/swipe_detection.h"

#include <cmath>

#include "engine/core/game_object.h"
#include "engine/render/camera.h"
#include "engine/runtime/time.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"

namespace korvane {

engine::InputAction* SwipeDetection::Position() const { return m_position.Get(); }
engine::InputAction* SwipeDetection::Press() const { return m_press.Get(); }

void SwipeDetection::SetInputActions(engine::InputAction* position, engine::InputAction* press)
{
    m_performed.Disconnect();
    m_canceled.Disconnect();
    // Actions of its own that are replaced go away (and stop listening to the pointer).
    if (m_ownPosition && position != m_ownPosition.get())
        m_ownPosition.reset();
    if (m_ownPress && press != m_ownPress.get())
        m_ownPress.reset();
    m_position = position;
    m_press = press;
    // Before Awake the actions are only stored and Awake hooks them; afterwards a change has to be
    // hooked here.
    if (m_awake)
        Hook();
}

void SwipeDetection::Initialize(engine::RectTransform* rect)
{
    if (rect)
        m_rect = rect;
}

void SwipeDetection::Awake()
{
    m_awake = true;
    // This replaces a rectangle given earlier, so an Initialize call has a lasting effect only
    // after Awake.
    m_rect = GetComponent<engine::RectTransform>();
    // The default pair is made only when neither action is set; with just one assigned, the other
    // stays null and Hook skips it.
    if (!Position() && !Press()) {
        m_ownPosition = std::make_unique<engine::InputAction>("position", engine::EInputActionType::VALUE);
        m_ownPosition->AddBinding("<Mouse>/position");
        m_ownPosition->AddBinding("<Touchscreen>/primaryTouch/position");
        m_ownPress = std::make_unique<engine::InputAction>("press", engine::EInputActionType::BUTTON);
        m_ownPress->AddBinding("<Touchscreen>/primaryTouch/press");
        m_ownPress->AddBinding("<Mouse>/leftButton");
        // m_awake is already true, so this call runs Hook itself, and returning avoids hooking a
        // second time.
        SetInputActions(m_ownPosition.get(), m_ownPress.get());
        return;
    }
    Hook();
}

void SwipeDetection::Hook()
{
    // Dropping the old connections first keeps a repeated Hook from handling one press twice.
    m_performed.Disconnect();
    m_canceled.Disconnect();
    if (engine::InputAction* position = Position())
        position->Enable();
    if (engine::InputAction* press = Press()) {
        press->Enable();
        m_performed = press->Performed().Connect([this](const auto& c) { OnPressPerformed(c); });
        m_canceled = press->Canceled().Connect([this](const auto& c) { OnPressCanceled(c); });
    }
}

void SwipeDetection::OnDestroy()
{
    m_performed.Disconnect();
    m_canceled.Disconnect();
    if (engine::InputAction* position = Position())
        position->Disable();
    if (engine::InputAction* press = Press())
        press->Disable();
}

void SwipeDetection::OnPressPerformed(const engine::InputAction::CallbackContext&)
{
    const engine::InputAction* position = Position();
    m_initialPosition = position ? position->ReadValue<engine::Vector2>() : engine::Vector2::Zero();
    m_pressTime = engine::Time::RealtimeSinceStartup();
}

void SwipeDetection::OnPressCanceled(const engine::InputAction::CallbackContext&)
{
    const engine::RectTransform* rect = m_rect.Get();
    if (!rect)
        return;
    // The rectangle is tested with the camera of its own canvas (the main camera for a camera
    // canvas showing the main camera; none for an overlay canvas, whose units are pixels).
    const engine::Canvas* canvas = rect->GetComponentInParent<engine::Canvas>(true);
    const engine::Camera* camera = canvas ? canvas->EventCamera() : engine::Camera::Main();
    // Only the start point has to lie inside the rectangle; the release may happen anywhere.
    if (!engine::RectTransformUtility::RectangleContainsScreenPoint(rect, m_initialPosition, camera))
        return;
    const engine::InputAction* position = Position();
    // Without a position action both readings are the same point, so the movement is zero.
    const engine::Vector2 current = position ? position->ReadValue<engine::Vector2>() : m_initialPosition;
    const engine::Vector2 delta = current - m_initialPosition;
    // Each axis is tested alone and strictly: at the default 100, a movement of (120, 30) counts,
    // while (80, 80) does not, although its length is about 113.
    const bool far = std::fabs(delta.x) > swipeResistance || std::fabs(delta.y) > swipeResistance;
    const bool quick = engine::Time::RealtimeSinceStartup() - m_pressTime <= timeThrshold;
    if (far && quick && !swipePerformed.Empty())
        swipePerformed.Emit(delta);
}

} // namespace korvane
