/*
 * Checks the table compiler at two levels: CompileTable on source text in memory, and Run on files
 * with a setting, an output folder and a table lookup. Good sources must give bytes that a table
 * loads back. Bad ones must give exact messages of the form file:row:field and no output. The
 * fixture's tables serve both as the description to compile against and as the target to load
 * into.
 */
#include "tools/tablec/table_compiler.h"

#include "game/tables/loader/table.h"
#include "game/tables/loader/table_set.h"
#include "tests/support/tables/table_fixture.h"
#include "tests/support/tables/test_rows.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include <unistd.h>

namespace {

using korvane::tablec::CompileTable;
using Pellam::Table::Table;
using Vessa::Test::ETestStat;
using Vessa::Test::kTestKey;
using Vessa::Test::RowAllTypes;
using Vessa::Test::RowExample;

// Between them the two rows have a null and a filled optional Note, a filled and an empty list,
// and a negative number.
constexpr const char* kGoodSource = R"([
    {"Key": "a", "Grade": 2, "Stats": ["POWER"], "Note": null},
    {"Key": "b", "Grade": -1, "Stats": [], "Note": "text"}
])";

// One row with every field type. The Long is 2^53 + 1, which a double cannot hold, so passing it
// through floating point would give 9007199254740992. floatValue is pasted in without quotes and
// must be a JSON number.
std::string AllTypesSource(const std::string& floatValue)
{
    return R"([{
        "Key": "k", "Int": -5, "Long": 9007199254740993, "Float": )" +
        floatValue + R"(, "Double": 1e300, "Bool": true,
        "Stat": "NONE", "Tags": "TARGETING|SCATTER", "Ints": [1, 2], "Longs": [-1], "Floats": [1.5],
        "Doubles": [2], "Texts": ["x", ""], "Stats": ["ARMOR"], "MaybeText": null, "MaybeInts": null}])";
}

class TableCompilerTest : public Vessa::Test::TableFixture {
protected:
    Table<RowExample> example{"Example"};
    Table<RowAllTypes> allTypes{"AllTypes"};
};

TEST_F(TableCompilerTest, CompiledFileEqualsTheSerializedRowsAndLoads)
{
    const auto result = CompileTable(example, kGoodSource, "Example.json", kTestKey);
    ASSERT_TRUE(result.Ok()) << result.errors.front();
    // The expected rows are built by hand and serialized, so the compiler's output is compared
    // byte for byte with what the serializer writes. Fields left unset here stand for the null
    // Note and the empty Stats in the source.
    RowExample a;
    a.Key = "a";
    a.Grade = 2;
    a.Stats = {ETestStat::POWER};
    RowExample b;
    b.Key = "b";
    b.Grade = -1;
    b.Note = "text";
    EXPECT_EQ(result.fileBytes, Vessa::Test::MakeTableFile<RowExample>({a, b}));
    ASSERT_TRUE(example.LoadFromBinary(result.fileBytes));
    EXPECT_EQ(example.Get("b")->Note, std::optional<std::string>("text"));
}

TEST_F(TableCompilerTest, EveryFieldTypeCompiles)
{
    const auto result = CompileTable(allTypes, AllTypesSource("0.5"), "AllTypes.json", kTestKey);
    ASSERT_TRUE(result.Ok()) << result.errors.front();
    ASSERT_TRUE(allTypes.LoadFromBinary(result.fileBytes));
    const RowAllTypes& row = *allTypes.Get("k");
    EXPECT_EQ(row.Long, 9007199254740993LL);
    EXPECT_EQ(row.Stat, ETestStat::NONE);
    // Two flag names joined with | in the source combine into the single value 5.
    EXPECT_EQ(static_cast<int>(row.Tags), 5);
    // The source has the integer 2, which is accepted where a floating-point number is expected.
    EXPECT_EQ(row.Doubles, std::vector<double>{2.0});
    EXPECT_FALSE(row.MaybeText.has_value());
    EXPECT_FALSE(row.MaybeInts.has_value());
}

TEST_F(TableCompilerTest, BadSourcesAreRejectedWithFileRowAndField)
{
    struct Case {
        const char* source;
        const char* error;
    };
    // Rows and list elements are counted from 0, so Stats[1] is the second entry. Note is left out
    // throughout: an optional field may be absent, while a missing Grade is an error. 3000000000
    // is a valid integer but above the Int32 maximum of 2147483647.
    const Case cases[] = {
        {R"({"Key": "a"})", "x.json: expected an array of row objects"},
        {R"([{"Key": "a", "Grade": 1, "Stats": []}, 5])", "x.json:1: expected a row object"},
        {R"([{"Key": "a", "Grade": 1, "Stats": [], "Bogus": 1}])", "x.json:0:Bogus: unknown field of RowExample"},
        {R"([{"Key": "a", "Grade": "two", "Stats": []}])", "x.json:0:Grade: expected an integer (Int32), got \"two\""},
        {R"([{"Key": "a", "Grade": 1.5, "Stats": []}])", "x.json:0:Grade: expected an integer (Int32), got 1.5"},
        {R"([{"Key": "a", "Grade": 3000000000, "Stats": []}])",
         "x.json:0:Grade: value 3000000000 is out of range for Int32"},
        {R"([{"Key": "a", "Grade": 1, "Stats": ["HP", "BAD"]}])",
         "x.json:0:Stats[1]: unknown name 'BAD' for ETestStat"},
        {R"([{"Key": "a", "Grade": 1, "Stats": [0]}])",
         "x.json:0:Stats[0]: expected a member name of ETestStat, got 0"},
        {R"([{"Key": "a", "Stats": []}])", "x.json:0:Grade: missing field"},
        {R"([{"Key": 7, "Grade": 1, "Stats": []}])", "x.json:0:Key: expected a text, got 7"},
        {R"([{"Key": "a", "Grade": 1, "Stats": {}}])", "x.json:0:Stats: expected an array (ETestStat[]), got {}"},
        {R"([{"Key": "", "Grade": 1, "Stats": []}])", "x.json:0:Key: missing key"},
        {R"([{"Key": "a", "Grade": 1, "Stats": []}, {"Key": "a", "Grade": 2, "Stats": []}])",
         "x.json:1:Key: duplicate key \"a\" (first at row 0)"},
    };
    for (const Case& c : cases) {
        const auto result = CompileTable(example, c.source, "x.json", kTestKey);
        // Has to end the test when a bad source compiles, because errors.front() needs an entry.
        ASSERT_FALSE(result.Ok()) << c.source;
        EXPECT_EQ(result.errors.front(), c.error) << c.source;
        EXPECT_TRUE(result.fileBytes.empty());
    }
    const auto invalid = CompileTable(example, "[{", "x.json", kTestKey);
    ASSERT_FALSE(invalid.Ok());
    // rfind from position 0 tests for a prefix. The rest of the message is left open, since it
    // describes the syntax error itself.
    EXPECT_EQ(invalid.errors.front().rfind("x.json: invalid JSON: ", 0), 0u) << invalid.errors.front();
    // 1e39 is a valid double but above the largest float, about 3.4e38. The message prints the
    // parsed value, hence 1e+39.
    const auto floatRange = CompileTable(allTypes, AllTypesSource("1e39"), "y.json", kTestKey);
    ASSERT_FALSE(floatRange.Ok());
    EXPECT_EQ(floatRange.errors.front(), "y.json:0:Float: value 1e+39 is out of range for Single");
}

// A bad row does not end the compilation: row 0 fails at Grade and row 1 is still read and fails
// at Stats[0].
TEST_F(TableCompilerTest, ErrorsOfSeveralRowsAreAllReported)
{
    const auto result =
        CompileTable(example, R"([{"Key": "a", "Grade": "x", "Stats": []}, {"Key": "b", "Grade": 1, "Stats": [1]}])",
                     "x.json", kTestKey);
    ASSERT_EQ(result.errors.size(), 2u);
    EXPECT_EQ(result.errors[1], "x.json:1:Stats[0]: expected a member name of ETestStat, got 1");
}

// Adds the files that Run works with: sources under src, a setting file and an out folder, which
// is not created here.
class TablecRunTest : public TableCompilerTest {
protected:
    void SetUp() override
    {
        TableCompilerTest::SetUp();
        // The process id keeps test processes that run at the same time out of each other's
        // folder.
        folder = std::filesystem::temp_directory_path() / ("tablec_test_" + std::to_string(::getpid()));
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder / "src");
        // Run is given no key as an argument. The setting file has to hold the one the fixture's
        // tables load with, or the written file would not load.
        Write(folder / "table_setting.asset", std::string("{\"TableKey\": \"") + kTestKey + "\"}");
        set.Register(example);
    }
    void TearDown() override
    {
        std::filesystem::remove_all(folder);
        TableCompilerTest::TearDown();
    }
    static void Write(const std::filesystem::path& path, const std::string& text) { std::ofstream(path) << text; }
    // Compiles one source file and returns the exit code. errors is replaced by everything the run
    // printed, so the tests can compare it as a whole.
    int Run(const std::string& source, std::string& errors)
    {
        std::ostringstream out;
        const int code = korvane::tablec::Run(
            {"--setting", (folder / "table_setting.asset").string(), "--out", (folder / "out").string(), source},
            [this](std::string_view name) -> const Pellam::Table::ITable* { return set.Find(name); }, out);
        errors = out.str();
        return code;
    }

    std::filesystem::path folder;
    Pellam::Table::TableSet set;
};

TEST_F(TablecRunTest, WritesTheTableFileAndNeverOneFromABrokenSource)
{
    const std::filesystem::path source = folder / "src" / "Example.json";
    const std::filesystem::path output = folder / "out" / "Table" / "TableExample.bytes";
    Write(source, kGoodSource);
    std::string errors;
    ASSERT_EQ(Run(source.string(), errors), 0) << errors;
    ASSERT_TRUE(example.LoadFromPath(output));
    EXPECT_EQ(example.Count(), 2u);

    // This has to follow the good run, whose output is still on disk. A failed compile must remove
    // it, so that an old table is not taken for the result of the new source.
    Write(source, R"([{"Key": "a", "Grade": "bad", "Stats": []}])");
    EXPECT_EQ(Run(source.string(), errors), 1);
    EXPECT_EQ(errors, source.string() + ":0:Grade: expected an integer (Int32), got \"bad\"\n");
    EXPECT_FALSE(std::filesystem::exists(output));

    // An empty array is a well-formed source, so the name is what fails: the table is looked up by
    // the file name without its extension.
    Write(folder / "src" / "Unknown.json", "[]");
    EXPECT_EQ(Run((folder / "src" / "Unknown.json").string(), errors), 1);
    EXPECT_EQ(errors, (folder / "src" / "Unknown.json").string() + ": no registered table is named Unknown\n");
    EXPECT_FALSE(std::filesystem::exists(folder / "out" / "Table" / "TableUnknown.bytes"));
}

} // namespace
