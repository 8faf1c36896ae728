/*
 * Looks the rectangle up on first read, and again whenever the kept handle is empty.
 */
#include "game/ui/ui_component.h"

#include "engine/ui/rect_transform.h"

namespace korvane {

engine::RectTransform* UiComponent::GetRectTransform() const
{
    if (!m_rect)
        m_rect = engine::RectTransform::Of(GetGameObject());
    return m_rect.Get();
}

} // namespace korvane
