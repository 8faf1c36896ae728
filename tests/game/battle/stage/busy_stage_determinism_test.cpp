// The same seed and the same presses give the same battle: a busy stage (monsters kept on the
// field, the player's dice units firing bouncing and piercing shots) played twice for 600 frames ends in the
// same state, and a replay of one run's recorded presses from its seed ends where it ended.
#include "tests/support/busy_stage/busy_stage.h"

#include <gtest/gtest.h>

namespace korvane {
namespace {

using testing::BusyStage;
using testing::BusyStageConfig;

constexpr int kFrames = 600;
// Six and a half seconds of battle after a start at 3.5 s.
constexpr std::int64_t kUntilFrame = 600;

struct Outcome {
    std::uint64_t hash = 0;
    int kills = 0;
    std::vector<app::ScheduledInput> presses;
};

// Plays kFrames frames from the start of the stage, or, with untilFrame, up to that frame of
// the whole run.
Outcome Play(const BusyStageConfig& config, std::int64_t untilFrame = 0)
{
    BusyStage stage(config);
    EXPECT_TRUE(stage.Start()) << "the stage never started";
    EXPECT_EQ(stage.DiceUnits(), 21u) << "the player did not deploy a full board";
    const std::int64_t end = untilFrame > 0 ? untilFrame : stage.Frame() + kFrames;
    while (stage.Frame() < end)
        stage.StepFrame();
    EXPECT_GT(stage.Counts().monsters, 0u);
    return {stage.Hash(), stage.Kills(), stage.RecordedPresses()};
}

BusyStageConfig Small(std::uint64_t seed)
{
    BusyStageConfig config;
    config.monsters = 20;
    config.seed = seed;
    return config;
}

TEST(BusyStageDeterminism, TwoRunsFromTheSameSeedEndInTheSameState)
{
    const Outcome first = Play(Small(11));
    const Outcome second = Play(Small(11));
    EXPECT_GT(first.kills, 0) << "the dice units killed nothing: the run tests too little";
    EXPECT_EQ(first.kills, second.kills);
    EXPECT_EQ(first.hash, second.hash);
    EXPECT_NE(Play(Small(12)).hash, first.hash) << "the hash does not see the seed";
}

TEST(BusyStageDeterminism, AReplayOfTheRecordedPressesGivesTheSameResult)
{
    BusyStageConfig config = Small(5);
    config.presses = {{3.5, "btnVantle", false}};
    // From the harness's rewritten content, as the benchmark plays.
    config.volley = 4;
    const Outcome original = Play(config, kUntilFrame);
    ASSERT_EQ(original.presses.size(), 1u);
    EXPECT_EQ(original.presses[0].name, "btnVantle");

    BusyStageConfig replay = config;
    replay.presses = original.presses;
    const Outcome replayed = Play(replay, kUntilFrame);
    EXPECT_EQ(replayed.kills, original.kills);
    EXPECT_EQ(replayed.hash, original.hash);

    // The same frame of the run, with the stage started half a second later.
    BusyStageConfig later = config;
    later.presses = {{original.presses[0].seconds + 0.5, "btnVantle", false}};
    EXPECT_NE(Play(later, kUntilFrame).hash, original.hash) << "the hash does not see when the stage started";
}

} // namespace
} // namespace korvane
