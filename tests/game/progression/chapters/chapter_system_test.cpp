// Chapters: the chain of a chapter, progress by clears of the pending stage, locks, selection,
// the saved record, and the kill gold with the gold-boost bonus.
#include "game/progression/chapters/chapter_system.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/reactive/reactive_property.h"
#include "game/progression/boosts/boost_system.h"
#include "game/progression/inventory/inventory_system.h"
#include "tests/support/progression/progression_fixture.h"

namespace korvane {
namespace {

using testing::StageRow;

// Leaves the text columns empty. The value is a level or a stage key depending on the condition,
// and start is the key of the chapter's first stage.
Vessa::RowChapter ChapterRow(std::string key, ERequireCondition condition, std::string value, std::string start)
{
    return Vessa::RowChapter(std::move(key), "", "", "", "", condition, std::move(value), "", std::move(start), "");
}

// Three chapters cover the kinds of lock: open from the start, opened by another chapter's last
// stage, and opened by level. Most tests play through ClearPending, which follows the system's own
// pending pointers; the kill gold tests work on a stage directly.
class ChapterTest : public testing::ProgressionFixture {
protected:
    void SetUp() override
    {
        ProgressionFixture::SetUp();
        StartClock();
        UseItems({testing::ItemRow("gold", 0, 100000000)});
        // 5 charges at most, 10 gold per unit of bonus.
        ASSERT_TRUE(Vessa::Tables::Boost()
                        .Load({Vessa::RowBoost("gold_per_kill", "", "", "", EBoostType::GOLD_PER_KILL, 5, 0,
                                               EChargeType::INTERVAL_SECOND, "60", 1, 5, 50, 0, EModifyOperate::ADDRESS,
                                               ERewardType::ITEM, "gold", 10)})
                        .ok);
        // The boost system is a singleton that outlives the test, so it has to be initialised
        // again after its table changes.
        BoostSystem::instance()->Initialize();
        inventory = std::make_unique<InventorySystem>();
        InventorySystem::Bind(inventory.get());
        std::string error;
        ASSERT_TRUE(inventory->LoadJson("", &error));
        // Chapter a: four stages, open from level 1. Chapter b opens with the clear of a's last
        // stage, chapter c at level 5.
        UseChapters({StageRow("1_1_1", EStageType::NORMAL, {}, {}, 1.5f, 3.0f), StageRow("1_1_2"), StageRow("1_1_3"),
                     StageRow("1_1_4", EStageType::FINAL), StageRow("1_2_1"), StageRow("1_2_2", EStageType::FINAL),
                     StageRow("1_3_1")},
                    {ChapterRow("a", ERequireCondition::PLAYERLEVEL, "1", "1_1_1"),
                     ChapterRow("b", ERequireCondition::CLEAR_STAGE_KEY, "1_1_4", "1_2_1"),
                     ChapterRow("c", ERequireCondition::PLAYERLEVEL, "5", "1_3_1")});
    }
    // The chapter system goes before the tables are emptied, and the boost system is initialised
    // once more so that it does not carry this test's boost into the next.
    void TearDown() override
    {
        chapters.reset();
        inventory.reset();
        EXPECT_TRUE(Vessa::Tables::Chapter().Load({}).ok);
        EXPECT_TRUE(Vessa::Tables::Boost().Load({}).ok);
        BoostSystem::instance()->Initialize();
        ProgressionFixture::TearDown();
    }

    // SetUp calls this for the usual chapters, and a test may call it again with its own rows. The
    // old system is dropped before the tables change, and the new one is made only once both
    // tables are filled, because its constructor builds the chapters from them.
    void UseChapters(std::vector<Vessa::RowStage> stages, std::vector<Vessa::RowChapter> rows)
    {
        chapters.reset();
        UseStages(std::move(stages));
        ASSERT_TRUE(Vessa::Tables::Chapter().Load(std::move(rows)).ok);
        chapters = std::make_unique<ChapterSystem>(level);
    }
    Chapter& At(std::size_t index) const { return *chapters->Chapters()[index]; }
    // Clears the pending stage of the pending chapter, as a run does.
    void ClearPending()
    {
        // The stage is asked for anew on every call, so repeated calls walk the chain: with the
        // usual rows four calls finish chapter a and a fifth clears the first stage of b. Nothing
        // is paid here, so the gold stock stays as it was.
        Stage& stage = *chapters->ChallengeStage();
        stage.SetClear(true);
        chapters->AnyStageCleared(stage);
    }
    // Lists the keys in chain order, which need not be the order of the rows.
    static std::vector<std::string> Keys(const Chapter& chapter)
    {
        std::vector<std::string> keys;
        for (const auto& stage : chapter.Stages)
            keys.push_back(stage->Row.Key);
        return keys;
    }

    engine::ReactiveProperty<int> level{1};
    std::unique_ptr<InventorySystem> inventory;
    std::unique_ptr<ChapterSystem> chapters;
};

TEST_F(ChapterTest, AChapterTakesEveryStageWhoseKeyContainsItsChain)
{
    UseChapters({StageRow("12_1_3"), StageRow("2_1_1"), StageRow("2_1_2"), StageRow("3_1_1")},
                {ChapterRow("a", ERequireCondition::PLAYERLEVEL, "1", "2_1_1")});
    const Chapter& chapter = At(0);
    // The start stage leads although its row comes second; the others follow in row order.
    // "12_1_3" is taken because it contains "2_1", while "3_1_1" does not.
    EXPECT_EQ(Keys(chapter), (std::vector<std::string>{"2_1_1", "12_1_3", "2_1_2"}));
    EXPECT_EQ(chapter.Stages[0]->Next, chapter.Stages[1].get());
    EXPECT_EQ(chapter.Stages[1]->Next, chapter.Stages[2].get());
    EXPECT_EQ(chapter.PendingStage, chapter.Stages[0].get());
    EXPECT_TRUE(chapter.Stages[0]->IsPending);
    EXPECT_FALSE(chapter.IsLock);
}

TEST_F(ChapterTest, ClearingEveryStageCompletesTheChapterAndOpensTheNext)
{
    EXPECT_FALSE(At(0).IsLock);
    EXPECT_TRUE(At(1).IsLock);
    EXPECT_FALSE(At(1).Stages[0]->IsPending);
    // One pass for each stage of chapter a. The last one clears "1_1_4", which is also the
    // condition of chapter b.
    for (int i = 0; i < 4; ++i)
        ClearPending();
    EXPECT_EQ(At(0).Progress, 4);
    EXPECT_TRUE(At(0).IsClear);
    // A finished chapter keeps its last stage as the pending one, so the pointer is not null even
    // when Progress equals the stage count.
    EXPECT_EQ(At(0).PendingStage, At(0).Stages[3].get());
    EXPECT_EQ(chapters->PendingChapter, &At(1));
    EXPECT_EQ(chapters->ChapterSelected, &At(1)) << "the chapter shown moves on with the play";
    EXPECT_FALSE(At(1).IsLock);
    EXPECT_TRUE(At(1).Stages[0]->IsPending);
    // Chapter c waits for level 5 and the level is still 1, so finishing a does not open it.
    EXPECT_TRUE(At(2).IsLock);
    EXPECT_TRUE(chapters->StageCleared("1_1_4"));
    EXPECT_FALSE(chapters->StageCleared("1_2_1"));
    runner->Step();
    EXPECT_NE(OnDisk("Chapter").find(R"({"Key":"a","Progress":4,"IsClear":true,"IsLock":false)"), std::string::npos)
        << OnDisk("Chapter");
}

TEST_F(ChapterTest, AChapterTheScreenShowsStaysShownWhenAnotherIsCleared)
{
    // The locked chapter c is shown while a is played to its end: the pending chapter moves on, the
    // shown one stays.
    chapters->TrySelectChapter(2);
    for (int i = 0; i < 4; ++i)
        ClearPending();
    // Compare the test above, where the selection was on the chapter being played and moved along
    // with it.
    EXPECT_EQ(chapters->PendingChapter, &At(1));
    EXPECT_EQ(chapters->ChapterSelected, &At(2));
}

TEST_F(ChapterTest, AReplayPaysKillGoldWithoutProgress)
{
    ClearPending();
    ClearPending(); // stage 3 is pending
    ChapterStage& first = *At(0).Stages[0];
    // RewardWhenClear takes its kill counts from the stage's logger, so the count has to be set
    // before the call.
    first.Logger.NormalKillCount = 4;
    EXPECT_TRUE(first.RewardWhenClear());
    chapters->AnyStageCleared(first);
    // The stage cleared is not the pending one, so Progress and the pending pointer both stay
    // where two clears had left them.
    EXPECT_EQ(At(0).Progress, 2);
    EXPECT_EQ(At(0).PendingStage, At(0).Stages[2].get());
    // Four normal kills at 1.5 gold each.
    EXPECT_EQ(first.KillBonus, 6);
    // kill gold, and the bonus for 4 charges: 1.5 × 4 → 6 units of 10
    EXPECT_EQ(InventorySystem::Stock("gold"), 6 + 60);
}

TEST_F(ChapterTest, LevelLocksOpenOnlyAtAChapterStageClear)
{
    // Raising the level does not touch the lock by itself; the chapters look at their conditions
    // again when a stage clear is reported, as the next lines show.
    level.SetValue(5);
    EXPECT_TRUE(At(2).IsLock);
    ClearPending();
    EXPECT_FALSE(At(2).IsLock);

    // At the next start the constructor opens it, but a record that says locked locks it again.
    chapters = std::make_unique<ChapterSystem>(level);
    EXPECT_FALSE(At(2).IsLock);
    std::string error;
    ASSERT_TRUE(chapters->LoadJson(R"({"Data":[{"Key":"c","Progress":0,"IsClear":false,"IsLock":true}]})", &error));
    EXPECT_TRUE(At(2).IsLock);
}

// Each row gives the charge and the kills, then the expected kill gold, charges spent, bonus gold
// and charges left. In the last case 2 kills give 1.5 × 2 = 3 gold and spend 2 of 5 charges; the
// bonus is 3 units of 10, which is 30, and 3 charges remain.
TEST_F(ChapterTest, KillGoldAndTheBoostBonus)
{
    struct Case {
        const char* name;
        std::int64_t charge;
        int normal, boss;
        std::int64_t killGold, consumed, bonus, chargeLeft;
    };
    const Case cases[] = {
        // 1.5 × 10 + 3 × (1.5 × 2) = 24; consumption min(3 × 2 + 10, 5) = 5; bonus for 1.5 × 5 → 7 units
        {"the worked example", 5, 10, 2, 24, 5, 70, 0},
        {"no charge: no bonus", 0, 10, 2, 24, 0, 0, 0},
        {"kills worth no gold spend nothing", 5, 0, 0, 0, 0, 0, 5},
        {"fewer kills than charge", 5, 2, 0, 3, 2, 30, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The boost is looked up again after this call, so each case works on the boost that the
        // system holds now.
        BoostSystem::instance()->Initialize();
        GoldPerKillBoost& boost = *BoostSystem::instance()->GoldPerKill();
        boost.ValueCharged = c.charge;
        // The inventory is shared by all the cases and keeps its gold, so each case is measured as
        // a difference.
        const std::int64_t before = InventorySystem::Stock("gold");
        // Every case uses the same stage, so each call must replace the results of the one before:
        // the second case expects no BoostReward although the first case made one.
        ChapterStage& stage = *At(0).Stages[0];
        EXPECT_TRUE(stage.RewardForKills(c.normal, c.boss));
        EXPECT_EQ(stage.KillBonus, c.killGold);
        // The stage reward exists even when the kills are worth nothing; it then has the value 0
        // and still counts as received.
        ASSERT_NE(stage.StageReward, nullptr);
        EXPECT_EQ(stage.StageReward->Value, c.killGold);
        EXPECT_TRUE(stage.StageReward->IsReceived());
        EXPECT_EQ(stage.BoostConsume, c.consumed);
        if (c.bonus > 0) {
            ASSERT_NE(stage.BoostReward, nullptr);
            EXPECT_EQ(stage.BoostReward->Value, c.bonus);
            EXPECT_TRUE(stage.BoostReward->IsBonus);
        } else {
            // A bonus of zero leaves no reward object at all, so code that shows the bonus has to
            // test for null.
            EXPECT_EQ(stage.BoostReward, nullptr);
        }
        EXPECT_EQ(InventorySystem::Stock("gold") - before, c.killGold + c.bonus);
        EXPECT_EQ(boost.ValueCharged, c.chargeLeft);
    }
}

TEST_F(ChapterTest, SelectingAChapter)
{
    struct Case {
        int index;
        std::size_t selected;
        std::size_t pending;
    };
    // a is clear, b open, c locked.
    for (int i = 0; i < 4; ++i)
        ClearPending();
    // An index outside the list is brought to the nearest end: -3 gives 0 and 99 gives 2. A locked
    // chapter can be selected, and the pending chapter stays at 1 throughout.
    const Case cases[] = {{-3, 0, 1}, {99, 2, 1}, {2, 2, 1}, {1, 1, 1}, {0, 0, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.index);
        EXPECT_EQ(chapters->TrySelectChapter(c.index), &At(c.selected));
        EXPECT_EQ(chapters->ChapterSelected, &At(c.selected));
        EXPECT_EQ(chapters->PendingChapter, &At(c.pending));
    }
}

TEST_F(ChapterTest, TheRecordReadsBack)
{
    for (int i = 0; i < 5; ++i)
        ClearPending(); // a clear, b at its second stage
    // Taking the reward of one stage only makes the record uneven, so the comparison also covers a
    // stage that differs from its neighbours.
    At(0).Stages[1]->TryReceiveReward();
    const std::string saved = chapters->SaveJson();
    chapters = std::make_unique<ChapterSystem>(level);
    std::string error;
    ASSERT_TRUE(chapters->LoadJson(saved, &error)) << error;
    EXPECT_EQ(chapters->SaveJson(), saved);
    // Chapter a is clear, so the load settles on b as both the pending and the selected chapter.
    EXPECT_EQ(chapters->PendingChapter, &At(1));
    EXPECT_EQ(chapters->ChapterSelected, &At(1));
    EXPECT_EQ(At(1).PendingStage, At(1).Stages[1].get());
    EXPECT_EQ(At(1).Progress, 1);
}

TEST_F(ChapterTest, EveryChapterClearAtLoadLeavesTheLastPending)
{
    std::string error;
    // All three chapters are marked clear, so none is left to play. The entry "gone" matches no
    // row and must not upset the load.
    ASSERT_TRUE(chapters->LoadJson(R"({"Data":[{"Key":"a","Progress":4,"IsClear":true},
        {"Key":"b","Progress":2,"IsClear":true},{"Key":"c","Progress":1,"IsClear":true},
        {"Key":"gone","Progress":9,"IsClear":true}]})",
                                   &error))
        << error;
    EXPECT_EQ(chapters->PendingChapter, &At(2));
    EXPECT_EQ(chapters->ChapterSelected, &At(2));
    // Even with everything clear there is a stage to play, the last chapter's last one, so a
    // caller still gets a usable pointer.
    ASSERT_NE(chapters->ChallengeStage(), nullptr);
    EXPECT_EQ(chapters->ChallengeStage()->Row.Key, "1_3_1");
}

TEST_F(ChapterTest, AProgressOutsideTheChapterIsBroughtWithin)
{
    std::string error;
    // Chapter a has four stages, so 9 becomes 4, and -2 becomes 0. Progress is compared with the
    // stage count, so a value past it must not survive the load.
    ASSERT_TRUE(chapters->LoadJson(R"({"Data":[{"Key":"a","Progress":9},{"Key":"b","Progress":-2}]})", &error));
    EXPECT_EQ(At(0).Progress, 4);
    EXPECT_EQ(At(1).Progress, 0);
}

} // namespace
} // namespace korvane
