/*
 * Adjusts horizontal scroll views once their objects are built. PagerFromLeft hooks onto the end
 * of the pager's build and passes the finished object to GrowContentFromLeft, which depends on the
 * child path "Viewport/Content" and does nothing where that is missing.
 */
#include "game/screens/widgets/ui_pager.h"

#include <utility>

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/ui/content_size_fitter.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_rect.h"
#include "game/ui/build/ui_widgets.h"
#include "game/ui/ui_tab_view_scroller.h"

namespace korvane {

void GrowContentFromLeft(engine::GameObject& scrollView)
{
    engine::Transform* content = scrollView.GetTransform()->Find("Viewport/Content");
    engine::RectTransform* rect = content ? engine::RectTransform::Of(content->GetGameObject()) : nullptr;
    if (!rect)
        return;
    // Both x anchors are 0 and the y anchors run from 0 to 1: the content hangs on the left edge
    // at full height. With the pivot at x 0, extra width goes to the right only.
    rect->SetAnchors({0.0f, 0.0f}, {0.0f, 1.0f});
    rect->SetPivot({0.0f, 0.5f});
    rect->SetAnchoredPosition({0.0f, 0.0f});
    // Each call adds another fitter, so call this once per scroll view.
    content->GetGameObject()->AddComponent<engine::ContentSizeFitter>()->SetHorizontalFit(
        engine::EFitMode::PREFERRED_SIZE);
}

ui::Node PagerFromLeft(std::string name, std::vector<ui::Node> pages)
{
    return ui::Pager(std::move(name), std::move(pages)).After([](ui::BuildContext&, engine::GameObject& object) {
        if (auto* scroll = object.GetComponent<engine::ScrollRect>())
            scroll->SetEnabled(false);
        if (auto* pager = object.GetComponent<UiTabViewScroller>())
            pager->scrollDirection = UIScrollToSelectionBase::ScrollType::HORIZONTAL;
        GrowContentFromLeft(object);
    });
}

} // namespace korvane
