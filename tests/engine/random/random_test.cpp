/*
 * Checks random draws on two levels: generator objects used directly, and the static Random
 * functions that share one current generator. A scripted subclass replaces the raw bits, which
 * lets a test hit the exact ends of a range that seeded draws would hardly reach. The shared
 * generator outlives a single test, so tests either seed it or install their own, and an installed
 * one has to be taken out again before it goes out of scope.
 */
#include "engine/random/random.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

namespace engine {
namespace {

// A generator whose raw bits a test chooses, to reach the exact ends of the ranges.
class ScriptedGenerator : public RandomGenerator {
public:
    explicit ScriptedGenerator(std::vector<std::uint64_t> bits) : m_bits(std::move(bits)) {}
    // Repeats the given bits in a circle, so a single entry makes every draw the same. The list
    // must hold at least one entry, or the remainder would divide by zero.
    std::uint64_t NextUInt64() override { return m_bits[m_next++ % m_bits.size()]; }

private:
    std::vector<std::uint64_t> m_bits;
    std::size_t m_next = 0;
};

TEST(Random, SeedGivesAFixedSequenceOnEveryPlatform)
{
    // Values of the reference xoshiro256** seeded through SplitMix64; a change here breaks replays.
    RandomGenerator g(42);
    EXPECT_EQ(g.NextUInt64(), 0x15780b2e0c2ec716ull);
    EXPECT_EQ(g.NextUInt64(), 0x6104d9866d113a7eull);
    EXPECT_EQ(g.NextUInt64(), 0xae17533239e499a1ull);

    // The same seed on the shared generator must give the same stream. Read as fractions of 2^64,
    // the three raw values above are about 0.084, 0.379 and 0.680, which scaled by 100 give the
    // first three draws 8, 37 and 68.
    ScopedRandomSeed seed(42);
    const std::vector<int> expected = {8, 37, 68, 92, 99, 76, 71, 85, 76, 58};
    std::vector<int> drawn;
    for (int i = 0; i < 10; ++i) {
        drawn.push_back(Random::Range(0, 100));
    }
    EXPECT_EQ(drawn, expected);
}

TEST(Random, ReseedingAndStateReplayTheSameDraws)
{
    ScopedRandomSeed seed(1234);
    const auto state = Random::GetState();
    std::vector<float> first;
    for (int i = 0; i < 50; ++i) {
        // Mixing three kinds of draw means the replay matches only if each kind uses up the same
        // amount of the stream again.
        first.push_back(Random::Range(-3.0f, 7.5f));
        first.push_back(Random::Value());
        first.push_back(Random::InsideUnitCircle().x);
    }
    Random::SetState(state);
    for (std::size_t i = 0; i < first.size(); i += 3) {
        EXPECT_EQ(Random::Range(-3.0f, 7.5f), first[i]);
        EXPECT_EQ(Random::Value(), first[i + 1]);
        EXPECT_EQ(Random::InsideUnitCircle().x, first[i + 2]);
    }
    Random::Seed(99);
    const int a = Random::Range(0, 1000000);
    Random::Seed(99);
    EXPECT_EQ(Random::Range(0, 1000000), a);
}

TEST(Random, ScopedSeedRestoresThePreviousStream)
{
    Random::Seed(5);
    const auto before = Random::GetState();
    {
        ScopedRandomSeed seed(77);
        // The draw moves the scoped stream on, and leaving the block must still bring back exactly
        // the state saved before it.
        Random::Value();
    }
    EXPECT_EQ(Random::GetState(), before);
}

TEST(Random, IntegerRangeIsHalfOpenAndCoversEveryValue)
{
    RandomGenerator g(3);
    struct Case {
        int lo, hi;
    };
    for (const Case c : {Case{0, 1}, Case{0, 6}, Case{-3, 4}, Case{10, 13}}) {
        // One slot per possible value, shifted by the low end: for -3 to 4 there are 7 slots, and
        // a draw of -3 counts in slot 0.
        std::vector<int> counts(static_cast<std::size_t>(c.hi - c.lo), 0);
        for (int i = 0; i < 6000; ++i) {
            const int v = g.Range(c.lo, c.hi);
            ASSERT_GE(v, c.lo);
            ASSERT_LT(v, c.hi);
            ++counts[static_cast<std::size_t>(v - c.lo)];
        }
        for (const int n : counts) {
            // Each value must reach half of its even share: with 7 values that is 6000 / 7 / 2, or
            // 428 in whole numbers.
            EXPECT_GT(n, 6000 / static_cast<int>(counts.size()) / 2) << c.lo << ".." << c.hi;
        }
    }
    // An empty or reversed range has nothing to choose from and answers its first argument.
    EXPECT_EQ(g.Range(5, 5), 5);
    EXPECT_EQ(g.Range(5, 2), 5);
    // The width of this range does not fit in an int, so it covers the case where a plain hi - lo
    // would overflow.
    const int wide = g.Range(std::numeric_limits<int>::min(), std::numeric_limits<int>::max());
    EXPECT_LT(wide, std::numeric_limits<int>::max());
}

TEST(Random, FloatRangeIsClosedAndValueIsHalfOpen)
{
    ScriptedGenerator top({~0ull});
    EXPECT_EQ(top.Range(0.0f, 1.0f), 1.0f);
    EXPECT_EQ(top.Range(2.0f, 5.0f), 5.0f);
    EXPECT_LT(top.Value(), 1.0f);
    ScriptedGenerator bottom({0});
    EXPECT_EQ(bottom.Range(2.0f, 5.0f), 2.0f);
    EXPECT_EQ(bottom.Value(), 0.0f);
    EXPECT_EQ(top.Range(5.0f, 2.0f), 2.0f); // ends in either order

    RandomGenerator g(11);
    double sum = 0;
    for (int i = 0; i < 10000; ++i) {
        const float v = g.Range(-2.0f, 2.0f);
        ASSERT_GE(v, -2.0f);
        ASSERT_LE(v, 2.0f);
        const float u = g.Value();
        ASSERT_GE(u, 0.0f);
        ASSERT_LT(u, 1.0f);
        sum += u;
    }
    // The mean of 10000 even draws strays by about 0.003, so a tolerance of 0.02 leaves ample
    // room.
    EXPECT_NEAR(sum / 10000, 0.5, 0.02);
}

TEST(Random, InsideUnitCircleIsInsideAndSpreadOverTheDisc)
{
    ScopedRandomSeed seed(8);
    int inner = 0;
    for (int i = 0; i < 4000; ++i) {
        const auto p = Random::InsideUnitCircle();
        ASSERT_LE(p.x * p.x + p.y * p.y, 1.0f);
        if (std::sqrt(p.x * p.x + p.y * p.y) < 0.5f) {
            ++inner;
        }
    }
    EXPECT_NEAR(inner / 4000.0, 0.25, 0.03); // uniform over area: a quarter lies within radius 0.5
}

TEST(Random, InstalledGeneratorReceivesEveryDraw)
{
    ScriptedGenerator scripted({~0ull});
    Random::Install(&scripted);
    EXPECT_EQ(Random::Range(3, 9), 8);
    EXPECT_EQ(Random::Range(1.5f, 2.5f), 2.5f);
    // Null brings another generator back into use. It has to happen before scripted is destroyed,
    // since Random was given its address.
    Random::Install(nullptr);
    EXPECT_NE(&Random::Generator(), &scripted);

    ScriptedGenerator middle({1ull << 63}); // Value() == 0.5
    Random::Install(&middle);
    const auto p = Random::InsideUnitCircle();
    EXPECT_EQ(p.x, 0.0f);
    EXPECT_EQ(p.y, 0.0f);
    Random::Install(nullptr);
    EXPECT_NE(&Random::Generator(), &scripted);
}

} // namespace
} // namespace engine
