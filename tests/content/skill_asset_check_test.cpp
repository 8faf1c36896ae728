// The shipped skill and modifier assets load and pass every check, and seeded faults (fixtures in
// fixtures/skill_assets: edits of copies of the assets and of the tables, with the findings they
// must produce) are each reported with the file and member path or the row they concern.
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <unistd.h>

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "tests/content/data_set_edits.h"
#include "tools/tablecheck/table_check.h"

namespace korvane::tablecheck {
namespace {

namespace fs = std::filesystem;

const fs::path kShippedContent = fs::path(KORVANE_CONTENT_TABLES).parent_path();

// An asset root that holds a copy of the shipped Skill folder only, so that no other asset folder
// takes part in the address checks. Named by process, so that two checkouts can run at once.
class SkillAssetRoot {
public:
    explicit SkillAssetRoot(const std::string& name) :
          m_root(fs::temp_directory_path() / (name + "_" + std::to_string(::getpid())))
    {
        fs::remove_all(m_root);
        fs::create_directories(m_root);
        fs::copy(kShippedContent / "Skill", m_root / "Skill", fs::copy_options::recursive);
    }
    ~SkillAssetRoot() { fs::remove_all(m_root); }

    std::string Path() const { return m_root.string(); }

    // Sets (or, with "remove", takes away) the member at a JSON pointer of an asset file.
    void Edit(const nlohmann::json& edit)
    {
        const fs::path file = m_root / edit.at("address").get<std::string>();
        std::ifstream in(file);
        ASSERT_TRUE(in) << file;
        nlohmann::json json = nlohmann::json::parse(in);
        const nlohmann::json::json_pointer pointer(edit.at("pointer").get<std::string>());
        if (edit.value("remove", false))
            json.at(pointer.parent_pointer()).erase(pointer.back());
        else
            json[pointer] = edit.at("value");
        std::ofstream(file) << json.dump(2);
    }
    // Writes a file: a text as it stands, anything else as JSON.
    void Put(const std::string& address, const nlohmann::json& content)
    {
        std::ofstream(m_root / address) << (content.is_string() ? content.get<std::string>() : content.dump(2));
    }

private:
    fs::path m_root;
};

DataSet LoadShipped()
{
    std::vector<Issue> issues;
    DataSet data = DataSet::Load(KORVANE_CONTENT_TABLES, issues);
    EXPECT_THAT(Texts(issues), ::testing::IsEmpty());
    return data;
}

TEST(ContentSkillAssets, ShippedAssetsLoadAndPassEveryCheck)
{
    SkillAssetRoot root("korvane_skill_assets_shipped");
    CheckOptions options;
    options.assetRoot = root.Path();
    EXPECT_THAT(Texts(Check(LoadShipped(), options)), ::testing::IsEmpty());
}

TEST(ContentSkillAssets, EveryTableAddressNamesAShippedAsset)
{
    const DataSet data = LoadShipped();
    std::vector<std::string> addresses;
    for (const auto& row : data.Rows("ActiveSkillModifier"))
        addresses.push_back(row.at("SkillAddr").get<std::string>());
    for (const auto& row : data.Rows("Monster")) {
        EXPECT_FALSE(row.at("SkillAddrs").empty()) << RowKey(row);
        for (const auto& address : row.at("SkillAddrs"))
            addresses.push_back(address.get<std::string>());
    }
    addresses.push_back("Skill/Modifier/mod_rune_echo_burst.asset");
    for (const std::string& address : addresses)
        EXPECT_TRUE(fs::is_regular_file(kShippedContent / address)) << address;
}

class SeededSkillAssetFaults : public ::testing::TestWithParam<std::string> {};

TEST_P(SeededSkillAssetFaults, AreReportedWithTheirPlace)
{
    std::ifstream in(fs::path(KORVANE_CONTENT_FIXTURES) / "skill_assets" / GetParam());
    ASSERT_TRUE(in) << GetParam();
    const nlohmann::json fixture = nlohmann::json::parse(in);
    SkillAssetRoot root("korvane_skill_assets_" + GetParam());
    DataSet data = LoadShipped();
    for (const auto& edit : fixture.value("edits", nlohmann::json::array()))
        ApplyEdit(data, edit);
    for (const auto& edit : fixture.value("assetEdits", nlohmann::json::array()))
        root.Edit(edit);
    const nlohmann::json files = fixture.value("assets", nlohmann::json::object());
    for (const auto& [address, content] : files.items())
        root.Put(address, content);
    CheckOptions options;
    options.assetRoot = root.Path();
    const auto texts = Texts(Check(data, options));
    for (const auto& expected : fixture.at("expect"))
        EXPECT_THAT(texts, ::testing::Contains(expected.get<std::string>())) << fixture.value("description", "");
}

INSTANTIATE_TEST_SUITE_P(Fixtures, SeededSkillAssetFaults,
                         ::testing::Values("loading.json", "addresses.json", "completion.json", "conditions.json",
                                           "world_actions.json", "telegraphs.json"),
                         [](const auto& info) { return info.param.substr(0, info.param.find('.')); });

} // namespace
} // namespace korvane::tablecheck
