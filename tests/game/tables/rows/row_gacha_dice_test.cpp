// The gacha dice draw: band by weight, value inside the band, level clamp of the dice made.
#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "engine/random/random.h"
#include "game/tables/rows/row_gacha_dice.h"
#include "game/tables/tables.h"

namespace Vessa {
namespace {

// Enough draws to reach the ends of the small level bands: level 1 in the two-band case has a
// chance of about 0.3 / 3 = 0.1 per draw, if levels within a band are equally likely.
constexpr int kDraws = 400;

// Tables::Dice() is shared by all tests, so the one dice with LevelMax 10 is loaded before each
// test and an empty list after it.
class GachaDiceTest : public testing::Test {
protected:
    void SetUp() override
    {
        RowDice dice;
        dice.Key = "dice_a";
        dice.LevelMax = 10;
        ASSERT_TRUE(Tables::Dice().Load({dice}));
    }
    void TearDown() override { ASSERT_TRUE(Tables::Dice().Load({})); }

    static RowGachaDice Row(std::vector<std::int32_t> levelMin, std::vector<std::int32_t> levelMax,
                            std::vector<std::int32_t> levelRate)
    {
        RowGachaDice row;
        row.Key = "gacha_a";
        row.DiceKey = "dice_a";
        row.LevelRangeMin = std::move(levelMin);
        row.LevelRangeMax = std::move(levelMax);
        row.LevelRate = std::move(levelRate);
        row.RankExpMin = {0, 100};
        row.RankExpMax = {10, 200};
        row.RankExpRate = {50, 50};
        return row;
    }

    // Every level and rank experience that kDraws draws give.
    static std::pair<std::set<int>, std::set<int>> Outcomes(const RowGachaDice& row)
    {
        std::set<int> levels;
        std::set<int> rankExps;
        for (int i = 0; i < kDraws; ++i) {
            const GeneratedDice dice = row.GenerateDice();
            EXPECT_EQ(dice.DiceKey, row.DiceKey);
            EXPECT_EQ(dice.UId, 0);
            levels.insert(dice.Level);
            rankExps.insert(dice.InitRankExp);
        }
        return {levels, rankExps};
    }

    // A member is constructed before SetUp and lives through the test, so each test draws from the
    // same seed and gives the same outcome on each run.
    engine::ScopedRandomSeed seed{20261230};
};

TEST_F(GachaDiceTest, LevelBands)
{
    struct Case {
        const char* name;
        RowGachaDice row;
        int lowest;
        int highest;
    };
    // In the fourth case a drawn level of 37 has to come out as 10, the LevelMax of dice_a.
    const Case cases[] = {
        {"a band whose minimum equals its maximum", Row({7}, {7}, {1}), 7, 7},
        {"both ends of a band are drawn", Row({2}, {4}, {1}), 2, 4},
        {"a zero-weight band is never picked", Row({1, 8}, {2, 9}, {0, 10}), 8, 9},
        {"never above LevelMax", Row({5}, {50}, {1}), 5, 10},
        {"two bands, one above LevelMax", Row({1, 8}, {3, 30}, {30, 70}), 1, 10},
        {"level 0 becomes 1", Row({0}, {0}, {1}), 1, 1},
        {"no bands: level 1", Row({}, {}, {}), 1, 1},
        {"a band without bounds: level 1", Row({3}, {}, {1}), 1, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto [levels, rankExps] = Outcomes(c.row);
        EXPECT_EQ(*levels.begin(), c.lowest);
        EXPECT_EQ(*levels.rbegin(), c.highest);
        for (int rankExp : rankExps)
            EXPECT_TRUE((rankExp >= 0 && rankExp <= 10) || (rankExp >= 100 && rankExp <= 200)) << rankExp;
        // One end is enough: 200 has a chance of about 0.5 / 101 per draw, so 400 draws can miss
        // it.
        EXPECT_TRUE(rankExps.count(0) == 1 || rankExps.count(200) == 1); // the bands' ends are reached
    }
}

TEST_F(GachaDiceTest, RankExperienceBandsFollowTheirWeights)
{
    RowGachaDice row = Row({1}, {1}, {1});
    // With weight 0 the band 0 to 10 is never picked, which leaves 100 to 200.
    row.RankExpRate = {0, 1};
    const auto [levels, rankExps] = Outcomes(row);
    EXPECT_GE(*rankExps.begin(), 100);
    EXPECT_EQ(*rankExps.rbegin(), 200);
}

TEST_F(GachaDiceTest, UnknownDiceKeepsTheDrawnLevel)
{
    // Level 25 is above the LevelMax of dice_a, so a clamp against the wrong dice would show as
    // 10.
    RowGachaDice row = Row({25}, {25}, {1});
    row.DiceKey = "no_such_dice";
    EXPECT_EQ(row.GenerateDice().Level, 25);
}

TEST_F(GachaDiceTest, ASeedReplaysTheDraws)
{
    const RowGachaDice row = Row({1, 4}, {3, 9}, {40, 60});
    const auto draw = [&row] {
        const GeneratedDice dice = row.GenerateDice();
        // Packs both results into one number without overlap, as the experience stays at 200 or
        // below: level 3 with 150 gives 3150.
        return dice.Level * 1000 + dice.InitRankExp;
    };
    std::vector<int> first;
    {
        engine::ScopedRandomSeed replay(99);
        for (int i = 0; i < 20; ++i)
            first.push_back(draw());
    }
    engine::ScopedRandomSeed replay(99);
    for (int i = 0; i < 20; ++i)
        EXPECT_EQ(first[i], draw());
}

} // namespace
} // namespace Vessa
