// The Stat table as the stat model reads it: load checks and the process-wide installation.
#include <gtest/gtest.h>

#include <vector>

#include "game/skills/stats/stat_system.h"
#include "game/tables/tables.h"

namespace Vessa {
namespace {

using korvane::EStat;

// Row k carries key k and default k, so a later check can tell from a value which row it came
// from. The bounds "MIN" and "MAX" are words, not numbers, and the load accepts them.
std::vector<RowStat> FullStatRows()
{
    std::vector<RowStat> rows(korvane::kStatCount);
    for (int k = 0; k < korvane::kStatCount; ++k) {
        rows[k].Key = static_cast<EStat>(k);
        rows[k].NameKey = "stat_" + std::to_string(k);
        rows[k].DefaultValue = k;
        rows[k].MinValue = "MIN";
        rows[k].MaxValue = "MAX";
    }
    return rows;
}

class StatTableTest : public testing::Test {
protected:
    // The Stat table cannot be emptied (that is a load error): leave a complete one behind.
    void TearDown() override { ASSERT_TRUE(Tables::Stat().Load(FullStatRows())); }
};

TEST_F(StatTableTest, GapsAndBadBoundsAreLoadErrors)
{
    struct Case {
        const char* name;
        std::vector<RowStat> rows;
        const char* error; // part of the message
    };
    // Erasing index 5 leaves the later rows with their own keys, so stat 5 is the gap that gets
    // named.
    std::vector<RowStat> gap = FullStatRows();
    gap.erase(gap.begin() + 5);
    // Twelve rows hold keys 0 to 11, which makes 12 the first stat without a row.
    std::vector<RowStat> shortTable = FullStatRows();
    shortTable.resize(12);
    // This change also leaves stat 3 without a row, yet the foreign key is what the message must
    // report.
    std::vector<RowStat> outside = FullStatRows();
    outside[3].Key = static_cast<EStat>(40);
    // A comma is not taken as a decimal point, so "1,5" must fail instead of being read as 1.
    std::vector<RowStat> badBound = FullStatRows();
    badBound[2].MaxValue = "1,5";
    std::vector<RowStat> emptyBound = FullStatRows();
    emptyBound[0].MinValue = "";
    const Case cases[] = {
        {"a missing stat", gap, "no row for stat 5 (CRIRATE)"},
        {"stats missing at the end", shortTable, "no row for stat 12 (BOSSDAM)"},
        {"a key outside the stats", outside, "stat key 40"},
        {"a bound that is not a number", badBound, "\"1,5\""},
        {"an empty bound", emptyBound, "bound \"\""},
        {"an empty table", {}, "no row for stat 0 (HP)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto status = Tables::Stat().Load(c.rows);
        EXPECT_FALSE(status);
        EXPECT_NE(status.error.find("TableStat"), std::string::npos) << status.error;
        EXPECT_NE(status.error.find(c.error), std::string::npos) << status.error;
    }
}

TEST_F(StatTableTest, TheHolderIsTheStatModelsTable)
{
    std::vector<RowStat> rows = FullStatRows();
    // After the swap index 0 holds key 7 with default 7; reading rows by position would give stat
    // 0 the value 7 and fail the loop below.
    std::swap(rows[0], rows[7]); // file order does not matter, keys do
    ASSERT_TRUE(Tables::Stat().Load(rows));
    EXPECT_NE(korvane::StatRows::Source(), nullptr);
    korvane::StatSystem system;
    ASSERT_EQ(system.Count(), korvane::kStatCount);
    for (int k = 0; k < korvane::kStatCount; ++k) {
        EXPECT_EQ(system[static_cast<EStat>(k)].Type(), static_cast<EStat>(k));
        EXPECT_DOUBLE_EQ(system[static_cast<EStat>(k)].Final(), k);
    }
    const korvane::StatOperation operation(EStat::POWER, korvane::EStatOperate::ABSOLUTE, 1, "x");
    // Pointer equality shows that the operation uses the very row held by the table, not a copy of
    // it.
    EXPECT_EQ(operation.RowStat(), Tables::Stat().Get(EStat::POWER));
}

} // namespace
} // namespace Vessa
