/*
 * Lays out a scrolling list from measured cell sizes and keeps views just for the rows inside the
 * viewport. Resize turns the data source's sizes into start offsets, and the index search, the
 * scroll range and the placement of cells read those offsets. A scroll event, a direct position
 * change or a reload ends in RefreshActive, which recycles rows that left the viewport and asks
 * the source for the missing ones. The source is expected to call back into GetCellView, which
 * draws on the hidden views first. Signals raised on the way may re-enter the list, so views leave
 * the bookkeeping lists before listeners run.
 */
#include "engine/ui/list_view/list_view.h"

#include <algorithm>
#include <cctype>
#include <string>

#include "engine/assets/asset_store.h"
#include "engine/core/bind_live.h"
#include "engine/core/game_object.h"
#include "engine/log/log.h"
#include "engine/math/mathf.h"
#include "engine/tween/tween_manager.h"
#include "engine/ui/scroll_rect.h"

namespace engine {

RectTransform* ListCellView::GetRectTransform() const { return GetComponent<RectTransform>(); }

// The optional "ease" prefix is dropped and the first letter raised before the lookup:
// "easeInOutSine" becomes "InOutSine" and "linear" becomes "Linear". The bare word "ease" is not
// stripped, since nothing would be left of it.
std::optional<EEase> ListView::EaseFromTweenName(std::string_view name)
{
    std::string text(name);
    if (text.rfind("ease", 0) == 0 && text.size() > 4)
        text = text.substr(4);
    if (!text.empty())
        text[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(text[0])));
    return Ease::FromName(text);
}

// Both references must be stored before ApplyDirection, which returns early without them. That
// early return also lets SetDirection be called before Awake: the direction is kept and takes
// effect here.
void ListView::Awake()
{
    ScrollRect* scrollRect = GetComponent<ScrollRect>();
    if (!scrollRect)
        scrollRect = GetGameObject()->AddComponent<ScrollRect>();
    m_scrollRect = scrollRect;
    RectTransform* container = scrollRect->Content();
    if (!container) {
        RectTransform* view = scrollRect->ViewRect();
        GameObject* object = GameObject::Create("Container", view ? view->GetTransform() : GetTransform());
        container = RectTransform::Of(object);
        scrollRect->SetContent(container);
    }
    m_container = container;
    ApplyDirection();
    // The handler captures a raw this, so the connection has to be cut in OnDestroy.
    m_scrollConnection = scrollRect->OnValueChanged().Connect([this](Vector2 value) { OnScrollValueChanged(value); });
}

void ListView::OnDestroy()
{
    m_scrollConnection.Disconnect();
    m_jump.Kill();
}

// m_source is a raw pointer and would dangle once an engine object behind it is destroyed, so the
// reference held beside it is tested first. A source that is not an engine object cannot be
// tracked this way; its owner must call SetDataSource(nullptr) before it goes away.
IListViewDataSource* ListView::DataSource() const
{
    if (m_sourceIsObject && !m_sourceObject)
        return nullptr;
    return m_source;
}

// Stores the source without asking it for anything; the cells appear with the next ReloadData.
void ListView::SetDataSource(IListViewDataSource* source)
{
    m_source = source;
    Object* object = dynamic_cast<Object*>(source);
    m_sourceIsObject = object != nullptr;
    m_sourceObject = object;
}

RectTransform* ListView::Container() const { return m_container.Get(); }

void ListView::SetDirection(EListDirection direction)
{
    m_direction = direction;
    ApplyDirection();
}

// Pins the container to the start edge of the list and stretches it across the other axis, so an
// anchored position of zero shows the start. Cells are not measured or placed again here, so a
// list already filled needs ReloadData afterwards. The scroll axis is switched on again even if
// SetScrollEnabled(false) had turned it off.
void ListView::ApplyDirection()
{
    ScrollRect* scrollRect = m_scrollRect.Get();
    RectTransform* container = m_container.Get();
    if (!scrollRect || !container)
        return;
    const bool vertical = m_direction == EListDirection::VERTICAL;
    scrollRect->SetVertical(vertical);
    scrollRect->SetHorizontal(!vertical);
    // Read before the anchors change, because the size of a stretched rectangle depends on them.
    const float length = container->Size()[Axis()];
    if (vertical) {
        container->SetAnchors({0.0f, 1.0f}, {1.0f, 1.0f});
        container->SetPivot({0.5f, 1.0f});
        container->SetSizeDelta({0.0f, length});
    } else {
        container->SetAnchors({0.0f, 0.0f}, {0.0f, 1.0f});
        container->SetPivot({0.0f, 0.5f});
        container->SetSizeDelta({length, 0.0f});
    }
    container->SetAnchoredPosition(Vector2::Zero());
}

float ListView::PadStart() const
{
    return static_cast<float>(m_direction == EListDirection::VERTICAL ? m_padding.top : m_padding.left);
}

float ListView::PadEnd() const
{
    return static_cast<float>(m_direction == EListDirection::VERTICAL ? m_padding.bottom : m_padding.right);
}

// Built from the last cell's start, so the spacing that Resize adds after the last cell is not
// counted. With padding 8 at both ends, sizes 100 and 50 and spacing 10, the starts are 8 and 118
// and the length is 118 + 50 + 8 = 176.
float ListView::ContainerLength() const
{
    if (m_sizes.empty())
        return PadStart() + PadEnd();
    return m_starts.back() + m_sizes.back() + PadEnd();
}

float ListView::ScrollRectSize() const
{
    const ScrollRect* scrollRect = m_scrollRect.Get();
    const RectTransform* view = scrollRect ? scrollRect->ViewRect() : nullptr;
    return view ? view->Size()[Axis()] : 0.0f;
}

// Content shorter than the viewport gives 0, not a negative range.
float ListView::ScrollSize() const { return Mathf::Max(ContainerLength() - ScrollRectSize(), 0.0f); }

// Derived from the container on each call, with no copy kept, so drags and tweens need no syncing.
// A vertical list scrolls by moving the container up (positive y), a horizontal one by moving it
// left (negative x), hence the sign change. The result is not clamped.
float ListView::ScrollPosition() const
{
    const RectTransform* container = m_container.Get();
    if (!container)
        return 0.0f;
    const Vector2 position = container->AnchoredPosition();
    return m_direction == EListDirection::VERTICAL ? position.y : -position.x;
}

void ListView::SetScrollPosition(float position)
{
    RectTransform* container = m_container.Get();
    if (!container)
        return;
    position = Mathf::Clamp(position, 0.0f, ScrollSize());
    Vector2 anchored = container->AnchoredPosition();
    if (m_direction == EListDirection::VERTICAL)
        anchored.y = position;
    else
        anchored.x = -position;
    container->SetAnchoredPosition(anchored);
    // Speed along the list is cleared, or leftover inertia would carry the content away from the
    // position just set. The other axis keeps its speed.
    if (ScrollRect* scrollRect = m_scrollRect.Get()) {
        Vector2 velocity = scrollRect->Velocity();
        velocity[Axis()] = 0.0f;
        scrollRect->SetVelocity(velocity);
    }
    RefreshActive();
}

float ListView::NormalizedScrollPosition() const
{
    const float size = ScrollSize();
    return size > 0.0f ? ScrollPosition() / size : 0.0f;
}

// Fills m_sizes and m_starts in step, one entry per cell, and resizes the container to match.
// Spacing and padding are read here, so changing them has no effect on the offsets until the next
// ReloadData.
void ListView::Resize()
{
    m_sizes.clear();
    m_starts.clear();
    IListViewDataSource* source = DataSource();
    const int count = source ? source->GetNumberOfCells(*this) : 0;
    float position = PadStart();
    for (int i = 0; i < count; ++i) {
        // A negative size counts as 0; otherwise a cell could end before the previous one and
        // break the ordering that the binary search relies on.
        const float size = Mathf::Max(source->GetCellViewSize(*this, i), 0.0f);
        m_starts.push_back(position);
        m_sizes.push_back(size);
        position += size + m_spacing;
    }
    if (RectTransform* container = m_container.Get())
        container->SetSizeWithCurrentAnchors(
            m_direction == EListDirection::VERTICAL ? ERectAxis::VERTICAL : ERectAxis::HORIZONTAL, ContainerLength());
}

// Views are recycled before measuring because RefreshActive compares indices alone: a view still
// active for a visible row would be kept and its data not asked for again. The factor applies to
// the new scroll range, so 0.5 with a container of 2190 and a viewport of 300 gives position 945.
void ListView::ReloadData(float scrollPositionFactor)
{
    ClearActive();
    Resize();
    RectTransform* container = m_container.Get();
    if (!container)
        return;
    const float position = Mathf::Clamp(scrollPositionFactor * ScrollSize(), 0.0f, ScrollSize());
    Vector2 anchored = container->AnchoredPosition();
    if (m_direction == EListDirection::VERTICAL)
        anchored = {0.0f, position};
    else
        anchored = {-position, 0.0f};
    container->SetAnchoredPosition(anchored);
    if (ScrollRect* scrollRect = m_scrollRect.Get())
        scrollRect->StopMovement();
    RefreshActive();
}

// Binary search over the cell ends. With sizes of 100, spacing 10 and no padding, the ends are
// 100, 210 and 320: position 105 lies in the first gap and gives cell 1, and so does exactly 100,
// since an end must lie beyond the position. A position past the last end gives the last cell; an
// empty list gives -1.
int ListView::GetCellViewIndexAtPosition(float position) const
{
    if (m_sizes.empty())
        return -1;
    // The first cell whose end lies beyond the position.
    int lo = 0;
    int hi = static_cast<int>(m_sizes.size()) - 1;
    while (lo < hi) {
        const int mid = (lo + hi) / 2;
        const std::size_t m = static_cast<std::size_t>(mid);
        if (m_starts[m] + m_sizes[m] > position)
            hi = mid;
        else
            lo = mid + 1;
    }
    return lo;
}

// Brings the active views in line with the scroll position; rows that stay visible are left
// untouched. With cells of 100, spacing 10, a viewport of 300 and position 105, the visible span
// is 105 to 405: cell 1 is first, and cell 3, starting at 330, is last because cell 4 starts at
// 440.
void ListView::RefreshActive()
{
    const int count = NumberOfCells();
    if (count == 0 || !DataSource()) {
        ClearActive();
        m_startIndex = m_endIndex = -1;
        return;
    }
    const float start = ScrollPosition();
    const float end = start + ScrollRectSize();
    int first = GetCellViewIndexAtPosition(start);
    // The last cell that starts before the viewport's end.
    int last = first;
    while (last + 1 < count && m_starts[static_cast<std::size_t>(last + 1)] < end)
        ++last;
    if (m_starts[static_cast<std::size_t>(first)] >= end)
        last = first; // a viewport inside one gap or past the end still shows its nearest cell
    first = Mathf::Clamp(first, 0, count - 1);
    last = Mathf::Clamp(last, first, count - 1);
    m_startIndex = first;
    m_endIndex = last;
    // The scratch list is taken out while in use (a recycle may scroll and come back here) and
    // handed back with its capacity, so a scrolling frame allocates nothing.
    std::vector<Ref<ListCellView>> leaving = std::move(m_leaving);
    leaving.clear();
    // Leaving views are collected before being recycled because RecycleCellView erases from
    // m_active, which would invalidate this iteration.
    for (const Ref<ListCellView>& view : m_active)
        if (!view || view->m_dataIndex < first || view->m_dataIndex > last)
            leaving.push_back(view);
    for (const Ref<ListCellView>& view : leaving)
        if (view)
            RecycleCellView(view.Get());
    leaving.clear();
    m_leaving = std::move(leaving);
    // Live views that left have already been erased by RecycleCellView; this drops the references
    // whose view was destroyed elsewhere.
    std::erase_if(m_active, [](const Ref<ListCellView>& view) { return view.IsEmpty(); });
    for (int i = first; i <= last; ++i)
        if (!GetCellViewAtDataIndex(i))
            AddCellView(i);
}

// Gets a view from the source, places it and announces it. When the source returns no view, the
// row stays empty and is asked for again at the next refresh.
void ListView::AddCellView(int dataIndex)
{
    IListViewDataSource* source = DataSource();
    if (!source)
        return;
    ListCellView* view = source->GetCellView(*this, dataIndex, dataIndex);
    if (!view)
        return;
    if (IsActiveCellView(view)) {
        // A source that hands out a view already on show would make it show two rows.
        Log::Error("list view \"" + GetGameObject()->Name() + "\": the data source gave row " +
                   std::to_string(dataIndex) + " the view of row " + std::to_string(view->m_dataIndex));
        return;
    }
    // A temporary view handed out for a visible row changes role here; left in both lists it would
    // be tracked twice.
    std::erase_if(m_temporary, [view](const Ref<ListCellView>& t) { return t.Get() == view || t.IsEmpty(); });
    view->m_activeCell = true;
    PlaceCell(view, dataIndex);
    // Inserting before the first higher index keeps m_active ascending: row 5 goes between 4 and
    // 6.
    const auto at = std::find_if(m_active.begin(), m_active.end(),
                                 [dataIndex](const Ref<ListCellView>& v) { return v && v->m_dataIndex > dataIndex; });
    m_active.insert(at, Ref<ListCellView>(view));
    m_visibilityChanged.Emit(view);
}

// Parents, activates and positions a view for an index, for visible and temporary views alike. The
// offsets take the pivot into account, so a cell template may use any pivot.
void ListView::PlaceCell(ListCellView* view, int dataIndex)
{
    RectTransform* container = m_container.Get();
    RectTransform* rect = RectTransform::Of(view->GetGameObject());
    if (!container || !rect)
        return;
    if (view->GetTransform()->Parent() != container->GetTransform())
        rect->SetParent(container->GetTransform(), false);
    if (!view->GetGameObject()->ActiveSelf())
        view->GetGameObject()->SetActive(true);
    view->m_dataIndex = dataIndex;
    view->m_cellIndex = dataIndex;
    rect->SetLocalScale(Vector3::One());
    const std::size_t i = static_cast<std::size_t>(dataIndex);
    // An index without a measured size falls back to the view's own length and offset 0 instead of
    // reading past the vectors.
    const float size = i < m_sizes.size() ? m_sizes[i] : rect->Size()[Axis()];
    const float start = i < m_starts.size() ? m_starts[i] : 0.0f;
    const Vector2 pivot = rect->Pivot();
    if (m_direction == EListDirection::VERTICAL) {
        rect->SetAnchors({0.0f, 1.0f}, {1.0f, 1.0f});
        rect->SetSizeDelta({-static_cast<float>(m_padding.Horizontal()), size});
        // With left padding 10, right padding 20 and a centred pivot, x is 5 - 10 = -5: the cell's
        // middle shifts towards the smaller padding. A cell starting at 110 with size 100 gets y =
        // -110 - 50 = -160, as y grows upwards.
        rect->SetAnchoredPosition(
            {static_cast<float>(m_padding.left) * (1.0f - pivot.x) - static_cast<float>(m_padding.right) * pivot.x,
             -start - size * (1.0f - pivot.y)});
    } else {
        rect->SetAnchors({0.0f, 0.0f}, {0.0f, 1.0f});
        rect->SetSizeDelta({size, -static_cast<float>(m_padding.Vertical())});
        rect->SetAnchoredPosition(
            {start + size * pivot.x,
             static_cast<float>(m_padding.bottom) * (1.0f - pivot.y) - static_cast<float>(m_padding.top) * pivot.y});
    }
}

// Called by the data source while it builds a row. The view it returns is in none of the lists;
// the caller that asked the source registers and places it.
ListCellView* ListView::GetCellView(const ListCellView* cellTemplate)
{
    if (!cellTemplate)
        return nullptr;
    const std::string& identifier = cellTemplate->CellIdentifier();
    auto match = m_recycled.end();
    // During RefreshActiveCellViews the row's present view is tried first, so that rows do not
    // swap views. It is looked up in m_recycled because an earlier request by the same source call
    // may already have taken it.
    if (m_preferred && m_preferred->CellIdentifier() == identifier)
        match = std::find_if(m_recycled.begin(), m_recycled.end(),
                             [this](const Ref<ListCellView>& v) { return v.Get() == m_preferred; });
    if (match == m_recycled.end())
        match = std::find_if(m_recycled.begin(), m_recycled.end(), [&identifier](const Ref<ListCellView>& v) {
            return v && v->CellIdentifier() == identifier;
        });
    if (match != m_recycled.end()) {
        ListCellView* view = match->Get();
        m_recycled.erase(match);
        if (!view->GetGameObject()->ActiveSelf())
            view->GetGameObject()->SetActive(true);
        return view;
    }
    RectTransform* container = m_container.Get();
    ListCellView* view =
        AssetStore::Main().Instantiate(cellTemplate, container ? container->GetTransform() : GetTransform());
    if (!view) {
        Log::Error("list view \"" + GetGameObject()->Name() + "\": cannot make a view of cell \"" + identifier + "\"");
        return nullptr;
    }
    // The copy takes the template's identifier so that it can be found again once recycled.
    view->SetCellIdentifier(identifier);
    return view;
}

// Redraws the visible rows through the source without measuring again; changed sizes or a changed
// row count need ReloadData.
void ListView::RefreshActiveCellViews()
{
    IListViewDataSource* source = DataSource();
    if (!source)
        return;
    // A copy is walked because the loop removes and inserts entries in m_active.
    const std::vector<Ref<ListCellView>> views = m_active;
    for (const Ref<ListCellView>& ref : views) {
        ListCellView* old = ref.Get();
        if (!old)
            continue;
        const int dataIndex = old->m_dataIndex;
        // Offer the view back to its own index first; a source asking for another identifier gets
        // another view and this one is recycled properly.
        std::erase_if(m_active, [old](const Ref<ListCellView>& v) { return v.Get() == old; });
        // Placed in the hidden list directly, without RecycleImpl, so a view that goes back to its
        // own row is neither deactivated nor reported to listeners.
        m_recycled.insert(m_recycled.begin(), Ref<ListCellView>(old));
        m_preferred = old;
        ListCellView* view = source->GetCellView(*this, dataIndex, dataIndex);
        m_preferred = nullptr;
        const auto stillRecycled = std::find_if(m_recycled.begin(), m_recycled.end(),
                                                [old](const Ref<ListCellView>& v) { return v.Get() == old; });
        // Still being in the list means the source did not take the view. It is removed first and
        // then sent through RecycleImpl, which hides it, raises the signals and stores it again.
        if (stillRecycled != m_recycled.end()) {
            m_recycled.erase(stillRecycled);
            if (Ref<ListCellView>(old))
                RecycleImpl(old);
        }
        if (!view)
            continue;
        view->m_activeCell = true;
        PlaceCell(view, dataIndex);
        const auto at = std::find_if(m_active.begin(), m_active.end(), [dataIndex](const Ref<ListCellView>& v) {
            return v && v->m_dataIndex > dataIndex;
        });
        m_active.insert(at, Ref<ListCellView>(view));
        // Listeners hear about a row only when a different view now shows it.
        if (view != old)
            m_visibilityChanged.Emit(view);
    }
}

// Expects the view to be out of m_active and m_temporary already. The first signal goes out while
// the view still holds its data index; the last one goes out after the index has become -1.
void ListView::RecycleImpl(ListCellView* view)
{
    m_willRecycle.Emit(view);
    // A listener of the signal above may have destroyed the view, in which case it must not be
    // touched or stored.
    if (!Ref<ListCellView>(view))
        return;
    view->m_activeCell = false;
    view->m_dataIndex = -1;
    view->m_cellIndex = -1;
    view->GetGameObject()->SetActive(false);
    // Storing a view twice would let GetCellView hand it to two rows.
    if (std::none_of(m_recycled.begin(), m_recycled.end(),
                     [view](const Ref<ListCellView>& v) { return v.Get() == view; }))
        m_recycled.emplace_back(view);
    m_visibilityChanged.Emit(view);
}

// Recycling a row that is still inside the viewport leaves a hole until the next RefreshActive,
// which asks the source for that row again.
void ListView::RecycleCellView(ListCellView* view)
{
    if (!view || view->IsDestroyed())
        return;
    std::erase_if(m_active, [view](const Ref<ListCellView>& v) { return v.Get() == view || v.IsEmpty(); });
    std::erase_if(m_temporary, [view](const Ref<ListCellView>& v) { return v.Get() == view || v.IsEmpty(); });
    RecycleImpl(view);
}

void ListView::ClearActive()
{
    // The views to recycle, active then temporary, in the scratch list taken out while in use (a
    // recycle may come back here) and handed back with its capacity.
    std::vector<Ref<ListCellView>> leaving = std::move(m_leaving);
    leaving.assign(m_active.begin(), m_active.end());
    leaving.insert(leaving.end(), m_temporary.begin(), m_temporary.end());
    for (const Ref<ListCellView>& view : leaving)
        if (view)
            RecycleCellView(view.Get());
    leaving.clear();
    // A nested call may have handed back its own scratch list meanwhile; the one with the larger
    // capacity is kept.
    if (leaving.capacity() > m_leaving.capacity())
        m_leaving = std::move(leaving);
    m_active.clear();
    m_temporary.clear();
    m_startIndex = m_endIndex = -1;
}

// The list is emptied at once, so views queued for destruction cannot be handed out again.
void ListView::ClearRecycled()
{
    for (const Ref<ListCellView>& view : m_recycled)
        if (view)
            Object::Destroy(view->GetGameObject());
    m_recycled.clear();
}

// Temporary views are not searched, so a row can have one and still count as missing here.
ListCellView* ListView::GetCellViewAtDataIndex(int dataIndex) const
{
    for (const Ref<ListCellView>& view : m_active)
        if (view && view->m_dataIndex == dataIndex)
            return view.Get();
    return nullptr;
}

std::vector<ListCellView*> ListView::ActiveCellViews() const
{
    std::vector<ListCellView*> out;
    for (const Ref<ListCellView>& view : m_active)
        if (view)
            out.push_back(view.Get());
    return out;
}

bool ListView::IsActiveCellView(const ListCellView* view) const
{
    return view &&
        std::any_of(m_active.begin(), m_active.end(), [view](const Ref<ListCellView>& v) { return v.Get() == view; });
}

// Cell 0 reports 0 and not its padded start, so scrolling to it reveals the start padding too.
// With padding 8, BEFORE gives 0 for cell 0 while GetCellOffset gives 8. AFTER excludes the
// spacing that follows the cell.
float ListView::GetScrollPositionForDataIndex(int dataIndex, ECellViewPosition position) const
{
    if (m_sizes.empty())
        return 0.0f;
    const std::size_t i = static_cast<std::size_t>(Mathf::Clamp(dataIndex, 0, NumberOfCells() - 1));
    if (position == ECellViewPosition::BEFORE)
        return i == 0 ? 0.0f : m_starts[i];
    return m_starts[i] + m_sizes[i];
}

float ListView::GetCellOffset(int dataIndex) const
{
    if (m_sizes.empty())
        return PadStart();
    return m_starts[static_cast<std::size_t>(Mathf::Clamp(dataIndex, 0, NumberOfCells() - 1))];
}

// Example: 20 cells of 100, spacing 10, no padding, viewport 300, index 5, both offsets 0.5 and
// useSpacing. The cell starts at 550 and counts as 120 long with its gaps, so the target is 550 -
// 150 + 60 - 10 = 450. The viewport then spans 450 to 750 with the cell's middle, 600, at its
// centre.
void ListView::JumpToDataIndex(int dataIndex, float scrollerOffset, float cellOffset, bool useSpacing, EEase ease,
                               float tweenSeconds, std::function<void()> jumpComplete, ELoopJumpDirection loopDirection)
{
    (void)loopDirection; // the list does not loop
    KillJump();
    const int count = NumberOfCells();
    if (count == 0) {
        if (jumpComplete)
            jumpComplete();
        return;
    }
    dataIndex = Mathf::Clamp(dataIndex, 0, count - 1);
    float cellOffsetPosition = 0.0f;
    if (cellOffset != 0.0f) {
        float cellSize = m_sizes[static_cast<std::size_t>(dataIndex)];
        if (useSpacing) {
            cellSize += m_spacing;
            // An inner cell has a gap on both sides, while the first and last have one, which was
            // added above.
            if (dataIndex > 0 && dataIndex < count - 1)
                cellSize += m_spacing;
        }
        cellOffsetPosition = cellSize * cellOffset;
    }
    // Aligning to the viewport's far end includes the end padding, so a jump to the last cell with
    // both offsets at 1 reaches the full scroll range.
    if (scrollerOffset == 1.0f)
        cellOffsetPosition += PadEnd();
    float target = GetScrollPositionForDataIndex(dataIndex, ECellViewPosition::BEFORE) -
        scrollerOffset * ScrollRectSize() + cellOffsetPosition;
    if (useSpacing && dataIndex > 0)
        target -= m_spacing;
    target = Mathf::Clamp(target, 0.0f, ScrollSize());
    // A jump already at its target completes synchronously instead of waiting out a tween that
    // moves nothing, so jumpComplete may run before this call returns.
    if (target == ScrollPosition() || tweenSeconds <= 0.0f) {
        SetScrollPosition(target);
        if (jumpComplete)
            jumpComplete();
        return;
    }
    // Inertia left from a drag would otherwise move the container while the tween is driving it.
    if (ScrollRect* scrollRect = m_scrollRect.Get())
        scrollRect->StopMovement();
    m_jump = TweenManager::Default()
                 .To<float>(BindLive(this, &ListView::ScrollPosition), BindLive(this, &ListView::SetScrollPosition),
                            target, tweenSeconds)
                 .SetEase(ease)
                 .SetTarget(this)
                 .SetLink(this)
                 .OnComplete([self = Ref<ListView>(this), target, done = std::move(jumpComplete)] {
                     if (self)
                         self->SetScrollPosition(target);
                     if (done)
                         done();
                 });
}

void ListView::KillJump() { m_jump.Kill(); }

Vector2 ListView::Velocity() const
{
    const ScrollRect* scrollRect = m_scrollRect.Get();
    return scrollRect ? scrollRect->Velocity() : Vector2::Zero();
}

void ListView::SetVelocity(Vector2 velocity)
{
    if (ScrollRect* scrollRect = m_scrollRect.Get())
        scrollRect->SetVelocity(velocity);
}

bool ListView::ScrollEnabled() const
{
    const ScrollRect* scrollRect = m_scrollRect.Get();
    if (!scrollRect)
        return false;
    return m_direction == EListDirection::VERTICAL ? scrollRect->Vertical() : scrollRect->Horizontal();
}

// Switches the same axis flag that ApplyDirection sets, whereas SetScrollInputEnabled switches the
// whole scroll component.
void ListView::SetScrollEnabled(bool enabled)
{
    ScrollRect* scrollRect = m_scrollRect.Get();
    if (!scrollRect)
        return;
    if (m_direction == EListDirection::VERTICAL)
        scrollRect->SetVertical(enabled);
    else
        scrollRect->SetHorizontal(enabled);
}

bool ListView::ScrollInputEnabled() const
{
    const ScrollRect* scrollRect = m_scrollRect.Get();
    return scrollRect && scrollRect->Enabled();
}

void ListView::SetScrollInputEnabled(bool enabled)
{
    if (ScrollRect* scrollRect = m_scrollRect.Get())
        scrollRect->SetEnabled(enabled);
}

// The view is tracked apart from the visible ones and raises no visibility signal when made.
// ClearActive, and so ReloadData, recycles it too, so an animation must not expect to keep it
// across a reload.
ListCellView* ListView::GetTemporaryCellView(int dataIndex)
{
    IListViewDataSource* source = DataSource();
    if (!source || dataIndex < 0 || dataIndex >= NumberOfCells())
        return nullptr;
    ListCellView* view = source->GetCellView(*this, dataIndex, dataIndex);
    if (!view)
        return nullptr;
    view->m_activeCell = false;
    PlaceCell(view, dataIndex);
    m_temporary.emplace_back(view);
    return view;
}

void ListView::OnScrollValueChanged(Vector2 value)
{
    // Runs before the signal so that listeners read the visible indices and views of the new
    // position.
    RefreshActive();
    m_scrolled.Emit(value, ScrollPosition());
}

} // namespace engine
