/*
 * Positions the fill with the same offset from both methods, so the value and the fill rect may
 * arrive in either order.
 */
#include "game/ui/ui_widgets.h"

#include <algorithm>

#include "engine/ui/rect_transform.h"

namespace korvane {

void UiSliderMasked::UpdateValue(float normalizedValue, const std::string& text)
{
    if (UiText* label = m_label.Get())
        label->Set(text);
    m_value = std::clamp(normalizedValue, 0.0f, 1.0f);
    m_maskFill = m_value;
    // With a width of 200, value 0.25 gives -150, which leaves 50 in view.
    if (engine::RectTransform* fill = m_fill.Get())
        fill->SetAnchoredPosition({-(1.0f - m_value) * m_fillWidth, 0.0f});
}

void UiSliderMasked::SetFill(engine::RectTransform* rectFill)
{
    m_fill = rectFill;
    m_fillWidth = rectFill ? rectFill->Size().x : 0.0f;
    if (rectFill)
        rectFill->SetAnchoredPosition({-(1.0f - m_value) * m_fillWidth, 0.0f});
}

} // namespace korvane
