#pragma once
// The detectors that turn presses and pointer positions into drags and swipes.
//
// DragDetection, the global detector (one per scene; the lobby's pagers follow it and every
// button asks it whether a drag is under way): a press records where it began; in every frame of
// the press the pointer's movement since the previous frame is measured on the axes that count
// (x only by default; y only; both by straight-line distance), and a movement beyond dragThreshold
// pixels in one frame starts the drag, which then reports its delta from the press point every
// frame. The threshold is a speed: a slow move never drags. On release, a last-frame movement
// beyond the threshold on a counting axis is a swipe (reported with the whole movement), whether
// or not a drag began; a drag then ends. Turning detection off drops the press without events.
//
// DragDetectionInRect does the same inside its own rectangle and, while it owns a press, keeps
// the global detector off; it gives the global detector back when it ends or cancels a press it
// owned (also when switched off mid-press). A drag that leaves the rectangle is cancelled; a
// completed one reports its end and then the cancel. While the pointer selection holds a
// selectable that hooks input, it stands down, and comes back at the end of the first frame
// without the hook.
//
// Both read a press action (performed on press, canceled on release) and a position action in
// screen pixels, set by SetInputActions; left unset when the detector wakes, it takes TouchPress
// and TouchPosition of the game's controls. Without both it does nothing.

#include <memory>

#include "engine/core/ref.h"
#include "engine/input/input_action.h"
#include "engine/math/vector.h"
#include "engine/reactive/signal.h"
#include "game/core/singleton/singleton.h"
#include "game/ui/ui_component.h"

namespace korvane {

class GameControls;

namespace detail {

// The two actions a detector reads, held by handle (or owned, when it made them).
class DragInput {
public:
    DragInput();
    ~DragInput();
    DragInput(const DragInput&) = delete;
    DragInput& operator=(const DragInput&) = delete;

    void Set(engine::InputAction* position, engine::InputAction* press);
    // Takes the game's touch actions when none are set.
    void EnsureActions();
    engine::InputAction* Position() const;
    engine::InputAction* Press() const;
    bool Complete() const { return Position() && Press(); }
    engine::Vector2 Current() const;

private:
    engine::Ref<engine::InputAction> m_position;
    engine::Ref<engine::InputAction> m_press;
    std::unique_ptr<GameControls> m_controls;
};

} // namespace detail

class DragDetection : public SceneSingleton<DragDetection> {
public:
    bool horizontal = true;
    bool vertical = false;
    float dragThreshold = 20.0f; // pixels in one frame

    engine::Signal<engine::Vector2> onDragStart; // the pointer position where the drag began
    engine::Signal<engine::Vector2> onDragging;  // the drag delta
    engine::Signal<engine::Vector2> onDragEnd;   // the pointer position at release
    engine::Signal<engine::Vector2> swipePerformed;
    engine::Signal<bool> onEnableDetection;

    // The scene's detector when one exists; never makes one.
    static DragDetection* Existing();

    void SetInputActions(engine::InputAction* position, engine::InputAction* press);
    // Nothing without both actions. Off drops the press (no end event); the event is raised also
    // when the value does not change.
    void SetEnableDetection(bool enable);

    bool IsDragging() const { return m_isDragging; }
    bool EnableDetection() const { return m_enableDetection; }
    engine::Vector2 currentPos() const { return m_input.Current(); }
    engine::Vector2 DragDelta() const { return m_isDragging ? currentPos() - initialPos : engine::Vector2::Zero(); }
    engine::Vector2 MovingDelta() const { return m_lastPos - currentPos(); }
    engine::Vector2 initialPos;

protected:
    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    void Hook();
    void EnableActions(bool enable);
    void OnPress();
    void OnRelease();

    detail::DragInput m_input;
    engine::ScopedConnection m_pressed;
    engine::ScopedConnection m_released;
    engine::Vector2 m_lastPos;
    bool m_isPressed = false;
    bool m_isDragging = false;
    bool m_enableDetection = true;
    bool m_started = false;
};

class DragDetectionInRect : public UiComponent {
public:
    bool horizontal = true;
    bool vertical = false;
    float dragThreshold = 20.0f;

    engine::Signal<engine::Vector2> onDragStart;
    engine::Signal<engine::Vector2> onDragging;
    engine::Signal<engine::Vector2> onDragEnd;
    engine::Signal<engine::Vector2> onDragCanceled; // the pointer position where the drag began
    engine::Signal<engine::Vector2> swipePerformed;
    engine::Signal<bool> onEnableDetection;

    void SetInputActions(engine::InputAction* position, engine::InputAction* press);
    // Nothing when unchanged. Off cancels the press (InputCanceled).
    void SetEnableDetection(bool enable);
    // A running drag reports onDragCanceled; a press it owned gives the global detector back.
    void InputCanceled();

    bool IsDragging() const { return m_isDragging; }
    bool EnableDetection() const { return m_enableDetection; }
    bool Selecting() const { return m_selecting; }
    engine::Vector2 CurrentPos() const { return m_input.Current(); }
    engine::Vector2 currentPos() const { return CurrentPos(); }
    engine::Vector2 DragDelta() const { return m_isDragging ? CurrentPos() - initialPos : engine::Vector2::Zero(); }
    engine::Vector2 MovingDelta() const { return m_lastPos - CurrentPos(); }
    engine::Vector2 initialPos;

protected:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void LateUpdate() override;

private:
    void Hook();
    void OnPress();
    void OnRelease();
    bool PointerInside() const;

    detail::DragInput m_input;
    engine::ScopedConnection m_pressed;
    engine::ScopedConnection m_released;
    engine::Vector2 m_lastPos;
    engine::Vector2 m_dragStartPos;
    bool m_isPressed = false;
    bool m_isDragging = false;
    bool m_enableDetection = true;
    bool m_selecting = false;
    bool m_started = false;
};

} // namespace korvane
