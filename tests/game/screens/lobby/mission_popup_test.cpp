// The mission popup opened from the home tab of a new player: the list order, a receive from a
// row taken once, receive-all over every type but the guide missions with its rewards merged, the
// score rewards at their thresholds, and the popup following its system again at a second opening.
#include <gtest/gtest.h>

#include "game/progression/inventory/inventory_system.h"
#include "game/progression/missions/korvane_mission.h"
#include "game/progression/missions/mission_system.h"
#include "game/screens/lobby/mission/ui_mission.h"
#include "game/tables/rows/row_mission.h"
#include "game/ui/ui_button.h"
#include "game/ui/ui_reward_popup.h"
#include "game/ui/ui_text.h"
#include "tests/game/screens/lobby/lobby_fixture.h"

namespace korvane::testing {
namespace {

class MissionPopupTest : public LobbyFixture {
protected:
    static MissionSystem& Missions() { return *Player().MissionSys(); }
    static const MissionSystem::MissionList& Daily() { return Missions().Item(EMissionType::DAILY); }
    static void Complete(KorvaneMission* mission) { mission->UpdateCount(mission->MaxCount.Value(), true); }
    static std::int64_t Gold(const KorvaneMission& mission)
    {
        std::int64_t sum = 0;
        for (const auto& reward : mission.Rewards)
            if (reward->Key() == "gold")
                sum += reward->Value;
        return sum;
    }

    UiMissionPopup* Open()
    {
        if (!ui->Tap("btnMission"))
            return nullptr;
        Step(2);
        return Find<UiMissionPopup>("mission_popup");
    }
    static UiMissionCell* CellOf(UiMissionScroller& list, const KorvaneMission* mission)
    {
        for (UiMissionCell* cell : list.Cells())
            if (cell->Mission() == mission)
                return cell;
        return nullptr;
    }
};

TEST(MissionOrderTest, ReceivedMissionsGoLastInTheirOwnOrder)
{
    // Stand-ins are never counted or received here: only the flags the order reads are set.
    struct Stub : KorvaneMission {
        void OnInitialize() override {}
        void OnDispose() override {}
    };
    Stub a, b, c, d;
    a.IsRewardReceived = true;
    c.IsRewardReceived = true;
    const std::vector<KorvaneMission*> given{&a, &b, &c, &d};
    EXPECT_EQ(MissionDisplayOrder(given), (std::vector<KorvaneMission*>{&b, &d, &a, &c}));
}

TEST_F(MissionPopupTest, ARowReceivesItsRewardOnceAndMovesToTheEnd)
{
    UiMissionPopup* popup = Open();
    ASSERT_NE(popup, nullptr);
    UiMissionScroller& list = *popup->dailyScroller.Get();
    ASSERT_GE(Daily().size(), 2u);
    EXPECT_EQ(list.Missions().size(), Daily().size());

    KorvaneMission* first = Daily().front();
    UiMissionCell* cell = CellOf(list, first);
    ASSERT_NE(cell, nullptr);
    EXPECT_FALSE(cell->btnReceiveReward->GetGameObject()->ActiveSelf()) << "not complete yet";
    EXPECT_EQ(FirstReceivableIndex(list.Missions()), -1);

    Complete(first);
    EXPECT_TRUE(cell->btnReceiveReward->GetGameObject()->ActiveSelf());
    EXPECT_EQ(FirstReceivableIndex(list.Missions()), 0);
    const std::int64_t gold = InventorySystem::Stock("gold");
    cell->OnClickReceiveReward();
    Step(2);
    EXPECT_TRUE(first->IsRewardReceived);
    EXPECT_EQ(InventorySystem::Stock("gold"), gold + Gold(*first));
    EXPECT_NE(engine::GameObject::Find("reward_popup"), nullptr);
    EXPECT_EQ(list.Missions().back(), first) << "a received mission goes to the end";

    // A second receive is refused and grants nothing (the row is at the list's end now).
    list.Scroller->SetScrollPosition(list.Scroller->ScrollSize());
    Step();
    UiMissionCell* moved = CellOf(list, first);
    ASSERT_NE(moved, nullptr);
    EXPECT_FALSE(moved->btnReceiveReward->GetGameObject()->ActiveSelf());
    moved->OnClickReceiveReward();
    EXPECT_EQ(InventorySystem::Stock("gold"), gold + Gold(*first));
}

// Daily missions A (complete, received), B (incomplete), C (complete, unreceived), then the rest
// (incomplete): the list shows B, C, the rest, A, and 0.4 s after opening it scrolls to C.
// Receiving C from its row moves it after A (received missions keep their order), slides the rows
// from their old places and shows C's rewards; with nothing receivable left the list stays put.
TEST_F(MissionPopupTest, TheListSortsSlidesItsRowsAndScrollsToTheNextReceivableMission)
{
    ASSERT_GE(Daily().size(), 4u);
    KorvaneMission* a = Daily()[0];
    KorvaneMission* b = Daily()[1];
    KorvaneMission* c = Daily()[2];
    Complete(a);
    ASSERT_TRUE(a->TryReceiveReward(false));
    Complete(c);
    UiMissionPopup* popup = Open();
    ASSERT_NE(popup, nullptr);
    UiMissionScroller& list = *popup->dailyScroller.Get();
    const std::vector<KorvaneMission*>& shown = list.Missions();
    ASSERT_EQ(shown.size(), Daily().size());
    EXPECT_EQ(shown[0], b);
    EXPECT_EQ(shown[1], c);
    EXPECT_EQ(shown.back(), a);

    EXPECT_EQ(list.JumpedTo(), -1) << "the jump waits 0.4 s";
    StepSeconds(0.3);
    EXPECT_EQ(list.JumpedTo(), -1);
    StepSeconds(0.2);
    EXPECT_EQ(list.JumpedTo(), 1) << "the row of C";
    StepSeconds(0.5);

    UiMissionCell* row = CellOf(list, c);
    ASSERT_NE(row, nullptr);
    const std::int64_t gold = InventorySystem::Stock("gold");
    row->OnClickReceiveReward();
    EXPECT_EQ(InventorySystem::Stock("gold"), gold + Gold(*c));
    EXPECT_EQ(shown[shown.size() - 2], a);
    EXPECT_EQ(shown.back(), c);
    EXPECT_EQ(shown[0], b);
    // C's record moved from row 1 to the last row; the rows between moved up one.
    const MissionCellData& moved = *list.CellData().back();
    EXPECT_EQ(moved.Mission, c);
    EXPECT_EQ(moved.LastIndex(), 1);
    EXPECT_EQ(moved.CurIndex(), static_cast<int>(shown.size()) - 1);
    EXPECT_EQ(list.CellData()[1]->LastIndex(), 2);
    Step(2);
    auto* rewards = Find<UiRewardPopup>("reward_popup");
    ASSERT_NE(rewards, nullptr);
    ASSERT_NE(rewards->Data(), nullptr);
    EXPECT_EQ(rewards->Data()->size(), c->Rewards.size());
    StepSeconds(0.6);
    EXPECT_EQ(list.JumpedTo(), 1) << "no receivable mission: no new jump";
}

// The tab group starts on DAILY; a touch on the ACHIEVE tab shows the achievement page, whose rows
// (made while the page was hidden) show their progress, and which then scrolls to the first
// receivable achievement. The DAILY dot comes on once a daily
// mission is complete and unreceived.
TEST_F(MissionPopupTest, TheTabsShowTheirPagesAndTheDailyDotFollowsItsMissions)
{
    const MissionSystem::MissionList& achievements = Missions().Item(EMissionType::ACHIEVE);
    ASSERT_GE(achievements.size(), 3u);
    Complete(achievements[2]);
    UiMissionPopup* popup = Open();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->SelectedTab(), EMissionTab::DAILY);
    UiMissionScroller& achieve = *popup->achieveScroller.Get();
    EXPECT_EQ(achieve.Missions().size(), achievements.size());
    const int receivable = FirstReceivableIndex(achieve.Missions());
    ASSERT_GE(receivable, 0);
    StepSeconds(0.5);
    EXPECT_FALSE(achieve.GetGameObject()->ActiveInHierarchy());
    EXPECT_EQ(achieve.JumpedTo(), -1) << "the hidden page waits";
    ASSERT_TRUE(ui->Tap("btnTabAchieve"));
    StepSeconds(1.0);
    EXPECT_EQ(popup->SelectedTab(), EMissionTab::ACHIEVE);
    EXPECT_EQ(achieve.JumpedTo(), receivable) << "shown, it scrolls to the first receivable achievement";
    ASSERT_FALSE(achieve.Cells().empty());
    for (UiMissionCell* cell : achieve.Cells()) {
        ASSERT_TRUE(cell->GetGameObject()->ActiveInHierarchy());
        const KorvaneMission& mission = *cell->Mission();
        EXPECT_EQ(cell->sliderCount->Label()->Text(),
                  std::to_string(std::min(mission.CurCount.Value(), mission.MaxCount.Value())) + "/" +
                      std::to_string(mission.MaxCount.Value()));
    }

    RedDotBehaviour& dot = *popup->DailyRedDot.Get();
    for (KorvaneMission* mission : Daily())
        ASSERT_FALSE(mission->IsComplete() && !mission->IsRewardReceived) << "a new player has none to receive";
    StepSeconds(0.2);
    EXPECT_FALSE(dot.IsActive());
    Complete(Daily()[1]);
    StepSeconds(0.2);
    EXPECT_TRUE(dot.IsActive());
}

// Receiving the first kill achievement from its row puts the next of its chain in its place, with
// the kills carried over, and the reward popup shows what the received one gave.
TEST_F(MissionPopupTest, AReceivedAchievementIsReplacedByTheNextOfItsChain)
{
    UiMissionPopup* popup = Open();
    ASSERT_NE(popup, nullptr);
    ASSERT_TRUE(ui->Tap("btnTabAchieve"));
    StepSeconds(1.0);
    UiMissionScroller& achieve = *popup->achieveScroller.Get();
    const auto find = [&](std::string_view key) -> KorvaneMission* {
        for (KorvaneMission* mission : achieve.Missions())
            if (mission->Row && mission->Row->Key == key)
                return mission;
        return nullptr;
    };
    KorvaneMission* first = find("ach_kill_1");
    ASSERT_NE(first, nullptr);
    const std::int64_t kills = first->MaxCount.Value() + 20;
    first->UpdateCount(kills, true);
    Step();
    UiMissionCell* row = CellOf(achieve, first);
    ASSERT_NE(row, nullptr);
    const std::int64_t dia = InventorySystem::Stock("dia");
    const RewardList given = first->Rewards;
    row->OnClickReceiveReward();
    Step(2);
    EXPECT_EQ(find("ach_kill_1"), nullptr) << "the received step leaves the list";
    KorvaneMission* next = find("ach_kill_2");
    ASSERT_NE(next, nullptr);
    EXPECT_EQ(next->CurCount.Value(), kills) << "the kills carry over";
    EXPECT_FALSE(next->IsRewardReceived);
    EXPECT_EQ(InventorySystem::Stock("dia"), dia + given.front()->Value);
    auto* shown = Find<UiRewardPopup>("reward_popup");
    ASSERT_NE(shown, nullptr);
    ASSERT_NE(shown->Data(), nullptr);
    ASSERT_EQ(shown->Data()->size(), given.size());
    EXPECT_EQ(shown->Data()->front()->Key(), given.front()->Key());
    EXPECT_EQ(shown->Data()->front()->Value(), given.front()->Value);
}

TEST_F(MissionPopupTest, ReceiveAllTakesEveryTypeButGuideAndMergesTheRewards)
{
    UiMissionPopup* popup = Open();
    ASSERT_NE(popup, nullptr);
    KorvaneMission* one = Daily()[0];
    KorvaneMission* two = Daily()[1];
    KorvaneMission* guide = Missions().CurGuideMission();
    ASSERT_NE(guide, nullptr);
    Complete(one);
    Complete(two);
    Complete(guide);
    const std::int64_t gold = InventorySystem::Stock("gold");
    const std::int64_t expected = Gold(*one) + Gold(*two);

    popup->OnBtnRewardAllClicked();
    Step(2);
    EXPECT_TRUE(one->IsRewardReceived);
    EXPECT_TRUE(two->IsRewardReceived);
    EXPECT_FALSE(guide->IsRewardReceived) << "guide missions are the home tab's";
    EXPECT_GE(InventorySystem::Stock("gold"), gold + expected);
    auto* shown = Find<UiRewardPopup>("reward_popup");
    ASSERT_NE(shown, nullptr);
    ASSERT_NE(shown->Data(), nullptr);
    int goldEntries = 0;
    for (const auto& info : *shown->Data())
        goldEntries += info->Key() == "gold" ? 1 : 0;
    EXPECT_EQ(goldEntries, 1) << "one entry per item";

    // Nothing left to receive: nothing more happens.
    const std::int64_t after = InventorySystem::Stock("gold");
    popup->OnBtnRewardAllClicked();
    EXPECT_EQ(InventorySystem::Stock("gold"), after);
}

TEST_F(MissionPopupTest, ScoreRewardsOpenAtTheirThresholdsAndShowTheScore)
{
    UiMissionPopup* popup = Open();
    ASSERT_NE(popup, nullptr);
    ASSERT_GE(popup->rewardMissionScoreCells.size(), 2u);
    UiRewardMissionScoreCell& firstScore = *popup->rewardMissionScoreCells[0].Get();
    UiRewardMissionScoreCell& secondScore = *popup->rewardMissionScoreCells[1].Get();
    ASSERT_NE(firstScore.Mission(), nullptr);
    ASSERT_NE(secondScore.Mission(), nullptr);
    const std::int64_t threshold = firstScore.Mission()->Row->ConditionValue;

    // Daily missions until the score reaches the first threshold and stays under the second.
    for (KorvaneMission* mission : Daily()) {
        if (Missions().ScoreAccumulated().Value() >= threshold)
            break;
        Complete(mission);
        ASSERT_TRUE(mission->TryReceiveReward(false));
    }
    const std::int64_t score = Missions().ScoreAccumulated().Value();
    ASSERT_GE(score, threshold);
    ASSERT_LT(score, secondScore.Mission()->Row->ConditionValue);
    EXPECT_EQ(popup->ScoreShown(), score);
    EXPECT_EQ(popup->txtMissionScore->Text(), std::to_string(score));

    EXPECT_TRUE(firstScore.IsActivateRedDot());
    EXPECT_FALSE(secondScore.IsActivateRedDot());
    secondScore.OnPointerClick();
    EXPECT_FALSE(secondScore.Mission()->IsRewardReceived) << "under its threshold";
    firstScore.OnPointerClick();
    EXPECT_TRUE(firstScore.Mission()->IsRewardReceived);
    EXPECT_TRUE(firstScore.goRewarded->ActiveSelf());
}

TEST_F(MissionPopupTest, AMissionScoreShowsOnItsRowAndNoScoreHidesIt)
{
    UiMissionPopup* popup = Open();
    ASSERT_NE(popup, nullptr);
    ASSERT_FALSE(popup->dailyScroller->Cells().empty());
    for (UiMissionCell* cell : popup->dailyScroller->Cells()) {
        const std::int64_t score = cell->Mission()->Row->MissionScore;
        EXPECT_EQ(cell->goScore->ActiveSelf(), score > 0);
        if (score > 0) {
            EXPECT_EQ(cell->txtScore->Text(), "+ " + std::to_string(score));
        }
    }
}

// A row's rewards are cells of the missions' own template in its scroll view, one per reward, left
// to right; a row shown again with another mission hands its cells back to their pool first. The
// rewards take drags only when they overflow the row.
TEST_F(MissionPopupTest, ARowShowsOneCellPerRewardAndHandsThemBackWhenReused)
{
    UiMissionPopup* popup = Open();
    ASSERT_NE(popup, nullptr);
    ASSERT_GE(Daily().size(), 2u);
    UiMissionCell* row = CellOf(*popup->dailyScroller, Daily()[0]);
    ASSERT_NE(row, nullptr);
    const auto cellsUnder = [row] {
        std::vector<reward_views::UiRewardCell*> active;
        for (auto* cell :
             row->ScrollRewards->Content()->GetGameObject()->GetComponentsInChildren<reward_views::UiRewardCell>(false))
            active.push_back(cell);
        return active;
    };
    for (KorvaneMission* mission : {Daily()[0], Daily()[1], Daily()[0]}) {
        row->RefreshUi(mission);
        Step(1);
        const std::vector<reward_views::UiRewardCell*> active = cellsUnder();
        ASSERT_EQ(active.size(), mission->Rewards.size()) << mission->Row->Key;
        ASSERT_EQ(row->RewardCells().size(), mission->Rewards.size());
        // Two cells fit the row: a drag over them moves the list, not the rewards.
        EXPECT_EQ(row->ScrollRewards->Enabled(), mission->Rewards.size() > 2);
        float lastX = -1e9f;
        for (std::size_t i = 0; i < mission->Rewards.size(); ++i) {
            reward_views::UiRewardCell* cell = row->RewardCells()[i].Get();
            ASSERT_NE(cell, nullptr);
            EXPECT_EQ(cell->TxtValue->Text(), "x" + std::to_string(mission->Rewards[i]->Value));
            const float x = cell->GetTransform()->Position().x;
            EXPECT_GT(x, lastX) << "the cells run left to right";
            lastX = x;
        }
    }
}

// The daily reset while the popup is closed: at the next opening the mission received before is
// back in its own place, unreceived.
TEST_F(MissionPopupTest, ADailyResetWhileClosedShowsTheListInItsOrderAtTheNextOpening)
{
    KorvaneMission* first = Daily().front();
    Complete(first);
    ASSERT_TRUE(first->TryReceiveReward(false));
    UiMissionPopup* popup = Open();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->dailyScroller->Missions().back(), first);
    popup->OnClickBack();
    Step(2);
    Missions().ResetDailyMission();
    ASSERT_FALSE(first->IsRewardReceived);
    ASSERT_EQ(Open(), popup);
    EXPECT_EQ(popup->dailyScroller->Missions().front(), first);
}

TEST_F(MissionPopupTest, ASecondOpeningStillFollowsTheSystem)
{
    UiMissionPopup* popup = Open();
    ASSERT_NE(popup, nullptr);
    popup->OnClickBack();
    Step(2);
    ASSERT_EQ(Open(), popup) << "the popup is kept and shown again";
    EXPECT_FALSE(popup->btnReceiveAll->isActivate);

    // A count change with the system's own update (as at a chain's step) reaches the button.
    Daily().front()->UpdateCount(Daily().front()->MaxCount.Value(), false);
    Missions().onMissionUpdated.Emit();
    EXPECT_TRUE(popup->btnReceiveAll->isActivate);
}

} // namespace
} // namespace korvane::testing
