/*
 * Decides for each pointer event whether a scroll view or a drag detector owns the movement.
 * UiScrollRect deals with the global detector, UiScrollDragHandled with the one on its own object.
 * Both switch their detector off for a drag they take and on again in OnEndDrag, so a taken drag
 * has to reach OnEndDrag. While the detector reports a drag, pointer moves are passed to the base
 * class as drag frames instead.
 */
#include "game/ui/ui_scroll_rect.h"

#include <cmath>

#include "engine/core/game_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/event_data.h"
#include "engine/ui/rect_transform.h"
#include "game/core/input/input_select_controller.h"
#include "game/ui/drag_detection.h"

namespace korvane {

namespace {

bool GlobalDragging()
{
    const DragDetection* detector = DragDetection::Existing();
    return detector && detector->IsDragging();
}

void SetGlobalDetection(bool enable)
{
    if (DragDetection* detector = DragDetection::Existing())
        detector->SetEnableDetection(enable);
}

bool HookActive()
{
    return InputSelectController::HasInstance() && InputSelectController::instance()->CurrentHookInput();
}

bool CaptureFromHelper(const engine::Behaviour& view)
{
    const auto* helper = view.GetComponent<UiScrollRectHelper>();
    return helper && helper->CaptureInput;
}

} // namespace

// --- UiScrollRect ------------------------------------------------------------------------------

void UiScrollRect::Awake()
{
    // A helper overrides the view's own CaptureInput, even with false; without a helper the
    // template's value stays.
    if (GetComponent<UiScrollRectHelper>())
        CaptureInput = CaptureFromHelper(*this);
}

bool UiScrollRect::SuitsAxes(engine::Vector2 moved) const
{
    if (Horizontal() && Vertical())
        return moved.x != 0.0f || moved.y != 0.0f;
    // The comparison is strict, so an exact diagonal suits neither single-axis view: in a vertical
    // view (3, -5) scrolls, while (5, 5) is refused.
    if (Vertical())
        return moved.y != 0.0f && std::fabs(moved.y) > std::fabs(moved.x);
    if (Horizontal())
        return moved.x != 0.0f && std::fabs(moved.x) > std::fabs(moved.y);
    return false;
}

void UiScrollRect::OnDrag(engine::PointerEventData& eventData)
{
    if (!CaptureInput) {
        if (GlobalDragging() || HookActive() || !SuitsAxes(eventData.delta))
            return;
        if (InputSelectController::HasInstance())
            InputSelectController::instance()->SetActive(false);
    }
    // Reached only by frames that passed the tests above, so a refused frame leaves both the
    // detector and the pointer selection as they were.
    SetGlobalDetection(false);
    engine::ScrollRect::OnDrag(eventData);
}

void UiScrollRect::OnEndDrag(engine::PointerEventData& eventData)
{
    engine::ScrollRect::OnEndDrag(eventData);
    SetGlobalDetection(true);
}

void UiScrollRect::OnPointerMove(engine::PointerEventData& eventData)
{
    // Without CaptureInput, OnDrag refuses frames in this same state, so one movement is not
    // applied through both events. The axis test is not made here, and the detector stays on
    // because its drag is what drives this path.
    if (GlobalDragging())
        engine::ScrollRect::OnDrag(eventData);
}

// --- UiScrollDragHandled -----------------------------------------------------------------------

void UiScrollDragHandled::Awake()
{
    if (GetComponent<UiScrollRectHelper>())
        CaptureInput = CaptureFromHelper(*this);
}

DragDetectionInRect* UiScrollDragHandled::DragDetection()
{
    // Looked up on first use and then kept; while none is found, each call searches again.
    if (!m_dragDetection)
        m_dragDetection = GetComponent<DragDetectionInRect>();
    return m_dragDetection.Get();
}

void UiScrollDragHandled::OnBeginDrag(engine::PointerEventData& eventData)
{
    m_isDrag = true;
    engine::ScrollRect::OnBeginDrag(eventData);
}

void UiScrollDragHandled::OnDrag(engine::PointerEventData& eventData)
{
    DragDetectionInRect* detector = DragDetection();
    if (CaptureInput) {
        if (detector)
            detector->SetEnableDetection(false);
        engine::ScrollRect::OnDrag(eventData);
        return;
    }
    // m_isDrag is set only by OnBeginDrag, so once the drag has been ended below, the remaining
    // frames of the same press stop here.
    if (HookActive() || !m_isDrag || !detector)
        return;
    const engine::Canvas* canvas = GetComponentInParent<engine::Canvas>(true);
    const bool inside = engine::RectTransformUtility::RectangleContainsScreenPoint(
        engine::RectTransform::Of(GetGameObject()), detector->CurrentPos(), canvas ? canvas->EventCamera() : nullptr);
    if (inside)
        return;
    detector->SetEnableDetection(false);
    // Ends the drag early, before the event system does. OnEndDrag clears m_isDrag and switches
    // the detector on again, so the detector is off only for the length of this call.
    OnEndDrag(eventData);
}

void UiScrollDragHandled::OnEndDrag(engine::PointerEventData& eventData)
{
    m_isDrag = false;
    engine::ScrollRect::OnEndDrag(eventData);
    if (DragDetectionInRect* detector = DragDetection())
        detector->SetEnableDetection(true);
}

void UiScrollDragHandled::OnPointerMove(engine::PointerEventData& eventData)
{
    if (DragDetectionInRect* detector = DragDetection(); detector && detector->IsDragging())
        engine::ScrollRect::OnDrag(eventData);
}

} // namespace korvane
