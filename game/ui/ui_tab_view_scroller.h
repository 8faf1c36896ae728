#pragma once
// The paged scrollers of tab groups: the views of a group's active tabs are the pages of a pager,
// in group order (page i is the view of the i-th tab that has a view and is active), and page and
// selection follow each other: selecting a tab tweens to its page; a drag end or a swipe selects,
// with notification, the tab of the page the pager lands on. A key that is not among the pages
// puts the pager on page 0.
//
//   UiTabViewScroller  follows the global drag detector, and only while its object is active and
//                      Enable is true (the screen controller writes Enable every frame: false
//                      while the pointer selection holds a selectable that hooks input). Turning a
//                      tab on or off with SetActivate rebuilds the pages at once, with an
//                      immediate layout rebuild of the content.
//   UiTabViewScrollerDragHandled  follows its in-rect detector and stands down while the pointer
//                      selection holds a hooking selectable; its pages are taken once.
//
// Both are bound after the group's Initialize (which replaces the group's onSelect handlers).

#include <vector>

#include "engine/core/ref.h"
#include "engine/reactive/signal.h"
#include "game/ui/kit/ui_scroll_to_selection.h"

namespace engine {
class ContentSizeFitter;
} // namespace engine

namespace korvane {

class UiTab;
class UiTabGroup;

namespace detail {

// What both scrollers keep of their group.
class TabPages {
public:
    UiTabGroup* Group() const { return m_group.Get(); }
    const std::vector<engine::Ref<UiTab>>& ActiveTabs() const { return m_activeTabs; }
    // The tabs of the group that have a view and are active, and their views' rects.
    std::vector<engine::Ref<engine::RectTransform>> Collect();
    // The index of the group's selected key among the active tabs; 0 when absent.
    int SelectedPage() const;
    // The key of the page's tab; "" when there is none.
    std::string KeyOf(int page) const;

    engine::Ref<UiTabGroup> m_group;
    std::vector<engine::Ref<UiTab>> m_activeTabs;
    engine::Connection m_onSelect;
};

} // namespace detail

class UiTabViewScroller : public UIScrollToSelection {
public:
    static inline bool Enable = true;

    void Initialize(UiTabGroup* group);
    using UIScrollToSelectionBase::UpdateContents;
    void UpdateContents();
    void Clear() override;
    const std::vector<engine::Ref<UiTab>>& ActiveTabs() const { return m_pages.ActiveTabs(); }

    void OnDragStart(engine::Vector2 position) override;
    void OnDrag(engine::Vector2 delta) override;
    void OnDragEnd(engine::Vector2 position) override;
    void OnSwipe(engine::Vector2 delta) override;

private:
    bool InputAllowed() const;
    void OnTabSelected();
    void SelectCurrentTab();

    detail::TabPages m_pages;
    std::vector<engine::ScopedConnection> m_activation;
    engine::Ref<engine::ContentSizeFitter> m_csf;
};

class UiTabViewScrollerDragHandled : public UIScrollToSelectionDragHandled {
public:
    void Initialize(UiTabGroup* group);
    void Clear() override;
    const std::vector<engine::Ref<UiTab>>& ActiveTabs() const { return m_pages.ActiveTabs(); }

    void OnDragStart(engine::Vector2 position) override;
    void OnDrag(engine::Vector2 delta) override;
    void OnDragEnd(engine::Vector2 position) override;
    void OnSwipe(engine::Vector2 delta) override;

private:
    static bool InputHooked();
    void OnTabSelected();
    void SelectCurrentTab();

    detail::TabPages m_pages;
};

} // namespace korvane
