// A spawn row places its monsters along loops or as a group that shows up all at once.
#include "game/battle/waves/spawn.h"

#include <gtest/gtest.h>

#include "tests/game/battle/waves/spawn_fixture.h"

namespace korvane {
namespace {

// Runs single spawn rows without a wave around them and checks where and when their monsters
// appear. Start loads the row and runs its routine on the spawn controller, under whose transform
// the monsters are placed. The tests then step the clock and read the spawn's active actors, their
// positions, whether they are shown, and the flag for finished loops. The line counts of a row
// choose between a line, placed by loops and intervals, and a group.
class SpawnTest : public testing::SpawnFixture {
protected:
    std::shared_ptr<Spawn> Start(const Vessa::RowSpawn& row)
    {
        Load({row}, {});
        auto spawn = std::make_shared<Spawn>(*Vessa::Tables::Spawn().Get(row.Key));
        spawner->StartRoutine(Spawn::Perform(spawn, engine::Ref<engine::Transform>(spawner->GetTransform())));
        return spawn;
    }
    static std::vector<std::pair<float, float>> Positions(const Spawn& spawn)
    {
        std::vector<std::pair<float, float>> positions;
        for (const auto& actor : spawn.ActiveActors())
            positions.emplace_back(actor->GetTransform()->Position().x, actor->GetTransform()->Position().y);
        return positions;
    }
    static int Shown(const Spawn& spawn)
    {
        int shown = 0;
        for (const auto& actor : spawn.ActiveActors())
            shown += actor->GetGameObject()->ActiveSelf() ? 1 : 0;
        return shown;
    }
};

TEST_F(SpawnTest, AGroupIsPlacedOnePerFrameAroundItsRowPositionAndShownTogether)
{
    // The spawn count is 0 on purpose: a group takes its size from the line counts, here 2 × 2.
    Vessa::RowSpawn row = LineRow("group", "mon_slime", 1, 0, 0, 0.5f);
    row.LineCountX = 2;
    row.LineCountY = 2;
    row.GapBetween = {1, 1};
    row.PositionX = 0;
    row.PositionY = 5;
    auto spawn = Start(row);
    EXPECT_EQ(spawn->ActiveActors().size(), 1u) << "the first member is placed at once";
    // The first member came with Start, so three more frames complete the four.
    runner->Step(3);
    using P = std::vector<std::pair<float, float>>;
    // X runs fastest. With two per side and a gap of 1 the offsets are -1 and 0, so around (0, 5)
    // the columns fall on -1 and 0 and the rows on 4 and 5.
    EXPECT_EQ(Positions(*spawn), (P{{-1, 4}, {0, 4}, {-1, 5}, {0, 5}}));
    EXPECT_EQ(Shown(*spawn), 0);
    // The two waits of 0.5 s make 1 s. Three frames and 0.9 s come to about 0.95 s, just short of
    // it; the next 0.2 s goes past it.
    StepSeconds(0.9); // one loop wait and the final wait
    EXPECT_EQ(Shown(*spawn), 0);
    EXPECT_FALSE(spawn->bLoopComplete);
    StepSeconds(0.2);
    EXPECT_EQ(Shown(*spawn), 4);
    EXPECT_TRUE(spawn->bLoopComplete);
    EXPECT_TRUE(spawn->IsUnfinished()) << "hidden or shown, the members count until released";
}

struct LoopCase {
    const char* name;
    int lineX, lineY, loops;
    double completeAfter; // seconds; 0: at once
    std::size_t placed;
};

// The leading :: is needed because plain testing means korvane::testing here.
class SpawnLoopTest : public SpawnTest, public ::testing::WithParamInterface<LoopCase> {};

TEST_P(SpawnLoopTest, CompletesWhenItsLoopsEnd)
{
    const LoopCase& c = GetParam();
    Vessa::RowSpawn row = LineRow("s", "mon_slime", c.loops, 2, 0.25f, 0.5f);
    row.LineCountX = c.lineX;
    row.LineCountY = c.lineY;
    auto spawn = Start(row);
    if (c.completeAfter > 0) {
        EXPECT_FALSE(spawn->bLoopComplete);
        // The flag is checked 0.05 s before and after the expected moment, which is 1.95 s and
        // 2.05 s for the 2 s case; a margin of three frames absorbs the rounding to whole frames.
        StepSeconds(c.completeAfter - 0.05);
        EXPECT_FALSE(spawn->bLoopComplete);
        StepSeconds(0.1);
    }
    EXPECT_TRUE(spawn->bLoopComplete);
    EXPECT_EQ(spawn->ActiveActors().size(), c.placed);
}

// Every row has a count of 2, a spawn interval of 0.25 s and a loop interval of 0.5 s. Two line
// loops take 2 × (2 × 0.25 + 0.5) = 2 s. A group waits 0.5 s per loop and 0.5 s at the end, so no
// loops give 0.5 s and one gives 1 s. A single nonzero line count already selects the group, and 3
// × 0 members place nothing.
INSTANTIATE_TEST_SUITE_P(Cases, SpawnLoopTest,
                         ::testing::Values(LoopCase{"LineWithoutLoops", 0, 0, 0, 0, 0},
                                           LoopCase{"GroupWithoutLoopsWaitsOnce", 2, 2, 0, 0.5, 0},
                                           LoopCase{"OneLineCountOfZeroPlacesNothing", 3, 0, 1, 1.0, 0},
                                           LoopCase{"TwoLoopsOfTwo", 0, 0, 2, 2.0, 4}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(FloatsToVector3, ReadsTwoOrThreeValuesElseOnes)
{
    EXPECT_EQ(FloatsToVector3({2, 3}), (engine::Vector3{2, 3, 0}));
    EXPECT_EQ(FloatsToVector3({2, 3, 4}), (engine::Vector3{2, 3, 4}));
    // A single value is not used for x; any length other than two or three gives ones throughout.
    EXPECT_EQ(FloatsToVector3({2}), (engine::Vector3{1, 1, 1}));
    EXPECT_EQ(FloatsToVector3({}), (engine::Vector3{1, 1, 1}));
}

} // namespace
} // namespace korvane
