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

// Loads the shipped tables afresh at each call and returns them by value, so a test can seed
// errors into its own set without touching another's. The check for issues is a non-fatal EXPECT
// because ASSERT macros need a function returning void; a test goes on with whatever loaded.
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
    // Pins the number of registered tables, so adding or removing one means changing this figure.
    // The fatal form also keeps the loop below from passing on an empty list.
    ASSERT_EQ(Tables().size(), 50u);
    for (const auto& table : Tables()) {
        EXPECT_TRUE(fs::exists(fs::path(KORVANE_CONTENT_TABLES) / (table.name + ".json"))) << table.name;
    }
}

class SeededErrors : public ::testing::TestWithParam<std::string> {};

// The parameter is a fixture's file name. Its edits are applied in order to a freshly loaded set,
// which is then checked once, so a fixture may combine edits that depend on each other. Contains
// lets further findings through, since one edit can upset several rules; the fixture's description
// is printed when an expected text is absent.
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

// The lambda cuts the file name at its first dot to form the test name, dangling_key.json giving
// dangling_key, because googletest accepts only letters, digits and underscores there.
INSTANTIATE_TEST_SUITE_P(Fixtures, SeededErrors,
                         ::testing::Values("dangling_key.json", "broken_chain.json", "missing_stat.json",
                                           "account_levels.json", "rows_and_values.json", "game_rules.json",
                                           "progression_rules.json", "message_keys.json", "side_content_rules.json",
                                           "shop_rules.json"),
                         [](const auto& info) { return info.param.substr(0, info.param.find('.')); });
INSTANTIATE_TEST_SUITE_P(MissionFixtures, SeededErrors, ::testing::Values("mission_rules.json"),
                         [](const auto& info) { return info.param.substr(0, info.param.find('.')); });

TEST(ContentDataSet, MissingAndBrokenSourceFilesAreReported)
{
    // The process id keeps test processes running at the same time out of each other's folder;
    // remove_all clears what an aborted run may have left under the same name.
    const fs::path dir = fs::temp_directory_path() / ("korvane_tablecheck_broken_" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
    for (const auto& table : Tables()) {
        // Dice stays absent and Item is written broken below, so one run covers both ways a source
        // can fail while the remaining tables are present as shipped.
        if (table.name == "Dice" || table.name == "Item")
            continue;
        fs::copy_file(fs::path(KORVANE_CONTENT_TABLES) / (table.name + ".json"), dir / (table.name + ".json"));
    }
    // The temporary stream is closed at the end of the statement, so the text is on disk before
    // CheckDirectory reads it.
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
    // A copy of the rows is edited and handed back whole through SetRows. Repeating the first row
    // gives two rows with the key mon_slime.
    nlohmann::json rows = data.Rows("Monster");
    rows.push_back(rows[0]);
    data.SetRows("Monster", std::move(rows));
    EXPECT_THAT(Texts(Check(data)), ::testing::Contains("Monster:mon_slime:Key: duplicate key (the load would fail)"));
}

// The asset root holds a single folder, Sound, with a single clip. That gives three outcomes to
// tell apart: a clip that is there, a clip that is missing, and addresses into folders that do not
// exist.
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

TEST(ContentDataSet, AtlasSpritesAreCheckedOnceTheirAtlasExists)
{
    const fs::path root = fs::temp_directory_path() / ("korvane_tablecheck_atlas_" + std::to_string(::getpid()));
    fs::remove_all(root);
    fs::create_directories(root / "Atlas");
    // One atlas is readable but lists a single sprite and the other is not JSON at all, so a
    // missing sprite and an unusable atlas are told apart by their messages.
    std::ofstream(root / "Atlas" / "ui.spriteatlas") << R"({"sprites":[{"name":"lock_grade"}]})";
    std::ofstream(root / "Atlas" / "chapter.spriteatlas") << "not an atlas";
    CheckOptions options;
    options.assetRoot = root.string();
    const auto texts = Texts(CheckDirectory(KORVANE_CONTENT_TABLES, options));
    EXPECT_THAT(texts,
                ::testing::Contains("CoordLock:lock_board_left:IconAddr: no sprite \"lock_stage\" in the atlas "
                                    "\"ui.spriteatlas\""));
    EXPECT_THAT(texts, ::testing::Not(::testing::Contains(::testing::HasSubstr("lock_board_right:IconAddr"))));
    EXPECT_THAT(texts,
                ::testing::Contains("Chapter:chapter_1:ImgAddr: the atlas \"chapter.spriteatlas\" has no "
                                    "\"sprites\" list"));
    // An atlas that is not there yet is not checked.
    EXPECT_THAT(texts, ::testing::Not(::testing::Contains(::testing::HasSubstr("dice.spriteatlas"))));
    fs::remove_all(root);
}

// Sets up each half of a picture or clip without the other: an atlas with no sheet, an atlas whose
// sheet is too small, a descriptor without its sound file, and a sound file without a descriptor.
// The last is accepted.
TEST(ContentDataSet, TheBattlesSpritesNeedTheirSheetAndItsClipsTheirSoundFiles)
{
    const fs::path root = fs::temp_directory_path() / ("korvane_tablecheck_media_" + std::to_string(::getpid()));
    fs::remove_all(root);
    fs::create_directories(root / "Atlas");
    fs::create_directories(root / "Sound");
    const char* monsters = R"({"sprites":[{"name":"mon_slime","rect":{"x":0,"y":0,"width":60,"height":52}}]})";
    std::ofstream(root / "Atlas" / "monster.spriteatlas") << monsters;
    // A sheet 32 pixels square: too small for the dice's 64-pixel rectangles.
    std::ofstream(root / "Atlas" / "dice.spriteatlas")
        << R"({"sprites":[{"name":"dice_ember","rect":{"x":0,"y":0,"width":64,"height":64}}]})";
    const unsigned char png[24] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n', 0, 0, 0, 13,
                                   'I',  'H', 'D', 'R', 0,    0,    0,    32,   0, 0, 0, 32};
    // The array holds zero bytes, so it is written by length; inserting it as a string would stop
    // at the first zero. Binary mode keeps its newline bytes unchanged on platforms that translate
    // them.
    std::ofstream(root / "Atlas" / "dice.png", std::ios::binary).write(reinterpret_cast<const char*>(png), sizeof png);
    std::ofstream(root / "Sound" / "fx_battle_hit_0.wav.json") << R"({"length": 0.2})";
    std::ofstream(root / "Sound" / "fx_battle_shoot_0.wav") << "RIFF";
    CheckOptions options;
    options.assetRoot = root.string();
    const auto texts = Texts(CheckDirectory(KORVANE_CONTENT_TABLES, options));
    EXPECT_THAT(texts,
                ::testing::Contains("Monster:mon_slime:IconAddr: no picture: the atlas's sheet "
                                    "\"Atlas/monster.png\" is missing or not a PNG"));
    // The same misfit is reported twice, once for the Dice row that shows the sprite and once for
    // the atlas that defines it: the 64-pixel rectangle from (0, 0) passes the 32-pixel edge.
    EXPECT_THAT(texts,
                ::testing::Contains("Dice:dice_ember:IconAddr: the sprite \"dice_ember\" lies outside its "
                                    "sheet \"Atlas/dice.png\""));
    EXPECT_THAT(texts,
                ::testing::Contains("Atlas:dice.spriteatlas:dice_ember: the sprite \"dice_ember\" lies "
                                    "outside its sheet \"Atlas/dice.png\""));
    EXPECT_THAT(texts,
                ::testing::Contains("Sound:fx_hit:Addr: no sound file at the clip's address "
                                    "\"Sound/fx_battle_hit_0.wav\" (only its descriptor)"));
    EXPECT_THAT(texts, ::testing::Not(::testing::Contains(::testing::HasSubstr("fx_battle_shoot_0"))));
    fs::remove_all(root);
}

// Several rules are broken in one set, with near misses beside them: a threshold of 17 is above
// the highest side step while 16 just reaches it, and a gauge of 0 is refused on roy_3 but
// accepted on nor_10.
TEST(ContentDataSet, DiceGrowthRulesAreChecked)
{
    DataSet data = LoadShipped();
    ApplyEdit(
        data,
        nlohmann::json{{"table", "DiceCube"}, {"key", "cube_aurel"}, {"field", "RankBonusThreshold"}, {"value", 17}});
    ApplyEdit(
        data,
        nlohmann::json{{"table", "DiceCube"}, {"key", "cube_veyra"}, {"field", "RankBonusThreshold"}, {"value", 16}});
    ApplyEdit(data, nlohmann::json{{"table", "DiceRank"}, {"key", "roy_3"}, {"field", "RequireGauge"}, {"value", 0}});
    ApplyEdit(data, nlohmann::json{{"table", "DiceRank"}, {"key", "nor_10"}, {"field", "RequireGauge"}, {"value", 0}});
    // The rule concerns the sum of the weights, so all rows go to 0; the finding then names the
    // table and column with a dash for the row.
    nlohmann::json abilities = data.Rows("DiceAbility");
    for (auto& row : abilities)
        row["RateValue"] = 0;
    data.SetRows("DiceAbility", std::move(abilities));
    const auto texts = Texts(Check(data));
    EXPECT_THAT(texts,
                ::testing::Contains("DiceCube:cube_aurel:RankBonusThreshold: is above the highest side step "
                                    "16, so no bonus is reached"));
    EXPECT_THAT(texts, ::testing::Not(::testing::Contains(::testing::HasSubstr("cube_veyra"))));
    EXPECT_THAT(texts, ::testing::Contains(::testing::StartsWith("DiceRank:roy_3:RequireGauge: must be above 0")));
    EXPECT_THAT(texts, ::testing::Not(::testing::Contains(::testing::HasSubstr("nor_10"))));
    EXPECT_THAT(texts,
                ::testing::Contains("DiceAbility:-:RateValue: the weights must sum above 0 for a re-roll to "
                                    "draw"));
}

TEST(ContentDataSet, TheStartUpDiceAreCheckedWithTheAssets)
{
    const fs::path root = fs::temp_directory_path() / ("korvane_tablecheck_startup_" + std::to_string(::getpid()));
    struct Case {
        const char* asset; // null: no file
        std::vector<std::string> expected;
    };
    // The first set passes although its second dice has no Level. The second breaks four rules at
    // once, but dice_mordan still counts as the royal, so no finding about that joins them; the
    // third has dice_ember alone and lacks one.
    const Case cases[] = {
        {R"({"Dices":[{"Key":"dice_mordan","Uid":0,"Level":1},{"Key":"dice_ember","Uid":1}]})", {}},
        {R"({"Dices":[{"Key":"dice_gone","Uid":0,"Level":1},{"Key":"dice_mordan","Uid":1,"Level":8},)"
         R"({"Key":"dice_ember","Uid":1,"Level":0}]})",
         {"DataAsset/startup_dices.asset:dice_gone:Key: \"dice_gone\" is not a key of Dice",
          "DataAsset/startup_dices.asset:dice_mordan:Level: level 8 is outside 1 … 7",
          "DataAsset/startup_dices.asset:dice_ember:Uid: uid 1 is given twice",
          "DataAsset/startup_dices.asset:dice_ember:Level: level 0 is outside 1 … 7"}},
        {R"({"Dices":[{"Key":"dice_ember","Uid":0,"Level":1}]})",
         {"DataAsset/startup_dices.asset:-:Dices: no royal dice: a first stage would have no master"}},
        {nullptr, {"DataAsset/startup_dices.asset:-:Dices: missing or not an object with a \"Dices\" array"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.asset ? c.asset : "no asset");
        // Rebuilt for each case, so the last one, which writes no file, does not find the asset of
        // the case before it.
        fs::remove_all(root);
        fs::create_directories(root / "DataAsset");
        if (c.asset)
            std::ofstream(root / "DataAsset" / "startup_dices.asset") << c.asset;
        CheckOptions options;
        options.assetRoot = root.string();
        std::vector<std::string> found;
        // Keeps the findings that start with the asset's address, since rfind from position 0 can
        // match nowhere else. Comparing the whole list then also fixes their number and order: by
        // dice, and Uid before Level.
        for (const std::string& text : Texts(CheckDirectory(KORVANE_CONTENT_TABLES, options)))
            if (text.rfind("DataAsset/startup_dices.asset", 0) == 0)
                found.push_back(text);
        EXPECT_EQ(found, c.expected);
    }
    fs::remove_all(root);
}

TEST(ContentDataSet, CellSetsAreCheckedWithTheAssets)
{
    const fs::path root = fs::temp_directory_path() / ("korvane_tablecheck_cells_" + std::to_string(::getpid()));
    struct Case {
        const char* file; // under DataAsset/, replaced in a copy of the shipped sets
        const char* asset;
        std::vector<std::string> expected;
    };
    // The board is 7 x 3, with columns 0 to 6 and rows 0 to 2: (3, 1) is its centre and (7, 0) is
    // one column past the edge. In the first formation case one cell equals the stated centre and
    // the other lies off the grid.
    const Case cases[] = {
        {"Formation/grid_aurel_cross.asset",
         R"({"center":{"h":6,"v":6},"coords":[{"h":6,"v":6},{"h":13,"v":2}]})",
         {"Dice:dice_aurel:FormationGridAddr: the pattern holds its centre (6, 6), so a royal would cover itself",
          "Dice:dice_aurel:FormationGridAddr: the cell (13, 2) lies outside the pattern's authoring grid"}},
        {"Formation/grid_veyra_wings.asset",
         R"({"coords":{"h":1}})",
         {"Dice:dice_veyra:FormationGridAddr: \"DataAsset/Formation/grid_veyra_wings.asset\" coords is not a list"}},
        {"CoordLock/lock_column_0.asset",
         R"({"coords":[{"h":3,"v":1},{"h":7,"v":0}]})",
         {"CoordLock:lock_board_left:CoordAddr: closes the board's centre (3, 1), so no stage under it could start",
          "CoordLock:lock_board_left:CoordAddr: the cell (7, 0) is not on the 7 x 3 board"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        fs::remove_all(root);
        fs::create_directories(root);
        // The whole shipped folder is copied and one file in it overwritten, so the other sets
        // stay as shipped; the copy also creates the subfolders, which a file stream would not.
        fs::copy(fs::path(KORVANE_CONTENT_TABLES).parent_path() / "DataAsset", root / "DataAsset",
                 fs::copy_options::recursive);
        std::ofstream(root / "DataAsset" / c.file) << c.asset;
        CheckOptions options;
        options.assetRoot = root.string();
        std::vector<std::string> found;
        for (const std::string& text : Texts(CheckDirectory(KORVANE_CONTENT_TABLES, options)))
            if (text.find("FormationGridAddr") != std::string::npos || text.find("CoordAddr") != std::string::npos)
                found.push_back(text);
        EXPECT_EQ(found, c.expected);
    }
    fs::remove_all(root);
}

} // namespace
} // namespace korvane::tablecheck
