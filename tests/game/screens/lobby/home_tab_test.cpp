// The home tab of a new player: the guide mission claimed from its strip, moving on to the next
// one, and the gold boost view without a boost.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "game/progression/inventory/inventory_system.h"
#include "game/progression/missions/korvane_mission.h"
#include "game/progression/missions/mission_system.h"
#include "game/screens/lobby/ui_gold_boost.h"
#include "game/screens/lobby/ui_tab_home.h"
#include "game/tables/rows/row_mission.h"
#include "game/ui/ui_cell_view.h"
#include "tests/game/screens/lobby/lobby_fixture.h"

namespace korvane::testing {
namespace {

using HomeTabTest = LobbyFixture;

TEST_F(HomeTabTest, ACompleteGuideMissionIsClaimedFromItsStripOnceAndTheStripMovesOn)
{
    MissionSystem& missions = *Player().MissionSys();
    KorvaneMission* guide = missions.CurGuideMission();
    ASSERT_NE(guide, nullptr);
    auto* strip = Find<UiGuideMission>("btnGuideMission");
    ASSERT_NE(strip, nullptr);
    EXPECT_EQ(strip->Mission(), guide);
    EXPECT_FALSE(strip->IsActivateRedDot());

    // Not complete yet: a tap claims nothing.
    const std::int64_t gold = InventorySystem::Stock("gold");
    ASSERT_TRUE(ui->Tap("btnGuideMission"));
    Step();
    EXPECT_EQ(InventorySystem::Stock("gold"), gold);
    EXPECT_EQ(strip->Mission(), guide);

    guide->CurCount.SetValue(guide->MaxCount.Value());
    EXPECT_TRUE(strip->IsActivateRedDot());
    ASSERT_TRUE(ui->Tap("btnGuideMission"));
    Step(2);
    EXPECT_TRUE(guide->IsRewardReceived);
    ASSERT_FALSE(guide->Rewards.empty());
    EXPECT_EQ(InventorySystem::Stock("gold"), gold + guide->Rewards.front()->Value);
    EXPECT_NE(engine::GameObject::Find("reward_popup"), nullptr);
    EXPECT_NE(strip->Mission(), guide) << "the strip shows the next guide mission";
    EXPECT_EQ(strip->Mission(), missions.CurGuideMission());
}

TEST_F(HomeTabTest, WithoutAGoldBoostTheBoostViewHidesItsParts)
{
    auto* boost = Find<UiGoldBoost>("uiGoldBoost");
    ASSERT_NE(boost, nullptr);
    EXPECT_NE(boost->Boost(), nullptr) << "the shipped boost table gives the player one";
    boost->RefreshUi(nullptr);
    EXPECT_FALSE(boost->txtAmount->GetGameObject()->ActiveSelf());
    EXPECT_FALSE(boost->txtAmountMax->GetGameObject()->ActiveSelf());
    EXPECT_FALSE(boost->txtTimer->GetGameObject()->ActiveSelf());
    Step(2); // its frame update holds nothing
}

} // namespace
} // namespace korvane::testing
