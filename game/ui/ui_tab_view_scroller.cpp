/*
 * Ties a pager to a tab group in both directions: a selection in the group moves the pager, and a
 * finished drag or swipe selects the tab of the page it ended on. TabPages holds the group and the
 * active tabs, filled in the same pass as the page list, so one index serves both. CurContentIndex
 * carries the page between the base pager and the group. Initialize has to run first, and anything
 * that asks for a page or a key relies on the last Collect.
 */
#include "game/ui/ui_tab_view_scroller.h"

#include "engine/core/bind_live.h"
#include "engine/core/game_object.h"
#include "engine/ui/content_size_fitter.h"
#include "engine/ui/layout_rebuilder.h"
#include "engine/ui/rect_transform.h"
#include "game/core/input/input_select_controller.h"
#include "game/ui/kit/ui_tab.h"
#include "game/ui/ui_tab_view.h"

namespace korvane {

// --- the group's pages ------------------------------------------------------------------------------

namespace detail {

// Fills m_activeTabs and the returned pages side by side, so index i means the same tab in both.
// With tabs A (active), B (inactive) and C (active), A is page 0 and C is page 1.
std::vector<engine::Ref<engine::RectTransform>> TabPages::Collect()
{
    // Emptied before the group is checked, so a group that has gone leaves no old tabs behind and
    // KeyOf answers with an empty key.
    m_activeTabs.clear();
    std::vector<engine::Ref<engine::RectTransform>> pages;
    UiTabGroup* group = m_group.Get();
    if (!group)
        return pages;
    for (UiTab* tab : group->List()) {
        UITabView* view = tab ? tab->view.Get() : nullptr;
        if (!view || !tab->IsActive)
            continue;
        m_activeTabs.emplace_back(tab);
        pages.emplace_back(view->GetRectTransform());
    }
    return pages;
}

// Searches the tabs of the last Collect, not the group's current list. A result of 0 means either
// the first page or no match; a tab destroyed since then is skipped but still holds its index.
int TabPages::SelectedPage() const
{
    const UiTabGroup* group = m_group.Get();
    if (!group)
        return 0;
    for (std::size_t i = 0; i < m_activeTabs.size(); ++i)
        if (m_activeTabs[i] && m_activeTabs[i]->Data.key == group->Selected())
            return static_cast<int>(i);
    return 0;
}

// Covers a negative page, a page past the end and a tab destroyed since the last Collect.
std::string TabPages::KeyOf(int page) const
{
    if (page < 0 || page >= static_cast<int>(m_activeTabs.size()) || !m_activeTabs[page])
        return {};
    return m_activeTabs[page]->Data.key;
}

} // namespace detail

// --- UiTabViewScroller ------------------------------------------------------------------------------

void UiTabViewScroller::Initialize(UiTabGroup* group)
{
    // Disconnected even when the new group is null; otherwise the former group would go on moving
    // this pager.
    m_pages.m_onSelect.Disconnect();
    m_pages.m_group = group;
    if (group) {
        m_pages.m_onSelect = group->onSelect.Add(
            engine::BindLive(this, [](UiTabViewScroller& scroller, UiTab*) { scroller.OnTabSelected(); }));
    }
    engine::RectTransform* content = LayoutListGroup();
    // Found before UpdateContents, which rebuilds the layout through it.
    m_csf = content ? content->GetGameObject()->GetComponent<engine::ContentSizeFitter>() : nullptr;
    UpdateContents();
}

void UiTabViewScroller::UpdateContents()
{
    // One activation handler per tab of the group: those of the last build go first, whether or
    // not their tab was a page.
    m_activation.clear();
    // Inactive tabs get a handler too, since turning one on later has to make it a page.
    if (UiTabGroup* group = m_pages.Group()) {
        for (UiTab* tab : group->List())
            if (tab)
                m_activation.emplace_back(tab->onActivate.Add(
                    engine::BindLive(this, [](UiTabViewScroller& scroller, UiTab*) { scroller.UpdateContents(); })));
    }
    // Collect comes before SelectedPage, which looks the key up in the tab list that Collect
    // refills.
    Contents = m_pages.Collect();
    CurContentIndex = m_pages.SelectedPage();
    // The layout is settled before the pager is placed, so its position is not taken from the
    // rectangles of the previous set of pages.
    if (engine::ContentSizeFitter* fitter = m_csf.Get())
        engine::LayoutRebuilder::ForceRebuildLayoutImmediate(engine::RectTransform::Of(fitter->GetGameObject()));
    // Passing false places the pager at once; OnTabSelected passes true for the tween.
    UpdatePosition(false);
}

// Stops following the group and its tabs. m_pages keeps the group and the tab list, so ActiveTabs
// still answers, but only another Initialize restores the selection link.
void UiTabViewScroller::Clear()
{
    UIScrollToSelection::Clear();
    m_pages.m_onSelect.Disconnect();
    m_activation.clear();
}

void UiTabViewScroller::OnTabSelected()
{
    CurContentIndex = m_pages.SelectedPage();
    UpdatePosition(true);
}

// Enable is static, so one write gates every UiTabViewScroller together. It is read again at each
// gesture call, not only when a drag starts.
bool UiTabViewScroller::InputAllowed() const { return GetGameObject()->ActiveInHierarchy() && Enable; }

void UiTabViewScroller::SelectCurrentTab()
{
    // Without pages there is nothing to select; the group keeps its key.
    if (UiTabGroup* group = m_pages.Group(); group && !m_pages.ActiveTabs().empty())
        group->Select(m_pages.KeyOf(CurContentIndex), true);
}

void UiTabViewScroller::OnDragStart(engine::Vector2 position)
{
    if (InputAllowed())
        UIScrollToSelection::OnDragStart(position);
}

void UiTabViewScroller::OnDrag(engine::Vector2 delta)
{
    if (InputAllowed())
        UIScrollToSelection::OnDrag(delta);
}

void UiTabViewScroller::OnDragEnd(engine::Vector2 position)
{
    if (!InputAllowed())
        return;
    // The base goes first because SelectCurrentTab reads the CurContentIndex it leaves.
    UIScrollToSelection::OnDragEnd(position);
    SelectCurrentTab();
}

void UiTabViewScroller::OnSwipe(engine::Vector2 delta)
{
    if (!InputAllowed())
        return;
    UIScrollToSelection::OnSwipe(delta);
    SelectCurrentTab();
}

// --- UiTabViewScrollerDragHandled -------------------------------------------------------------------

void UiTabViewScrollerDragHandled::Initialize(UiTabGroup* group)
{
    m_pages.m_onSelect.Disconnect();
    m_pages.m_group = group;
    if (group) {
        m_pages.m_onSelect = group->onSelect.Add(
            engine::BindLive(this, [](UiTabViewScrollerDragHandled& scroller, UiTab*) { scroller.OnTabSelected(); }));
    }
    // Taken here only, with no activation handlers: a tab turned on later becomes a page at the
    // next Initialize.
    Contents = m_pages.Collect();
    CurContentIndex = m_pages.SelectedPage();
    UpdatePosition(false);
}

void UiTabViewScrollerDragHandled::Clear()
{
    UIScrollToSelectionDragHandled::Clear();
    m_pages.m_onSelect.Disconnect();
}

void UiTabViewScrollerDragHandled::OnTabSelected()
{
    CurContentIndex = m_pages.SelectedPage();
    UpdatePosition(true);
}

// Without a controller nothing counts as hooked, so the gestures go through.
bool UiTabViewScrollerDragHandled::InputHooked()
{
    return InputSelectController::HasInstance() && InputSelectController::instance()->CurrentHookInput();
}

void UiTabViewScrollerDragHandled::SelectCurrentTab()
{
    if (UiTabGroup* group = m_pages.Group(); group && !m_pages.ActiveTabs().empty())
        group->Select(m_pages.KeyOf(CurContentIndex), true);
}

void UiTabViewScrollerDragHandled::OnDragStart(engine::Vector2 position)
{
    if (!InputHooked())
        UIScrollToSelectionDragHandled::OnDragStart(position);
}

void UiTabViewScrollerDragHandled::OnDrag(engine::Vector2 delta)
{
    if (!InputHooked())
        UIScrollToSelectionDragHandled::OnDrag(delta);
}

void UiTabViewScrollerDragHandled::OnDragEnd(engine::Vector2 position)
{
    if (InputHooked())
        return;
    UIScrollToSelectionDragHandled::OnDragEnd(position);
    SelectCurrentTab();
}

void UiTabViewScrollerDragHandled::OnSwipe(engine::Vector2 delta)
{
    if (InputHooked())
        return;
    UIScrollToSelectionDragHandled::OnSwipe(delta);
    SelectCurrentTab();
}

} // namespace korvane
