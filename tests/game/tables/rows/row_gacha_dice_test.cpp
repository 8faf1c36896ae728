// The gacha dice draw: band by weight, value inside the band, level clamp of the dice made.
#include <gtest/gtest.h>

#include <vector>

#include "game/tables/rows/row_gacha_dice.h"
#include "game/tables/tables.h"

namespace Vessa {
namespace {

// Draws: Value() answers the scripted band draws in turn; Range() answers the lower or upper end.
class ScriptedRandom final : public IRowRandom {
public:
    ScriptedRandom(std::vector<float> draws, bool upperEnd) : m_draws(std::move(draws)), m_upperEnd(upperEnd) {}
    float Value() override { return m_draws[m_next++ % m_draws.size()]; }
    std::int32_t Range(std::int32_t minInclusive, std::int32_t maxExclusive) override
    {
        return m_upperEnd && maxExclusive > minInclusive ? maxExclusive - 1 : minInclusive;
    }

private:
    std::vector<float> m_draws;
    std::size_t m_next = 0;
    bool m_upperEnd;
};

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
};

TEST_F(GachaDiceTest, LevelBands)
{
    struct Case {
        const char* name;
        RowGachaDice row;
        std::vector<float> draws;  // level band draw, then rank-experience band draw
        bool upperEnd;
        std::int32_t level;
        std::int32_t rankExp;
    };
    const Case cases[] = {
        {"band whose minimum equals its maximum", Row({7}, {7}, {1}), {0.5f, 0.0f}, true, 7, 10},
        {"lower end of the picked band", Row({1, 4}, {3, 6}, {50, 50}), {0.75f, 0.75f}, false, 4, 100},
        {"upper end included", Row({1, 4}, {3, 6}, {50, 50}), {0.25f, 0.75f}, true, 3, 200},
        {"a zero-weight band is never picked", Row({1, 8}, {2, 9}, {0, 10}), {0.0f, 0.0f}, false, 8, 0},
        {"above LevelMax becomes LevelMax", Row({5}, {50}, {1}), {0.5f, 0.0f}, true, 10, 10},
        {"level 0 becomes 1", Row({0}, {0}, {1}), {0.5f, 0.0f}, false, 1, 0},
        {"no bands: level 1 (and no draw)", Row({}, {}, {}), {0.0f}, false, 1, 0},
        {"band without bounds: level 1", Row({3}, {}, {1}), {0.5f, 0.0f}, false, 1, 0},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        ScriptedRandom random(c.draws, c.upperEnd);
        const GeneratedDice dice = c.row.GenerateDice(random);
        EXPECT_EQ(dice.DiceKey, "dice_a");
        EXPECT_EQ(dice.Level, c.level);
        EXPECT_EQ(dice.InitRankExp, c.rankExp);
        EXPECT_EQ(dice.UId, 0);
    }
}

TEST_F(GachaDiceTest, NeverAboveLevelMaxWithARealSource)
{
    const RowGachaDice row = Row({1, 8}, {5, 30}, {30, 70});
    RowRandom random(1234);
    bool sawLevelMax = false;
    for (int i = 0; i < 500; ++i)
    {
        const GeneratedDice dice = row.GenerateDice(random);
        EXPECT_GE(dice.Level, 1);
        EXPECT_LE(dice.Level, 10);
        EXPECT_TRUE((dice.InitRankExp >= 0 && dice.InitRankExp <= 10) || (dice.InitRankExp >= 100 && dice.InitRankExp <= 200));
        sawLevelMax = sawLevelMax || dice.Level == 10;
    }
    EXPECT_TRUE(sawLevelMax);
}

TEST_F(GachaDiceTest, UnknownDiceKeepsTheDrawnLevel)
{
    RowGachaDice row = Row({25}, {25}, {1});
    row.DiceKey = "no_such_dice";
    ScriptedRandom random({0.5f}, false);
    EXPECT_EQ(row.GenerateDice(random).Level, 25);
}

}  // namespace
}  // namespace Vessa
