#pragma once
// The small widgets of the screens: a text label, a clickable button and the masked slider of
// loading bars. They sit on objects with a RectTransform under a canvas.

#include <functional>
#include <string>

#include "engine/core/behaviour.h"
#include "engine/core/ref.h"
#include "engine/reactive/signal.h"
#include "engine/ui/event_interfaces.h"

namespace korvane {

// A label. Set changes the text the player reads.
class UiText : public engine::Behaviour
{
public:
    void Set(std::string value) { m_text = std::move(value); }
    const std::string& Text() const { return m_text; }

private:
    std::string m_text;
};

// A button: a click on its raycast area (a graphic on the same object) emits onClick while it
// is interactable.
class UiButton : public engine::Behaviour, public engine::IPointerClickHandler
{
public:
    engine::Signal<> onClick;

    bool Interactable() const { return m_interactable; }
    void SetInteractable(bool value) { m_interactable = value; }
    void OnPointerClick(engine::PointerEventData& eventData) override;

private:
    bool m_interactable = true;
};

// A slider whose fill is drawn through a mask, with a label (the loading bar).
class UiSliderMasked : public engine::Behaviour
{
public:
    void SetLabel(UiText* label) { m_label = label; }
    UiText* Label() const { return m_label.Get(); }
    float Value() const { return m_value; }
    // The fraction of the fill the mask shows.
    float MaskFill() const { return m_maskFill; }

    // Sets the label to text and the value to normalizedValue (clamped to 0..1), then redraws the mask.
    void UpdateValue(float normalizedValue, const std::string& text);

private:
    engine::Ref<UiText> m_label;
    float m_value = 0.0f;
    float m_maskFill = 0.0f;
};

} // namespace korvane
