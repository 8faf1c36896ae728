/*
 * Compares two rounding functions side by side on one table of values and digit counts, then
 * checks negative zero and non-finite input. Ties are judged on the shortest decimal digits of the
 * double and not on its exact binary value.
 */
#include "engine/text/rounding.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace engine {
namespace {

struct RoundingCase {
    double value;
    // Decimal places to keep; a negative count rounds left of the point, so 125 at -1 gives 120 or
    // 130.
    int digits;
    double halfToEven;
    double halfAwayFromZero;
};

class RoundingTable : public ::testing::TestWithParam<RoundingCase> {};

TEST_P(RoundingTable, RoundsOnTheShortestDecimalDigits)
{
    const RoundingCase& c = GetParam();
    // Exact equality is intended: the result must be the very double that the literal names.
    EXPECT_EQ(RoundHalfToEven(c.value, c.digits), c.halfToEven) << c.value << " @" << c.digits;
    EXPECT_EQ(RoundHalfAwayFromZero(c.value, c.digits), c.halfAwayFromZero) << c.value << " @" << c.digits;
}

// 1.015 gives 1.02 in both modes because the kept digit 1 is odd, while 1.025 splits because 2 is
// even.
INSTANTIATE_TEST_SUITE_P(Cases, RoundingTable,
                         ::testing::Values(RoundingCase{0.125, 2, 0.12, 0.13}, // exact binary tie
                                           RoundingCase{0.135, 2, 0.14, 0.14}, // binary slightly above
                                           RoundingCase{1.025, 2, 1.02, 1.03}, // binary slightly below
                                           RoundingCase{1.015, 2, 1.02, 1.02}, RoundingCase{2.5, 0, 2.0, 3.0},
                                           RoundingCase{3.5, 0, 4.0, 4.0}, RoundingCase{0.5, 0, 0.0, 1.0},
                                           RoundingCase{-2.5, 0, -2.0, -3.0}, RoundingCase{-0.125, 2, -0.12, -0.13},
                                           RoundingCase{9.995, 2, 10.0, 10.0}, // carries into a new digit
                                           RoundingCase{1234.5678, 2, 1234.57, 1234.57},
                                           RoundingCase{0.0049, 2, 0.0, 0.0}, RoundingCase{125.0, -1, 120.0, 130.0},
                                           RoundingCase{0.12, 5, 0.12, 0.12}, // fewer digits than asked
                                           RoundingCase{1e20, 2, 1e20, 1e20}, RoundingCase{12.5, 0, 12.0, 13.0}));

TEST(Rounding, KeepsSignOfZeroAndPassesNonFiniteValues)
{
    // -0.0 compares equal to 0.0, so only signbit can see the sign.
    EXPECT_TRUE(std::signbit(RoundHalfToEven(-0.4)));
    EXPECT_TRUE(std::isnan(RoundHalfToEven(std::numeric_limits<double>::quiet_NaN(), 2)));
    EXPECT_EQ(RoundHalfAwayFromZero(std::numeric_limits<double>::infinity(), 2),
              std::numeric_limits<double>::infinity());
}

} // namespace
} // namespace engine
