// Slider: a value between MinValue and MaxValue shown by a fill rectangle and a knob (handle)
// along one direction. Pressing the slider's area jumps the value to the pointer; dragging moves
// it (a press on the knob keeps the knob's offset to the pointer). Drags start without a threshold.
#pragma once

#include "engine/core/ref.h"
#include "engine/reactive/signal.h"
#include "engine/ui/selectable.h"

namespace engine {

class RectTransform;

enum class ESliderDirection { LEFT_TO_RIGHT, RIGHT_TO_LEFT, BOTTOM_TO_TOP, TOP_TO_BOTTOM };

class Slider : public Selectable, public IDragHandler, public IInitializePotentialDragHandler {
public:
    float MinValue() const { return m_min; }
    void SetMinValue(float value);
    float MaxValue() const { return m_max; }
    void SetMaxValue(float value);
    bool WholeNumbers() const { return m_wholeNumbers; }
    void SetWholeNumbers(bool whole);
    // Clamped to the range (and rounded with whole numbers).
    float Value() const;
    void SetValue(float value) { Set(value, true); }
    void SetValueWithoutNotify(float value) { Set(value, false); }
    // 0..1 across the range (0 when the range is empty).
    float NormalizedValue() const;
    void SetNormalizedValue(float value);

    ESliderDirection Direction() const { return m_direction; }
    void SetDirection(ESliderDirection direction);
    // The fill's anchors follow the value; its parent is the fill area.
    RectTransform* FillRect() const { return m_fillRect.Get(); }
    void SetFillRect(RectTransform* rect);
    // The knob's anchors follow the value; its parent is the area the pointer is measured in.
    RectTransform* HandleRect() const { return m_handleRect.Get(); }
    void SetHandleRect(RectTransform* rect);

    Signal<float>& OnValueChanged() { return m_onValueChanged; }

    void OnPointerDown(PointerEventData& eventData) override;
    void OnDrag(PointerEventData& eventData) override;
    void OnInitializePotentialDrag(PointerEventData& eventData) override;

protected:
    void OnEnable() override;

private:
    void Set(float value, bool sendCallback);
    float Clamp(float value) const;
    void UpdateVisuals();
    void UpdateDrag(const PointerEventData& eventData);
    bool MayDrag(const PointerEventData& eventData) const;
    int Axis() const;
    bool Reversed() const;
    RectTransform* ClickRect() const;

    float m_min = 0.0f;
    float m_max = 1.0f;
    bool m_wholeNumbers = false;
    float m_value = 0.0f;
    ESliderDirection m_direction = ESliderDirection::LEFT_TO_RIGHT;
    Ref<RectTransform> m_fillRect;
    Ref<RectTransform> m_handleRect;
    Vector2 m_offset;
    Signal<float> m_onValueChanged;
};

} // namespace engine
