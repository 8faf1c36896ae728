// Records handed to UI event handlers: the base record (the event system, the used flag) and the
// pointer record with everything the event system knows about the press in progress. Objects are
// held as handles, so a record kept across frames reads empty for destroyed objects.
#pragma once

#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/math/vector.h"

namespace engine {

class Camera;
class EventSystem;
class GraphicRaycaster;

// One hit of a raycast, in the event system's order (topmost first).
struct RaycastResult {
    Ref<GameObject> gameObject;
    GraphicRaycaster* module = nullptr; // valid during the frame of the raycast
    float distance = 0.0f;
    int index = 0;        // place in the raycaster's own list
    int depth = 0;        // draw order within the canvas (higher: drawn later, on top)
    int sortingOrder = 0; // of the graphic's canvas
    Vector3 worldPosition;
    Vector2 screenPosition;

    bool IsValid() const { return gameObject && module != nullptr; }
    void Clear() { *this = RaycastResult{}; }
};

class BaseEventData {
public:
    explicit BaseEventData(EventSystem* eventSystem = nullptr) : eventSystem(eventSystem) {}
    virtual ~BaseEventData() = default;

    bool Used() const { return m_used; }
    void Use() { m_used = true; }
    void Reset() { m_used = false; }

    EventSystem* eventSystem = nullptr;

private:
    bool m_used = false;
};

enum class EPointerButton { LEFT, RIGHT, MIDDLE };

class PointerEventData : public BaseEventData {
public:
    using BaseEventData::BaseEventData;

    Ref<GameObject> pointerEnter;    // the object the pointer is over
    Ref<GameObject> pointerPress;    // the press target (pointer-down or click handler)
    Ref<GameObject> rawPointerPress; // the object hit at the press, handler or not
    Ref<GameObject> lastPress;
    Ref<GameObject> pointerDrag;  // the drag target
    Ref<GameObject> pointerClick; // the click handler under the press
    RaycastResult pointerCurrentRaycast;
    RaycastResult pointerPressRaycast;
    std::vector<Ref<GameObject>> hovered; // every object entered, deepest first

    bool eligibleForClick = false;
    bool useDragThreshold = true;
    bool dragging = false;
    int pointerId = -1;
    int clickCount = 0;
    double clickTime = 0.0; // unscaled seconds of the last press
    EPointerButton button = EPointerButton::LEFT;

    // Screen pixels.
    Vector2 position;
    Vector2 delta;
    Vector2 pressPosition;
    Vector2 scrollDelta;

    bool IsPointerMoving() const { return delta.SqrMagnitude() > 0.0f; }
    // Cameras of the raycasters that made the current and the press hits (nullptr: overlay).
    const Camera* EnterEventCamera() const;
    const Camera* PressEventCamera() const;
};

} // namespace engine
