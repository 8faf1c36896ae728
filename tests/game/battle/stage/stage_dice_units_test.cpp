// The player's dice units in a whole stage: built from the active formation when play starts,
// tweened into place, followed by the cameras through the master; the master's death loses the
// stage and a retry builds fresh units; a formation without a master cannot start.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "game/battle/dice/dice_controller.h"
#include "game/battle/dice/dice_templates.h"
#include "game/player/korvane_player.h"
#include "game/tables/rows/row_dice.h"
#include "tests/game/battle/stage/stage_mode_fixture.h"

namespace korvane {
namespace {

using S = EGameState;
constexpr double kTween = KorvanePlayer::tweenFormationDur;

class StageDiceUnitsTest : public testing::StageModeFixture {
protected:
    void SetUp() override
    {
        StageModeFixture::SetUp();
        std::ifstream in(std::filesystem::path(KORVANE_SOURCE_CONTENT) / "Animator" / "dice.controller");
        std::stringstream table;
        table << in.rdbuf();
        Write(std::string(kDiceStateTableAddress), table.str());
        Vessa::RowDice row;
        row.Key = "dice_test";
        row.PrefabAddr = "Dice/dice_test.prefab";
        row.DiceType = EDiceType::ROYAL;
        row.LevelMax = 7;
        row.Hp = 100;
        row.Armor = 10;
        ASSERT_TRUE(Vessa::Tables::Dice().Load({row}).ok);
        player = engine::GameObject::Create("KorvanePlayer")->AddComponent<KorvanePlayer>();
    }
    void TearDown() override
    {
        EXPECT_TRUE(Vessa::Tables::Dice().Load({}).ok);
        StageModeFixture::TearDown();
    }

    // Two owned dice on the given cells of the first formation (the centre is (3, 1)).
    void Deploy(GridCoordinate first, GridCoordinate second)
    {
        std::string error;
        ASSERT_TRUE(player->MakeDiceSys().LoadJson(
            R"({"DiceData":[{"Key":"dice_test","Uid":0,"Level":1},{"Key":"dice_test","Uid":1,"Level":1}]})", &error))
            << error;
        const auto cell = [](GridCoordinate c) {
            return R"({"h":)" + std::to_string(c.h) + R"(,"v":)" + std::to_string(c.v) + "}";
        };
        ASSERT_TRUE(player->MakeFormationSys().LoadJson(R"({"activeIndex":0,"list":[{"Index":0,"DeployedDatas":[)"
                                                            R"({"Uid":0,"Coord":)" +
                                                            cell(first) + R"(},{"Uid":1,"Coord":)" + cell(second) +
                                                            "}]}]}",
                                                        &error))
            << error;
        player->OnPostLoad();
    }

    KorvanePlayer* player = nullptr;
};

TEST_F(StageDiceUnitsTest, TheMastersDeathLosesTheStageAndARetryBuildsFreshUnits)
{
    Deploy({3, 1}, {2, 1});
    Enter({StageRow("c_1_1", {"w1"}, 60)}, {Wave("w1", 30)});
    EXPECT_EQ(player->GetTransform(), player->engine::Behaviour::GetTransform()) << "no master before play";
    Start();
    ASSERT_EQ(player->DiceControllers().size(), 2u);
    auto* master = dynamic_cast<DiceController*>(player->MasterController());
    ASSERT_NE(master, nullptr);
    EXPECT_EQ(master->OriginCoord(), (GridCoordinate{3, 1}));
    EXPECT_EQ(master->ActorTransform(), nullptr) << "possessed once the tween ends";
    StepSeconds(kTween + 0.1);
    ASSERT_NE(master->ActorTransform(), nullptr);
    EXPECT_EQ(player->GetTransform(), master->ActorTransform()) << "the cameras follow the master";
    EXPECT_EQ(player->diceHp(), 100.0);
    EXPECT_NE(master->Gauge(), nullptr);
    auto* follower = dynamic_cast<DiceController*>(player->DiceControllers()[1]);
    EXPECT_NEAR(follower->GetTransform()->Position().x - master->GetTransform()->Position().x, -0.6f, 1e-4f);

    master->OwnActor()->TakeDamage([] {
        SDamageInfo hit;
        hit.SetDamage(1000, false);
        return hit;
    }());
    StepSeconds(0.1);
    EXPECT_EQ(LastState(), S::ON_PLAYER_DEATH);
    EXPECT_TRUE(follower->Invincible());
    StepSeconds(1.0);
    ASSERT_NE(Result(), nullptr);
    EXPECT_EQ(Result()->clearType, EGameClearType::DEATH);
    EXPECT_TRUE(player->DiceControllers().empty()) << "the units are cleared away with the stage";
    EXPECT_EQ(player->MasterController(), nullptr);
    EXPECT_EQ(player->GetTransform(), player->engine::Behaviour::GetTransform());

    ASSERT_TRUE(ui->Tap("popupResult/btnRetry"));
    StepSeconds(1.2);
    EXPECT_EQ(LastState(), S::ON_READY_FOR_PLAY);
    EXPECT_EQ(player->KillCount().Value(), 0);
    Start();
    StepSeconds(kTween + 0.1);
    ASSERT_NE(player->MasterController(), nullptr);
    EXPECT_NE(player->MasterController(), master);
    EXPECT_EQ(player->diceHp(), 100.0) << "the dice start the new attempt whole";
}

TEST_F(StageDiceUnitsTest, AFormationWithoutAMasterCannotStart)
{
    Deploy({2, 1}, {4, 1});
    Enter({StageRow("c_1_1", {"w1"}, 60)}, {Wave("w1", 30)});
    EXPECT_FALSE(player->IsFormationReady());
    Start();
    StepSeconds(1.0);
    EXPECT_EQ(LastState(), S::ON_READY_FOR_PLAY);
    EXPECT_TRUE(player->DiceControllers().empty());
}

} // namespace
} // namespace korvane
