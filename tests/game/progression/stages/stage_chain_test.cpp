// The walk of a chain's progress shared by the boss and the grade challenges.
#include "game/progression/stages/stage_chain.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace korvane {
namespace {

// The walk clears stages through SetClear but leaves the stage at the progress to a callback, so
// it is the tests' lambdas that set IsPlayable.
struct FakeStage {
    bool IsClear = false;
    bool IsPlayable = false;
    void SetClear(bool clear) { IsClear = clear; }
};

// All stages start with the same clear flag, so a difference between them afterwards comes from
// the walk.
std::vector<std::shared_ptr<FakeStage>> Chain(int count, bool clear)
{
    std::vector<std::shared_ptr<FakeStage>> stages;
    for (int i = 0; i < count; ++i)
        stages.push_back(std::make_shared<FakeStage>(FakeStage{clear, false}));
    return stages;
}

// "c" clear, "p" playable, "-" neither.
std::string Marks(const std::vector<std::shared_ptr<FakeStage>>& stages)
{
    // A stage both clear and playable gives '?', which no expected string contains, so that state
    // fails the comparison.
    std::string marks;
    for (const auto& stage : stages)
        marks += stage->IsClear ? (stage->IsPlayable ? '?' : 'c') : (stage->IsPlayable ? 'p' : '-');
    return marks;
}

TEST(StageChain, StagesBeforeTheProgressAreClearAndTheOneAtItPlayable)
{
    // Starting from all clear shows that the walk also takes the flag away, from the stage at the
    // progress onwards.
    auto stages = Chain(4, true);
    int progress = -1;
    EXPECT_FALSE(MoveChainProgress(stages, progress, 2, [](FakeStage& stage) { stage.IsPlayable = true; }));
    EXPECT_EQ(progress, 2);
    EXPECT_EQ(Marks(stages), "ccp-");
}

// -4 is raised to 0, the first stage, and 9 is cut to 3, the number of stages. The result is true
// when the progress stands at that end.
TEST(StageChain, ProgressIsBroughtWithinTheChain)
{
    auto stages = Chain(3, true);
    int progress = 5;
    EXPECT_FALSE(MoveChainProgress(stages, progress, -4, [](FakeStage& stage) { stage.IsPlayable = true; }));
    EXPECT_EQ(progress, 0);
    EXPECT_EQ(Marks(stages), "p--");

    stages = Chain(3, false);
    EXPECT_TRUE(MoveChainProgress(stages, progress, 9, [](FakeStage& stage) { stage.IsPlayable = true; }));
    EXPECT_EQ(progress, 3);
}

TEST(StageChain, TheEndTouchesNoStage)
{
    auto stages = Chain(2, false);
    int progress = 0;
    EXPECT_TRUE(MoveChainProgress(stages, progress, 2, [](FakeStage& stage) { stage.IsPlayable = true; }));
    EXPECT_EQ(progress, 2);
    EXPECT_EQ(Marks(stages), "--"); // the chain clears itself its own way

    std::vector<std::shared_ptr<FakeStage>> empty;
    // With no stages, 0 is already the end.
    EXPECT_TRUE(MoveChainProgress(empty, progress, 0, [](FakeStage& stage) { stage.IsPlayable = true; }));
    EXPECT_EQ(progress, 0);
}

} // namespace
} // namespace korvane
