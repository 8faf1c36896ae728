// The shop and the special-ability tree through the start-up: the mastered effects are applied
// once after the load (the dungeon's tickets are not topped up), and the shipped price step of
// account level 2 raises the normal dice gacha's price up to its cap, kept across a restart; the
// purchases count for the gacha missions.
#include <map>
#include <string>

#include "game/player/korvane_player.h"
#include "game/progression/inventory/inventory_system.h"
#include "game/progression/missions/mission_system.h"
#include "game/tables/rows/row_mission.h"
#include "tests/game/startup/startup_fixture.h"
#include "tests/support/prefs/saved_store.h"

namespace korvane {
namespace {

// Boots over hand-written save records, so a test sets the player's level, stock and prices
// directly instead of playing up to them.
class ShopAndAbilitiesLoadTest : public testing::StartupFixture {
protected:
    void TearDown() override
    {
        // The runner and the game's state are taken down while the seeded store is still in place;
        // the preferences are reset last.
        StartupFixture::TearDown();
        engine::Prefs::Reset();
    }
    void BootOver(const std::map<std::string, std::string>& records)
    {
        // Seeding comes before the boot, so the load run by the frames below reads these records.
        // A test may call this twice: the second boot drops the first one's player, so pointers
        // taken from it must not be used afterwards.
        store.Seed(records, {{"terms_agreement", 1}});
        Boot();
        ASSERT_TRUE(StepUntil(TitleShown));
    }
    static KorvanePlayer& Player() { return *KorvanePlayer::Player(); }

    testing::SavedStore store;
};

TEST_F(ShopAndAbilitiesLoadTest, MasteredEffectsAreAppliedOnceAfterTheLoad)
{
    const std::string dungeon = R"({"dungeonData":[{"Key":"dungeon_gold","RemainTicket":0,"StageProgress":1,)"
                                R"("RemainChargePurchase":2,"NextClearTicks":3155378975990000000}]})";
    BootOver({{"KorvanePlayer", R"({"Level":15,"LevelExp":0,"Grade":0})"}, {"Dungeon", dungeon}});
    // Baseline without mastered abilities, copied as plain numbers because the next boot replaces
    // the objects they come from.
    const int royal = Player().FormationSys()->ActiveFormation().LimitRoyal;
    const int resetMax = Player().DungeonSys()->Dungeons().front()->ResetMax;

    BootOver({{"KorvanePlayer", R"({"Level":15,"LevelExp":0,"Grade":0})"},
              {"Dungeon", dungeon},
              {"SpecialAbility",
               R"({"NodeData":[{"Step":2,"AbilityData":[{"Key":"sa_node_04","IsMastered":true}]},)"
               R"({"Step":3,"AbilityData":[{"Key":"sa_node_06","IsMastered":true}]}]})"}});
    EXPECT_TRUE(Player().SpecialAbilitySys()->Find("sa_node_06")->IsMastered);
    // An exact difference of one: effects applied twice would give two, and effects not applied
    // none.
    EXPECT_EQ(Player().FormationSys()->ActiveFormation().LimitRoyal, royal + 1);
    EXPECT_EQ(Player().DungeonSys()->Dungeons().front()->ResetMax, resetMax + 1);
    EXPECT_EQ(Player().DungeonSys()->Dungeons().front()->RemainTicket, 0);
    // Their successors are open at level 15.
    EXPECT_TRUE(Player().SpecialAbilitySys()->Find("sa_node_08")->IsActivated);
}

TEST_F(ShopAndAbilitiesLoadTest, LevelTwoStepsTheNormalGachaPriceUpToItsCap)
{
    BootOver({{"KorvanePlayer", R"({"Level":2,"LevelExp":0,"Grade":0})"},
              {"Inventory", R"({"ItemDatas":[{"Key":"dia","Amount":1000}]})"},
              {"Shop", R"({"ProductDatas":[{"Key":"gacha_dice_normal","Price":130}]})"}});
    KorvaneShopProduct* gacha = Player().ShopSys()->Product("gacha_dice_normal");
    ASSERT_NE(gacha, nullptr);
    // Loading alone does not step the price, although the player is already at level 2: the saved
    // 130 stays 130.
    EXPECT_EQ(gacha->Price(), 130);
    // Prices expected after each purchase. The amounts paid are the ones before the step, 130, 140
    // and 150, together 420, which leaves 580 of the 1000 dia.
    for (const int price : {140, 150, 150}) {
        PurchaseInfo info;
        info.Initialize(*gacha, 1, false);
        // Starts as a failure and is read right after the call, so an answer that never comes or
        // comes in a later frame fails the test.
        EResult result = EResult::FAILURE;
        ShopSystem::instance()->TryBuy(info, [&](EResult answer, const PurchaseInfo&) { result = answer; });
        ASSERT_EQ(result, EResult::SUCCESS);
        EXPECT_EQ(gacha->Price(), price);
    }
    EXPECT_EQ(InventorySystem::Stock("dia"), 1000 - 130 - 140 - 150);
    const KorvaneMission* dailyGacha = nullptr;
    for (const auto& mission : Player().MissionSys()->All())
        if (mission->Row->Key == "daily_gacha")
            dailyGacha = mission.get();
    ASSERT_NE(dailyGacha, nullptr);
    EXPECT_EQ(dailyGacha->CurCount.Value(), 3) << "the shop's purchases reach the missions";
    Step();
    std::map<std::string, std::string> kept;
    // Carries over what the game itself wrote, not the literals above, so the restart proves that
    // the stepped price was really saved.
    for (const char* table : {"KorvanePlayer", "Inventory", "Shop"})
        kept[table] = store.OnDisk(table).value_or("");
    BootOver(kept);
    EXPECT_EQ(Player().ShopSys()->Product("gacha_dice_normal")->Price(), 150);
}

} // namespace
} // namespace korvane
