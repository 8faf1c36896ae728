// A cleared chapter stage through the player, in the order the stage mode drives it: the stage
// is marked clear, it pays its kill gold and boost bonus, and the player hands it to the chapter
// system. Everything it changed leaves in the one flush after its frame.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/progression/chapters/chapter_system.h"
#include "game/progression/inventory/inventory_system.h"
#include "game/tables/tables.h"
#include "tests/game/player/player_fixture.h"

namespace korvane {
namespace {

Vessa::RowStage Row(std::string key, EStageType type = EStageType::NORMAL)
{
    return Vessa::RowStage(std::move(key), "", "", {}, "", "", 1, 1, {}, {}, type, 60, "", {"gold"}, {100}, "gold",
                           2.0f, 5.0f);
}

Vessa::RowChapter ChapterRow(std::string key, ERequireCondition condition, std::string value, std::string start)
{
    return Vessa::RowChapter(std::move(key), "", "", "", "", condition, std::move(value), "", std::move(start), "");
}

class StageClearTest : public testing::PlayerFixture {
protected:
    void SetUp() override
    {
        PlayerFixture::SetUp();
        ASSERT_TRUE(Vessa::Tables::Item()
                        .Load({Vessa::RowItem("gold", "", "", EItemType::CURRENCY, true, 0, 0, 1000000, "")})
                        .ok);
        ASSERT_TRUE(
            Vessa::Tables::Stage()
                .Load({Row("1_1_1"), Row("1_1_2", EStageType::FINAL), Row("1_2_1"), Row("1_2_2", EStageType::FINAL)})
                .ok);
        ASSERT_TRUE(Vessa::Tables::Chapter()
                        .Load({ChapterRow("first", ERequireCondition::PLAYERLEVEL, "1", "1_1_1"),
                               ChapterRow("second", ERequireCondition::CLEAR_STAGE_KEY, "1_1_2", "1_2_1")})
                        .ok);
        // 3 charges, 4 gold per unit of bonus.
        ASSERT_TRUE(Vessa::Tables::Boost()
                        .Load({Vessa::RowBoost("gold_per_kill", "", "", "", EBoostType::GOLD_PER_KILL, 3, 0,
                                               EChargeType::INTERVAL_SECOND, "60", 1, 3, 10, 0, EModifyOperate::ADDRESS,
                                               ERewardType::ITEM, "gold", 4)})
                        .ok);
        LoadPlayer("");
        std::string error;
        ASSERT_TRUE(player->NewInventory().LoadJson("", &error));
        ASSERT_TRUE(player->NewChapters().LoadJson("", &error));
        ASSERT_TRUE(player->InitializeBoosts().LoadJson("", &error));
        runner->Step();
    }
    void TearDown() override
    {
        EXPECT_TRUE(Vessa::Tables::Boost().Load({}).ok);
        BoostSystem::instance()->Initialize();
        EXPECT_TRUE(Vessa::Tables::Chapter().Load({}).ok);
        EXPECT_TRUE(Vessa::Tables::Stage().Load({}).ok);
        EXPECT_TRUE(Vessa::Tables::Item().Load({}).ok);
        PlayerFixture::TearDown();
    }

    // The stage mode's part of a cleared run: play counts the kills, the clear marks the stage,
    // pays what it grants at once and hands it to the player; then the next stage is chosen.
    std::shared_ptr<Stage> PlayAndClear(Stage& stage, int normalKills, int bossKills)
    {
        stage.StageStarted();
        stage.StageFinished();
        // The kills a run's monsters would have logged.
        stage.Logger.NormalKillCount = normalKills;
        stage.Logger.BossKillCount = bossKills;
        stage.SetClear(true);
        stage.RewardWhenClear();
        player->StageCleared(stage);
        return stage.NextStage();
    }

    ChapterSystem& chapters() const { return *player->ChapterSys(); }
};

TEST_F(StageClearTest, AClearReachesEverySystemInOrderAndLeavesInOneFlush)
{
    Stage& stage = *chapters().ChallengeStage();
    std::vector<std::string> trace;
    auto stageHeard = stage.onUpdated.Connect([&](Stage& s) { trace.push_back(s.IsClear ? "clear" : "stage"); });
    auto goldHeard = InventorySystem::ReactiveProp("gold")->Subscribe(
        [&](std::int64_t gold) { trace.push_back("gold " + std::to_string(gold)); });
    auto boostHeard = player->BoostSys()->GoldPerKill()->onUpdated.Connect([&] { trace.push_back("boost"); });
    auto chapterHeard = chapters().Chapters()[0]->onUpdated.Connect(
        [&](Chapter& c) { trace.push_back("chapter " + std::to_string(c.Progress)); });
    const int writes = store.Writes();

    const std::shared_ptr<Stage> next = PlayAndClear(stage, 4, 1); // 2 × 4 + 5 × (2 × 1) = 18 gold
    EXPECT_EQ(trace, (std::vector<std::string>{"gold 0", "clear", "gold 18", "boost", "gold 42", "chapter 1"}));
    EXPECT_EQ(next.get(), chapters().Chapters()[0]->Stages[1].get());
    EXPECT_EQ(chapters().ChallengeStage(), next.get());

    runner->Step();
    EXPECT_EQ(store.Writes(), writes + 1);
    EXPECT_NE(store.OnDisk("Chapter").value_or("").find(R"("Progress":1)"), std::string::npos)
        << store.OnDisk("Chapter").value_or("");
    EXPECT_NE(store.OnDisk("Inventory").value_or("").find(R"("Amount":42)"), std::string::npos)
        << store.OnDisk("Inventory").value_or("");
    EXPECT_NE(store.OnDisk("Boost").value_or("").find(R"("ValueCharged":0)"), std::string::npos)
        << store.OnDisk("Boost").value_or("");
    goldHeard.Dispose();
}

// The stage loop pays a chapter's final stage and hands it on before the run ends.
TEST_F(StageClearTest, AFinalChapterStageCompletesItsChapterAndOpensTheNext)
{
    PlayAndClear(*chapters().ChallengeStage(), 0, 0);
    Stage& last = *chapters().ChallengeStage();
    ASSERT_EQ(last.Row.Key, "1_1_2");
    EXPECT_EQ(PlayAndClear(last, 0, 0), nullptr);
    EXPECT_TRUE(chapters().Chapters()[0]->IsClear);
    Chapter& second = *chapters().Chapters()[1];
    EXPECT_FALSE(second.IsLock);
    EXPECT_EQ(chapters().PendingChapter, &second);
    EXPECT_TRUE(second.Stages[0]->IsPending);
    EXPECT_EQ(chapters().ChallengeStage(), second.Stages[0].get());
}

TEST_F(StageClearTest, OnlyChapterStagesReachTheChapterSystem)
{
    for (const EChallengeType type : {EChallengeType::DEFAULT, EChallengeType::BOSS, EChallengeType::GRADE}) {
        SCOPED_TRACE(static_cast<int>(type));
        Stage plain(*Vessa::Tables::Stage().Get("1_1_1"), type);
        player->StageCleared(plain);
        EXPECT_EQ(chapters().Chapters()[0]->Progress, 0);
    }
}

TEST_F(StageClearTest, BoostItemsChargeTheGoldBoost)
{
    player->AddGoldBoostCharge(5);
    EXPECT_EQ(player->BoostSys()->GoldPerKill()->ValueCharged, 8);
}

} // namespace
} // namespace korvane
