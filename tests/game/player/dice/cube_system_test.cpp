// The cube of a kind: its sides' steps and bonuses, rolls and their refusals, the reset and its
// refund, and what a saved cube loads as.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/codec/json_record.h"
#include "tests/game/player/dice/dice_fixture.h"

namespace korvane {
namespace {

// Tests here change the cube through Load, the same entry point a saved cube uses, and read it
// back through SideList, so a step set by a test passes the same limits as a stored one.
class CubeSystemTest : public testing::DiceTablesFixture {
protected:
    static std::vector<int> Steps(const CubeSystem& cube)
    {
        std::vector<int> steps;
        for (const CubeSide& side : cube.SideList())
            steps.push_back(side.Step());
        return steps;
    }
    // Steps go in side order: POWER, HP, ARMOR. Give all three, because Load accepts a shorter
    // list and then the sides left out take no value from it.
    static void SetSteps(CubeSystem& cube, std::vector<int> steps)
    {
        CubeData data;
        for (int step : steps)
            data.SideData.push_back({step});
        cube.Load(data);
    }
};

TEST_F(CubeSystemTest, ANewCubeHasOneStepPerSide)
{
    DiceInfo kind(Row(kRoyal), 1, {});
    const CubeSystem& cube = kind.CubeSys();
    EXPECT_EQ(Steps(cube), (std::vector<int>{1, 1, 1}));
    EXPECT_EQ(cube.TotalCubeSteps(), 3);
    EXPECT_EQ(cube.MaxCubeSteps(), 3);
    // IsMax holds at 3 of 3 steps but does not stop a roll: the roll test below steps up a rank 1
    // cube whose sides already add up to 47.
    EXPECT_TRUE(cube.IsMax());
    const StatOperationList ops = cube.GetStatOperations();
    // Each side gives two operations, its step value and then its bonus, so index 5 is the ARMOR
    // side's bonus. A bonus not yet reached stays in the list with value 0, which keeps the count
    // at six at step 1.
    ASSERT_EQ(ops.size(), 6u);
    EXPECT_EQ(ops[0]->Type(), EStat::POWER);
    EXPECT_DOUBLE_EQ(ops[0]->Value(), 0.01);
    EXPECT_EQ(ops[0]->Description(), "CubeSide_Step_1");
    EXPECT_TRUE(ops[0]->IsBuffStat());
    EXPECT_DOUBLE_EQ(ops[1]->Value(), 0.0); // the bonus, not reached
    EXPECT_DOUBLE_EQ(ops[5]->Value(), 0.0);
}

TEST_F(CubeSystemTest, TheBonusStartsAtTheThreshold)
{
    DiceInfo kind(Row(kRoyal), 1, {});
    CubeSystem& cube = kind.CubeSys();
    struct Case {
        int step;
        double bonus;
    };
    // The HP side gives 0.02 a step and a single 0.2 from step 10 on: step 9 is 0.18, step 10 is
    // 0.2 + 0.2 = 0.4, and step 16 is 0.32 + 0.2 = 0.52.
    for (const Case c : {Case{9, 0.0}, Case{10, 0.2}, Case{16, 0.2}}) {
        SCOPED_TRACE(c.step);
        SetSteps(cube, {1, c.step, 1});
        const CubeSide& side = cube.SideList()[1];
        EXPECT_NEAR(side.BonusValue(), c.bonus, 1e-6);
        // RowBonusValue is the table's number whatever the step, while BonusValue is what
        // currently counts.
        EXPECT_NEAR(side.RowBonusValue(), 0.2, 1e-6);
        EXPECT_NEAR(side.FinalValue(), 0.02 * c.step + c.bonus, 1e-6);
    }
}

TEST_F(CubeSystemTest, ARollRaisesARandomSideUntilAllAreFull)
{
    DiceInfo kind(Row(kRoyal), 1, {});
    CubeSystem& cube = kind.CubeSys();
    // Only side 1 has room below 16, so the random pick has one possible outcome and the test does
    // not depend on the seed.
    SetSteps(cube, {16, 15, 16});
    GiveStock("cube_coin", 5);
    std::vector<int> rolled;
    // onCubeRolled is shared by every cube, and the lambda writes to a local, so the connection
    // must end with this scope.
    engine::ScopedConnection counted =
        CubeSystem::onCubeRolled().Add([&](CubeSide& s) { rolled.push_back(s.Index()); });
    int called = 0;
    EXPECT_EQ(cube.TryStepUp([&](CubeSide&) { ++called; }), EResult::SUCCESS);
    EXPECT_EQ(Steps(cube), (std::vector<int>{16, 16, 16}));
    EXPECT_EQ(rolled, (std::vector<int>{1}));
    EXPECT_EQ(called, 1);
    EXPECT_EQ(cube.TryStepUp(), EResult::FAIL_CUBE_SIDE_FULL);
    // Five coins less one: the refused roll on a full cube took no payment.
    EXPECT_EQ(DiceWallet::Stock("cube_coin"), 4);

    SetSteps(cube, {2, 2, 2});
    GiveStock("cube_coin", 0);
    EXPECT_EQ(cube.TryStepUp(), EResult::FAILURE);
    EXPECT_EQ(Steps(cube), (std::vector<int>{2, 2, 2}));
    EXPECT_EQ(rolled.size(), 1u);
}

TEST_F(CubeSystemTest, AResetPaysTheRankRowsFeeAndRefundsEveryStep)
{
    DiceInfo kind(Row(kRoyal), 2, {});
    CubeSystem& cube = kind.CubeSys();
    // Rank 2 charges 50 dia, so 60 leaves 10, and the refund is one coin per step: 5 + 3 + 1 = 9.
    SetSteps(cube, {5, 3, 1});
    EXPECT_FALSE(cube.CanReset());
    EXPECT_EQ(cube.TryReset(), EResult::FAIL_NOT_ENOUGH);
    EXPECT_EQ(Steps(cube), (std::vector<int>{5, 3, 1}));
    GiveStock("dia", 60);
    EXPECT_TRUE(cube.CanReset());
    EXPECT_EQ(cube.TryReset(), EResult::SUCCESS);
    // A reset goes down to step 0, below the step 1 a new cube starts with, so not even the first
    // step's value remains.
    EXPECT_EQ(Steps(cube), (std::vector<int>{0, 0, 0}));
    EXPECT_EQ(DiceWallet::Stock("cube_coin"), 9);
    EXPECT_EQ(DiceWallet::Stock("dia"), 10);
    for (const CubeSide& side : cube.SideList())
        EXPECT_EQ(side.FinalValue(), 0.0);
}

TEST_F(CubeSystemTest, ASavedCubeLoadsWhatItCan)
{
    struct Case {
        const char* saved;
        std::vector<int> steps;
    };
    const Case cases[] = {
        {R"({"SideData":[{"Step":4},{},{"Step":2}]})", {4, 1, 2}},
        {R"({"SideData":[{"Step":-2},{"Step":40},{"Step":16}]})", {0, 16, 16}},
        {R"({"SideData":[{"Step":3},{"Step":3},{"Step":3},{"Step":9}]})", {3, 3, 3}},
        {R"({"SideData":[{"Step":7}]})", {7, 1, 1}},
        {R"({})", {1, 1, 1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.saved);
        // A new kind for each case makes a side missing from the text show its built step 1, not a
        // step left by the case before.
        DiceInfo kind(Row(kRoyal), 1, {});
        std::string error;
        const auto data = engine::codec::ReadJson<CubeData>(c.saved, &error);
        // Out-of-range steps and missing fields are no parse errors; Load is what limits them to 0
        // … 16.
        ASSERT_TRUE(data) << error;
        kind.CubeSys().Load(*data);
        EXPECT_EQ(Steps(kind.CubeSys()), c.steps);
    }
}

} // namespace
} // namespace korvane
