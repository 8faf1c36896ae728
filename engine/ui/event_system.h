// EventSystem: turns the input driver's pointer and keys into UI events, once per frame at the
// input stage (after the input actions fired). One per scene; the first active one is current.
//
// For each pointer event of the frame, in order (with none, once at the pointer's position):
//   raycast through every active GraphicRaycaster (RaycastAll); then
//   press:   the selection is dropped unless the object under the pointer selects; enter/exit as
//            the hover changes; pointer-down goes up the hierarchy to the first down handler (else
//            the first click handler is taken), which becomes the press target; the first drag
//            handler up the hierarchy becomes the drag target and gets initialize-potential-drag;
//   release: pointer-up to the press target; click to it when it is the click handler under the
//            pointer and the press is still eligible; otherwise, while dragging, drop up the
//            hierarchy from the object under the pointer; then end-drag to the drag target;
//   always:  while the pointer is down, enter and exit on hover changes (exit deepest first up to
//            the common ancestor, then enter, deepest first) and move to every hovered object when
//            the pointer moved; the pointer hovers only while down (a touch), so the release exits
//            everything hovered; while a drag target
//            exists and the pointer moved: begin-drag once the pointer is DragThreshold pixels
//            from the press point (at once when the target turned the threshold off); once
//            dragging, a press target that is not the drag target gets pointer-up and loses its
//            click, then the drag target gets drag.
// Keys: Return submits to the selected object, Escape cancels it; the selected object gets
// update-selected every frame.
#pragma once

#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/ref.h"
#include "engine/input/input_driver.h"
#include "engine/ui/event_data.h"

namespace engine {

class EventSystem : public Behaviour {
public:
    // The first active and enabled event system, or nullptr.
    static EventSystem* Current();

    // Pixels the pointer must move from the press point before a drag begins (10 by default).
    int PixelDragThreshold() const { return m_dragThreshold; }
    void SetPixelDragThreshold(int pixels) { m_dragThreshold = pixels < 0 ? 0 : pixels; }

    GameObject* CurrentSelectedGameObject() const { return m_selected.Get(); }
    // Deselects the current object (deselect event) and selects object (select event). Ignored
    // while a selection change is running.
    void SetSelectedGameObject(GameObject* object);
    void SetSelectedGameObject(GameObject* object, BaseEventData& eventData);
    bool AlreadySelecting() const { return m_selecting; }

    // Every hit under eventData.position over all raycasters, topmost first: overlay canvases
    // before camera canvases, cameras by descending depth, then descending sorting order, then
    // for equal orders the later-created canvas, then descending draw order.
    void RaycastAll(const PointerEventData& eventData, std::vector<RaycastResult>& results);
    // Whether the held pointer is over a UI object (after this frame's dispatch).
    bool IsPointerOverGameObject() const { return m_pointer.pointerEnter.Get() != nullptr; }
    // The pointer record as it stands (for tests and tools).
    const PointerEventData& PointerData() const { return m_pointer; }

    // Dispatches the frame's input (the UI's input-stage step calls this on the current system).
    void Process();

protected:
    void Awake() override;
    void OnDisable() override;

private:
    void ProcessSample(int kind, Vector2 position, Vector2 delta);
    void ProcessPress(GameObject* current);
    void ProcessRelease(GameObject* current);
    void ProcessMove(GameObject* current);
    void ProcessDrag();
    void HandlePointerExitAndEnter(GameObject* newEnter);
    void ProcessKeys();

    int m_dragThreshold = 10;
    Ref<GameObject> m_selected;
    bool m_selecting = false;
    bool m_pressed = false;
    PointerEventData m_pointer{this};
    std::vector<RaycastResult> m_results;
    // Buffers of the copies Process takes, kept between frames.
    std::vector<PointerSample> m_samples;
    std::vector<Ref<GameObject>> m_hoveredCopy;
    std::vector<GameObject*> m_enterChain;
};

} // namespace engine
