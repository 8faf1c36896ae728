// The pager: where a drag end settles, swipes, the tween and its hiding step, the page counts the
// paging arithmetic cannot take, and the two input sources.
#include "kit_fixture.h"

#include <cmath>

namespace korvane::testing {
namespace {

using ::testing::ElementsAre;

class PagerTest : public KitFixture {
protected:
    // Five pages (or n), horizontal, on page `at` without a tween.
    UIScrollToSelection* MakePager(int n = 5, int at = 2, float contentHeight = 600.0f)
    {
        engine::ScrollRect* scroll = MakeScrollView(n, pagesOf, &pages, contentHeight);
        auto* pager = scroll->GetGameObject()->AddComponent<UIScrollToSelection>();
        pager->scrollDirection = UIScrollToSelectionBase::ScrollType::HORIZONTAL;
        pager->Contents = pagesOf;
        pager->CurContentIndex = at;
        pager->UpdatePosition(false);
        pager->onSelectUpdated.Connect([this](int page) { selected.push_back(page); });
        Step(); // the pager subscribes on its first active frame
        selected.clear();
        TakeTrace();
        return pager;
    }
    float X(const UIScrollToSelectionBase* pager) const
    {
        return pager->TargetScrollRect()->HorizontalNormalizedPosition();
    }
    std::vector<int> Shown() const
    {
        std::vector<int> shown;
        for (const TestPage* page : pages)
            if (page->shown)
                shown.push_back(page->index);
        return shown;
    }

    std::vector<engine::Ref<engine::RectTransform>> pagesOf;
    std::vector<TestPage*> pages;
    std::vector<int> selected;
};

struct ReleaseCase {
    const char* name;
    float releasedAt; // normalised x when the pointer goes up
    int page;
};

class ReleaseTest : public PagerTest, public ::testing::WithParamInterface<ReleaseCase> {};

TEST_P(ReleaseTest, ADragEndGoesOnOnePageBeyondHalfAPageWidthElseBack)
{
    const ReleaseCase& c = GetParam();
    UIScrollToSelection* pager = MakePager();
    ASSERT_FLOAT_EQ(X(pager), 0.5f);
    Drag((0.5f - c.releasedAt) * 5000.0f, 0.0f, false); // the whole content width is the divisor
    ASSERT_NEAR(X(pager), c.releasedAt, 1e-4f);
    Release();
    EXPECT_EQ(pager->CurContentIndex, c.page);
    EXPECT_THAT(selected, ElementsAre(c.page));

    const engine::Tween tween = pager->ScrollHandle();
    ASSERT_TRUE(tween.IsActive());
    EXPECT_FLOAT_EQ(tween.Duration(), 0.25f);
    const float target = static_cast<float>(c.page) / 4.0f;
    Step(6);
    EXPECT_NEAR(X(pager), OutCubicAt(c.releasedAt, target, tween), 1e-3f) << "OutCubic from the release";
    StepSeconds(0.25);
    EXPECT_FLOAT_EQ(X(pager), target);
    EXPECT_THAT(Shown(), ElementsAre(c.page)) << "only the current page once the move ended";
}

INSTANTIATE_TEST_SUITE_P(FivePagesAtPageTwo, ReleaseTest,
                         ::testing::Values(ReleaseCase{"PastTheThresholdToTheRight", 0.62f, 3},
                                           ReleaseCase{"WithinTheThreshold", 0.58f, 2},
                                           ReleaseCase{"PastTheThresholdToTheLeft", 0.39f, 1}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(PagerTest, ADragShowsTheNeighbourItPullsIn)
{
    MakePager();
    ui->Press(kPress);
    Step();
    ui->Move(kPress + engine::Vector2{-60.0f, 0.0f});
    Step();
    EXPECT_THAT(TakeTrace(), ElementsAre("page3 shown"));
    ui->Move(kPress + engine::Vector2{60.0f, 0.0f});
    Step();
    EXPECT_THAT(TakeTrace(), ElementsAre("page1 shown"));
    ui->Release();
    Step();
}

TEST_F(PagerTest, ASwipeThatEndsADragMovesOnePageByTheSwipesSign)
{
    UIScrollToSelection* pager = MakePager();
    Drag(-600.0f, 40.0f); // dragged far enough for page 3, flicked back to the right
    EXPECT_EQ(pager->CurContentIndex, 1);
    EXPECT_THAT(selected, ElementsAre(1)) << "the drag end after the swipe does nothing";
    StepSeconds(0.3);
    EXPECT_FLOAT_EQ(X(pager), 0.25f);

    // On the first page a swipe to the right stays there and still tweens back and reports.
    pager->CurContentIndex = 0;
    pager->UpdatePosition(false);
    selected.clear();
    Drag(60.0f, 40.0f);
    EXPECT_EQ(pager->CurContentIndex, 0);
    EXPECT_THAT(selected, ElementsAre(0));
    StepSeconds(0.3);
    EXPECT_FLOAT_EQ(X(pager), 0.0f);
}

TEST_F(PagerTest, ANewMoveKillsTheRunningTweenSoItsHidingStepNeverRuns)
{
    UIScrollToSelection* pager = MakePager();
    pager->MoveToRight();
    const engine::Tween first = pager->ScrollHandle();
    StepSeconds(0.1);
    pager->MoveToRight();
    EXPECT_FALSE(first.IsActive());
    StepSeconds(0.5);
    EXPECT_EQ(pager->CurContentIndex, 4);
    int hides = 0;
    for (const std::string& line : TakeTrace())
        hides += line.ends_with("hidden") ? 1 : 0;
    EXPECT_EQ(hides, 4) << "one hiding round, the second move's";
    EXPECT_THAT(Shown(), ElementsAre(4));

    // A move without a tween hides nothing.
    pager->SelectContent(2);
    StepSeconds(0.3);
    pages[3]->ActiveFromScroll(true);
    auto* handled = pager->GetGameObject()->AddComponent<UIScrollToSelectionDragHandled>();
    handled->scrollDirection = UIScrollToSelectionBase::ScrollType::HORIZONTAL;
    handled->Contents = pagesOf;
    handled->SelectContent(0, false);
    EXPECT_FLOAT_EQ(X(pager), 0.0f);
    EXPECT_THAT(Shown(), ElementsAre(0, 2, 3));
}

TEST_F(PagerTest, WithNoPageNothingMovesAndNothingIsReported)
{
    UIScrollToSelection* pager = MakePager(0, 2);
    pager->UpdatePosition(true);
    pager->MoveToLeft();
    pager->MoveToRight();
    pager->SelectContent(3);
    Drag(-300.0f);
    Drag(-300.0f, -40.0f);
    detector->SetEnableDetection(false);
    detector->SetEnableDetection(true);
    StepSeconds(0.3);
    EXPECT_TRUE(selected.empty());
    EXPECT_FALSE(std::isnan(X(pager)));
    EXPECT_FALSE(pager->ScrollHandle().IsActive());
}

TEST_F(PagerTest, WithOnePageTheIndexIsClampedAndADragEndSettlesAtZero)
{
    UIScrollToSelection* pager = MakePager(1, 0);
    pager->UpdateContents(pagesOf, 2);
    EXPECT_EQ(pager->CurContentIndex, 0) << "clamped to the pages there are";
    StepSeconds(0.3);
    EXPECT_FLOAT_EQ(X(pager), 0.0f);
    selected.clear();

    Drag(-300.0f);
    StepSeconds(0.3);
    EXPECT_FLOAT_EQ(X(pager), 0.0f);
    Drag(-100.0f, -40.0f);
    StepSeconds(0.3);
    EXPECT_FLOAT_EQ(X(pager), 0.0f);
    EXPECT_THAT(selected, ElementsAre(0, 0));
    EXPECT_EQ(pager->CurContentIndex, 0);
}

TEST_F(PagerTest, TurningTheDetectorOffAndOnMidDragSettlesTheDrag)
{
    UIScrollToSelection* pager = MakePager();
    ui->Press(kPress);
    Step();
    for (float dx = -50.0f; dx >= -600.0f; dx -= 50.0f) {
        ui->Move(kPress + engine::Vector2{dx, 0.0f});
        Step();
    }
    detector->SetEnableDetection(false);
    ui->Release();
    Step();
    EXPECT_TRUE(selected.empty());
    detector->SetEnableDetection(true);
    EXPECT_EQ(pager->CurContentIndex, 3);
    EXPECT_THAT(selected, ElementsAre(3));
}

TEST_F(PagerTest, TurningTheDetectorOffAndOnDuringAPageMoveLetsTheMoveReachItsPage)
{
    // As a tab selected while the detector is off, then the detector turned on at once.
    UIScrollToSelection* pager = MakePager();
    detector->SetEnableDetection(false);
    pager->SelectContent(1);
    detector->SetEnableDetection(true);
    StepSeconds(0.3);
    EXPECT_EQ(pager->CurContentIndex, 1);
    EXPECT_FLOAT_EQ(X(pager), 0.25f);
}

TEST_F(PagerTest, AVerticalPagerFollowsTheDragAndLeavesTheContentWhereItIsReleased)
{
    UIScrollToSelection* pager = MakePager(5, 2, 1200.0f);
    pager->scrollDirection = UIScrollToSelectionBase::ScrollType::VERTICAL;
    detector->vertical = true;
    detector->horizontal = false;
    const float y = pager->TargetScrollRect()->VerticalNormalizedPosition();
    ui->Press(kPress);
    Step();
    ui->Move(kPress + engine::Vector2{0.0f, 60.0f});
    Step();
    Step();
    const float dragged = pager->TargetScrollRect()->VerticalNormalizedPosition();
    EXPECT_NEAR(dragged, y - 60.0f / 1200.0f, 1e-4f) << "the content's height is the divisor";
    EXPECT_FLOAT_EQ(X(pager), 0.5f);
    ui->Release();
    Step();
    StepSeconds(0.3);
    EXPECT_FLOAT_EQ(pager->TargetScrollRect()->VerticalNormalizedPosition(), dragged);
    EXPECT_TRUE(selected.empty());
}

// The in-rect pager over a 1000 x 600 detector around the scroll view.
TEST_F(PagerTest, TheInRectPagerFallsBackWhenItsDetectorCancelsTheDrag)
{
    engine::ScrollRect* scroll = MakeScrollView(5, pagesOf, &pages);
    auto* inRect = scroll->GetGameObject()->AddComponent<DragDetectionInRect>();
    auto* pager = scroll->GetGameObject()->AddComponent<UIScrollToSelectionDragHandled>();
    pager->DragDetection = inRect;
    pager->scrollDirection = UIScrollToSelectionBase::ScrollType::HORIZONTAL;
    pager->Contents = pagesOf;
    pager->SelectContent(2, false);
    pager->onSelectUpdated.Connect([this](int page) { selected.push_back(page); });
    Step();

    const engine::Vector2 center{540.0f, 960.0f};
    ui->Press(center);
    Step();
    for (float dx = -50.0f; dx >= -400.0f; dx -= 50.0f) {
        ui->Move(center + engine::Vector2{dx, 0.0f});
        Step();
    }
    EXPECT_NEAR(X(pager), 0.58f, 1e-4f);
    ui->Move(center + engine::Vector2{-400.0f, 400.0f}); // out of the rect: cancelled
    Step();
    EXPECT_THAT(selected, ElementsAre(2));
    StepSeconds(0.3);
    EXPECT_FLOAT_EQ(X(pager), 0.5f);
    ui->Release();
    Step();
}

TEST_F(PagerTest, AKeyOfTheLockListStopsScrollsToTheAimedPageUntilAnotherIsAimedAt)
{
    UIScrollToSelection* pager = MakePager();
    pager->cancelScrollOnInput = true;
    pager->cancelScrollKeycodes = {engine::EKeyCode::ESCAPE};
    ui->Key(engine::EKeyCode::ESCAPE);
    Step();
    ASSERT_TRUE(pager->IsManualScrollingAvailable);
    pager->UpdatePosition(true);
    EXPECT_TRUE(selected.empty()) << "locked on the page aimed at";
    pager->MoveToRight();
    EXPECT_FALSE(pager->IsManualScrollingAvailable) << "aiming at another page unlocks";
    EXPECT_THAT(selected, ElementsAre(3));
}

TEST(PagerOffset, TheShiftBringsATargetInsideTheMask)
{
    EXPECT_FLOAT_EQ(UIScrollToSelectionBase::GetScrollOffset(10.0f, 0.0f, 40.0f, 100.0f), 130.0f);
    EXPECT_FLOAT_EQ(UIScrollToSelectionBase::GetScrollOffset(90.0f, 0.0f, 40.0f, 100.0f), -30.0f);
    EXPECT_FLOAT_EQ(UIScrollToSelectionBase::GetScrollOffset(50.0f, 0.0f, 40.0f, 100.0f), 0.0f);
}

} // namespace
} // namespace korvane::testing
