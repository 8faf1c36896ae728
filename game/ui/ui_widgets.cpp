#include "game/ui/ui_widgets.h"

#include <algorithm>

#include "engine/ui/text.h"

namespace korvane {

void UiText::Set(std::string value)
{
    if (engine::Text* text = GetComponent<engine::Text>())
        text->SetText(std::move(value));
    else
        m_fallback = std::move(value);
}

const std::string& UiText::Text() const
{
    if (const engine::Text* text = GetComponent<engine::Text>())
        return text->GetText();
    return m_fallback;
}

void UiSliderMasked::UpdateValue(float normalizedValue, const std::string& text)
{
    if (UiText* label = m_label.Get())
        label->Set(text);
    m_value = std::clamp(normalizedValue, 0.0f, 1.0f);
    m_maskFill = m_value;
}

} // namespace korvane
