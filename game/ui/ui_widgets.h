#pragma once
// The masked slider of loading bars; it sits on an object with a RectTransform under a canvas.

#include <functional>
#include <string>

#include "engine/core/behaviour.h"
#include "engine/core/ref.h"
#include "engine/reactive/signal.h"
#include "game/ui/ui_text.h"

namespace engine {
class RectTransform;
} // namespace engine

namespace korvane {

// A slider whose fill is drawn through a mask, with a label (the loading bar). The fill rect lies
// under a mask of its own size and is moved, not resized: at value v it sits (1 - v) of its width
// to the left, so the mask shows v of it.
class UiSliderMasked : public engine::Behaviour {
public:
    void SetLabel(UiText* label) { m_label = label; }
    // The fill rect the mask clips; its width is taken now.
    void SetFill(engine::RectTransform* rectFill);
    UiText* Label() const { return m_label.Get(); }
    float Value() const { return m_value; }
    // The fraction of the fill the mask shows.
    float MaskFill() const { return m_maskFill; }

    // Sets the label to text and the value to normalizedValue (clamped to 0..1), then redraws the mask.
    void UpdateValue(float normalizedValue, const std::string& text);

private:
    engine::Ref<UiText> m_label;
    engine::Ref<engine::RectTransform> m_fill;
    float m_fillWidth = 0.0f;
    float m_value = 0.0f;
    float m_maskFill = 0.0f;
};

} // namespace korvane
