// Boss challenges: opening by the condition stage (from the chapters' saved clears or a later
// clear), progress by clears of their own stages, the saved record, and clears past the end.
#include "game/progression/challenges/challenge_system.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/reactive/reactive_property.h"
#include "game/progression/chapters/chapter_system.h"
#include "game/progression/inventory/inventory_system.h"
#include "tests/support/progression/progression_fixture.h"

namespace korvane {
namespace {

using testing::StageRow;

// Only the key, the condition, its key and the stage list vary between the tests; the three text
// columns between the condition key and the stages stay empty.
Vessa::RowChallenge ChallengeRow(std::string key, ERequireCondition condition, std::string conditionKey,
                                 std::vector<std::string> stages)
{
    return Vessa::RowChallenge(std::move(key), condition, std::move(conditionKey), "", "", "", std::move(stages));
}

// The challenge system works over a live chapter system: it reads the chapters' clears when it is
// constructed, and hears of later clears only through AnyStageCleared. The tests therefore reach
// an opening in two ways, by building a new ChallengeSystem over chapters that already hold a
// clear, or by handing a stage to the existing one.
class ChallengeTest : public testing::ProgressionFixture {
protected:
    void SetUp() override
    {
        // The base fixture comes first because the clock, items and stages below are set through
        // its helpers.
        ProgressionFixture::SetUp();
        StartClock();
        UseItems({testing::ItemRow("gold", 0, 1000000)});
        inventory = std::make_unique<InventorySystem>();
        InventorySystem::Bind(inventory.get());
        std::string error;
        ASSERT_TRUE(inventory->LoadJson("", &error));
        // One chapter of two stages; "tri" opens with the chapter's first stage and has three
        // stages, "self" is opened by its own first stage, "later" has a level condition.
        UseStages({StageRow("1_1_1"), StageRow("1_1_2", EStageType::FINAL),
                   StageRow("boss_1_1", EStageType::MID_BOSS, {"gold"}, {10}),
                   StageRow("boss_1_2", EStageType::MID_BOSS, {"gold"}, {20}),
                   StageRow("boss_1_3", EStageType::LAST_BOSS, {"gold"}, {30}), StageRow("boss_2_1"),
                   StageRow("boss_2_2")});
        // The rows must be in the tables before the systems are made, since both build their
        // chapters and challenges in the constructor.
        ASSERT_TRUE(
            Vessa::Tables::Chapter()
                .Load({Vessa::RowChapter("a", "", "", "", "", ERequireCondition::PLAYERLEVEL, "1", "", "1_1_1", "")})
                .ok);
        ASSERT_TRUE(
            Vessa::Tables::Challenge()
                .Load({ChallengeRow("tri", ERequireCondition::CLEAR_STAGE_KEY, "1_1_1",
                                    {"boss_1_1", "boss_1_2", "boss_1_3"}),
                       ChallengeRow("self", ERequireCondition::CLEAR_STAGE_KEY, "boss_2_1", {"boss_2_1", "boss_2_2"}),
                       ChallengeRow("later", ERequireCondition::PLAYERLEVEL, "1_1_2", {"boss_2_2"})})
                .ok);
        // Chapters come first: the challenge system is given a plain pointer to them and does not
        // own them.
        chapters = std::make_unique<ChapterSystem>(level);
        challenges = std::make_unique<ChallengeSystem>(chapters.get());
    }
    void TearDown() override
    {
        // Systems go in reverse order of creation, so the challenges never outlive the chapters
        // they point to.
        challenges.reset();
        chapters.reset();
        inventory.reset();
        // The tables are reached through static accessors and outlive the fixture, so they are
        // emptied to keep these rows out of the next test.
        EXPECT_TRUE(Vessa::Tables::Challenge().Load({}).ok);
        EXPECT_TRUE(Vessa::Tables::Chapter().Load({}).ok);
        ProgressionFixture::TearDown();
    }

    // The index follows the order of the loaded rows: 0 is "tri", 1 is "self", 2 is "later".
    Challenge& At(std::size_t index) const { return *challenges->Challenges()[index]; }
    // A run of the stage: marked clear, paid, handed to the challenges.
    void Clear(Stage& stage)
    {
        // The flag is set before the challenges hear of the clear. If that clear is the one that
        // opens the challenge, the opening works the flags out again from Progress and this mark
        // is lost.
        stage.SetClear(true);
        stage.RewardWhenClear();
        challenges->AnyStageCleared(stage);
    }
    // Clears the chapter's stage of key, as the chapter system records it.
    void ClearChapterStage(const std::string& key)
    {
        // The key must belong to the first chapter, as the result is dereferenced at once. The
        // challenges are not told of this clear, so a test has to build a new ChallengeSystem for
        // it to count.
        Stage& stage = *chapters->Chapters()[0]->FindStage(key);
        stage.SetClear(true);
        chapters->AnyStageCleared(stage);
    }
    // Writes two characters and a space for each stage: C for clear, then P for pending, with a
    // dash where the flag is off. "CP -P -- " means the first stage is clear and still flagged
    // pending, the second is pending and the third untouched.
    static std::string Flags(const Challenge& challenge)
    {
        std::string flags;
        for (const auto& stage : challenge.Stages)
            flags += std::string(stage->IsClear ? "C" : "-") + (stage->IsPending ? "P" : "-") + " ";
        return flags;
    }

    // Declared before the systems because members are destroyed in reverse order, and the chapter
    // system is built on this property.
    engine::ReactiveProperty<int> level{1};
    std::unique_ptr<InventorySystem> inventory;
    std::unique_ptr<ChapterSystem> chapters;
    std::unique_ptr<ChallengeSystem> challenges;
};

TEST_F(ChallengeTest, AConditionStageClearInTheChapterRecordOpensTheChallengeAtOnce)
{
    EXPECT_FALSE(At(0).IsActive);
    ClearChapterStage("1_1_1");
    // A second system over the same chapters stands for the next start: the clear is found by the
    // constructor, with no call to AnyStageCleared.
    challenges = std::make_unique<ChallengeSystem>(chapters.get());
    EXPECT_TRUE(At(0).IsActive);
    EXPECT_EQ(At(0).Progress, 0);
    // Opening is not progress, so Progress stays 0 and only the stage at index 0 becomes pending.
    EXPECT_EQ(Flags(At(0)), "-P -- -- ");
    EXPECT_FALSE(At(1).IsActive) << "its condition stage is no chapter stage";
}

TEST_F(ChallengeTest, ThreeClearsClearEveryStageAndPayAsTheyGo)
{
    // The stage is passed without being marked clear, which shows that the opening goes by the
    // stage handed in and not by its flag.
    challenges->AnyStageCleared(*chapters->Chapters()[0]->FindStage("1_1_1"));
    ASSERT_TRUE(At(0).IsActive);
    // Progress doubles as the index of the next stage to clear. It rises by one with each pass, so
    // the loop takes indexes 0, 1 and 2 and ends with Progress equal to the stage count.
    for (int i = 0; i < 3; ++i)
        Clear(*At(0).Stages[static_cast<std::size_t>(At(0).Progress)]);
    EXPECT_EQ(At(0).Progress, 3);
    EXPECT_TRUE(At(0).IsClear());
    EXPECT_EQ(Flags(At(0)), "CP CP CP ") << "the pending flags set on the way stay";
    // The three stage rewards add up: 10 + 20 + 30 = 60.
    EXPECT_EQ(InventorySystem::Stock("gold"), 60);
    EXPECT_FALSE(challenges->IsActivateRedDot()) << "every clear was paid at once";
    // The record reaches the disk when the runner steps, so the file is read only after this.
    runner->Step();
    EXPECT_NE(OnDisk("Challenge").find(R"({"Key":"tri","Progress":3,)"), std::string::npos) << OnDisk("Challenge");
}

TEST_F(ChallengeTest, TheConditionClearIsNotProgressEvenForAnOwnStage)
{
    Stage& first = *At(1).Stages[0];
    // This clear meets the condition and is used up by the opening. Clear had set the stage's
    // flag, but the flags are rebuilt from Progress 0, hence "-P" below.
    Clear(first);
    EXPECT_TRUE(At(1).IsActive);
    EXPECT_EQ(At(1).Progress, 0);
    EXPECT_EQ(Flags(At(1)), "-P -- ");
    // The same stage again, now with the challenge open: this one counts, and the pending mark
    // moves on to the second stage.
    Clear(first);
    EXPECT_EQ(At(1).Progress, 1);
    EXPECT_EQ(Flags(At(1)), "CP -P ");
}

TEST_F(ChallengeTest, AnotherConditionTypeStaysClosedUntilItsStageIsCleared)
{
    ClearChapterStage("1_1_2");
    challenges = std::make_unique<ChallengeSystem>(chapters.get());
    EXPECT_FALSE(At(2).IsActive) << "only a stage-clear condition opens at construction";
    // A live clear is compared with the condition key whatever the condition type is, so a
    // PLAYERLEVEL row holding a stage key opens here.
    challenges->AnyStageCleared(*chapters->Chapters()[0]->FindStage("1_1_2"));
    EXPECT_TRUE(At(2).IsActive);
    EXPECT_EQ(Flags(At(2)), "-P ");
}

TEST_F(ChallengeTest, AClearAfterAllClearChangesNothing)
{
    Clear(*At(1).Stages[0]); // opens
    Clear(*At(1).Stages[0]);
    Clear(*At(1).Stages[1]);
    ASSERT_TRUE(At(1).IsClear());
    // The whole record is compared as text, so a change in any saved flag would show, not only one
    // in Progress.
    const std::string before = challenges->SaveJson();
    Clear(*At(1).Stages[1]);
    Clear(*At(1).Stages[0]);
    EXPECT_EQ(At(1).Progress, 2);
    EXPECT_EQ(challenges->SaveJson(), before);
}

TEST_F(ChallengeTest, AnInactiveRecordKeepsItsFlagsUntilTheChallengeOpens)
{
    std::string error;
    // The record contradicts itself on purpose: Progress 1 says the first stage is done, while the
    // flags mark only the second as clear. This tells flags kept as loaded from flags worked out
    // from Progress.
    ASSERT_TRUE(challenges->LoadJson(R"({"ChallengeData":[{"Key":"self","Progress":1,"StageDatas":[
        {"Key":"boss_2_1","IsClear":false,"IsRewarded":false,"IsPending":false},
        {"Key":"boss_2_2","IsClear":true,"IsRewarded":false,"IsPending":true}]}]})",
                                     &error))
        << error;
    EXPECT_FALSE(At(1).IsActive);
    EXPECT_EQ(Flags(At(1)), "-- CP ") << "no recomputation while closed";
    challenges->AnyStageCleared(*At(1).Stages[0]);
    EXPECT_TRUE(At(1).IsActive);
    // With Progress 1, index 0 becomes clear and not pending, and index 1 pending and not clear,
    // replacing both loaded pairs.
    EXPECT_EQ(Flags(At(1)), "C- -P ") << "opened at the saved progress";
}

TEST_F(ChallengeTest, TheRecordReadsBackAndAProgressPastTheEndIsBroughtWithin)
{
    ClearChapterStage("1_1_1");
    challenges = std::make_unique<ChallengeSystem>(chapters.get());
    // One clear gives the record something other than starting values, so a load that did nothing
    // would fail the comparison below.
    Clear(*At(0).Stages[0]);
    const std::string saved = challenges->SaveJson();
    challenges = std::make_unique<ChallengeSystem>(chapters.get());
    std::string error;
    ASSERT_TRUE(challenges->LoadJson(saved, &error)) << error;
    EXPECT_EQ(challenges->SaveJson(), saved);
    EXPECT_EQ(Flags(At(0)), "CP -P -- ");

    // Progress 7 is cut to the three stages of "tri". The key "gone" has no row and is passed over
    // without failing the load.
    ASSERT_TRUE(challenges->LoadJson(R"({"ChallengeData":[{"Key":"tri","Progress":7},{"Key":"gone"}]})", &error));
    EXPECT_EQ(At(0).Progress, 3);
    EXPECT_TRUE(At(0).IsClear());
}

} // namespace
} // namespace korvane
