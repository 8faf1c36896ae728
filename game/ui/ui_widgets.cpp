#include "game/ui/ui_widgets.h"

#include <algorithm>

namespace korvane {

void UiButton::OnPointerClick(engine::PointerEventData& eventData)
{
    (void)eventData;
    if (m_interactable && IsActiveAndEnabled())
        onClick.Emit();
}

void UiSliderMasked::UpdateValue(float normalizedValue, const std::string& text)
{
    if (UiText* label = m_label.Get())
        label->Set(text);
    m_value = std::clamp(normalizedValue, 0.0f, 1.0f);
    m_maskFill = m_value;
}

} // namespace korvane
