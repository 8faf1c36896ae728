/*
 * Switches a tab page on and off: a scroller toggles only the content under viewRoot, while
 * ForceActive toggles the whole object and then tells listeners.
 */
#include "game/ui/ui_tab_view.h"

#include "engine/core/game_object.h"

namespace korvane {

void UITabView::Awake()
{
    const engine::Transform* transform = GetTransform();
    // A viewRoot set in the template is kept; with no children it stays empty and ActiveFromScroll
    // does nothing.
    if (!viewRoot && transform->ChildCount() > 0)
        viewRoot = transform->GetChild(0)->GetGameObject();
}

void UITabView::ActiveFromScroll(bool active)
{
    if (ShowAlways)
        return;
    if (engine::GameObject* root = viewRoot.Get())
        root->SetActive(active);
}

void UITabView::ForceActive(bool active)
{
    if (ShowAlways)
        return;
    GetGameObject()->SetActive(active);
    onActivate.Emit(this);
}

} // namespace korvane
