/*
 * Turns drags, swipes and direct page requests into a scroll to one page. A request settles
 * CurContentIndex, aims with UpdateReferences, which may lift the manual-scrolling lock, and then
 * calls ScrollRectToLevelSelection, which checks that lock and starts the move; scrolling before
 * aiming could be stopped by a lock about to be lifted. The target position is worked out from
 * CurContentIndex, and HideContents runs when the tween ends. All moves share one tween handle, so
 * a new move replaces the old one. The derived pagers choose the detector in Connect, and
 * m_connections holds the subscriptions.
 */
#include "game/ui/kit/ui_scroll_to_selection.h"

#include <algorithm>
#include <cmath>

#include "engine/anim/animator.h"
#include "engine/core/bind_live.h"
#include "engine/core/game_object.h"
#include "engine/input/input.h"
#include "engine/tween/ease.h"
#include "engine/ui/event_system.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/scroll_tweens.h"
#include "game/ui/drag_detection.h"

namespace korvane {

// --- set-up and lifetime ---------------------------------------------------------------------------

void UIScrollToSelectionBase::Awake() { FindScrollView(); }

void UIScrollToSelectionBase::FindScrollView()
{
    // A failed lookup leaves both references empty, and LayoutListGroup tries again on its next
    // call.
    m_scrollRect = GetComponent<engine::ScrollRect>();
    m_window = m_scrollRect ? engine::RectTransform::Of(GetGameObject()) : nullptr;
}

void UIScrollToSelectionBase::Start() { SubscribeActions(true); }

void UIScrollToSelectionBase::Update() { CheckIfScrollingShouldBeLocked(); }

void UIScrollToSelectionBase::OnDestroy() { Clear(); }

engine::RectTransform* UIScrollToSelectionBase::LayoutListGroup()
{
    if (!m_scrollRect)
        FindScrollView();
    return m_scrollRect ? m_scrollRect->Content() : nullptr;
}

// Connect runs at most once for a pager: m_initEvents is set before it, so a repeated subscribe
// adds no second set of handlers that would page twice for one swipe. Connect reads
// ignoreGlobalDrag or the detector reference at that moment, and changing them later leaves the
// connections as they are.
void UIScrollToSelectionBase::SubscribeActions(bool subscribe)
{
    if (!subscribe) {
        m_connections.clear();
        return;
    }
    if (m_initEvents)
        return;
    m_initEvents = true;
    Connect();
}

void UIScrollToSelectionBase::Clear()
{
    // The killed tween skips its completion step, so pages revealed for the move stay shown.
    m_scrollHandle.Kill();
    m_connections.clear();
}

// --- pages ------------------------------------------------------------------------------------------

void UIScrollToSelectionBase::ClampIndex()
{
    // The inner max keeps the upper bound at 0 when there are no pages; std::clamp with an upper
    // bound of -1 under a lower bound of 0 would be undefined.
    CurContentIndex = std::clamp(CurContentIndex, 0, std::max(PageCount() - 1, 0));
}

// The first page gives 0 and the last gives 1: index 3 of 5 pages is 3 / 4 = 0.75. A single page
// would divide by zero, so it gets 0. The index is not clamped here; callers bring it into range
// first.
float UIScrollToSelectionBase::PageFraction() const
{
    const int n = PageCount();
    return n > 1 ? static_cast<float>(CurContentIndex) / static_cast<float>(n - 1) : 0.0f;
}

// An index out of range, an empty reference or a page without an IViewScrollSelection component is
// skipped silently.
void UIScrollToSelectionBase::ShowPage(int index, bool active)
{
    if (index < 0 || index >= PageCount())
        return;
    if (engine::RectTransform* page = Contents[index].Get())
        if (auto* view = page->GetGameObject()->GetComponent<IViewScrollSelection>())
            view->ActiveFromScroll(active);
}

// Compares the direct parent, so a control nested deeper inside a page does not count as a page.
bool UIScrollToSelectionBase::IsContentChild(const engine::RectTransform* page)
{
    engine::RectTransform* content = LayoutListGroup();
    return page && content && page->GetTransform()->Parent() == content->GetTransform();
}

void UIScrollToSelectionBase::HideContents()
{
    for (int i = 0; i < PageCount(); ++i)
        ShowPage(i, i == CurContentIndex);
}

void UIScrollToSelectionBase::UpdateContents(std::vector<engine::Ref<engine::RectTransform>> pages, int select)
{
    Contents = std::move(pages);
    // The value may be out of range, since UpdatePosition clamps it. With an empty list
    // UpdatePosition returns before that, and the index stays as given.
    CurContentIndex = select;
    UpdatePosition(true);
}

void UIScrollToSelectionBase::UpdatePosition(bool tween)
{
    if (Contents.empty())
        return;
    ClampIndex();
    UpdateReferences(Contents[CurContentIndex].Get());
    ScrollRectToLevelSelection(Contents[CurContentIndex].Get(), tween);
}

void UIScrollToSelectionBase::MoveToLeft()
{
    const int n = PageCount();
    if (n == 0)
        return;
    // The inner min brings a stale index into range before the step: index 9 with 4 pages becomes
    // 3, then 2. On the first page the outer max keeps 0, so the move aims at the same page again.
    CurContentIndex = std::max(std::min(CurContentIndex, n - 1) - 1, 0);
    // The page being left stays visible while it slides out; HideContents hides it when the tween
    // ends.
    if (CurContentIndex < n - 1)
        ShowPage(CurContentIndex + 1, true);
    UpdateReferences(Contents[CurContentIndex].Get());
    ScrollRectToLevelSelection(Contents[CurContentIndex].Get(), true);
}

void UIScrollToSelectionBase::MoveToRight()
{
    const int n = PageCount();
    if (n == 0)
        return;
    // The mirror of MoveToLeft: a stale index of -3 is raised to 0 and then stepped to 1, with n -
    // 1 as the limit.
    CurContentIndex = std::min(std::max(CurContentIndex, 0) + 1, n - 1);
    if (CurContentIndex > 0)
        ShowPage(CurContentIndex - 1, true);
    UpdateReferences(Contents[CurContentIndex].Get());
    ScrollRectToLevelSelection(Contents[CurContentIndex].Get(), true);
}

void UIScrollToSelectionBase::MoveTo(engine::RectTransform* page)
{
    if (Contents.empty())
        return;
    ClampIndex();
    UpdateReferences(page);
    ScrollRectToLevelSelection(page, true);
}

void UIScrollToSelectionBase::ScrollBack()
{
    if (Contents.empty())
        return;
    // When the aim is already on this page, UpdateReferences changes nothing, so a lock set in the
    // meantime still holds and no scroll starts.
    ClampIndex();
    UpdateReferences(Contents[CurContentIndex].Get());
    ScrollRectToLevelSelection(Contents[CurContentIndex].Get(), true);
}

// --- the moves --------------------------------------------------------------------------------------

void UIScrollToSelectionBase::UpdateReferences(engine::RectTransform* page)
{
    engine::GameObject* object = page ? page->GetGameObject() : nullptr;
    // The lock is lifted when the aim changes to a different content page. Aiming again at the
    // same object leaves it set, so a key press keeps its effect until another page is aimed at.
    if (object != m_aimedObject.Get()) {
        m_aimedRect = page;
        if (IsContentChild(page))
            IsManualScrollingAvailable = false;
    }
    m_aimedObject = object;
}

// The page acts as a gate: an empty one, or one outside the content, stops both the move and the
// event. The position itself comes from CurContentIndex, which therefore has to be set before the
// call.
void UIScrollToSelectionBase::ScrollRectToLevelSelection(engine::RectTransform* page, bool tween)
{
    if (!m_scrollRect || !LayoutListGroup() || !m_window || IsManualScrollingAvailable || !IsContentChild(page))
        return;
    Scroll(tween);
    // Raised after the move is set up, and also when the index is the same as before, so listeners
    // cannot take it as proof of a page change.
    onSelectUpdated.Emit(CurContentIndex);
}

void UIScrollToSelectionBase::Scroll(bool tween)
{
    switch (scrollDirection) {
    case ScrollType::HORIZONTAL:
        MoveHorizontal(tween);
        break;
    case ScrollType::VERTICAL:
        MoveVertical(tween);
        break;
    case ScrollType::BOTH:
        // Both calls work out the same target. The second kills the tween of the first, so a
        // single tween with a single completion remains.
        MoveVertical(tween);
        MoveHorizontal(tween);
        break;
    }
}

void UIScrollToSelectionBase::MoveHorizontal(bool tween)
{
    // HideContents may have hidden the target page after an earlier move, so it is revealed before
    // it slides into view.
    ShowPage(CurContentIndex, true);
    MoveVertical(tween);
}

void UIScrollToSelectionBase::MoveVertical(bool tween)
{
    // Killed without completing: the old move's hiding step must not run over the new page.
    m_scrollHandle.Kill();
    // Pages lie along x and y stays 0, so horizontal moves end here too. Index 1 of 3 pages gives
    // x = 0.5.
    const engine::Vector2 target{PageFraction(), 0.0f};
    // A direct jump has no completion step: HideContents does not run, and the pages keep their
    // shown state.
    if (!tween) {
        m_scrollRect->SetNormalizedPosition(target);
        return;
    }
    // The handle is kept because the next move has to kill this tween and OnEnableDetection asks
    // whether it is still active.
    m_scrollHandle = engine::ScrollTweens::DoNormalizedPos(m_scrollRect.Get(), target, kPageSeconds)
                         .SetEase(engine::EEase::OUT_CUBIC)
                         .SetLink(this)
                         .OnComplete(engine::BindLive<&UIScrollToSelectionBase::HideContents>(this));
}

// --- input ------------------------------------------------------------------------------------------

void UIScrollToSelectionBase::OnDragStart(engine::Vector2 position)
{
    (void)position;
    // A swipe flag left over from a gesture that got no drag end would make the end of this drag
    // be ignored.
    m_movingBySwipe = false;
    if (m_scrollRect)
        m_basisNormalizedPos = m_scrollRect->NormalizedPosition();
}

// The delta is taken as the whole distance since the drag began, because it is applied each time
// to the position stored by OnDragStart. With content 2000 wide, a start at 0.5 and a delta of
// 200, x becomes 0.5 - 200 / 2000 = 0.4.
void UIScrollToSelectionBase::OnDrag(engine::Vector2 delta)
{
    engine::RectTransform* content = LayoutListGroup();
    if (!m_scrollRect || !content || Contents.empty())
        return;
    const engine::Vector2 size = content->Size();
    // An axis without size keeps its position instead of going to infinity.
    const float x = size.x > 0.0f ? m_basisNormalizedPos.x - delta.x / size.x : m_basisNormalizedPos.x;
    const float y = size.y > 0.0f ? m_basisNormalizedPos.y - delta.y / size.y : m_basisNormalizedPos.y;
    switch (scrollDirection) {
    case ScrollType::HORIZONTAL:
        m_scrollRect->SetNormalizedPosition({x, m_basisNormalizedPos.y});
        ClampIndex();
        // Dragging to the right uncovers the previous page and dragging to the left the next one.
        // HideContents may have hidden that neighbour, so it is revealed during the drag.
        if (delta.x > 0.0f && CurContentIndex > 0)
            ShowPage(CurContentIndex - 1, true);
        if (delta.x < 0.0f && CurContentIndex < PageCount() - 1)
            ShowPage(CurContentIndex + 1, true);
        break;
    case ScrollType::VERTICAL:
        m_scrollRect->SetNormalizedPosition({m_basisNormalizedPos.x, y});
        break;
    case ScrollType::BOTH:
        m_scrollRect->SetNormalizedPosition({x, y});
        break;
    }
}

void UIScrollToSelectionBase::OnDragEnd(engine::Vector2 position)
{
    (void)position;
    // The swipe has already chosen a page, and settling by distance as well could move a second
    // time. The flag is used up here, so the next drag end settles normally.
    if (m_movingBySwipe) {
        m_movingBySwipe = false;
        return;
    }
    const int n = PageCount();
    if (scrollDirection != ScrollType::HORIZONTAL || n == 0 || !m_scrollRect)
        return;
    ClampIndex();
    if (n == 1) {
        ScrollBack();
        return;
    }
    const float t = PageFraction();
    // The drag must pass this distance from the page's own position to change the page. With 5
    // pages and index 2, t is 0.5 and the threshold 0.1: x = 0.58 scrolls back, while x = 0.62
    // moves on to index 3.
    const float threshold = 0.5f / static_cast<float>(n);
    const float x = m_scrollRect->HorizontalNormalizedPosition();
    if (std::abs(x - t) <= threshold)
        ScrollBack();
    else if (x < t)
        MoveToLeft();
    else
        MoveToRight();
}

void UIScrollToSelectionBase::OnEnableDetection(bool enable)
{
    // Detection turned back on settles a page a cut drag left half-way; a page move under way (a
    // tab just selected) is no drag and goes on to its page.
    if (enable && !m_lastEnableDetection && !m_scrollHandle.IsActive())
        OnDragEnd(PointerPosition());
    // The field starts as false, so the first enable counts as detection being turned on; further
    // enables in a row settle nothing.
    m_lastEnableDetection = enable;
}

// A positive delta.x goes to the previous page, zero or a negative one to the next, and y is
// ignored. On the first or last page the index stays and that page is aimed at again.
void UIScrollToSelectionBase::OnSwipe(engine::Vector2 delta)
{
    const int n = PageCount();
    if (n == 0)
        return;
    m_movingBySwipe = true;
    ClampIndex();
    CurContentIndex = delta.x > 0.0f ? std::max(CurContentIndex - 1, 0) : std::min(CurContentIndex + 1, n - 1);
    UpdateReferences(Contents[CurContentIndex].Get());
    ScrollRectToLevelSelection(Contents[CurContentIndex].Get(), true);
}

// --- key navigation ---------------------------------------------------------------------------------

void UIScrollToSelectionBase::CheckIfScrollingShouldBeLocked()
{
    // Update calls this, so the keys are polled until one sets the lock. UpdateReferences clears
    // it once the aim moves to another content page.
    if (!cancelScrollOnInput || IsManualScrollingAvailable)
        return;
    for (engine::EKeyCode code : cancelScrollKeycodes)
        if (engine::Input::GetKeyDown(code)) {
            IsManualScrollingAvailable = true;
            return;
        }
}

void UIScrollToSelectionBase::UpdateReferences()
{
    engine::EventSystem* events = engine::EventSystem::Current();
    // Without an event system nothing counts as selected, which empties the aim but leaves the
    // lock as it was.
    engine::GameObject* selected = events ? events->CurrentSelectedGameObject() : nullptr;
    engine::RectTransform* rect = selected ? selected->GetComponent<engine::RectTransform>() : nullptr;
    if (selected != m_aimedObject.Get()) {
        m_aimedRect = rect;
        if (IsContentChild(rect))
            IsManualScrollingAvailable = false;
    }
    m_aimedObject = selected;
}

void UIScrollToSelectionBase::ScrollRectToLevelSelection()
{
    if (!m_scrollRect || !LayoutListGroup() || !m_window || IsManualScrollingAvailable ||
        !IsContentChild(m_aimedRect.Get()) || Contents.empty())
        return;
    ClampIndex();
    Scroll(true);
}

float UIScrollToSelectionBase::GetScrollOffset(float position, float listAnchorPosition, float targetLength,
                                               float maskLength)
{
    if (position < targetLength * 0.5f + listAnchorPosition)
        return listAnchorPosition + maskLength - (position - targetLength);
    // A target that reaches past the end of the mask gets the overshoot as a negative offset.
    // Position 380, target length 100, list anchor 0 and mask length 400 give 400 - 480 = -80; at
    // position 200 the target ends at 300 and the result is 0.
    if (position + targetLength > listAnchorPosition + maskLength)
        return listAnchorPosition + maskLength - (position + targetLength);
    return 0.0f;
}

// --- the two input sources --------------------------------------------------------------------------

template <class Pager, class Detector>
static void ConnectHandlers(Pager* pager, Detector& detector, std::vector<engine::ScopedConnection>& out)
{
    // The handlers hold a Ref and check it, so a signal that arrives after the pager is gone does
    // nothing. The generic value parameter lets one wrapper serve handlers taking a vector or a
    // bool, and calls through the member pointers still reach overrides in derived pagers.
    const engine::Ref<Pager> self(pager);
    auto bind = [self](auto method) {
        return [self, method](auto value) {
            if (Pager* p = self.Get())
                (p->*method)(value);
        };
    };
    out.emplace_back(detector.swipePerformed.Connect(bind(&Pager::OnSwipe)));
    out.emplace_back(detector.onDragging.Connect(bind(&Pager::OnDrag)));
    out.emplace_back(detector.onDragStart.Connect(bind(&Pager::OnDragStart)));
    out.emplace_back(detector.onDragEnd.Connect(bind(&Pager::OnDragEnd)));
    out.emplace_back(detector.onEnableDetection.Connect(bind(&Pager::OnEnableDetection)));
}

void UIScrollToSelection::SelectContent(int select)
{
    CurContentIndex = select;
    UpdatePosition(true);
}

void UIScrollToSelection::Connect()
{
    if (ignoreGlobalDrag)
        return;
    if (DragDetection* detector = DragDetection::instance())
        ConnectHandlers<UIScrollToSelectionBase>(this, *detector, m_connections);
}

engine::Vector2 UIScrollToSelection::PointerPosition() const
{
    DragDetection* detector = DragDetection::Existing();
    // The position is zero when there is no detector; OnDragEnd in the base class ignores it, so
    // settling does not depend on it.
    return detector ? detector->currentPos() : engine::Vector2::Zero();
}

void UIScrollToSelectionDragHandled::SelectContent(int select, bool tween)
{
    CurContentIndex = select;
    UpdatePosition(tween);
}

void UIScrollToSelectionDragHandled::OnDragCanceled(engine::Vector2 position)
{
    (void)position;
    // Dragging does not step CurContentIndex, so it still names the page the drag began on, and
    // the distance covered does not matter.
    ScrollBack();
}

void UIScrollToSelectionDragHandled::Connect()
{
    // DragDetection is the member reference here, which hides the class of the same name.
    DragDetectionInRect* detector = DragDetection.Get();
    if (!detector)
        return;
    ConnectHandlers<UIScrollToSelectionBase>(this, *detector, m_connections);
    m_connections.emplace_back(
        detector->onDragCanceled.Connect(engine::BindLive(this, &UIScrollToSelectionDragHandled::OnDragCanceled)));
}

engine::Vector2 UIScrollToSelectionDragHandled::PointerPosition() const
{
    DragDetectionInRect* detector = DragDetection.Get();
    return detector ? detector->CurrentPos() : engine::Vector2::Zero();
}

// --- the swipe hint ---------------------------------------------------------------------------------

void UiSwipeIndicator::OnPointerDown(engine::PointerEventData& eventData)
{
    (void)eventData;
    // Without an animator, a press or release has no effect.
    if (engine::Animator* anim = Anim.Get())
        anim->SetTrigger(PointerDownTrigger);
}

void UiSwipeIndicator::OnPointerUp(engine::PointerEventData& eventData)
{
    (void)eventData;
    if (engine::Animator* anim = Anim.Get())
        anim->SetTrigger(PointerUpTrigger);
}

} // namespace korvane
