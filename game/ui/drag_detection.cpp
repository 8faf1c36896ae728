/*
 * Polls the pointer once a frame and listens to press and release callbacks, turning both into
 * drag and swipe signals. OnPress seeds m_lastPos, Update measures against it and moves it on, and
 * OnRelease measures what is left since the last Update. Hook connects the callbacks, first from
 * Start and again when the actions change later. The two detectors meet in the rectangle
 * detector's OnPress and InputCanceled, which switch the global one off and on again.
 */
#include "game/ui/drag_detection.h"

#include <cmath>

#include "engine/core/bind_live.h"
#include "engine/core/game_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "game/core/input/game_controls.h"
#include "game/core/input/input_select_controller.h"

namespace korvane {

namespace {

// A frame's movement that starts a drag: along x only, y only, or by distance with both axes.
bool StartsDrag(engine::Vector2 moved, bool horizontal, bool vertical, float threshold)
{
    // Distance lets a diagonal start a drag that neither axis would: with a threshold of 20, (15,
    // 15) is about 21.2 long and passes. The comparison is strict, so a move of exactly 20 does
    // not.
    if (horizontal && vertical)
        return moved.Magnitude() > threshold;
    if (horizontal)
        return std::fabs(moved.x) > threshold;
    if (vertical)
        return std::fabs(moved.y) > threshold;
    return false;
}

// A release's last-frame movement that counts as a swipe on at least one axis.
bool IsSwipe(engine::Vector2 moved, bool horizontal, bool vertical, float threshold)
{
    // Each axis is tested alone even when both count, so the (15, 15) that starts a drag is no
    // swipe.
    return (horizontal && std::fabs(moved.x) > threshold) || (vertical && std::fabs(moved.y) > threshold);
}

bool HookActive()
{
    return InputSelectController::HasInstance() && InputSelectController::instance()->CurrentHookInput();
}

void SetAction(engine::InputAction* action, bool enable)
{
    if (!action)
        return;
    if (enable)
        action->Enable();
    else
        action->Disable();
}

} // namespace

// --- the actions -------------------------------------------------------------------------------

namespace detail {

DragInput::DragInput() = default;
// Defined here, where GameControls is a complete type; the unique_ptr could not delete it from the
// header's forward declaration.
DragInput::~DragInput() = default;

void DragInput::Set(engine::InputAction* position, engine::InputAction* press)
{
    m_position = position;
    m_press = press;
}

void DragInput::EnsureActions()
{
    // One action set by a caller is enough to keep the game's own out; Complete() then stays false
    // until the other is set too.
    if (Position() || Press())
        return;
    // m_controls must live as long as the handles taken from it on the next line, so it is a
    // member and not a local.
    m_controls = std::make_unique<GameControls>();
    Set(m_controls->Touch().TouchPosition(), m_controls->Touch().TouchPress());
}

engine::InputAction* DragInput::Position() const { return m_position.Get(); }
engine::InputAction* DragInput::Press() const { return m_press.Get(); }

engine::Vector2 DragInput::Current() const
{
    engine::InputAction* position = Position();
    // Without a position action the pointer reads as (0, 0), so movements come out as zero.
    return position ? position->ReadValue<engine::Vector2>() : engine::Vector2::Zero();
}

} // namespace detail

// --- DragDetection -------------------------------------------------------------------------------

DragDetection* DragDetection::Existing() { return HasInstance() ? instance() : nullptr; }

void DragDetection::Awake()
{
    // The scene's first detector is the one; another removes itself. It lives with its scene.
    if (HasInstance() && instance() != this) {
        engine::Object::Destroy(GetGameObject());
        return;
    }
    instance();
    m_input.EnsureActions();
    m_enableDetection = true;
    EnableActions(true);
}

void DragDetection::SetInputActions(engine::InputAction* position, engine::InputAction* press)
{
    m_input.Set(position, press);
    // Before Start the actions are only stored and Start connects them; afterwards the connections
    // have to move to the new press action at once.
    if (m_started)
        Hook();
}

void DragDetection::Start()
{
    m_started = true;
    Hook();
}

void DragDetection::Hook()
{
    // Dropped before the null check, so a detector left without a press action no longer hears the
    // old one.
    m_pressed.Disconnect();
    m_released.Disconnect();
    engine::InputAction* press = m_input.Press();
    if (!press)
        return;
    m_pressed = press->Performed().Connect(
        engine::BindLive(this, [](DragDetection& detector, const auto&) { detector.OnPress(); }));
    m_released = press->Canceled().Connect(
        engine::BindLive(this, [](DragDetection& detector, const auto&) { detector.OnRelease(); }));
}

void DragDetection::EnableActions(bool enable)
{
    SetAction(m_input.Position(), enable);
    SetAction(m_input.Press(), enable);
}

void DragDetection::OnEnable() { EnableActions(true); }
void DragDetection::OnDisable() { EnableActions(false); }

void DragDetection::SetEnableDetection(bool enable)
{
    if (!m_input.Complete())
        return;
    // Set before the actions go off: disabling a held press reads as a release, and OnRelease
    // emits nothing once this flag is false.
    m_enableDetection = enable;
    if (!enable) {
        m_isDragging = false;
        m_isPressed = false;
    }
    EnableActions(enable);
    onEnableDetection.Emit(enable);
}

void DragDetection::OnPress()
{
    // OnEnable switches the actions on without looking at this flag, so a press can arrive while
    // detection is off.
    if (!m_enableDetection)
        return;
    initialPos = currentPos();
    m_lastPos = initialPos;
    m_isPressed = true;
}

void DragDetection::Update()
{
    if (!m_enableDetection || !m_isPressed)
        return;
    const engine::Vector2 current = currentPos();
    // With a threshold of 20 and a press at x = 100, frames at 110 and 120 start nothing; a jump
    // to 145 moves 25 and does. The first delta reported is then 45, counted from the press point.
    if (!m_isDragging && StartsDrag(current - m_lastPos, horizontal, vertical, dragThreshold)) {
        m_isDragging = true;
        onDragStart.Emit(current);
    }
    m_lastPos = current;
    // Tested again because an onDragStart listener may have turned detection off, which clears
    // m_isDragging.
    if (m_isDragging)
        onDragging.Emit(DragDelta());
}

void DragDetection::OnRelease()
{
    m_isPressed = false;
    if (m_enableDetection) {
        const engine::Vector2 current = currentPos();
        // m_lastPos is where the last Update left it: if that was x = 300 and the release comes at
        // 330, the swipe is 30. It is emitted before the drag's end.
        if (const engine::Vector2 moved = current - m_lastPos; IsSwipe(moved, horizontal, vertical, dragThreshold))
            swipePerformed.Emit(moved);
        if (m_isDragging)
            onDragEnd.Emit(current);
    }
    m_isDragging = false;
}

// --- DragDetectionInRect -----------------------------------------------------------------------

void DragDetectionInRect::SetInputActions(engine::InputAction* position, engine::InputAction* press)
{
    m_input.Set(position, press);
    if (m_started)
        Hook();
}

void DragDetectionInRect::Start()
{
    m_started = true;
    m_input.EnsureActions();
    // This class switches the position action on here and never off; only the press action follows
    // m_enableDetection.
    SetAction(m_input.Position(), true);
    SetAction(m_input.Press(), m_enableDetection);
    Hook();
}

void DragDetectionInRect::Hook()
{
    m_pressed.Disconnect();
    m_released.Disconnect();
    engine::InputAction* press = m_input.Press();
    if (!press)
        return;
    m_pressed = press->Performed().Connect(
        engine::BindLive(this, [](DragDetectionInRect& detector, const auto&) { detector.OnPress(); }));
    m_released = press->Canceled().Connect(
        engine::BindLive(this, [](DragDetectionInRect& detector, const auto&) { detector.OnRelease(); }));
}

void DragDetectionInRect::OnEnable()
{
    // The first OnEnable can come before Start has obtained the actions; Start then enables them
    // itself.
    if (m_started && m_enableDetection)
        SetAction(m_input.Press(), true);
}

void DragDetectionInRect::OnDisable()
{
    // Cancelled first: switching the press action off mid-press reads as a release, which would
    // report the drag as completed.
    InputCanceled();
    SetAction(m_input.Press(), false);
}

void DragDetectionInRect::SetEnableDetection(bool enable)
{
    if (m_enableDetection == enable)
        return;
    m_enableDetection = enable;
    if (enable) {
        SetAction(m_input.Press(), true);
    } else {
        InputCanceled();
        SetAction(m_input.Press(), false);
    }
    onEnableDetection.Emit(enable);
}

void DragDetectionInRect::InputCanceled()
{
    if (m_isDragging)
        onDragCanceled.Emit(m_dragStartPos);
    // Only a press this detector took the global detector's place for gives it back, so a popup
    // that turned the global detector off keeps it off.
    if (m_isPressed)
        if (DragDetection* global = DragDetection::Existing())
            global->SetEnableDetection(true);
    // Cleared last, since the checks above read both. A second call then finds nothing to do,
    // which Update relies on when it cancels in each frame the pointer is outside.
    m_isDragging = false;
    m_isPressed = false;
}

bool DragDetectionInRect::PointerInside() const
{
    const engine::Canvas* canvas = GetComponentInParent<engine::Canvas>(true);
    return engine::RectTransformUtility::RectangleContainsScreenPoint(GetRectTransform(), CurrentPos(),
                                                                      canvas ? canvas->EventCamera() : nullptr);
}

void DragDetectionInRect::OnPress()
{
    // A press has to begin inside. A pointer pressed elsewhere and moved in stays ignored until
    // the next press.
    if (!m_enableDetection || m_selecting || !PointerInside())
        return;
    // Works whichever detector hears the press first: a press the global one has recorded is
    // dropped, and a later one is refused by its own check.
    if (DragDetection* global = DragDetection::Existing())
        global->SetEnableDetection(false);
    initialPos = CurrentPos();
    m_lastPos = initialPos;
    m_isPressed = true;
}

void DragDetectionInRect::Update()
{
    if (!m_enableDetection)
        return;
    // Leaving also clears m_isPressed, so coming back with the press still held does not resume
    // the drag.
    if (!PointerInside()) {
        InputCanceled();
        return;
    }
    if (HookActive()) {
        // Marks the switch-off as this detector's own, so LateUpdate does not undo one that a
        // caller asked for.
        m_selecting = true;
        SetEnableDetection(false);
        return;
    }
    if (!m_isPressed)
        return;
    const engine::Vector2 current = CurrentPos();
    if (!m_isDragging && StartsDrag(current - m_lastPos, horizontal, vertical, dragThreshold)) {
        m_isDragging = true;
        // Differs from initialPos: for a press at x = 100 and a drag detected at 130, the start
        // and any cancel report 130, while deltas count from 100.
        m_dragStartPos = current;
        onDragStart.Emit(current);
    }
    m_lastPos = current;
    if (m_isDragging)
        onDragging.Emit(DragDelta());
}

void DragDetectionInRect::LateUpdate()
{
    // Has to happen outside Update, which returns at once while detection is off.
    if (m_selecting && !HookActive()) {
        m_selecting = false;
        SetEnableDetection(true);
    }
}

void DragDetectionInRect::OnRelease()
{
    if (m_enableDetection && !m_selecting && PointerInside() && m_isPressed) {
        const engine::Vector2 current = CurrentPos();
        if (const engine::Vector2 moved = current - m_lastPos; IsSwipe(moved, horizontal, vertical, dragThreshold))
            swipePerformed.Emit(moved);
        if (m_isDragging)
            onDragEnd.Emit(current);
    }
    // Reached on every release, so the global detector comes back even when the pointer was let go
    // outside; a drag then reports only its cancel.
    InputCanceled();
}

} // namespace korvane
