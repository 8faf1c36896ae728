// The account-level reward popup opened from the lobby's level button: the row the list jumps to,
// rows claimed one by one and the rest at once with one redraw and one merged reward popup, and
// the popup following its rewards again at a second opening.
#include <gtest/gtest.h>

#include "engine/ui/canvas_group.h"
#include "game/progression/account_rewards/account_level_reward.h"
#include "game/progression/account_rewards/account_level_reward_system.h"
#include "game/progression/inventory/inventory_system.h"
#include "game/screens/lobby/level_reward/ui_account_level_reward.h"
#include "game/tables/rows/row_account_level.h"
#include "game/ui/ui_reward_popup.h"
#include "tests/game/screens/lobby/lobby_fixture.h"

namespace korvane::testing {
namespace {

class LevelRewardPopupTest : public LobbyFixture {
protected:
    static AccountLevelRewardSystem& Rewards() { return *Player().AccountLevelRewardSys(); }
    // Experience until the level is reached (a gain rises one level at most).
    static void ReachLevel(int level)
    {
        while (Player().Level().Value() < level)
            Player().AddLevelExp(1000000);
    }
    UiAccountLevelRewardPopup* Open()
    {
        if (!ui->Tap("btnLevel"))
            return nullptr;
        Step(2);
        return Find<UiAccountLevelRewardPopup>("level_reward_popup");
    }
    // The row on screen that shows the reward of the level.
    static UiAccountLevelRewardCellView* RowOf(const UiAccountLevelRewardPopup& popup, int level)
    {
        for (UiAccountLevelRewardCellView* row : popup.Rows())
            if (row->Reward() && row->Reward()->RequireLevel == level)
                return row;
        return nullptr;
    }
};

TEST_F(LevelRewardPopupTest, TheListJumpsToTheRowBeforeTheLevelsRow)
{
    const Vessa::RowAccountLevel& row = Rewards().Rewards().front()->Row;
    std::vector<std::unique_ptr<AccountLevelReward>> rows;
    for (int level : {2, 5, 10})
        rows.push_back(std::make_unique<AccountLevelReward>(row, level, [] {}));
    const std::vector<std::unique_ptr<AccountLevelReward>> none;
    struct Case {
        const std::vector<std::unique_ptr<AccountLevelReward>>* list;
        int level;
        int expected;
    };
    const Case cases[] = {
        {&rows, 1, -1}, // below level 2 the list stays
        {&rows, 5, 0},  // the row before the level-5 row
        {&rows, 2, 0},  // never before the first row
        {&rows, 7, 1},  // no row of its own: the row before the last
        {&none, 3, 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(LevelRewardJumpIndex(*c.list, c.level), c.expected) << "level " << c.level;
}

// Each row lists its level's rewards in its own horizontal list, one reward cell per container, and
// a recycled row shows the rewards of the level it is given.
TEST_F(LevelRewardPopupTest, EachRowListsItsLevelsRewardsOneCellEach)
{
    UiAccountLevelRewardPopup* popup = Open();
    ASSERT_NE(popup, nullptr);
    ASSERT_GE(Rewards().Rewards().size(), 2u);
    UiAccountLevelRewardCellView* row = RowOf(*popup, Rewards().Rewards().front()->RequireLevel);
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->Scroller->Direction(), engine::EListDirection::HORIZONTAL);
    for (const auto& reward : {Rewards().Rewards()[1].get(), Rewards().Rewards()[0].get()}) {
        row->RefreshUi(reward);
        ASSERT_EQ(row->Scroller->NumberOfCells(), static_cast<int>(reward->Contents.size()));
        for (std::size_t i = 0; i < reward->Contents.size(); ++i) {
            auto* view = dynamic_cast<UiRewardListCell*>(row->Scroller->GetCellViewAtDataIndex(static_cast<int>(i)));
            ASSERT_NE(view, nullptr) << "level " << reward->RequireLevel << " reward " << i;
            EXPECT_EQ(view->Cell()->TxtValue->Text(), "x" + std::to_string(reward->Contents[i]->Value));
        }
    }
}

TEST_F(LevelRewardPopupTest, RowsAreClaimedOneByOneAndTheRestAtOnce)
{
    ReachLevel(5);
    UiAccountLevelRewardPopup* popup = Open();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->JumpedTo(), 2) << "the row before the level-5 row";
    EXPECT_TRUE(popup->btnReceiveAll->isActivate);

    // Two rows one by one, the rest at once.
    std::int64_t gold = 0;
    for (int level : {4, 3}) {
        UiAccountLevelRewardCellView* row = RowOf(*popup, level);
        ASSERT_NE(row, nullptr) << "level " << level;
        AccountLevelReward* reward = row->Reward();
        ASSERT_TRUE(reward->RewardValid);
        row->OnPointerClick();
        Step(2);
        EXPECT_TRUE(reward->IsRewarded);
        EXPECT_NE(engine::GameObject::Find("reward_popup"), nullptr);
        ASSERT_NE(RowOf(*popup, level), nullptr);
        EXPECT_FLOAT_EQ(RowOf(*popup, level)->PanelMain->Alpha(), 0.4f) << "a claimed row stays, faded";
        EXPECT_FALSE(reward->IsActivateRedDot());
        gold = InventorySystem::Stock("gold");
        RowOf(*popup, level)->OnPointerClick();
        EXPECT_EQ(InventorySystem::Stock("gold"), gold) << "claimed once";
    }

    const int redraws = popup->Redraws();
    popup->OnBtnGetAllClicked();
    Step(2);
    EXPECT_EQ(popup->Redraws(), redraws + 1) << "one redraw for the whole claim";
    for (const auto& each : Rewards().Rewards())
        EXPECT_EQ(each->IsRewarded, each->RequireLevel <= 5) << "level " << each->RequireLevel;
    EXPECT_GT(InventorySystem::Stock("gold"), gold);
    auto* shown = Find<UiRewardPopup>("reward_popup");
    ASSERT_NE(shown, nullptr);
    ASSERT_NE(shown->Data(), nullptr);
    int goldEntries = 0;
    for (const auto& info : *shown->Data())
        goldEntries += info->Key() == "gold" ? 1 : 0;
    EXPECT_EQ(goldEntries, 1) << "one entry per item";
    EXPECT_FALSE(popup->btnReceiveAll->isActivate);

    // Nothing left: claim-all changes nothing.
    popup->OnBtnGetAllClicked();
    EXPECT_EQ(popup->Redraws(), redraws + 1);
}

TEST_F(LevelRewardPopupTest, ASecondOpeningStillFollowsTheRewards)
{
    ReachLevel(3);
    UiAccountLevelRewardPopup* popup = Open();
    ASSERT_NE(popup, nullptr);
    popup->OnClickBack();
    Step(2);
    ASSERT_EQ(Open(), popup);
    const int redraws = popup->Redraws();
    ASSERT_TRUE(Rewards().Rewards().front()->TryReceive());
    EXPECT_GT(popup->Redraws(), redraws);
    ASSERT_NE(RowOf(*popup, 2), nullptr);
    EXPECT_FLOAT_EQ(RowOf(*popup, 2)->PanelMain->Alpha(), 0.4f);
}

} // namespace
} // namespace korvane::testing
