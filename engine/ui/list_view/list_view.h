// ListView: a recycling list over a ScrollRect on the same object. A data source gives the
// number of cells, each cell's size along the list and a view per data index; the list keeps
// views only for the data indices inside the viewport (computed from the viewport's size and the
// scroll position), hides the views that leave it and hands them back out, by cell identifier,
// through GetCellView(template).
//
// Geometry, along the list's direction (down a vertical list, right along a horizontal one), in
// the list's units: cell i starts at Padding start + the sizes of the cells before it + Spacing
// after each of them. The container (the scroll view's content, made when it has none) spans
// every cell plus the end padding. The scroll position is the distance from the start scrolled
// away, 0 .. ScrollSize (container length minus viewport length).
//
// Cells are placed as children of the container, stretched across the list (minus the side
// padding), at scale 1. Recycled views stay there, inactive.
//
// Two operations serve screens that animate their rows: a temporary view for a data index (made
// like the others, placed at its slot but not counted as visible; RecycleCellView hands it back)
// and turning the scroll view's input off and on.
//
// The list does not loop: the loop direction of a jump is accepted and ignored.
#pragma once

#include <functional>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/ref.h"
#include "engine/reactive/signal.h"
#include "engine/tween/ease.h"
#include "engine/tween/tween.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/list_view/list_cell_view.h"
#include "engine/ui/list_view/list_view_data_source.h"
#include "engine/ui/rect_transform.h"

namespace engine {

class ScrollRect;

enum class EListDirection { VERTICAL, HORIZONTAL };
// Which edge of a cell a scroll position is asked for.
enum class ECellViewPosition { BEFORE, AFTER };
enum class ELoopJumpDirection { CLOSEST, UP, DOWN };

class ListView : public Behaviour {
public:
    // The game's default jump: "easeInOutSine" over 0.321 s.
    static constexpr EEase kDefaultJumpEase = EEase::IN_OUT_SINE;
    static constexpr float kDefaultJumpSeconds = 0.321f;
    // The ease of a list tween name as the screens' data write it ("easeInOutSine", "linear");
    // nothing for an unknown name.
    static std::optional<EEase> EaseFromTweenName(std::string_view name);

    // The data source; an engine object that is destroyed reads as none.
    IListViewDataSource* DataSource() const;
    void SetDataSource(IListViewDataSource* source);

    EListDirection Direction() const { return m_direction; }
    void SetDirection(EListDirection direction);
    float Spacing() const { return m_spacing; }
    void SetSpacing(float spacing) { m_spacing = spacing; }
    RectOffset Padding() const { return m_padding; }
    void SetPadding(RectOffset padding) { m_padding = padding; }

    ScrollRect* GetScrollRect() const { return m_scrollRect.Get(); }
    RectTransform* Container() const;

    // Recycles every view, asks the data source again and moves to scrollPositionFactor × ScrollSize
    // (0 = the start; pass NormalizedScrollPosition() to keep the place).
    void ReloadData(float scrollPositionFactor = 0.0f);
    // Asks the data source again for every visible view; each gets its own view object back when
    // the source asks for a view of the same identifier.
    void RefreshActiveCellViews();
    // Recycles every view (visible and temporary).
    void ClearActive();
    // Destroys the recycled views.
    void ClearRecycled();

    // A hidden view of the template's identifier, shown again, or a new copy of the template (a
    // component of a stored template of the asset store) under the container; nullptr on failure.
    ListCellView* GetCellView(const ListCellView* cellTemplate);

    int NumberOfCells() const { return static_cast<int>(m_sizes.size()); }
    float ScrollPosition() const;
    // Clamped to 0..ScrollSize; recalculates the visible views at once.
    void SetScrollPosition(float position);
    float ScrollSize() const;
    // ScrollPosition / ScrollSize (0 when nothing scrolls).
    float NormalizedScrollPosition() const;
    // The viewport's length along the list.
    float ScrollRectSize() const;
    // The first and last visible data index (-1 when nothing is shown).
    int StartDataIndex() const { return m_startIndex; }
    int EndDataIndex() const { return m_endIndex; }
    // The visible view of a data index, or nullptr.
    ListCellView* GetCellViewAtDataIndex(int dataIndex) const;
    std::vector<ListCellView*> ActiveCellViews() const;
    bool IsActiveCellView(const ListCellView* view) const;
    // The scroll position at which the cell's start (BEFORE) or end (AFTER) meets the viewport's
    // start; the start of cell 0 is 0. Indices are clamped into the list.
    float GetScrollPositionForDataIndex(int dataIndex, ECellViewPosition position) const;
    // The data index of the cell at a scroll position (the next cell for a position in a gap).
    int GetCellViewIndexAtPosition(float position) const;
    // The offset of a data index: its start from the container's start (padding included).
    float GetCellOffset(int dataIndex) const;

    // Scrolls so that the cell of dataIndex (clamped into the list) lies at scrollerOffset × the
    // viewport length from the viewport's start, shifted by cellOffset × the cell's size (with the
    // spacing around it when useSpacing); with useSpacing the gap before the cell shows too. The
    // target is clamped into 0..ScrollSize. With tweenSeconds > 0 it tweens with ease (a running
    // jump is killed without completing), else it moves at once; jumpComplete runs on arrival.
    void JumpToDataIndex(int dataIndex, float scrollerOffset = 0.0f, float cellOffset = 0.0f, bool useSpacing = true,
                         EEase ease = EEase::LINEAR, float tweenSeconds = 0.0f, std::function<void()> jumpComplete = {},
                         ELoopJumpDirection loopDirection = ELoopJumpDirection::CLOSEST);
    bool IsTweening() const { return m_jump.IsActive(); }
    // Ends a running jump without completing it (its completion step does not run).
    void KillJump();

    // The scroll view's velocity (pixels per second).
    Vector2 Velocity() const;
    void SetVelocity(Vector2 velocity);
    // Whether the scroll view moves along the list's axis at all.
    bool ScrollEnabled() const;
    void SetScrollEnabled(bool enabled);
    // Turns the scroll view's input on or off (off drops a drag in progress and its velocity).
    bool ScrollInputEnabled() const;
    void SetScrollInputEnabled(bool enabled);

    // A view for dataIndex made through the data source, in the container at scale 1 at the index's
    // slot, not counted as visible; hand it back with RecycleCellView. nullptr without a source.
    ListCellView* GetTemporaryCellView(int dataIndex);
    // Hides a view and keeps it for reuse (a visible one leaves the visible views).
    void RecycleCellView(ListCellView* view);

    // Raised before a view is hidden for reuse.
    Signal<ListCellView*>& CellViewWillRecycle() { return m_willRecycle; }
    // Raised after a view was shown for a data index or hidden.
    Signal<ListCellView*>& CellViewVisibilityChanged() { return m_visibilityChanged; }
    // Raised with the scroll view's normalised position and the scroll position when it scrolled.
    Signal<Vector2, float>& Scrolled() { return m_scrolled; }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    int Axis() const { return m_direction == EListDirection::VERTICAL ? 1 : 0; }
    float PadStart() const;
    float PadEnd() const;
    float ContainerLength() const;
    void ApplyDirection();
    void Resize();
    void RefreshActive();
    void AddCellView(int dataIndex);
    void PlaceCell(ListCellView* view, int dataIndex);
    void RecycleImpl(ListCellView* view);
    void OnScrollValueChanged(Vector2 value);

    Ref<ScrollRect> m_scrollRect;
    Ref<RectTransform> m_container;
    IListViewDataSource* m_source = nullptr;
    Ref<Object> m_sourceObject;
    bool m_sourceIsObject = false;
    EListDirection m_direction = EListDirection::VERTICAL;
    float m_spacing = 0.0f;
    RectOffset m_padding;

    std::vector<float> m_sizes;
    std::vector<float> m_starts;
    std::vector<Ref<ListCellView>> m_active; // by ascending data index
    std::vector<Ref<ListCellView>> m_recycled;
    std::vector<Ref<ListCellView>> m_temporary;
    std::vector<Ref<ListCellView>> m_leaving; // the scratch list of RefreshActive and ClearActive
    ListCellView* m_preferred = nullptr;      // the view a refresh hands back to its own index
    int m_startIndex = -1;
    int m_endIndex = -1;
    Tween m_jump;
    Connection m_scrollConnection;

    Signal<ListCellView*> m_willRecycle;
    Signal<ListCellView*> m_visibilityChanged;
    Signal<Vector2, float> m_scrolled;
};

} // namespace engine
