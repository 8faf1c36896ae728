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
        for (const auto& cell : list.Cells())
            if (cell.Get() && cell->Mission() == mission)
                return cell.Get();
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

    // A second receive is refused and grants nothing.
    UiMissionCell* moved = CellOf(list, first);
    ASSERT_NE(moved, nullptr);
    EXPECT_FALSE(moved->btnReceiveReward->GetGameObject()->ActiveSelf());
    moved->OnClickReceiveReward();
    EXPECT_EQ(InventorySystem::Stock("gold"), gold + Gold(*first));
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
    for (const auto& ref : popup->dailyScroller->Cells()) {
        UiMissionCell* cell = ref.Get();
        ASSERT_NE(cell, nullptr);
        const std::int64_t score = cell->Mission()->Row->MissionScore;
        EXPECT_EQ(cell->goScore->ActiveSelf(), score > 0);
        if (score > 0) {
            EXPECT_EQ(cell->txtScore->Text(), "+ " + std::to_string(score));
        }
    }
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
