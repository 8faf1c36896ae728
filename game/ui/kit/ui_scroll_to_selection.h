#pragma once
// The pager over a scroll view whose content holds one page per child, side by side: page i of n
// lies at the normalised position (i / (n - 1), 0), and the pager only ever writes normalised
// positions. It tweens from page to page (0.25 s, OutCubic), makes the content follow a drag,
// settles a horizontal drag on the neighbour page or back on its own, pages on a swipe, and once a
// tweened move ends it leaves only the current page's content shown (IViewScrollSelection).
//
//   UIScrollToSelection             follows the global drag detector (unless ignoreGlobalDrag);
//   UIScrollToSelectionDragHandled  follows a DragDetectionInRect and falls back to the current
//                                   page when that detector cancels a drag.
//
// Page counts the paging arithmetic cannot take are safe: with no page, moves, drag ends and
// swipes do nothing and raise nothing; with one page the position is 0; every entry clamps
// CurContentIndex to the pages there are. A page that is none or not a direct child of the
// content is refused without a move or an event.
//
// UiSwipeIndicator, the hint that animates on press and release, lives here too.

#include <string>
#include <vector>

#include "engine/core/ref.h"
#include "engine/input/key_code.h"
#include "engine/math/vector.h"
#include "engine/reactive/signal.h"
#include "engine/tween/tween.h"
#include "engine/ui/event_interfaces.h"
#include "game/ui/i_view_scroll_selection.h"
#include "game/ui/ui_component.h"

namespace engine {
class Animator;
class GameObject;
class RectTransform;
class ScrollRect;
} // namespace engine

namespace korvane {

class DragDetectionInRect;

class UIScrollToSelectionBase : public UiComponent {
public:
    enum class ScrollType { VERTICAL = 0, HORIZONTAL = 1, BOTH = 2 };
    static constexpr float kPageSeconds = 0.25f;

    // --- template values ---
    std::vector<engine::Ref<engine::RectTransform>> Contents; // direct children of the content
    ScrollType scrollDirection = ScrollType::VERTICAL;        // only HORIZONTAL snaps after a drag
    float scrollSpeed = 10.0f;                                // not read by the paging
    bool cancelScrollOnInput = false;
    std::vector<engine::EKeyCode> cancelScrollKeycodes;

    engine::Signal<int> onSelectUpdated; // the page whenever a scroll to a page starts
    int CurContentIndex = 2;
    // While true no scroll to a page happens (the key-code lock sets it).
    bool IsManualScrollingAvailable = false;

    engine::ScrollRect* TargetScrollRect() const { return m_scrollRect.Get(); }
    engine::RectTransform* ScrollWindow() const { return m_window.Get(); }
    // The scroll view's content rect; a missing scroll view is looked up on the object again.
    virtual engine::RectTransform* LayoutListGroup();
    int PageCount() const { return static_cast<int>(Contents.size()); }
    const engine::Tween& ScrollHandle() const { return m_scrollHandle; }

    void UpdateContents(std::vector<engine::Ref<engine::RectTransform>> pages, int select);
    void UpdatePosition(bool tween);
    void MoveToLeft();
    void MoveToRight();
    // Aims at page and scrolls there with the tween, CurContentIndex unchanged.
    void MoveTo(engine::RectTransform* page);
    void SubscribeActions(bool subscribe);
    // Kills the running tween and unsubscribes from the detector.
    virtual void Clear();
    // The completion step of a page tween: only the current page stays shown.
    void HideContents();

    // --- key navigation ---
    void CheckIfScrollingShouldBeLocked();
    // The aim step with the event system's selected object.
    void UpdateReferences();
    // Scrolls with the tween to the aimed rect; raises nothing.
    void ScrollRectToLevelSelection();
    static float GetScrollOffset(float position, float listAnchorPosition, float targetLength, float maskLength);

    // --- input handlers (positions and deltas in screen pixels) ---
    virtual void OnDragStart(engine::Vector2 position);
    virtual void OnDrag(engine::Vector2 delta);
    virtual void OnDragEnd(engine::Vector2 position);
    virtual void OnEnableDetection(bool enable);
    virtual void OnSwipe(engine::Vector2 delta);

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    // Connects the handlers to this pager's detector.
    virtual void Connect() = 0;
    // The pointer position the detector reports now.
    virtual engine::Vector2 PointerPosition() const = 0;

    void ScrollRectToLevelSelection(engine::RectTransform* page, bool tween);
    void UpdateReferences(engine::RectTransform* page);
    // Aims at the current page and scrolls back to it with the tween.
    void ScrollBack();
    void ClampIndex();
    void ShowPage(int index, bool active);
    bool IsContentChild(const engine::RectTransform* page);
    float PageFraction() const;

    std::vector<engine::ScopedConnection> m_connections;

private:
    void FindScrollView();
    void MoveHorizontal(bool tween);
    void MoveVertical(bool tween);
    void Scroll(bool tween);

    engine::Ref<engine::ScrollRect> m_scrollRect;
    engine::Ref<engine::RectTransform> m_window;
    engine::Tween m_scrollHandle;
    engine::Vector2 m_basisNormalizedPos;
    engine::Ref<engine::GameObject> m_aimedObject;
    engine::Ref<engine::RectTransform> m_aimedRect;
    bool m_movingBySwipe = false;
    bool m_initEvents = false;
    bool m_lastEnableDetection = false;
};

class UIScrollToSelection : public UIScrollToSelectionBase {
public:
    bool ignoreGlobalDrag = false;

    void SelectContent(int select);

protected:
    void Connect() override;
    engine::Vector2 PointerPosition() const override;
};

class UIScrollToSelectionDragHandled : public UIScrollToSelectionBase {
public:
    engine::Ref<DragDetectionInRect> DragDetection;

    void SelectContent(int select, bool tween);
    virtual void OnDragCanceled(engine::Vector2 position);

protected:
    void Connect() override;
    engine::Vector2 PointerPosition() const override;
};

class UiSwipeIndicator : public UiComponent, public engine::IPointerDownHandler, public engine::IPointerUpHandler {
public:
    engine::Ref<engine::Animator> Anim;
    std::string PointerDownTrigger;
    std::string PointerUpTrigger;

    void OnPointerDown(engine::PointerEventData& eventData) override;
    void OnPointerUp(engine::PointerEventData& eventData) override;
};

} // namespace korvane
