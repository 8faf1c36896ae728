/*
 * Builds small table files in memory with MakeTableFile, loads them through Table and checks rows,
 * lookups, error texts and log lines. Some tests hand the bytes straight to LoadFromBinary; others
 * put them in the fixture's source map under the table's address and call LoadFromResources, which
 * also needs the table key. Successful loads replace the contents and run the after-load hook,
 * while failed ones leave the previous contents in place. The last test chains several tables
 * through a TableSet, where registration order decides what has loaded when one fails.
 */
#include "game/tables/loader/table.h"
#include "game/tables/loader/table_set.h"
#include "game/tables/serialization/security_helper.h"
#include "tests/support/tables/table_fixture.h"
#include "tests/support/tables/test_rows.h"

#include <gtest/gtest.h>

namespace {

using Pellam::Table::Table;
using Vessa::Test::ETestStat;
using Vessa::Test::MakeTableFile;
using Vessa::Test::RowByStat;
using Vessa::Test::RowExample;

// Sets just Key and Grade. Stats and Note keep their defaults, which the byte check below sees as
// an empty array and a null.
RowExample Example(std::string key, std::int32_t grade)
{
    RowExample row;
    row.Key = std::move(key);
    row.Grade = grade;
    return row;
}

// The name given to the base decides both the address, Table/TableExample.bytes, and the
// "TableExample:" prefix that the error and log checks expect.
class CountingTable : public Table<RowExample> {
public:
    CountingTable() : Table("Example") {}
    int afterLoads = 0;

protected:
    // Runs once per successful load, even when the bytes have not changed, and not at all for a
    // rejected file. The tests use the counter to tell these cases apart.
    void OnAfterLoad() override { ++afterLoads; }
};

using TableTest = Vessa::Test::TableFixture;

TEST_F(TableTest, OneRowTableFileIsByteExactAndReadsBack)
{
    const std::vector<std::uint8_t> bytes = MakeTableFile<RowExample>({Example("a", 2)});
    // Decrypt works in place, so it gets a copy; the scrambled original is still needed for the
    // byte comparison and for the load.
    std::vector<std::uint8_t> plain = bytes;
    ASSERT_TRUE(Kavro::Serialization::Security::SecurityHelper::Decrypt(plain, Vessa::Test::kTestKey));
    // The blob length adds up as 3 header bytes, 6 for Key, 5 for Grade, 18 for Stats (index,
    // 4-byte length, 13 bytes) and 5 for Note, 37 in all. A new field in RowExample changes the
    // field count, this length and the bytes after it.
    const std::vector<std::uint8_t> expected = {
        0x00, 0x01, 0x00,                  // list flag, row count (UInt16) 1
        0x25, 0x00, 0x00, 0x00,            // row blob of 37 bytes
        0x00, 0x00, 0x04,                  //   flag, inheritance count, field count
        0x00, 0x01, 0x00, 0x00, 0x00, 'a', //   0 Key
        0x01, 0x02, 0x00, 0x00, 0x00,      //   1 Grade
        0x02, 0x0D, 0x00, 0x00, 0x00,      //   2 Stats: nested blob of 13 bytes
        0x00, 0x01, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, // empty array
        0x03, 0xFF, 0xFF, 0xFF, 0xFF,                                                 //   3 Note: null
    };
    EXPECT_EQ(plain, expected);
    // Under 1000 bytes every byte is scrambled with the key bytes at 2, 4, 6 and 8 ("3", "t", "7", "I").
    const std::string key = Vessa::Test::kTestKey;
    // The key index cycles with i % 4: bytes 0 to 3 use key[2], key[4], key[6] and key[8], and
    // byte 4 starts again at key[2].
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        EXPECT_EQ(bytes[i], expected[i] ^ static_cast<std::uint8_t>(key[2 * (i % 4 + 1)])) << i;
    }

    source->files["Table/TableExample.bytes"] = bytes;
    CountingTable table;
    // The second LoadFromResources runs only if the first one failed, to fetch its error text, so
    // it does not load the table twice on success.
    ASSERT_TRUE(table.LoadFromResources()) << table.LoadFromResources().error;
    ASSERT_EQ(table.Count(), 1u);
    EXPECT_EQ(table.Get("a")->Grade, 2);
    EXPECT_EQ(table.Get("a")->Index(), 0);
}

TEST_F(TableTest, GetElementAtAndFileOrder)
{
    CountingTable table;
    // The keys are deliberately not in alphabetical order, so iteration by sorted key would give
    // a, b, c and fail the order check.
    ASSERT_TRUE(table.LoadFromBinary(MakeTableFile<RowExample>({Example("b", 1), Example("a", 2), Example("c", 3)})));
    EXPECT_EQ(table.Count(), 3u);
    EXPECT_EQ(table.Get("missing"), nullptr);
    EXPECT_FALSE(table.ContainsKey("missing"));
    EXPECT_TRUE(table.ContainsKey(std::string("c")));
    // With three rows the valid positions are 0 to 2. Position 3, just past the end, and a
    // negative one give null instead of reading out of range.
    EXPECT_EQ(table.ElementAt(3), nullptr);
    EXPECT_EQ(table.ElementAt(-1), nullptr);
    EXPECT_EQ(table.ElementAt(2)->Key, "c");
    std::vector<std::string> order;
    for (const RowExample& row : table) {
        order.push_back(row.Key + std::to_string(row.Index()));
    }
    EXPECT_EQ(order, (std::vector<std::string>{"b0", "a1", "c2"}));
    EXPECT_EQ(table.Dictionary().size(), 3u);
    EXPECT_EQ(table.afterLoads, 1);
}

TEST_F(TableTest, ReloadReplacesRowsAndKeepsHeldRowsAlive)
{
    CountingTable table;
    ASSERT_TRUE(table.LoadFromBinary(MakeTableFile<RowExample>({Example("a", 1), Example("b", 2)})));
    // A raw row pointer taken before a reload has to stay readable afterwards, so the table may
    // not free replaced rows at once, although lookups no longer find them.
    const RowExample* held = table.Get("a");
    ASSERT_TRUE(table.LoadFromBinary(MakeTableFile<RowExample>({Example("c", 3)})));
    EXPECT_EQ(table.Count(), 1u);
    EXPECT_EQ(table.Get("a"), nullptr);
    EXPECT_EQ(table.Get("c")->Index(), 0);
    EXPECT_EQ(held->Grade, 1); // still readable (ASan would catch a freed row)
    EXPECT_EQ(table.afterLoads, 2);
}

TEST_F(TableTest, ReloadOfUnchangedBytesKeepsTheSameRows)
{
    CountingTable table;
    const auto file = MakeTableFile<RowExample>({Example("a", 1)});
    ASSERT_TRUE(table.LoadFromBinary(file));
    const RowExample* first = table.Get("a");
    ASSERT_TRUE(table.LoadFromBinary(file));
    // Equal bytes keep the same row object, so pointers held by callers stay current; the hook
    // still runs a second time.
    EXPECT_EQ(table.Get("a"), first);
    EXPECT_EQ(table.afterLoads, 2);
}

TEST_F(TableTest, DuplicateOrMissingKeyFailsAndLeavesThePreviousTable)
{
    CountingTable table;
    ASSERT_TRUE(table.LoadFromBinary(MakeTableFile<RowExample>({Example("old", 1)})));
    // Row numbers in errors count from 0: the two "x" rows are rows 0 and 2, and the message names
    // both.
    const auto duplicate =
        table.LoadFromBinary(MakeTableFile<RowExample>({Example("x", 1), Example("y", 2), Example("x", 3)}));
    EXPECT_FALSE(duplicate);
    EXPECT_EQ(duplicate.error, "TableExample: duplicate key 'x' at row 2 (first at row 0)");
    const auto missing = table.LoadFromBinary(MakeTableFile<RowExample>({Example("x", 1), Example("", 2)}));
    EXPECT_EQ(missing.error, "TableExample: row 1 has no key");
    // Neither rejected file touched the table: the "old" row is still the single row, and the hook
    // count stays at 1.
    EXPECT_EQ(table.Count(), 1u);
    EXPECT_EQ(table.Get("old")->Grade, 1);
    EXPECT_EQ(table.afterLoads, 1);
}

TEST_F(TableTest, MissingFieldsAreLoggedOncePerFieldWithTheirCount)
{
    // Writes a file whose rows carry just field 0. Read back as RowExample, fields 1, 2 and 3 are
    // absent from both rows.
    struct KeyOnly {
        std::string Key;
        static const Kavro::ClassDescriptor<KeyOnly>& Descriptor()
        {
            static const Kavro::ClassDescriptor<KeyOnly> d{"KeyOnly", {KAVRO_FIELD(KeyOnly, 0, Key)}};
            return d;
        }
    };
    Kavro::List<KeyOnly> rows{{"a"}, {"b"}};
    auto file = Kavro::Serialization::IO::Serializer::Serialize(rows, false, true, Vessa::Test::kTestKey);
    CountingTable table;
    ASSERT_TRUE(table.LoadFromBinary(file.bytes));
    // An absent field does not fail the load, even when it is not optional; the member keeps its
    // default, here 0.
    EXPECT_EQ(table.Get("b")->Grade, 0);
    // Two rows with three absent fields make three log lines, not six, because the rows are
    // counted per field.
    EXPECT_EQ(log,
              (std::vector<std::string>{"TableExample: RowExample.Grade: 1 is not optional and not set! (2 rows)",
                                        "TableExample: RowExample.Stats: 2 is not optional and not set! (2 rows)",
                                        "TableExample: RowExample.Note: 3 is optional! (2 rows)"}));
}

TEST_F(TableTest, EnumKeyedTableAndEmptyTable)
{
    Table<RowByStat> table("ByStat");
    RowByStat hp;
    hp.Key = ETestStat::HP;
    hp.NameKey = "hp";
    RowByStat armor;
    armor.Key = ETestStat::ARMOR;
    armor.NameKey = "armor";
    ASSERT_TRUE(table.LoadFromBinary(MakeTableFile<RowByStat>({hp, armor})));
    EXPECT_EQ(table.Get(ETestStat::ARMOR)->NameKey, "armor");
    EXPECT_EQ(table.Get(ETestStat::POWER), nullptr);
    const auto duplicate = table.LoadFromBinary(MakeTableFile<RowByStat>({hp, hp}));
    // Enum keys appear by name and without the quotes that string keys get.
    EXPECT_EQ(duplicate.error, "TableByStat: duplicate key HP at row 1 (first at row 0)");

    // A file with no rows is valid and empties the table, which still held hp and armor after the
    // rejected duplicate.
    ASSERT_TRUE(table.LoadFromBinary(MakeTableFile<RowByStat>({})));
    EXPECT_EQ(table.Count(), 0u);
    EXPECT_TRUE(table.Dictionary().empty());
}

TEST_F(TableTest, MissingAssetAndMissingKeyNameTheTable)
{
    CountingTable table;
    const auto status = table.LoadFromResources();
    EXPECT_EQ(status.error, "Table/TableExample.bytes: no asset at address Table/TableExample.bytes");
    // Dropping the key makes the next load look for it in the settings asset, which the source
    // does not have yet, so the error now concerns the key and not the table file.
    Pellam::Table::TableResources::ClearTableKey();
    source->files["Table/TableExample.bytes"] = MakeTableFile<RowExample>({Example("a", 1)});
    const auto noKey = table.LoadFromResources();
    EXPECT_FALSE(noKey);
    EXPECT_NE(noKey.error.find("table key: no asset at address DataAsset/table_setting.asset"), std::string::npos)
        << noKey.error;
    source->files["DataAsset/table_setting.asset"] = {'{', '"', 'T', 'a', 'b', 'l', 'e', 'K', 'e', 'y', '"', ':', '"',
                                                      'Q', 'w', '3', 'r', 't', 'Y', '7', 'u', 'I', 'o', '"', '}'};
    // The earlier failure is not remembered: once the settings asset exists, the same call finds
    // the key and loads.
    EXPECT_TRUE(table.LoadFromResources());
}

TEST_F(TableTest, TableSetLoadsInOrderAndStopsAtTheFailingTable)
{
    CountingTable first;
    Table<RowByStat> second("ByStat");
    // Shares its name, and so its file, with first. That file is present, so a zero hook count can
    // only mean that the set stopped before reaching this table.
    CountingTable third;
    Pellam::Table::TableSet set;
    set.Register(first);
    set.Register(second);
    set.Register(third);
    // The set hands back the registered object itself, so the tables have to outlive it.
    EXPECT_EQ(set.Find("ByStat"), &second);
    source->files["Table/TableExample.bytes"] = MakeTableFile<RowExample>({Example("a", 1)});
    const auto status = set.LoadFromResources();
    EXPECT_EQ(status.error, "Table/TableByStat.bytes: no asset at address Table/TableByStat.bytes");
    EXPECT_EQ(first.Count(), 1u);
    EXPECT_EQ(third.afterLoads, 0);
    source->files["Table/TableByStat.bytes"] = MakeTableFile<RowByStat>({});
    // A retry goes through the set again from the start and this time reaches third.
    EXPECT_TRUE(set.LoadFromResources());
    EXPECT_EQ(third.Count(), 1u);
}

} // namespace
