/*
 * Keeps a number within a range and mirrors it in the anchors of a fill and a knob. Pointer input
 * becomes a 0..1 position inside the click rectangle, is mapped onto the range and ends in Set,
 * the one place that stores the value, redraws and notifies. Changes to the range or to rounding
 * pass the current value through Set again.
 */
#include "engine/ui/slider.h"

#include <cmath>

#include "engine/core/game_object.h"
#include "engine/math/mathf.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"

namespace engine {

void Slider::SetMinValue(float value)
{
    m_min = value;
    Set(m_value, true);
    // Needed even when Set finds the value unchanged, because the range itself moves the knob:
    // value 5 in 0..10 sits at 0.5, but once the minimum is 4 it sits at 1/6.
    UpdateVisuals();
}

void Slider::SetMaxValue(float value)
{
    m_max = value;
    Set(m_value, true);
    UpdateVisuals();
}

void Slider::SetWholeNumbers(bool whole)
{
    m_wholeNumbers = whole;
    Set(m_value, true);
    UpdateVisuals();
}

float Slider::Clamp(float value) const
{
    // The ends are sorted first, so a range whose minimum lies above its maximum still clamps.
    float v = Mathf::Clamp(value, Mathf::Min(m_min, m_max), Mathf::Max(m_min, m_max));
    if (m_wholeNumbers)
        v = std::round(v);
    return v;
}

float Slider::Value() const { return m_wholeNumbers ? std::round(m_value) : m_value; }

float Slider::NormalizedValue() const
{
    if (Mathf::Approximately(m_min, m_max))
        return 0.0f;
    return Mathf::InverseLerp(m_min, m_max, Value());
}

// With whole numbers on a 0..10 range, 0.34 maps to 3.4 and is stored as 3, so the knob snaps to
// 0.3.
void Slider::SetNormalizedValue(float value) { SetValue(Mathf::Lerp(m_min, m_max, value)); }

void Slider::SetDirection(ESliderDirection direction)
{
    m_direction = direction;
    UpdateVisuals();
}

void Slider::SetFillRect(RectTransform* rect)
{
    m_fillRect = rect;
    UpdateVisuals();
}

void Slider::SetHandleRect(RectTransform* rect)
{
    m_handleRect = rect;
    UpdateVisuals();
}

int Slider::Axis() const
{
    return (m_direction == ESliderDirection::LEFT_TO_RIGHT || m_direction == ESliderDirection::RIGHT_TO_LEFT) ? 0 : 1;
}

bool Slider::Reversed() const
{
    return m_direction == ESliderDirection::RIGHT_TO_LEFT || m_direction == ESliderDirection::TOP_TO_BOTTOM;
}

void Slider::Set(float value, bool sendCallback)
{
    const float clamped = Clamp(value);
    // Compared after clamping, so dragging on past an end raises no further signals.
    if (m_value == clamped)
        return;
    m_value = clamped;
    UpdateVisuals();
    // Emitted last, so that listeners reading the slider find the new value and anchors in place.
    if (sendCallback)
        m_onValueChanged.Emit(clamped);
}

void Slider::OnEnable()
{
    Selectable::OnEnable();
    // Brings the initial value into range without notifying; the redraw below is still needed when
    // the value did not change.
    Set(m_value, false);
    UpdateVisuals();
}

void Slider::UpdateVisuals()
{
    const int axis = Axis();
    const float n = NormalizedValue();
    if (RectTransform* fill = m_fillRect.Get()) {
        Vector2 anchorMin = Vector2::Zero(), anchorMax = Vector2::One();
        Image* image = fill->GetComponent<Image>();
        // A FILLED image keeps its full anchors and shows the value by fill amount. Others are
        // stretched: at 0.25 the fill spans 0..0.25, or 0.75..1 when reversed.
        if (image && image->Type() == EImageType::FILLED) {
            image->SetFillAmount(n);
        } else if (Reversed()) {
            anchorMin[axis] = 1.0f - n;
        } else {
            anchorMax[axis] = n;
        }
        fill->SetAnchors(anchorMin, anchorMax);
    }
    if (RectTransform* handle = m_handleRect.Get()) {
        Vector2 anchorMin = Vector2::Zero(), anchorMax = Vector2::One();
        // Equal anchors pin the knob to one point along the axis while it stretches across the
        // other.
        anchorMin[axis] = anchorMax[axis] = Reversed() ? 1.0f - n : n;
        handle->SetAnchors(anchorMin, anchorMax);
    }
}

RectTransform* Slider::ClickRect() const
{
    if (const RectTransform* handle = m_handleRect.Get())
        if (RectTransform* container = handle->ParentRect())
            return container;
    if (const RectTransform* fill = m_fillRect.Get())
        if (RectTransform* container = fill->ParentRect())
            return container;
    return nullptr;
}

bool Slider::MayDrag(const PointerEventData& eventData) const
{
    return IsActiveAndEnabled() && IsInteractable() && eventData.button == EPointerButton::LEFT;
}

void Slider::UpdateDrag(const PointerEventData& eventData)
{
    RectTransform* clickRect = ClickRect();
    if (!clickRect)
        return;
    const int axis = Axis();
    const Rect r = clickRect->Rect();
    // An area without extent would make the division below meaningless.
    if (r.Size()[axis] <= 0.0f)
        return;
    Vector2 local;
    if (!RectTransformUtility::ScreenPointToLocalPointInRectangle(clickRect, eventData.position,
                                                                  eventData.PressEventCamera(), local))
        return;
    // Makes the point relative to the rectangle's corner instead of its pivot. In an area 200 wide
    // with a central pivot, local x -50 becomes 50, which gives 0.25; a knob offset of 10 lowers
    // that to 0.2.
    local -= r.Position();
    const float value = Mathf::Clamp01((local - m_offset)[axis] / r.Size()[axis]);
    SetNormalizedValue(Reversed() ? 1.0f - value : value);
}

void Slider::OnPointerDown(PointerEventData& eventData)
{
    if (!MayDrag(eventData))
        return;
    Selectable::OnPointerDown(eventData);
    m_offset = Vector2::Zero();
    RectTransform* handle = m_handleRect.Get();
    // A press on the knob only records where it was grabbed, so the value does not jump; a press
    // elsewhere moves the value at once with a zero offset.
    if (ClickRect() && handle &&
        RectTransformUtility::RectangleContainsScreenPoint(handle, eventData.position, eventData.PressEventCamera())) {
        Vector2 local;
        if (RectTransformUtility::ScreenPointToLocalPointInRectangle(handle, eventData.position,
                                                                     eventData.PressEventCamera(), local))
            m_offset = local;
    } else {
        UpdateDrag(eventData);
    }
}

void Slider::OnDrag(PointerEventData& eventData)
{
    if (MayDrag(eventData))
        UpdateDrag(eventData);
}

void Slider::OnInitializePotentialDrag(PointerEventData& eventData) { eventData.useDragThreshold = false; }

} // namespace engine
