/*
 * Checks the helpers for weighted picks, safe lookups, comparison, random points, dictionary
 * serialization and enum-like classes. Where one exact outcome matters, a scripted random source
 * supplies the draw; where a distribution or a range matters, a fixed seed keeps the run
 * repeatable. Much of the weight lies on the edges: empty or null input, zero and negative
 * weights, and draws right at a boundary.
 */
#include "game/core/collections/collection_extensions.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

#include "game/core/collections/collection_extensions.h"
#include "game/core/collections/serialized_dictionary.h"
#include "game/core/math/compare_util.h"
#include "game/core/math/extension_methods.h"
#include "game/core/types/enum_class.h"
#include "tests/game/core/scripted_random.h"

using korvane::CollectionExtension;
using korvane::testing::ScriptedRandom;

namespace {

// One pick: the weights, the forced draw and the index that must come out.
struct PickCase {
    std::vector<int> weights;
    double draw; // the uniform value in [0, 1)
    int expected;
};

class RandomInBasisPointTest : public ::testing::TestWithParam<PickCase> {};

TEST_P(RandomInBasisPointTest, WalksBasisPointWeights)
{
    ScriptedRandom random;
    // The draw is queued before the call and the source is not passed in, so it has to stay alive
    // while the pick runs.
    random.PushValue(GetParam().draw);
    EXPECT_EQ(CollectionExtension::RandomInBasisPoint(GetParam().weights), GetParam().expected);
}

// This is 1 - 2^-24, the largest float below 1. Times 10000 it is still under 10000, so it stands
// for the very last basis point, 9999.
constexpr double kHighestDraw = 1.0 - 1.0 / 16777216.0;

// Each weight is scaled to 10000 * weight / sum, rounded down, and the draw is reduced by each
// share until it fits. For {70, 20, 10} and 0.95 that is 9500 - 7000 = 2500, then 2500 - 2000 =
// 500, which is below 1000, so index 2. A draw of exactly 7000 already belongs to index 1, because
// the test is strictly less. A sum of zero, as in {5, -5}, and an empty list both give index 0.
INSTANTIATE_TEST_SUITE_P(Cases, RandomInBasisPointTest,
                         ::testing::Values(PickCase{{70, 20, 10}, 0.75, 1}, // 7500: past 7000, 500 left < 2000
                                           PickCase{{70, 20, 10}, 0.0, 0}, PickCase{{70, 20, 10}, 0.6999, 0},
                                           PickCase{{70, 20, 10}, 0.70001, 1}, PickCase{{70, 20, 10}, 0.95, 2},
                                           PickCase{{70, 20, 10}, kHighestDraw, 2}, PickCase{{}, 0.5, 0},
                                           PickCase{{0, 0, 0}, 0.5, 0}, PickCase{{5, -5}, 0.5, 0},
                                           // 3333 each, total 9999: every index reachable.
                                           PickCase{{1, 1, 1}, 0.0, 0}, PickCase{{1, 1, 1}, 0.5, 1},
                                           PickCase{{1, 1, 1}, kHighestDraw, 2},
                                           // A zero-weight last entry is never drawn, even by the highest draw.
                                           PickCase{{5, 0}, kHighestDraw, 0}, PickCase{{5, 0}, 0.0, 0},
                                           // A weight below 1/10000 of the sum scales to 0 and is skipped.
                                           PickCase{{1, 100000}, 0.0, 1}, PickCase{{0, 0, 5}, 0.0, 2},
                                           PickCase{{3, 0, 7}, 0.3001, 2}, PickCase{{3, 0, 7}, 0.2999, 0}));

TEST(RandomInBasisPoint, SeededDrawsFollowTheWeights)
{
    engine::ScopedRandomSeed seed(42);
    const std::array<int, 3> weights = {70, 20, 10};
    std::array<int, 3> counts{};
    const int draws = 20000;
    for (int i = 0; i < draws; ++i)
        ++counts[static_cast<std::size_t>(CollectionExtension::RandomInBasisPoint(weights))];
    // With 20000 draws the standard deviation of a 0.70 share is about 0.003, so a tolerance of
    // 0.02 leaves roughly six of them.
    EXPECT_NEAR(counts[0] / double(draws), 0.70, 0.02);
    EXPECT_NEAR(counts[1] / double(draws), 0.20, 0.02);
    EXPECT_NEAR(counts[2] / double(draws), 0.10, 0.02);
}

TEST(Shuffle, PermutesInPlaceAndReturnsAnElement)
{
    engine::ScopedRandomSeed seed(7);
    std::vector<int> list = {1, 2, 3, 4, 5, 6, 7, 8};
    // The result is a reference into the list itself, so the list must not be resized while it is
    // in use.
    int& picked = CollectionExtension::Shuffle(list, 2);
    EXPECT_NE(std::find(list.begin(), list.end(), picked), list.end());
    // Sorting a copy shows that nothing was lost or doubled, whatever order the shuffle left.
    std::vector<int> sorted = list;
    std::sort(sorted.begin(), sorted.end());
    EXPECT_EQ(sorted, (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8}));
    std::vector<int> empty;
    // An empty list has no element to refer to, so the call throws instead of returning.
    EXPECT_THROW(CollectionExtension::Shuffle(empty, 1), std::out_of_range);
}

struct RateItem : korvane::IRateGrade {
    RateItem(int rate, korvane::EGrade grade) : rate(rate), grade(grade) {}
    int Rate() const override { return rate; }
    korvane::EGrade Grade() const override { return grade; }
    int rate;
    korvane::EGrade grade;
};

TEST(PickByRate, SkipsNonPositiveRatesButCountsThemInTheTotal)
{
    using Pellam::Extensions::CollectionExtensions;
    // The total is the signed sum 0 + 5 - 2 + 7 = 10, but the walk skips a and c, so its running
    // sum goes 5, then 12. A draw of 5 is not below 5 and falls through to d. Since the skipped -2
    // still lowers the total, draws stop at 9 and d gets five of its seven chances.
    RateItem a(0, korvane::EGrade::A), b(5, korvane::EGrade::A), c(-2, korvane::EGrade::A), d(7, korvane::EGrade::A);
    std::vector<RateItem*> items = {&a, &b, &c, &d};
    ScriptedRandom random;
    // total 10: r = 0..4 → b, 5..9 → d (running sum 12 once d is walked)
    random.PushRange(0, 10);
    EXPECT_EQ(CollectionExtensions::PickByRate(items), &b);
    random.PushRange(5, 10);
    EXPECT_EQ(CollectionExtensions::PickByRate(items), &d);
    EXPECT_EQ(CollectionExtensions::PickByRate(std::vector<RateItem*>{}), nullptr);
}

TEST(PickByRate, LowGradePicksOnlyAmongTheLowestGrade)
{
    using Pellam::Extensions::CollectionExtensions;
    RateItem high(100, korvane::EGrade::S), low1(1, korvane::EGrade::C), low2(1, korvane::EGrade::C);
    std::vector<RateItem*> items = {&high, &low1, &low2};
    ScriptedRandom random;
    // Only the two C items count, so the total is 2 and the rate of 100 on the S item plays no
    // part. A draw of 1 is not below low1's running sum of 1, so low2 is taken.
    random.PushRange(1, 2);
    EXPECT_EQ(CollectionExtensions::PickByRateLowGrade(items), &low2);
}

TEST(CollectionExtensions, SafeLookups)
{
    using Pellam::Extensions::CollectionExtensions;
    std::map<int, int*> dictionary;
    int value = 3;
    dictionary[1] = &value;
    EXPECT_EQ(CollectionExtensions::Get(dictionary, 1), &value);
    EXPECT_EQ(CollectionExtensions::Get(dictionary, 2), nullptr);

    int x = 1, equalToX = 1;
    std::vector<int*> list = {&x};
    EXPECT_EQ(CollectionExtensions::GetIndex(list, &x), 0);
    EXPECT_EQ(CollectionExtensions::GetIndex(list, &equalToX), -1); // equal but distinct
    // A bare nullptr carries no list type, so the cast supplies one. A null list is answered like
    // a list that lacks the item.
    EXPECT_EQ(CollectionExtensions::GetIndex(static_cast<const std::vector<int*>*>(nullptr), &x), -1);

    EXPECT_EQ(CollectionExtensions::GetSafe(list, 0), &x);
    // Index 1 is one past the end of a one-element list and gives null instead of an exception.
    EXPECT_EQ(CollectionExtensions::GetSafe(list, 1), nullptr);
    EXPECT_TRUE(CollectionExtensions::IsNullOrEmpty(static_cast<const std::vector<int>*>(nullptr)));
    EXPECT_TRUE(CollectionExtensions::IsNullOrEmpty(std::string()));
    EXPECT_FALSE(CollectionExtensions::IsNullOrEmpty(list));
}

TEST(CompareUtil, ComparesStrictly)
{
    using korvane::CompareUtil;
    using korvane::EComparison;
    EXPECT_TRUE(CompareUtil::Compare(EComparison::EQUAL, 0.1f, 0.1f));
    EXPECT_FALSE(CompareUtil::Compare(EComparison::OVER, 0.5f, 0.5f));
    EXPECT_TRUE(CompareUtil::Compare(EComparison::OVER, 0.6f, 0.5f));
    EXPECT_TRUE(CompareUtil::Compare(EComparison::UNDER, 0.4f, 0.5f));
    // A value outside the known comparisons gives false, even though 0.4 against 0.5 would satisfy
    // an under test.
    EXPECT_FALSE(CompareUtil::Compare(static_cast<EComparison>(7), 0.4f, 0.5f));
}

TEST(RandomPointInAnnulus, ZeroOriginIsTakenAsOneOne)
{
    engine::ScopedRandomSeed seed(3);
    for (int i = 0; i < 50; ++i) {
        // Equal inner and outer radii leave only the direction random, so each point must lie
        // exactly 2 from the centre. Measuring from (1, 1) shows the replaced origin.
        const engine::Vector2 p = korvane::ExtensionMethods::RandomPointInAnnulus({0.0f, 0.0f}, 2.0f, 2.0f);
        EXPECT_NEAR(std::hypot(p.x - 1.0f, p.y - 1.0f), 2.0f, 1e-4f);
    }
    for (int i = 0; i < 50; ++i) {
        // One zero component is not enough to trigger the replacement: (5, 0) is used as it
        // stands.
        const engine::Vector2 p = korvane::ExtensionMethods::RandomPointInAnnulus({5.0f, 0.0f}, 1.0f, 3.0f);
        const float d = std::hypot(p.x - 5.0f, p.y);
        EXPECT_GE(d, 1.0f - 1e-4f);
        EXPECT_LE(d, 3.0f + 1e-4f);
    }
}

TEST(SerializedDictionary, ReadsUpToTheShorterListAndKeepsTheLaterRepeat)
{
    korvane::SerializedDictionary<int, std::string> dictionary;
    dictionary.keyData = {1, 2, 3};
    // Key 3 has no partner value and is dropped, which leaves two entries.
    dictionary.valueData = {"a", "b"};
    dictionary.OnAfterDeserialize();
    EXPECT_EQ(dictionary.size(), 2u);
    dictionary.keyData = {4, 4};
    dictionary.valueData = {"x", "y"};
    // Reading again replaces the old contents: keys 1 and 2 are gone, and the repeated key 4 keeps
    // its second value.
    dictionary.OnAfterDeserialize();
    ASSERT_EQ(dictionary.size(), 1u);
    EXPECT_EQ(dictionary[4], "y");
    dictionary[5] = "z";
    // Writing back rebuilds both lists from the entries, so the repeated 4 does not return and
    // each key shares its index with its value.
    dictionary.OnBeforeSerialize();
    EXPECT_EQ(dictionary.keyData, (std::vector<int>{4, 5}));
    EXPECT_EQ(dictionary.valueData, (std::vector<std::string>{"y", "z"}));
}

// The constructor is private, so new ids are made only by the class's own static values.
class Colour : public korvane::EnumClassOf<Colour> {
public:
    static const Colour Red;
    static const Colour Blue;

private:
    Colour(int id, std::string name) : EnumClassOf(id, std::move(name)) {}
};
// Static objects in one source file are initialized in the order of their definitions. Red comes
// first with the higher id, so the listing can be told apart from one sorted by id.
const Colour Colour::Red{2, "Red"};
const Colour Colour::Blue{1, "Blue"};

class Shape : public korvane::EnumClassOf<Shape> {
public:
    static const Shape Round;

private:
    Shape(int id, std::string name) : EnumClassOf(id, std::move(name)) {}
};
const Shape Shape::Round{2, "Round"};

TEST(EnumClass, ValuesInDeclarationOrderComparedByClassAndId)
{
    const auto all = korvane::EnumClass::GetAll<Colour>();
    ASSERT_EQ(all.size(), 2u);
    EXPECT_EQ(all[0], &Colour::Red);
    EXPECT_EQ(all[1]->ToString(), "Blue");
    EXPECT_TRUE(Colour::Red.Equals(Colour::Red));
    EXPECT_FALSE(Colour::Red.Equals(Shape::Round)); // same id, other class
    // Comparison goes by id, 2 against 1, and not by the order of definition, in which Red comes
    // first.
    EXPECT_GT(Colour::Red.CompareTo(Colour::Blue), 0);
}

} // namespace
