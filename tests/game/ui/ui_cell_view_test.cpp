// List cells that slide to their new rows after a reorder, their records' indices, the badge that
// polls its delegator, and the activator.
#include "ui_core_fixture.h"

#include "engine/ui/list_view/list_view.h"
#include "engine/ui/scroll_rect.h"
#include "game/ui/ui_cell_view.h"

namespace korvane::testing {
namespace {

// Drives list cells, their index records, a polling badge and an activator inside the shared
// headless scene. ReorderTest registers a row template, builds a list over a fixed ten-row source
// and passes index records to the helper, so that a test can compare row positions before and
// after the slide. RedDotTest points a badge at a delegator that counts its questions, which shows
// what the badge asks and when. Timed results are read after the test has advanced frames with
// Step or StepSeconds.
constexpr const char* kRowAddress = "UiPrefab/Test/ui_cell_row.prefab";

class RowCell : public UiCellView {
public:
    void OnAwakeInit() override {}
    void Dispose() override {}
};

// Ten rows of 100 units.
class Rows : public engine::IListViewDataSource {
public:
    int GetNumberOfCells(engine::ListView&) override { return 10; }
    float GetCellViewSize(engine::ListView&, int) override { return 100.0f; }
    // Each row is made from the one template in row, so row has to be set before the list first
    // asks for cells; SetUp loads it ahead of ReloadData for that reason.
    engine::ListCellView* GetCellView(engine::ListView& list, int, int) override { return list.GetCellView(row); }

    const RowCell* row = nullptr;
};

// A vertical list 500 units high (rows 0 to 4 visible) with its reordering helper.
class ReorderTest : public UiCoreFixture {
protected:
    void SetUp() override
    {
        UiCoreFixture::SetUp();
        engine::AssetStore::Main().RegisterTemplate(kRowAddress, [] {
            engine::GameObject* object =
                ui::Build(ui::Rect("row").Anchor({0.5f, 0.5f}).Size({400.0f, 100.0f}), nullptr);
            object->AddComponent<RowCell>()->SetCellIdentifier("row");
            return object;
        });
        rows.row = engine::AssetStore::Main().LoadComponent<RowCell>(kRowAddress);
        engine::GameObject* object =
            ui::Build(ui::Rect("list").Anchor({0.5f, 0.5f}).Size({400.0f, 500.0f}), mainCanvas->GetTransform());
        auto* scroll = object->AddComponent<engine::ScrollRect>();
        scroll->SetHorizontal(false);
        list = object->AddComponent<engine::ListView>();
        list->SetDataSource(&rows);
        helper = object->AddComponent<ListScrollerHelper>();
        list->ReloadData();
        // The reorder cases are built around row 4 being the last visible one, so a different
        // layout stops the test here.
        ASSERT_EQ(list->EndDataIndex(), 4);
    }
    void TearDown() override
    {
        // The scene goes first, with the list and its cells, and the template they were made from
        // is released after it.
        UiCoreFixture::TearDown();
        engine::AssetStore::Main().Release(kRowAddress);
    }
    // Positions are row centres measured downwards: row 1 lies at -(100 + 50) = -150 and row 8 at
    // -850.
    static float RowY(const engine::ListCellView* cell) { return cell->GetRectTransform()->AnchoredPosition().y; }

    Rows rows;
    engine::ListView* list = nullptr;
    ListScrollerHelper* helper = nullptr;
};

TEST(UiCellViewDataTest, TheLastIndexKeepsTheValueBeforeTheLatestWrite)
{
    UiCellViewData record(3);
    // The starting index already counts as the last one before anything is written. After the
    // writes of 5 and 9 the 3 is gone, because a single earlier value is kept.
    EXPECT_EQ(record.LastIndex(), 3);
    record.SetCurIndex(5);
    record.SetCurIndex(9);
    EXPECT_EQ(record.CurIndex(), 9);
    EXPECT_EQ(record.LastIndex(), 5);
}

TEST_F(ReorderTest, ARowThatLeavesTheViewSlidesOnATemporaryCellThatIsRecycledAndOneThatEntersSlidesIn)
{
    // The constructor gives the old row and SetCurIndex the new one: leaving goes from 1 to 8,
    // entering from 8 to 2, and hidden from 9 to 7, below the visible rows at both ends.
    UiCellViewData leaving(1), entering(8), hidden(9);
    leaving.SetCurIndex(8);
    entering.SetCurIndex(2);
    hidden.SetCurIndex(7); // neither before nor after in view: nothing moves
    const std::size_t before = list->ActiveCellViews().size();
    helper->TweenReplace(std::vector<UiCellViewData*>{&leaving, &entering, &hidden});
    EXPECT_TRUE(list->ScrollInputEnabled());

    engine::ListCellView* entered = list->GetCellViewAtDataIndex(2);
    EXPECT_FLOAT_EQ(RowY(entered), -850.0f) << "starts at its old row";
    // The temporary cell is found by elimination: it is a row under the container that the list
    // does not count among its active cells.
    std::vector<RowCell*> temporary;
    for (RowCell* cell : list->Container()->GetComponentsInChildren<RowCell>())
        if (!list->IsActiveCellView(cell))
            temporary.push_back(cell);
    ASSERT_EQ(temporary.size(), 1u);
    EXPECT_FLOAT_EQ(RowY(temporary.front()), -150.0f);
    // The extra cell stays out of the active cells, so their count is the same as before the
    // slide.
    EXPECT_EQ(list->ActiveCellViews().size(), before);

    // The slide ends between 0.3 s and 0.4 s: the first step stops while the temporary cell is
    // still moving, the second passes the end.
    StepSeconds(0.3);
    EXPECT_TRUE(temporary.front()->GetGameObject()->ActiveSelf());
    StepSeconds(0.1);
    EXPECT_FALSE(temporary.front()->GetGameObject()->ActiveSelf()) << "recycled when its move ended";
    EXPECT_FLOAT_EQ(RowY(entered), -250.0f);
    EXPECT_TRUE(list->IsActiveCellView(entered));
}

// --- badges ------------------------------------------------------------------------------------

class Delegator : public IRedDotDelegator {
public:
    // The counters rise whatever the answer is, so a test can tell a badge that was told no from
    // one that did not ask.
    bool IsActivateRedDot() override
    {
        ++activateAsked;
        return active;
    }
    bool IsCompleteRedDot() override
    {
        ++completeAsked;
        return complete;
    }

    bool active = false;
    bool complete = false;
    int activateAsked = 0;
    int completeAsked = 0;
};

class RedDotTest : public UiCoreFixture {
protected:
    void SetUp() override
    {
        UiCoreFixture::SetUp();
        engine::GameObject* badge = ui::Build(ui::Panel("badge"), mainCanvas->GetTransform());
        dot = ui::Build(ui::Panel("goRedDot"), badge->GetTransform());
        redDot = badge->AddComponent<RedDotBehaviour>();
        redDot->goRedDot = dot;
        redDot->Initialize(&delegator);
        // One frame with an inactive delegator, so that each test starts from a hidden dot.
        Step();
    }

    Delegator delegator;
    engine::GameObject* dot = nullptr;
    RedDotBehaviour* redDot = nullptr;
};

TEST_F(RedDotTest, TheDotShowsWithinAPollAndHidesAtTheSecondPollAfterItWasDealtWith)
{
    EXPECT_FALSE(dot->ActiveSelf());
    delegator.active = true;
    StepSeconds(0.05);
    EXPECT_TRUE(dot->ActiveSelf());
    // Taken once the dot is up. During the next 0.2 s this count must stand still while the other
    // question is asked again and again.
    const int asked = delegator.activateAsked;
    StepSeconds(0.2);
    EXPECT_EQ(delegator.activateAsked, asked) << "a shown dot asks only whether it was dealt with";
    EXPECT_GE(delegator.completeAsked, 3);

    delegator.complete = true;
    delegator.active = false;
    // Each 0.05 s step is long enough for one poll, so the dot is still up after the first and
    // gone after the second.
    StepSeconds(0.05);
    EXPECT_TRUE(dot->ActiveSelf()) << "the first poll only notes it";
    StepSeconds(0.05);
    EXPECT_FALSE(dot->ActiveSelf());
}

TEST_F(RedDotTest, AHiddenBadgeDoesNotPollAndAnEnabledOneAsksAtOnce)
{
    redDot->GetGameObject()->SetActive(false);
    const int asked = delegator.activateAsked;
    StepSeconds(0.5);
    EXPECT_EQ(delegator.activateAsked, asked);
    delegator.active = true;
    redDot->GetGameObject()->SetActive(true);
    // No frame passes between enabling the badge and this check, so enabling it has to ask the
    // delegator by itself rather than wait for a poll.
    EXPECT_TRUE(dot->ActiveSelf());
    redDot->Initialize(nullptr);
    EXPECT_EQ(redDot->Delegator(), &delegator) << "none is ignored";
}

TEST_F(UiCoreFixture, AnActivatorHidesItsObjectWhenCreatedAndShowsItOnRequest)
{
    engine::GameObject* holder = ui::Build(ui::Panel("holder"), mainCanvas->GetTransform());
    engine::GameObject* target = ui::Build(ui::Panel("target"), holder->GetTransform());
    // The holder is off while the component is added and its target assigned, so activeGo is
    // already set when switching the holder on starts the activator.
    holder->SetActive(false);
    auto* activator = holder->AddComponent<UiActivator>();
    activator->activeGo = target;
    holder->SetActive(true);
    EXPECT_FALSE(target->ActiveSelf());
    activator->RefreshUi(true);
    EXPECT_TRUE(target->ActiveSelf());
}

} // namespace
} // namespace korvane::testing
