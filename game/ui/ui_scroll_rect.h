#pragma once
// Scroll views that give way to the drag detectors and the pointer selection.
//
// UiScrollRect: without CaptureInput a drag frame is ignored while the global detector drags or
// the pointer selection holds a selectable that hooks input, and it must suit the view's axes
// (both: any movement; vertical only: a y movement larger than the x movement; horizontal only:
// the other way round; neither: nothing). A frame it takes clears the pointer selection. While it
// scrolls, the global detector is off, until the drag ends.
//
// UiScrollDragHandled: a scroll view paired with a DragDetectionInRect on its object, whose
// content follows the in-rect detector's drag (pointer moves), not its own drag events. Without
// CaptureInput a drag that leaves the view (the hook not active) ends there; with it the in-rect
// detector stands down while the view's own drag moves the content.
//
// UiScrollRectHelper marks a scroll view that always captures input; the view copies the flag
// when it is created.

#include "engine/core/behaviour.h"
#include "engine/core/ref.h"
#include "engine/ui/scroll_rect.h"

namespace korvane {

class DragDetectionInRect;

class UiScrollRectHelper : public engine::Behaviour {
public:
    bool CaptureInput = false;
};

class UiScrollRect : public engine::ScrollRect {
public:
    bool CaptureInput = false;

    void OnDrag(engine::PointerEventData& eventData) override;
    void OnEndDrag(engine::PointerEventData& eventData) override;
    void OnPointerMove(engine::PointerEventData& eventData) override;

    // Whether a drag frame's movement suits the view's axes.
    bool SuitsAxes(engine::Vector2 moved) const;

protected:
    void Awake() override;
};

class UiScrollDragHandled : public engine::ScrollRect {
public:
    bool CaptureInput = false;

    DragDetectionInRect* DragDetection();
    bool IsDrag() const { return m_isDrag; }

    void OnBeginDrag(engine::PointerEventData& eventData) override;
    void OnDrag(engine::PointerEventData& eventData) override;
    void OnEndDrag(engine::PointerEventData& eventData) override;
    void OnPointerMove(engine::PointerEventData& eventData) override;

protected:
    void Awake() override;

private:
    engine::Ref<DragDetectionInRect> m_dragDetection;
    bool m_isDrag = false;
};

} // namespace korvane
