// Grade challenges: which challenge the player's grade makes active, the playable stage moving on
// with each clear, the promotion through the grade, stages shared between challenges, the grade
// reward and its badge, and the saved record.
#include "game/progression/grades/grade_challenge_system.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/reactive/reactive_property.h"
#include "game/progression/inventory/inventory_system.h"
#include "tests/support/progression/progression_fixture.h"

namespace korvane {
namespace {

using testing::StageRow;

// The row's column order differs from the parameters: the target grade sits after the final stage.
// rewards and values run in parallel, so {"dia"} with {100} is a reward of 100 dia; left empty,
// the row has none.
Vessa::RowGrade GradeRow(std::string key, EUserGrade from, EUserGrade to, std::vector<std::string> rounds,
                         std::string final, std::vector<std::string> rewards = {},
                         std::vector<std::int64_t> values = {})
{
    return Vessa::RowGrade(std::move(key), from, "", "", "", ERequireCondition::PLAYERLEVEL, "1", std::move(rounds),
                           std::move(final), to, std::move(rewards), std::move(values));
}

class GradeChallengeTest : public testing::ProgressionFixture {
protected:
    void SetUp() override
    {
        ProgressionFixture::SetUp();
        StartClock();
        // dia starts at 0, so after a claim its stock is the reward itself.
        UseItems({testing::ItemRow("dia", 0, 1000000)});
        inventory = std::make_unique<InventorySystem>();
        InventorySystem::Bind(inventory.get());
        std::string error;
        ASSERT_TRUE(inventory->LoadJson("", &error));
        UseStages({StageRow("g1_1"), StageRow("g1_2"), StageRow("g1_3", EStageType::FINAL), StageRow("g2_2"),
                   StageRow("g3_1", EStageType::FINAL)});
        // E5 → E4 in two sub-stages and a final; E4 → E3 shares g1_1 as its sub-stage; E3 → E2;
        // the cap row and what follows it make no challenge.
        ASSERT_TRUE(Vessa::Tables::Grade()
                        .Load({GradeRow("e4", EUserGrade::E5, EUserGrade::E4, {"g1_1", "g1_2"}, "g1_3", {"dia"}, {100}),
                               GradeRow("e3", EUserGrade::E4, EUserGrade::E3, {"g1_1"}, "g2_2", {"dia"}, {200}),
                               GradeRow("e2", EUserGrade::E3, EUserGrade::E2, {}, "g3_1"),
                               GradeRow("cap", EUserGrade::E2, EUserGrade::MAX, {}, ""),
                               GradeRow("after", EUserGrade::E1, EUserGrade::D5, {}, "g3_1")})
                        .ok);
        Start("");
    }
    void TearDown() override
    {
        grades.reset();
        inventory.reset();
        EXPECT_TRUE(Vessa::Tables::Grade().Load({}).ok);
        ProgressionFixture::TearDown();
    }

    // Builds a new system on the same grade property, so a grade set before the call still counts.
    // An empty record leaves the state to the grade.
    void Start(const std::string& stored)
    {
        grades = std::make_unique<GradeChallengeSystem>(grade);
        std::string error;
        ASSERT_TRUE(grades->LoadJson(stored, &error)) << error;
    }
    GradeChallenge& At(std::size_t index) const { return *grades->Challenges()[index]; }
    // A run of the challenge's playable stage, as the result screen and the player drive it.
    void PlayActive(GradeChallenge& challenge)
    {
        // Progress is the index of the playable stage and equals the stage count once the
        // challenge is clear, so this must not be called on a cleared one: with three stages,
        // index 3 is past the end.
        Stage& stage = *challenge.Stages[static_cast<std::size_t>(challenge.Progress)];
        stage.SetClear(true);
        // Only a stage whose row is FINAL raises the grade, and that happens before
        // AnyStageCleared, so the system handles the clear with the new grade already set.
        if (stage.Row.StageType == EStageType::FINAL)
            grade.SetValue(challenge.Row.UpgradeGrade);
        grades->AnyStageCleared(stage);
    }
    // Per stage: clear (C) and playable (A).
    static std::string Flags(const GradeChallenge& challenge)
    {
        // Each stage gives two marks and a space, the last one too: "CA -A -- " is a cleared stage
        // that is still playable, a playable one and a closed one.
        std::string flags;
        for (const auto& stage : challenge.Stages)
            flags += std::string(stage->IsClear ? "C" : "-") + (stage->IsActive ? "A" : "-") + " ";
        return flags;
    }

    // Declared before grades, which follows its value, so it is destroyed after the system.
    engine::ReactiveProperty<EUserGrade> grade{EUserGrade::E5};
    std::unique_ptr<InventorySystem> inventory;
    std::unique_ptr<GradeChallengeSystem> grades;
};

TEST_F(GradeChallengeTest, TheGradeAloneDecidesTheStateWithoutARecord)
{
    struct Case {
        EUserGrade grade;
        int active; // index of the active challenge, -1 for none
        std::vector<std::string> flags;
        bool buttonBadge;
    };
    // At E5 the first row applies and only its first stage is playable. At E4 that row's target is
    // reached, so its stages count as clear and e3 opens at g1_1. E2 belongs to the cap row and S2
    // lies past it, so all three challenges are clear, none is active and the button has no badge.
    const Case cases[] = {
        {EUserGrade::E5, 0, {"-A -- -- ", "-- -- ", "-- "}, true},
        {EUserGrade::E4, 1, {"C- C- C- ", "-A -- ", "-- "}, true},
        {EUserGrade::E2, -1, {"C- C- C- ", "C- C- ", "C- "}, false},
        {EUserGrade::S2, -1, {"C- C- C- ", "C- C- ", "C- "}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.grade));
        grade.SetValue(c.grade);
        Start("");
        ASSERT_EQ(grades->Challenges().size(), 3u) << "the challenges stop at the cap row";
        EXPECT_EQ(grades->ActiveChallenge(), c.active < 0 ? nullptr : &At(static_cast<std::size_t>(c.active)));
        for (std::size_t i = 0; i < 3; ++i)
            EXPECT_EQ(Flags(At(i)), c.flags[i]) << i;
        EXPECT_EQ(grades->ChallengeBtnDelegator.IsActivateRedDot(), c.buttonBadge);
    }
}

TEST_F(GradeChallengeTest, TwoSubStagesAndTheFinalInThreeClearsPromoteToTheNextChallenge)
{
    // Each clear moves Progress on by one, from 0 up to 3, and opens the next stage while the
    // cleared sub-stages stay playable.
    PlayActive(At(0));
    EXPECT_EQ(Flags(At(0)), "CA -A -- ");
    PlayActive(At(0));
    EXPECT_EQ(Flags(At(0)), "CA CA -A ");
    PlayActive(At(0)); // the final: the grade rises to E4 first
    EXPECT_EQ(At(0).Progress, 3);
    EXPECT_TRUE(At(0).IsClear());
    EXPECT_FALSE(At(0).IsActive);
    EXPECT_EQ(grades->ActiveChallenge(), &At(1));
    EXPECT_TRUE(At(1).IsActive);
    EXPECT_EQ(Flags(At(1)), "-A -- ") << "the shared stage starts again from progress 0";
    runner->Step();
    EXPECT_NE(OnDisk("GradeChallenge").find(R"({"Grade":1,"Progress":0,)"), std::string::npos)
        << OnDisk("GradeChallenge");
}

TEST_F(GradeChallengeTest, AClearOfASharedKeyMarksTheDisabledChallengesStageToo)
{
    PlayActive(At(0));
    // Both challenges hold a stage for g1_1, and a clear marks each of them. Progress moves only
    // in the active challenge, so e3 stays at 0.
    EXPECT_TRUE(At(1).Stages[0]->IsClear);
    EXPECT_FALSE(At(1).IsActive);
    EXPECT_EQ(At(1).Progress, 0);
}

TEST_F(GradeChallengeTest, TheRewardBadgeShowsUntilTheRewardIsClaimed)
{
    EXPECT_FALSE(At(0).TryReceiveReward()) << "not clear yet";
    for (int i = 0; i < 3; ++i)
        PlayActive(At(0));
    EXPECT_TRUE(grades->IsActivateRedDot());
    EXPECT_TRUE(At(0).TryReceiveReward());
    EXPECT_EQ(InventorySystem::Stock("dia"), 100);
    EXPECT_FALSE(grades->IsActivateRedDot());
    EXPECT_TRUE(grades->IsCompleteRedDot());
    EXPECT_FALSE(At(0).TryReceiveReward()) << "once";
    // The stock is read again because a false result alone would not show that nothing more was
    // paid out.
    EXPECT_EQ(InventorySystem::Stock("dia"), 100);
    runner->Step();
    EXPECT_NE(OnDisk("GradeChallenge").find(R"("Key":"e4","Progress":3,"IsActive":false,"IsRewardReceived":true)"),
              std::string::npos)
        << OnDisk("GradeChallenge");
}

TEST_F(GradeChallengeTest, TheRecordReadsBackAndASavedProgressIsBroughtWithin)
{
    PlayActive(At(0));
    const std::string saved = grades->SaveJson();
    Start(saved);
    EXPECT_EQ(grades->SaveJson(), saved);
    EXPECT_EQ(Flags(At(0)), "CA -A -- ");

    // e4 has three stages, so a stored 12 is brought down to 3, which also makes the challenge
    // clear. The key gone has no row, and its entry does not fail the load.
    Start(R"({"ChallengeData":[{"Key":"e4","Progress":12,"IsActive":true},{"Key":"gone","Progress":1}]})");
    EXPECT_EQ(At(0).Progress, 3);
    EXPECT_TRUE(At(0).IsClear());
}

} // namespace
} // namespace korvane
