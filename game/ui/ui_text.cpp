/*
 * Stores the label's text and fits the rectangle to it, with Set and OnEnable both going through
 * SetPreferenceSize, which takes the size limit before its first resize.
 */
#include "game/ui/ui_text.h"

#include <algorithm>

#include "engine/ui/rect_transform.h"

namespace korvane::Framework::Ui {

void UiText::Set(std::string value)
{
    SetText(std::move(value));
    if (isPreferenceSize)
        SetPreferenceSize();
}

void UiText::SetPreferenceSize()
{
    engine::RectTransform* rect = GetRectTransform();
    if (!rect)
        return;
    TakeBound();
    // The width first: a wrapping text's height depends on it.
    rect->SetSizeWithCurrentAnchors(engine::ERectAxis::HORIZONTAL, std::min(PreferredWidth(), maxPreferenceSize.x));
    rect->SetSizeWithCurrentAnchors(engine::ERectAxis::VERTICAL, std::min(PreferredHeight(), maxPreferenceSize.y));
}

void UiText::OnEnable()
{
    engine::Text::OnEnable();
    if (isPreferenceSize)
        SetPreferenceSize();
}

void UiText::SetStart()
{
    TakeBound();
    SetRaycastTarget(false);
}

void UiText::TakeBound()
{
    if (m_boundTaken)
        return;
    m_boundTaken = true;
    if (const engine::RectTransform* rect = GetRectTransform()) {
        const engine::Vector2 size = rect->Size();
        // Each axis is raised separately: a 320 by 24 rectangle turns the default limit of 200 by
        // 30 into 320 by 30.
        maxPreferenceSize.x = std::max(maxPreferenceSize.x, size.x);
        maxPreferenceSize.y = std::max(maxPreferenceSize.y, size.y);
    }
}

} // namespace korvane::Framework::Ui
