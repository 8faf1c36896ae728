// The handler interfaces of the UI event system. A component receives an event by implementing
// the interface; the event system finds the handler by walking up from the object under the
// pointer to the first object with an active component implementing it.
#pragma once

#include "engine/math/vector.h"

namespace engine {

class BaseEventData;
class PointerEventData;
class Camera;

#define KORVANE_UI_HANDLER(Interface, Method, Data)                                                                    \
    class Interface {                                                                                                  \
    public:                                                                                                            \
        virtual ~Interface() = default;                                                                                \
        virtual void Method(Data& eventData) = 0;                                                                      \
    }

KORVANE_UI_HANDLER(IPointerEnterHandler, OnPointerEnter, PointerEventData);
KORVANE_UI_HANDLER(IPointerExitHandler, OnPointerExit, PointerEventData);
KORVANE_UI_HANDLER(IPointerMoveHandler, OnPointerMove, PointerEventData);
KORVANE_UI_HANDLER(IPointerDownHandler, OnPointerDown, PointerEventData);
KORVANE_UI_HANDLER(IPointerUpHandler, OnPointerUp, PointerEventData);
KORVANE_UI_HANDLER(IPointerClickHandler, OnPointerClick, PointerEventData);
KORVANE_UI_HANDLER(IInitializePotentialDragHandler, OnInitializePotentialDrag, PointerEventData);
KORVANE_UI_HANDLER(IBeginDragHandler, OnBeginDrag, PointerEventData);
KORVANE_UI_HANDLER(IDragHandler, OnDrag, PointerEventData);
KORVANE_UI_HANDLER(IEndDragHandler, OnEndDrag, PointerEventData);
KORVANE_UI_HANDLER(IDropHandler, OnDrop, PointerEventData);
KORVANE_UI_HANDLER(IScrollHandler, OnScroll, PointerEventData);
KORVANE_UI_HANDLER(ISelectHandler, OnSelect, BaseEventData);
KORVANE_UI_HANDLER(IDeselectHandler, OnDeselect, BaseEventData);
KORVANE_UI_HANDLER(IUpdateSelectedHandler, OnUpdateSelected, BaseEventData);
KORVANE_UI_HANDLER(ISubmitHandler, OnSubmit, BaseEventData);
KORVANE_UI_HANDLER(ICancelHandler, OnCancel, BaseEventData);

#undef KORVANE_UI_HANDLER

// Components that can veto a raycast hit on the graphics below them (canvas groups, masks).
class ICanvasRaycastFilter {
public:
    virtual ~ICanvasRaycastFilter() = default;
    virtual bool IsRaycastLocationValid(Vector2 screenPoint, const Camera* eventCamera) const = 0;
};

} // namespace engine
