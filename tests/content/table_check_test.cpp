// The shipped data set passes the validator, and seeded errors (fixtures: edits applied to a copy of
// the data set, with the findings they must produce) are reported with the right messages.
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "tests/content/data_set_edits.h"
#include "tools/tablecheck/schema.h"
#include "tools/tablecheck/table_check.h"
#include <unistd.h>

namespace korvane::tablecheck {
namespace {

namespace fs = std::filesystem;

DataSet LoadShipped()
{
    std::vector<Issue> issues;
    DataSet data = DataSet::Load(KORVANE_CONTENT_TABLES, issues);
    EXPECT_THAT(Texts(issues), ::testing::IsEmpty());
    return data;
}

TEST(ContentDataSet, ShippedSourcesPassEveryCheck)
{
    const auto issues = CheckDirectory(KORVANE_CONTENT_TABLES);
    EXPECT_THAT(Texts(issues), ::testing::IsEmpty());
}

TEST(ContentDataSet, EveryRegisteredTableHasItsSourceFile)
{
    ASSERT_EQ(Tables().size(), 50u);
    for (const auto& table : Tables()) {
        EXPECT_TRUE(fs::exists(fs::path(KORVANE_CONTENT_TABLES) / (table.name + ".json"))) << table.name;
    }
}

class SeededErrors : public ::testing::TestWithParam<std::string> {};

TEST_P(SeededErrors, AreReportedWithTheirMessages)
{
    std::ifstream in(fs::path(KORVANE_CONTENT_FIXTURES) / GetParam());
    ASSERT_TRUE(in) << GetParam();
    const nlohmann::json fixture = nlohmann::json::parse(in);
    DataSet data = LoadShipped();
    for (const auto& edit : fixture.at("edits"))
        ApplyEdit(data, edit);
    const auto texts = Texts(Check(data));
    for (const auto& expected : fixture.at("expect")) {
        EXPECT_THAT(texts, ::testing::Contains(expected.get<std::string>())) << fixture.value("description", "");
    }
}

INSTANTIATE_TEST_SUITE_P(Fixtures, SeededErrors,
                         ::testing::Values("dangling_key.json", "broken_chain.json", "missing_stat.json",
                                           "account_levels.json", "rows_and_values.json", "game_rules.json",
                                           "progression_rules.json", "message_keys.json"),
                         [](const auto& info) { return info.param.substr(0, info.param.find('.')); });

TEST(ContentDataSet, MissingAndBrokenSourceFilesAreReported)
{
    const fs::path dir = fs::temp_directory_path() / ("korvane_tablecheck_broken_" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
    for (const auto& table : Tables()) {
        if (table.name == "Dice" || table.name == "Item")
            continue;
        fs::copy_file(fs::path(KORVANE_CONTENT_TABLES) / (table.name + ".json"), dir / (table.name + ".json"));
    }
    std::ofstream(dir / "Item.json") << "[ {\"Key\": \"gold\", "; // cut off mid-row
    const auto texts = Texts(CheckDirectory(dir.string()));
    EXPECT_THAT(texts, ::testing::Contains(::testing::StartsWith("Dice:-:-: missing source file")));
    EXPECT_THAT(texts, ::testing::Contains(::testing::StartsWith("Item:-:-: not valid JSON")));
    // With Item gone, every currency column now dangles; the findings say so instead of crashing.
    EXPECT_THAT(texts, ::testing::Contains("DiceRank:nor_1:CurrencyType: \"gold\" is not a key of Item"));
    fs::remove_all(dir);
}

TEST(ContentDataSet, DuplicateKeysAreReported)
{
    DataSet data = LoadShipped();
    nlohmann::json rows = data.Rows("Monster");
    rows.push_back(rows[0]);
    data.SetRows("Monster", std::move(rows));
    EXPECT_THAT(Texts(Check(data)), ::testing::Contains("Monster:mon_slime:Key: duplicate key (the load would fail)"));
}

TEST(ContentDataSet, AddressesAreCheckedOnlyWhereTheirAssetFolderExists)
{
    const fs::path root = fs::temp_directory_path() / ("korvane_tablecheck_assets_" + std::to_string(::getpid()));
    fs::remove_all(root);
    fs::create_directories(root / "Sound");
    std::ofstream(root / "Sound" / "bgm_lobby_1.mp3") << "x";
    CheckOptions options;
    options.assetRoot = root.string();
    const auto texts = Texts(CheckDirectory(KORVANE_CONTENT_TABLES, options));
    // The Sound folder exists, so its missing clips are reported; the other folders do not exist yet.
    EXPECT_THAT(texts, ::testing::Contains("Sound:fx_hit:Addr: no asset at the address \"Sound/fx_battle_hit_0.wav\""));
    EXPECT_THAT(texts, ::testing::Not(::testing::Contains(::testing::HasSubstr("bgm_lobby_1.mp3"))));
    EXPECT_THAT(texts, ::testing::Not(::testing::Contains(::testing::HasSubstr("Dice:"))));
    fs::remove_all(root);
}

} // namespace
} // namespace korvane::tablecheck
