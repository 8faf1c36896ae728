/*
 * Checks how stat and operation values are turned into display text. StatValueText is tested on
 * its own first with a table of values, then through Stat and StatOperation, which take the digits
 * and the rate flag from their table row. The StatTexts fixture installs one table both for the
 * process and for its system, since operations find their row through the first and stats through
 * the second.
 */
#include <gtest/gtest.h>

#include "game/skills/stats/stat_system.h"
#include "tests/game/skills/stats/fake_stat_rows.h"

namespace korvane {
namespace {

using test::FakeStatTable;
using test::ScopedStatTable;

// One call of StatValueText and the text it must give; digits is the largest number of decimals,
// not a fixed one.
struct ValueTextCase {
    double value;
    bool isRate;
    bool isMultiply;
    int digits;
    const char* expected;
};

TEST(StatValueText, Cases)
{
    // The sign is dropped, and a rate stat or the multiply flag scales by 100 before rounding.
    // Thus 0.125 becomes 12.5 and shows as "12.5%" with one digit, but as "12%" with none.
    // Thousands are grouped in percentages too, and trailing zeros go: 0.5 with three digits stays
    // "0.5".
    const ValueTextCase cases[] = {
        {-0.25, true, false, 1, "25%"}, // magnitude of a rate stat
        {0.25, false, true, 1, "25%"},  // the multiply flag asks for a percentage
        {0.125, true, false, 1, "12.5%"},
        {0.125, true, false, 0, "12%"}, // 12.5 rounds half to even
        {0.135, false, true, 0, "14%"},
        {1234567.891, false, false, 2, "1,234,567.89"},
        {-1234.5678, false, false, 2, "1,234.57"},
        {999, false, false, 0, "999"},
        {1000, false, false, 0, "1,000"},
        {2.5, false, false, 0, "2"},
        {3.5, false, false, 0, "4"},
        {3, false, false, 2, "3"}, // no point when the decimals are zero
        {0.5, false, false, 3, "0.5"},
        {0, false, false, 2, "0"},
        {12, true, false, 0, "1,200%"},
        {0.0001, false, false, 2, "0"},
        {1.005, false, false, 2, "1"}, // the scaled binary value 100.4999… rounds down
        {-1234567, false, false, 0, "1,234,567"},
    };
    for (const ValueTextCase& c : cases) {
        EXPECT_EQ(StatValueText(c.value, c.isRate, c.isMultiply, c.digits), c.expected)
            << c.value << " rate=" << c.isRate << " multiply=" << c.isMultiply << " digits=" << c.digits;
    }
}

class StatTexts : public testing::Test {
protected:
    void SetUp() override
    {
        auto& power = table.Row(EStat::POWER);
        power.defaultValue = 1000;
        power.decimalDigit = 0;
        power.opDecimalDigit = 1;
        power.isShowMultiply = true;
        power.nameKey = "stat_power";
        auto& rate = table.Row(EStat::CRIRATE);
        rate.isRate = true;
        rate.defaultValue = 0.05;
        rate.decimalDigit = 1;
        rate.opDecimalDigit = 2;
        for (const auto& stat : system.List())
            stat->Update(); // the rows changed after construction
    }
    // Order matters: the table must exist before it is installed and before the system reads it,
    // and the reverse order of destruction uninstalls it while it is still alive.
    FakeStatTable table;
    ScopedStatTable scoped{table};
    StatSystem system{table};
};

TEST_F(StatTexts, StatValueTextShowsTheMultiplyPart)
{
    system.AddOperation(StatOperation::Make(EStat::POWER, EStatOperate::MULTIPLY, 0.25, "x"));
    // 1000 × (1 + 0.25) = 1250. The part in brackets is the multiply total less its base of 1,
    // while the percentage form scales the whole value by 100, hence 125,000%.
    EXPECT_EQ(system[EStat::POWER].ShortValueText(), "1,250");
    EXPECT_EQ(system[EStat::POWER].ValueText(), "1,250 (25%)");
    EXPECT_EQ(system[EStat::POWER].PercentageText(), "125,000%");
    EXPECT_EQ(system[EStat::POWER].ConvertValueText(EStatOperate::ABSOLUTE), "1,250");
    EXPECT_EQ(system[EStat::POWER].ConvertValueText(EStatOperate::PERCENTAGE), "125,000%");
    // A row without the multiply part shows the short text only.
    EXPECT_EQ(system[EStat::CRIRATE].ValueText(), "5%");
    EXPECT_EQ(system[EStat::CRIRATE].ShortValueText(), "5%");
}

TEST_F(StatTexts, OperationValueTextUsesOpDigitsAndKind)
{
    // The row's operation digits apply here, not its stat digits: POWER has 1 against 0, so
    // 1234.56 gives one decimal. The two relative kinds show as percentages although POWER is no
    // rate stat.
    EXPECT_EQ(StatOperation(EStat::POWER, EStatOperate::ABSOLUTE, 1234.56, "x").ValueText(), "1,234.6");
    EXPECT_EQ(StatOperation(EStat::POWER, EStatOperate::MULTIPLY, 0.15, "x").ValueText(), "15%");
    EXPECT_EQ(StatOperation(EStat::POWER, EStatOperate::PERCENTAGE, -0.15, "x").UnsignedValueText(), "15%");
    EXPECT_EQ(StatOperation(EStat::CRIRATE, EStatOperate::ABSOLUTE, 0.0125, "x").ValueText(), "1%"); // stored 0.01
    // This row was left at its defaults, so the value prints without decimals or a percent sign.
    EXPECT_EQ(StatOperation(EStat::SHIELD, EStatOperate::ABSOLUTE, 3, "x").ValueText(), "3");
}

TEST_F(StatTexts, FullTextLocalisesTheName)
{
    StatOperation operation(EStat::POWER, EStatOperate::ABSOLUTE, 50, "x");
    // Without a localizer the name key itself stands in for the name.
    EXPECT_EQ(operation.FullText(), "stat_power 50");
    StatRows::SetLocalizer(
        [](std::string_view key) { return key == "stat_power" ? std::string("Power") : std::string(); });
    EXPECT_EQ(operation.FullText(), "Power 50");
    // The localizer is shared by the whole process, so it is taken out again for the tests that
    // follow.
    StatRows::SetLocalizer(nullptr);
}

} // namespace
} // namespace korvane
