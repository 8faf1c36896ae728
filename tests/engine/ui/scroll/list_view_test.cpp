/*
 * Drives a list view that shows a long list through a handful of recycled cell views, and checks
 * which rows are shown, where they lie and which objects show them. The fixture registers two row
 * templates, puts a scroll rect and the list on one object and makes a counting data source answer
 * the list's questions. Tests reload the list, move it by position, jump, fling or drag, and then
 * compare the active views with what the scroll position implies. The data source writes the row
 * index into each view it fills, so a view that was reused without being refilled is noticed.
 */
#include <map>
#include <set>

#include "engine/assets/asset_store.h"
#include "engine/log/log.h"
#include "engine/ui/list_view/list_view.h"
#include "engine/ui/scroll_rect.h"
#include "tests/engine/ui/scroll/ui_scene.h"

namespace engine::scroll_test {
namespace {

constexpr const char* kRowAddress = "Test/list_row.prefab";
constexpr const char* kWideRowAddress = "Test/list_wide_row.prefab";

class RowView : public ListCellView {
public:
    int shown = -1; // the data index the source last filled in
};

// 100 rows of 100 units unless told otherwise.
class Rows : public IListViewDataSource {
public:
    int GetNumberOfCells(ListView&) override { return count; }
    float GetCellViewSize(ListView&, int) override { return size; }
    ListCellView* GetCellView(ListView& list, int dataIndex, int) override
    {
        // Counted before the view is fetched, so tests can tell how often the list asked, whatever
        // it got back.
        ++requests;
        // The list picks the object, recycled or new, that fits the template. A source never
        // creates views itself, and the template it passes decides the kind of view.
        auto* view = static_cast<RowView*>(list.GetCellView(dataIndex == wideIndex ? wideTemplate : rowTemplate));
        if (view)
            view->shown = dataIndex;
        return view;
    }

    int count = 100;
    float size = 100.0f;
    int requests = 0;
    int wideIndex = -1;
    const RowView* rowTemplate = nullptr;
    const RowView* wideTemplate = nullptr;
};

void RegisterRow(const char* address, const char* identifier)
{
    // The factory may run long after this call, so it captures the identifier pointer by value.
    // The text itself must live as long as the registration, which string literals do.
    AssetStore::Main().RegisterTemplate(address, [identifier] {
        GameObject* object = GameObject::Create("Row");
        RectTransform::Of(object)->SetSizeDelta({400.0f, 100.0f});
        object->AddComponent<Image>();
        object->AddComponent<RowView>()->SetCellIdentifier(identifier);
        return object;
    });
}

class RecyclingListViewTest : public ScrollUiScene {
protected:
    RecyclingListViewTest()
    {
        // Templates have to be registered before LoadComponent can find them, and the source needs
        // both pointers before the first reload.
        RegisterRow(kRowAddress, "row");
        RegisterRow(kWideRowAddress, "wide");
        rows.rowTemplate = AssetStore::Main().LoadComponent<RowView>(kRowAddress);
        rows.wideTemplate = AssetStore::Main().LoadComponent<RowView>(kWideRowAddress);
        RectTransform* rect = MakeRect("List", canvasRect->GetTransform(), {400.0f, 500.0f}, true);
        scroll = rect->GetGameObject()->AddComponent<ScrollRect>();
        // Clamped movement keeps drags and flings inside the scroll range, so the position never
        // overshoots and the visible rows can be computed from it.
        scroll->SetMovementType(EScrollMovementType::CLAMPED);
        list = rect->GetGameObject()->AddComponent<ListView>();
        list->SetDataSource(&rows);
    }
    ~RecyclingListViewTest() override
    {
        // This body runs before the base class is torn down, so the templates are released while
        // the scene still stands.
        AssetStore::Main().Release(kRowAddress);
        AssetStore::Main().Release(kWideRowAddress);
    }

    // Every visible index has exactly one active view, showing it; nothing else is active.
    void ExpectOneViewPerVisibleIndex()
    {
        const int first = list->StartDataIndex();
        const int last = list->EndDataIndex();
        const float position = list->ScrollPosition();
        // The row under the top edge is first. The last is the one just above the bottom edge, and
        // a row that only touches the edge does not count: position 100 shows rows 1 to 5,
        // position 137 rows 1 to 6. The formula holds for rows of 100, a viewport of 500 and a
        // last index of 99 or more.
        EXPECT_EQ(first, static_cast<int>(position / 100.0f)) << position;
        EXPECT_EQ(last, std::min(99, static_cast<int>(std::ceil((position + 500.0f) / 100.0f)) - 1)) << position;
        std::map<int, int> perIndex;
        for (ListCellView* view : list->ActiveCellViews()) {
            ++perIndex[view->DataIndex()];
            // The view's own index comes from the list and the shown one from the source, so a
            // mismatch means stale content.
            EXPECT_EQ(static_cast<RowView*>(view)->shown, view->DataIndex());
            EXPECT_TRUE(view->GetGameObject()->ActiveSelf());
        }
        // The size is compared before the loop because operator[] below inserts a zero for a
        // missing row. Together the two checks rule out gaps, duplicates and views beyond the
        // range.
        EXPECT_EQ(static_cast<int>(perIndex.size()), last - first + 1);
        for (int i = first; i <= last; ++i)
            EXPECT_EQ(perIndex[i], 1) << i;
    }

    // Counts the container's children rather than the active views, so it shows whether scrolling
    // keeps creating objects.
    int ViewObjects() const { return static_cast<int>(list->Container()->GetTransform()->ChildCount()); }

    Rows rows;
    ScrollRect* scroll = nullptr;
    ListView* list = nullptr;
};

TEST_F(RecyclingListViewTest, ScrollingTopToBottomRecyclesAboutSevenViews)
{
    list->ReloadData();
    // 100 rows of 100 less the viewport of 500.
    EXPECT_FLOAT_EQ(list->ScrollSize(), 9500.0f);
    EXPECT_EQ(list->StartDataIndex(), 0);
    EXPECT_EQ(list->EndDataIndex(), 4);
    // Steps of 37 do not divide the row height, so the list stops at many different offsets within
    // a row. The last stop is 9472, which is why the end is visited separately.
    for (float position = 0.0f; position <= 9500.0f; position += 37.0f) {
        list->SetScrollPosition(position);
        ExpectOneViewPerVisibleIndex();
    }
    list->SetScrollPosition(9500.0f);
    ExpectOneViewPerVisibleIndex();
    EXPECT_EQ(list->EndDataIndex(), 99);
    EXPECT_LE(ViewObjects(), 7);
    EXPECT_GE(ViewObjects(), 6);

    // The same while a fling carries the list back up (views follow the scroll view's events).
    list->SetScrollPosition(5000.0f);
    // A negative vertical velocity lowers the scroll position, towards row 0.
    list->SetVelocity({0.0f, -4000.0f});
    for (int frame = 0; frame < 120; ++frame) {
        ui.Step();
        ExpectOneViewPerVisibleIndex();
    }
    EXPECT_LT(list->ScrollPosition(), 4000.0f);
    EXPECT_LE(ViewObjects(), 7);
}

TEST_F(RecyclingListViewTest, JumpToRowFortyLandsExactlyAfterTheDefaultTween)
{
    list->ReloadData();
    bool arrived = false;
    list->JumpToDataIndex(40, 0.0f, 0.0f, true, ListView::kDefaultJumpEase, ListView::kDefaultJumpSeconds,
                          [&] { arrived = true; });
    // A frame lasts a sixtieth of a second. The tween must still be running after 19 frames and be
    // over after 20.
    ui.Step(19); // 0.317 s
    EXPECT_TRUE(list->IsTweening());
    EXPECT_FALSE(arrived);
    EXPECT_GT(list->ScrollPosition(), 3000.0f);
    EXPECT_LT(list->ScrollPosition(), 4000.0f);
    ui.Step(); // 0.333 s
    EXPECT_TRUE(arrived);
    EXPECT_FALSE(list->IsTweening());
    // Compared exactly: the tween has to end on the target itself, not on an interpolated value
    // close to it.
    EXPECT_EQ(list->ScrollPosition(), 4000.0f);
    EXPECT_EQ(list->StartDataIndex(), 40);
    ExpectOneViewPerVisibleIndex();
}

TEST_F(RecyclingListViewTest, JumpsAreClampedIntoTheScrollRange)
{
    list->ReloadData();
    // Row 98 starts at 9800, beyond the furthest position of 9500.
    list->JumpToDataIndex(98);
    EXPECT_FLOAT_EQ(list->ScrollPosition(), 9500.0f);
    list->JumpToDataIndex(-3);
    EXPECT_FLOAT_EQ(list->ScrollPosition(), 0.0f);
    // Half a viewport before row 10, then shifted by half a row.
    list->JumpToDataIndex(10, 0.5f, 0.5f, false);
    EXPECT_FLOAT_EQ(list->ScrollPosition(), 1000.0f - 250.0f + 50.0f);
}

TEST_F(RecyclingListViewTest, KilledJumpStaysWhereItWasWithoutCompleting)
{
    list->ReloadData();
    bool arrived = false;
    list->JumpToDataIndex(60, 0.0f, 0.0f, true, EEase::IN_OUT_SINE, 0.321f, [&] { arrived = true; });
    // Eight frames are 0.133 s, well inside the 0.321 s tween. The 30 frames after the kill would
    // be enough to finish it if it were still running.
    ui.Step(8);
    list->KillJump();
    const float position = list->ScrollPosition();
    ui.Step(30);
    EXPECT_FALSE(arrived);
    EXPECT_FLOAT_EQ(list->ScrollPosition(), position);
}

TEST_F(RecyclingListViewTest, ReloadKeepingThePositionAsksAgain)
{
    list->ReloadData();
    list->SetScrollPosition(3210.0f);
    const int before = rows.requests;
    list->ReloadData(list->NormalizedScrollPosition());
    EXPECT_NEAR(list->ScrollPosition(), 3210.0f, 0.01f);
    EXPECT_EQ(list->StartDataIndex(), 32);
    // Position 3210 shows rows 32 to 37, and each is asked for once.
    EXPECT_EQ(rows.requests - before, 6);
    ExpectOneViewPerVisibleIndex();
    // With fewer rows the same fraction of the (shorter) range is kept.
    const float fraction = list->NormalizedScrollPosition();
    rows.count = 50;
    list->ReloadData(fraction);
    // 50 rows leave a range of 5000 - 500 = 4500, so a fraction of about 0.338 lands near 1520.
    EXPECT_NEAR(list->ScrollPosition(), fraction * 4500.0f, 0.01f);
    // From the start.
    list->ReloadData();
    EXPECT_FLOAT_EQ(list->ScrollPosition(), 0.0f);
}

TEST_F(RecyclingListViewTest, RefreshAsksTheSourceAgainAndKeepsTheViewObjects)
{
    list->ReloadData();
    // Shows rows 2 to 7, which includes row 4 used below.
    list->SetScrollPosition(250.0f);
    std::map<int, ListCellView*> before;
    for (ListCellView* view : list->ActiveCellViews())
        before[view->DataIndex()] = view;
    const int requests = rows.requests;
    list->RefreshActiveCellViews();
    EXPECT_EQ(rows.requests - requests, static_cast<int>(before.size()));
    // The same object for each row means the refresh refilled views in place instead of shuffling
    // them.
    for (ListCellView* view : list->ActiveCellViews())
        EXPECT_EQ(before[view->DataIndex()], view);
    // A row whose source now wants another kind of view gets one; its old view is recycled.
    rows.wideIndex = 4;
    list->RefreshActiveCellViews();
    EXPECT_EQ(list->GetCellViewAtDataIndex(4)->CellIdentifier(), "wide");
    EXPECT_FALSE(before[4]->GetGameObject()->ActiveSelf());
    ExpectOneViewPerVisibleIndex();
}

TEST_F(RecyclingListViewTest, RecycleAndVisibilityEventsFollowTheViews)
{
    list->ReloadData();
    std::vector<int> recycled;
    std::vector<std::pair<int, bool>> visibility;
    // Both connections are declared after the vectors their callbacks write to, so they are
    // destroyed first.
    ScopedConnection a =
        list->CellViewWillRecycle().Connect([&](ListCellView* view) { recycled.push_back(view->DataIndex()); });
    ScopedConnection b = list->CellViewVisibilityChanged().Connect([&](ListCellView* view) {
        visibility.emplace_back(view->DataIndex(), view->GetGameObject()->ActiveInHierarchy());
    });
    list->SetScrollPosition(100.0f); // row 0 leaves, row 5 comes
    EXPECT_EQ(recycled, std::vector<int>{0});
    ASSERT_EQ(visibility.size(), 2u);
    // The recycle event still sees index 0, but by the time visibility is reported the view is
    // inactive and its index has been reset to -1.
    EXPECT_EQ(visibility[0], std::make_pair(-1, false));
    EXPECT_EQ(visibility[1], std::make_pair(5, true));
    // The recycled view came back for row 5.
    EXPECT_EQ(ViewObjects(), 5);
}

TEST_F(RecyclingListViewTest, TemporaryCellViewIsPlacedButNotCountedAsVisible)
{
    list->ReloadData();
    ListCellView* temporary = list->GetTemporaryCellView(50);
    ASSERT_NE(temporary, nullptr);
    EXPECT_EQ(temporary->DataIndex(), 50);
    EXPECT_FALSE(temporary->IsActiveCell());
    EXPECT_FALSE(list->IsActiveCellView(temporary));
    EXPECT_EQ(list->GetCellViewAtDataIndex(50), nullptr);
    EXPECT_EQ(temporary->GetTransform()->Parent(), list->Container()->GetTransform());
    EXPECT_EQ(temporary->GetTransform()->LocalScale(), Vector3::One());
    // Row 50 starts 5000 down, and the view is anchored by its middle, half a row further.
    // Downwards is negative.
    EXPECT_FLOAT_EQ(temporary->GetRectTransform()->AnchoredPosition().y, -5000.0f - 50.0f);
    EXPECT_EQ(static_cast<int>(list->ActiveCellViews().size()), 5);
    // Handed back, it is the next view the list gives out.
    list->RecycleCellView(temporary);
    EXPECT_FALSE(temporary->GetGameObject()->ActiveSelf());
    list->SetScrollPosition(100.0f);
    // Row 0 is recycled by this scroll too, yet row 5 gets the view that was handed back earlier.
    EXPECT_EQ(list->GetCellViewAtDataIndex(5), temporary);
}

TEST_F(RecyclingListViewTest, ScrollInputAndScrollAxisCanBeTurnedOff)
{
    list->ReloadData();
    list->SetScrollInputEnabled(false);
    EXPECT_FALSE(list->ScrollInputEnabled());
    Drag(center, {0.0f, 300.0f}, 6);
    // Extra frames give any movement left over from the drag time to show.
    ui.Step(10);
    EXPECT_FLOAT_EQ(list->ScrollPosition(), 0.0f);
    list->SetScrollInputEnabled(true);
    // Dragging up moves the list forward. Only a lower bound is checked, since the exact distance
    // is not the point here.
    Drag(center, {0.0f, 300.0f}, 6);
    EXPECT_GT(list->ScrollPosition(), 200.0f);

    // Returns the list to 0, so that the zero after the next drag means something.
    list->ReloadData();
    list->SetScrollEnabled(false);
    EXPECT_FALSE(list->ScrollEnabled());
    Drag(center, {0.0f, 300.0f}, 6);
    EXPECT_FLOAT_EQ(list->ScrollPosition(), 0.0f);
}

TEST_F(RecyclingListViewTest, HorizontalListWithSpacingAndPadding)
{
    list->SetDirection(EListDirection::HORIZONTAL);
    list->SetSpacing(10.0f);
    list->SetPadding({20, 30, 5, 5});
    rows.count = 10;
    rows.size = 150.0f;
    list->ReloadData();
    // 20 + 10 × 150 + 9 × 10 + 30 = 1640 long; 400 visible.
    EXPECT_FLOAT_EQ(list->Container()->Size().x, 1640.0f);
    // The viewport is 400 wide in this direction.
    EXPECT_FLOAT_EQ(list->ScrollSize(), 1240.0f);
    EXPECT_FLOAT_EQ(list->GetCellOffset(3), 20.0f + 3.0f * 160.0f);
    EXPECT_FLOAT_EQ(list->GetScrollPositionForDataIndex(3, ECellViewPosition::AFTER), 20.0f + 3.0f * 160.0f + 150.0f);
    // Cells start at 20, 180, 340 and 500, so cell 2 is the last to begin within the visible 400.
    EXPECT_EQ(list->EndDataIndex(), 2);
    ListCellView* third = list->GetCellViewAtDataIndex(2);
    ASSERT_NE(third, nullptr);
    // Cell 2 starts at 340 and is anchored by its middle, 75 further. Its height is the viewport's
    // 500 less 5 of padding at the top and bottom.
    EXPECT_FLOAT_EQ(third->GetRectTransform()->AnchoredPosition().x, 20.0f + 2.0f * 160.0f + 75.0f);
    EXPECT_FLOAT_EQ(third->GetRectTransform()->Size().y, 490.0f);
    // A jump with spacing shows the gap before the cell.
    list->JumpToDataIndex(3);
    // Cell 3 starts at 500, and the jump stops 10 earlier.
    EXPECT_FLOAT_EQ(list->ScrollPosition(), 20.0f + 3.0f * 160.0f - 10.0f);
    // Dragging to the left scrolls forward.
    list->ReloadData();
    Drag(center, {-200.0f, 0.0f}, 5);
    EXPECT_GT(list->ScrollPosition(), 100.0f);
}

// A source that hands every row the same view: each view shows one row, the rest is reported.
class OneViewRows : public Rows {
public:
    ListCellView* GetCellView(ListView& list, int dataIndex, int cellIndex) override
    {
        // Only the first request reaches the list. Every later row gets that same view, still
        // filled for the first one.
        if (!view)
            view = Rows::GetCellView(list, dataIndex, cellIndex);
        return view;
    }
    ListCellView* view = nullptr;
};

TEST_F(RecyclingListViewTest, SourceGivingOneViewTwiceIsReported)
{
    OneViewRows broken;
    broken.rowTemplate = rows.rowTemplate;
    list->SetDataSource(&broken);
    ScopedLogCapture log;
    list->ReloadData();
    EXPECT_EQ(list->ActiveCellViews().size(), 1u);
    // Five rows are visible. The first keeps the view and the other four are each reported.
    EXPECT_EQ(log.Count(ELogLevel::ERROR), 4);
    EXPECT_TRUE(log.Contains("gave row 1 the view of row 0"));
    // Checks that a list without a source is empty, and also drops the pointer to the local
    // source, which is destroyed before the fixture's list.
    list->SetDataSource(nullptr);
    list->ReloadData();
    EXPECT_TRUE(list->ActiveCellViews().empty());
    EXPECT_EQ(list->StartDataIndex(), -1);
}

TEST_F(RecyclingListViewTest, TweenNamesOfTheScreensData)
{
    EXPECT_EQ(ListView::EaseFromTweenName("easeInOutSine"), EEase::IN_OUT_SINE);
    EXPECT_EQ(ListView::EaseFromTweenName("linear"), EEase::LINEAR);
    // An unknown name gives no value rather than a fallback ease, so the caller has to choose.
    EXPECT_EQ(ListView::EaseFromTweenName("bogus"), std::nullopt);
}

} // namespace
} // namespace engine::scroll_test
