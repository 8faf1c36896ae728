// The weighted pick of the rows' random draws.
#include <gtest/gtest.h>

#include <vector>

#include "game/tables/rows/row_random.h"

namespace Vessa {
namespace {

// Answers fixed draws in turn.
class ScriptedRandom final : public IRowRandom {
public:
    explicit ScriptedRandom(std::vector<float> values) : m_values(std::move(values)) {}
    float Value() override { return m_values[m_next++ % m_values.size()]; }
    std::int32_t Range(std::int32_t minInclusive, std::int32_t) override { return minInclusive; }

private:
    std::vector<float> m_values;
    std::size_t m_next = 0;
};

TEST(RandomInBasisPoint, Cases)
{
    struct Case {
        std::vector<std::int32_t> weights;
        float draw;
        std::int32_t expected;
    };
    const Case cases[] = {
        {{}, 0.5f, 0},
        {{0, 0, 0}, 0.5f, 0},
        {{70, 20, 10}, 0.75f, 1},  // 7500 fails 7000, leaves 500 < 2000
        {{70, 20, 10}, 0.0f, 0},
        {{70, 20, 10}, 0.95f, 2},
        {{1, 1, 1}, 0.3333f, 0},   // 3333 each, total 9999
        {{1, 1, 1}, 0.5f, 1},
        {{1, 1, 1}, 0.9999f, 2},
        {{5, 0}, 1.0f, 1},          // the draw reaches the total: the last index, whatever its weight
        {{1, 100000}, 0.0f, 1},    // below a ten-thousandth of the sum: never drawn
    };
    for (const Case& c : cases)
    {
        ScriptedRandom random({c.draw});
        EXPECT_EQ(RandomInBasisPoint(c.weights, random), c.expected) << "draw " << c.draw;
    }
}

TEST(RowRandom, DrawsStayInRangeAndAreSeeded)
{
    RowRandom a(7);
    RowRandom b(7);
    for (int i = 0; i < 200; ++i)
    {
        const float value = a.Value();
        EXPECT_GE(value, 0.0f);
        EXPECT_LE(value, 1.0f);
        EXPECT_EQ(value, b.Value());
        const std::int32_t n = a.Range(3, 6);
        EXPECT_GE(n, 3);
        EXPECT_LT(n, 6);
        EXPECT_EQ(n, b.Range(3, 6));
    }
    EXPECT_EQ(a.Range(4, 4), 4);
}

}  // namespace
}  // namespace Vessa
