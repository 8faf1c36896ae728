/*
 * Checks the arithmetic of a single Stat and the StatOperation values that feed it. A
 * parameterised test writes a default and two bounds into a table row, builds a system on it, adds
 * operations and compares the final value with the pure one, which leaves buffs out. The other
 * tests cover the totals behind the formula, the parsing of bounds, rounding of operation values,
 * row lookup in the process-wide table and the text form. Rows are filled in before the system is
 * built, because a stat computes its value from them at construction.
 */
#include "game/skills/stats/stat.h"

#include <gtest/gtest.h>

#include <limits>
#include <vector>

#include "game/skills/stats/stat_system.h"
#include "tests/game/skills/stats/fake_stat_rows.h"

namespace korvane {
namespace {

using test::FakeStatTable;
using test::ScopedStatTable;

// A short form of one operation for the case table. An operation marked as a buff counts towards
// Final but not towards PureFinal.
struct Op {
    EStatOperate kind;
    double value;
    bool isBuff = false;
};

struct FormulaCase {
    // Doubles as the GoogleTest parameter name, so it must be unique and free of spaces and
    // punctuation.
    const char* name;
    double defaultValue;
    // Bounds are text, as in the table: a number or one of the keywords MIN and MAX.
    const char* minValue;
    const char* maxValue;
    std::vector<Op> ops;
    double expectedFinal;
    double expectedPureFinal;
};

class StatFormula : public testing::TestWithParam<FormulaCase> {};

TEST_P(StatFormula, FinalAndPureFinal)
{
    const FormulaCase& c = GetParam();
    FakeStatTable table;
    // Operations look up their row in the process-wide table, not in the one given to the system,
    // so the same table is installed in both places.
    ScopedStatTable scoped(table);
    auto& row = table.Row(EStat::POWER);
    row.defaultValue = c.defaultValue;
    row.minValue = c.minValue;
    row.maxValue = c.maxValue;
    StatSystem system(table);
    StatOperationList ops;
    for (const Op& op : c.ops)
        ops.push_back(StatOperation::Make(EStat::POWER, op.kind, op.value, "test", op.isBuff));
    system.AddOperations(ops, true);

    const Stat& stat = system[EStat::POWER];
    EXPECT_DOUBLE_EQ(stat.Final(), c.expectedFinal);
    EXPECT_DOUBLE_EQ(stat.PureFinal(), c.expectedPureFinal);
    // The conversion to double must give the clamped final value, buffs included.
    EXPECT_DOUBLE_EQ(static_cast<double>(stat), c.expectedFinal);
    EXPECT_FLOAT_EQ(stat.FinalFloat(), static_cast<float>(c.expectedFinal));
}

constexpr auto A = EStatOperate::ABSOLUTE;
constexpr auto M = EStatOperate::MULTIPLY;
constexpr auto P = EStatOperate::PERCENTAGE;

// The result is (default + absolutes) × (1 + multiplies) × (1 + percentages), clamped to the
// bounds. Values of one kind add up first, so order does not matter: MixedKindsInAnyOrder gives
// (100 + 20 - 20) × 1.5 × 1.1 = 165. The pure result drops the buffs: BuffAbsoluteLeavesPure has
// (10 + 100) × 1.5 = 165 against 10 × 1.5 = 15. Both results are clamped separately, so 110
// becomes 50 while the pure value stays at 10. The upper bound wins when the bounds cross: 5
// between "10" and "3" gives 3.
INSTANTIATE_TEST_SUITE_P(
    Cases, StatFormula,
    testing::Values(
        FormulaCase{"NoOperationsIsDefault", 7, "MIN", "MAX", {}, 7, 7},
        FormulaCase{"NoOperationsDefaultClampedUp", -5, "0", "MAX", {}, 0, 0},
        FormulaCase{"NoOperationsDefaultClampedDown", 50, "MIN", "10", {}, 10, 10},
        FormulaCase{"AbsolutesSum", 10, "MIN", "MAX", {{A, 5}, {A, -2}}, 13, 13},
        FormulaCase{"MultipliesSumWithinKind", 10, "MIN", "MAX", {{M, 0.5}, {M, 0.5}}, 20, 20},
        FormulaCase{"MultiplyTimesPercentage", 10, "MIN", "MAX", {{M, 0.5}, {P, 0.5}}, 22.5, 22.5},
        FormulaCase{
            "MixedKindsInAnyOrder", 100, "MIN", "MAX", {{P, 0.1}, {A, 20}, {M, 0.25}, {A, -20}, {M, 0.25}}, 165, 165},
        FormulaCase{"MultiplyAtMinusOneGivesZero", 10, "MIN", "MAX", {{M, -1}}, 0, 0},
        FormulaCase{"MultiplyBelowMinusOneClampsAtMin", 10, "0", "MAX", {{M, -1.5}}, 0, 0},
        FormulaCase{"MultiplyBelowMinusOneUnboundedGoesNegative", 10, "MIN", "MAX", {{M, -1.5}}, -5, -5},
        FormulaCase{"NumericUpperBound", 0.5, "0", "1", {{A, 0.75}}, 1, 1},
        FormulaCase{"NumericLowerBound", 0.5, "0.1", "1", {{A, -0.75}}, 0.1, 0.1},
        FormulaCase{"MinAboveMaxGivesMax", 5, "10", "3", {}, 3, 3},
        FormulaCase{"MinMaxKeywordsLeaveHugeValues", 0, "MIN", "MAX", {{A, 1e300}, {M, 9}}, 1e301, 1e301},
        FormulaCase{"MinMaxKeywordsLeaveHugeNegatives", 0, "MIN", "MAX", {{A, -1e300}, {M, 9}}, -1e301, -1e301},
        FormulaCase{"BuffAbsoluteLeavesPure", 10, "MIN", "MAX", {{M, 0.5}, {A, 100, true}}, 165, 15},
        FormulaCase{
            "BuffMultiplyAndPercentageLeavePure", 10, "MIN", "MAX", {{M, 0.5, true}, {P, 1, true}, {A, 10}}, 60, 20},
        FormulaCase{"BuffPushesFinalPastMaxOnly", 10, "MIN", "50", {{A, 100, true}}, 50, 10}),
    [](const testing::TestParamInfo<FormulaCase>& info) { return info.param.name; });

TEST(Stat, TotalsAreKeptPerKindAndPurity)
{
    FakeStatTable table;
    table.Row(EStat::HP).defaultValue = 100;
    StatSystem system(table);
    system.AddOperations({StatOperation::Make(EStat::HP, A, 10, "a"), StatOperation::Make(EStat::HP, A, 5, "b", true),
                          StatOperation::Make(EStat::HP, M, 0.2, "c"),
                          StatOperation::Make(EStat::HP, P, 0.1, "d", true)},
                         true);
    const Stat& hp = system[EStat::HP];
    // Absolute leaves out the default of 100, while the two factors include their base of 1.
    // Purity is kept per kind: the buff of 5 is missing from PureAbsolute, and the 0.1 buff leaves
    // PurePercentage at 1.
    EXPECT_DOUBLE_EQ(hp.Absolute(), 15);
    EXPECT_DOUBLE_EQ(hp.PureAbsolute(), 10);
    EXPECT_DOUBLE_EQ(hp.Multiply(), 1.2);
    EXPECT_DOUBLE_EQ(hp.PureMultiply(), 1.2);
    EXPECT_DOUBLE_EQ(hp.Percentage(), 1.1);
    EXPECT_DOUBLE_EQ(hp.PurePercentage(), 1.0);
    EXPECT_DOUBLE_EQ(hp.Final(), 115 * 1.2 * 1.1);
    EXPECT_DOUBLE_EQ(hp.PureFinal(), 110 * 1.2);
}

TEST(Stat, UnknownKindCountsForNothing)
{
    FakeStatTable table;
    table.Row(EStat::HP).defaultValue = 10;
    StatSystem system(table);
    // 7 is none of the three kinds. The stat still takes the operation into its list, but no total
    // changes, so Final stays at the default of 10.
    system.AddOperation(StatOperation::Make(EStat::HP, static_cast<EStatOperate>(7), 5, "odd"));
    EXPECT_DOUBLE_EQ(system[EStat::HP].Final(), 10);
    EXPECT_EQ(system[EStat::HP].Operations().size(), 1u);
}

TEST(Stat, ParseMinMax)
{
    // The lower limit is lowest(), the most negative double; min() would be the smallest positive
    // one and would clamp negative values away.
    EXPECT_EQ(Stat::ParseMinMax("MIN"), std::numeric_limits<double>::lowest());
    EXPECT_EQ(Stat::ParseMinMax("MAX"), std::numeric_limits<double>::max());
    EXPECT_EQ(Stat::ParseMinMax("0"), 0.0);
    EXPECT_EQ(Stat::ParseMinMax("1.5"), 1.5);
    EXPECT_EQ(Stat::ParseMinMax("-0.25"), -0.25);
    EXPECT_EQ(Stat::ParseMinMax(" +2 "), 2.0);
    EXPECT_EQ(Stat::ParseMinMax("1e3"), 1000.0);
    // The separator is a point whatever the device language; a comma is not a number.
    EXPECT_FALSE(Stat::ParseMinMax("1,5").has_value());
    // Keywords are case-sensitive, and a number must fill the whole text apart from surrounding
    // spaces; a number with letters after it is refused, not cut short.
    EXPECT_FALSE(Stat::ParseMinMax("min").has_value());
    EXPECT_FALSE(Stat::ParseMinMax("").has_value());
    EXPECT_FALSE(Stat::ParseMinMax("12abc").has_value());
}

TEST(Stat, UnparsableBoundLeavesThatSideOpen)
{
    FakeStatTable table;
    auto& row = table.Row(EStat::HP);
    // Far below any ordinary bound, so a fallback to 0 for the unreadable minimum would show in
    // Final. The readable maximum of 5 still applies.
    row.defaultValue = -1e200;
    row.minValue = "oops";
    row.maxValue = "5";
    StatSystem system(table);
    EXPECT_EQ(system[EStat::HP].Min(), std::numeric_limits<double>::lowest());
    EXPECT_EQ(system[EStat::HP].Max(), 5.0);
    EXPECT_DOUBLE_EQ(system[EStat::HP].Final(), -1e200);
}

TEST(StatOperation, ValueRoundedHalfToEvenAtConstructionOnly)
{
    struct Case {
        double given;
        double stored;
    };
    // Two decimals are kept, and ties go to the even digit: 0.125 scales to 12.5 and becomes 12,
    // while 0.375 scales to 37.5 and becomes 38. Both are exact in binary, so they are true ties.
    for (const Case& c : {Case{0.125, 0.12}, Case{0.375, 0.38}, Case{-0.125, -0.12}, Case{2.5, 2.5}, Case{1.004, 1.0},
                          Case{12.3456, 12.35}, Case{0.0, 0.0}}) {
        StatOperation operation(EStat::HP, A, c.given, "x");
        EXPECT_DOUBLE_EQ(operation.Value(), c.stored) << c.given;
    }
    FakeStatTable table;
    StatSystem system(table);
    auto operation = StatOperation::Make(EStat::HP, A, 1, "x");
    system.AddOperation(operation);
    // Update stores the value as given: 0.125 stays 0.125, where the constructor would have made
    // it 0.12. The owning stat recomputes with the unrounded value.
    operation->Update(0.125, "changed");
    EXPECT_DOUBLE_EQ(operation->Value(), 0.125);
    EXPECT_EQ(operation->Description(), "changed");
    EXPECT_DOUBLE_EQ(system[EStat::HP].Final(), 0.125);
}

TEST(StatOperation, LooksItsRowUpInTheProcessTable)
{
    // Three rows reach as far as ARMOR, so POWER lies just past the end.
    FakeStatTable table(3);
    {
        ScopedStatTable scoped(table);
        EXPECT_EQ(StatOperation(EStat::ARMOR, A, 1, "x").RowStat(), &table.Row(EStat::ARMOR));
        EXPECT_EQ(StatOperation(EStat::POWER, A, 1, "x").RowStat(), nullptr); // no row: never fails
    }
    EXPECT_EQ(StatOperation(EStat::HP, A, 1, "x").RowStat(), nullptr); // no table installed
}

TEST(StatOperation, TextForm)
{
    // The text joins stat, kind, value and description with colons. The description may hold a
    // colon itself, so splitting on colons does not give back the four parts.
    StatOperation operation(EStat::CRIRATE, M, 0.25, "Table:RowDice");
    EXPECT_EQ(operation.ToString(), "CRIRATE:MULTIPLY:0.25:Table:RowDice");
}

} // namespace
} // namespace korvane
