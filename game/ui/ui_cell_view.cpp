/*
 * Animates list rows to new positions after a reorder and polls the state behind notification
 * dots. TweenReplace chooses a live or temporary cell for a record and hands it to TweenMove,
 * whose completion callback returns temporary cells to the list view. The row indices must already
 * be updated, since the slide runs from LastIndex to CurIndex. The red dot is separate: a
 * repeating call drives a two-state check against its delegator.
 */
#include "game/ui/ui_cell_view.h"

#include "engine/core/bind_live.h"
#include "engine/core/game_object.h"
#include "engine/tween/tween_manager.h"
#include "engine/ui/list_view/list_view.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_tween.h"

namespace korvane {

// --- UiCellView --------------------------------------------------------------------------------

engine::RectTransform* UiCellView::GetRectTransform() const
{
    // Looked up on first use and cached, which is why the member is mutable.
    if (!m_rect)
        m_rect = engine::RectTransform::Of(GetGameObject());
    return m_rect.Get();
}

float UiCellView::Width() const { return GetRectTransform()->Size().x; }
float UiCellView::Height() const { return GetRectTransform()->Size().y; }

void UiCellView::TweenMove(engine::ListView* scroller, const UiCellViewData& data)
{
    engine::RectTransform* rect = GetRectTransform();
    // A slide still running on this rectangle is killed first, or two tweens would write the same
    // position.
    engine::TweenManager::Default().KillTarget(rect);
    m_scroller = scroller;
    GetGameObject()->SetActive(true);
    if (!scroller || scroller->Direction() != engine::EListDirection::VERTICAL)
        return;
    // Rows sit where the list view places them: their top edge at the row's offset below the
    // container's top.
    const float height = Height();
    // The anchored position refers to the pivot, not the top edge. With height 100 and pivot 0.5
    // this is 50, so a row at offset 300 sits at -350 and one at offset 100 at -150.
    const float pivotFromTop = height * (1.0f - rect->Pivot().y);
    const float from = -scroller->GetCellOffset(data.LastIndex()) - pivotFromTop;
    const float to = -scroller->GetCellOffset(data.CurIndex()) - pivotFromTop;
    rect->SetAnchoredPosition({rect->AnchoredPosition().x, from});
    engine::TweenAnchorPosY(rect, to, kMoveSeconds)
        .OnComplete(engine::BindLive(this, &UiCellView::OnTweenMoveComplete));
}

void UiCellView::OnTweenMoveComplete()
{
    engine::ListView* scroller = m_scroller.Get();
    // A cell the list view does not count as active was borrowed for the move, so it goes back
    // now.
    if (scroller && !scroller->IsActiveCellView(this))
        scroller->RecycleCellView(this);
}

// --- ListScrollerHelper ------------------------------------------------------------------------

void ListScrollerHelper::Awake()
{
    m_scroller = GetComponent<engine::ListView>();
    if (engine::ListView* scroller = m_scroller.Get())
        m_visibility = scroller->CellViewVisibilityChanged().Connect([](engine::ListCellView*) {});
}

void ListScrollerHelper::OnDestroy() { m_visibility.Disconnect(); }

void ListScrollerHelper::TweenReplace(std::span<UiCellViewData* const> data)
{
    engine::ListView* scroller = m_scroller.Get();
    if (!scroller)
        return;
    // Scroll input is off only while cells are being picked; the slides go on after it is
    // restored.
    scroller->SetScrollInputEnabled(false);
    const int first = scroller->StartDataIndex();
    const int last = scroller->EndDataIndex();
    for (UiCellViewData* record : data) {
        if (!record)
            continue;
        auto* cell = dynamic_cast<UiCellView*>(scroller->GetCellViewAtDataIndex(record->CurIndex()));
        // With rows 2 to 6 visible, a record going from 3 to 10 has no cell at 10 but gets a
        // temporary one to slide out on. One going from 20 to 25 is skipped.
        if (!cell && record->LastIndex() >= first && record->LastIndex() <= last)
            cell = dynamic_cast<UiCellView*>(scroller->GetTemporaryCellView(record->CurIndex()));
        if (cell)
            cell->TweenMove(scroller, *record);
    }
    scroller->SetScrollInputEnabled(true);
}

// --- RedDotBehaviour ---------------------------------------------------------------------------

IRedDotDelegator* RedDotBehaviour::Delegator() const
{
    if (m_delegatorIsObject)
        return m_delegatorObject.Get();
    // A delegator that is not an engine object is held as a plain pointer, so it must outlive its
    // use here or be replaced through SetDelegator.
    return m_delegator;
}

void RedDotBehaviour::SetDelegator(IRedDotDelegator* delegator)
{
    m_delegator = delegator;
    m_delegatorObject = delegator;
    // The cast crosses from the interface to the object base at run time; null gives false, and
    // Delegator then returns the null pointer.
    m_delegatorIsObject = dynamic_cast<const engine::Object*>(delegator) != nullptr;
}

void RedDotBehaviour::Initialize(IRedDotDelegator* delegator)
{
    if (!delegator)
        return;
    SetDelegator(delegator);
    // The state is read before the object is activated, so a poll started by enabling already sees
    // it.
    m_isActive = delegator->IsActivateRedDot();
    GetGameObject()->SetActive(true);
    if (engine::GameObject* dot = goRedDot.Get())
        dot->SetActive(m_isActive);
}

void RedDotBehaviour::OnEnable()
{
    InvokeRepeating("InvokeUpdate", engine::BindLive(this, &RedDotBehaviour::InvokeUpdate), 0.0, invokeDelay);
}

void RedDotBehaviour::InvokeUpdate()
{
    IRedDotDelegator* delegator = Delegator();
    if (!delegator)
        return;
    if (!m_isActive) {
        m_isActive = delegator->IsActivateRedDot();
        if (engine::GameObject* dot = goRedDot.Get())
            dot->SetActive(m_isActive);
        return;
    }
    // The dot itself is left alone here. The next poll, 0.05 s later by default, asks again and
    // hides it, or keeps it lit if a new badge is due.
    if (delegator->IsCompleteRedDot())
        m_isActive = false;
}

// --- UiActivator -------------------------------------------------------------------------------

void UiActivator::RefreshUi(bool active)
{
    // Awake calls this with false, so the target starts hidden until a caller shows it.
    if (engine::GameObject* target = activeGo.Get())
        target->SetActive(active);
}

} // namespace korvane
