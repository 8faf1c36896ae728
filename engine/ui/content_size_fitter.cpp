/*
 * Keeps an object's rectangle at its minimum or preferred layout size. Enabling, disabling or
 * changing a fit mode only marks the rectangle for a layout rebuild; the resizing happens in
 * FitAlongAxis, reached through the two SetLayout methods, one per axis.
 */
#include "engine/ui/content_size_fitter.h"

#include "engine/core/game_object.h"
#include "engine/ui/layout_rebuilder.h"

namespace engine {

void ContentSizeFitter::Awake()
{
    RectTransform::Of(GetGameObject());
    LayoutRebuilder::EnsureRegistered();
}

void ContentSizeFitter::OnEnable() { SetDirty(); }
void ContentSizeFitter::OnDisable() { SetDirty(); }

void ContentSizeFitter::SetHorizontalFit(EFitMode mode)
{
    // Setting the same mode again returns early, so it does not ask for another rebuild.
    if (m_horizontalFit == mode)
        return;
    m_horizontalFit = mode;
    SetDirty();
}

void ContentSizeFitter::SetVerticalFit(EFitMode mode)
{
    if (m_verticalFit == mode)
        return;
    m_verticalFit = mode;
    SetDirty();
}

void ContentSizeFitter::SetDirty()
{
    if (RectTransform* rect = GetComponent<RectTransform>())
        LayoutRebuilder::MarkLayoutForRebuild(rect);
}

void ContentSizeFitter::FitAlongAxis(int axis)
{
    const EFitMode mode = axis == 0 ? m_horizontalFit : m_verticalFit;
    RectTransform* rect = GetComponent<RectTransform>();
    if (mode == EFitMode::UNCONSTRAINED || !rect)
        return;
    // Read at the moment of fitting and not stored, so the size follows whatever the layout
    // reports for this axis.
    const float size = mode == EFitMode::MIN_SIZE ? LayoutUtility::GetMinSize(rect, axis)
                                                  : LayoutUtility::GetPreferredSize(rect, axis);
    rect->SetSizeWithCurrentAnchors(axis == 0 ? ERectAxis::HORIZONTAL : ERectAxis::VERTICAL, size);
}

} // namespace engine
