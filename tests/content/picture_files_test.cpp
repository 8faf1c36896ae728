// Every picture the shipped content names has its file: each atlas sprite address in a table row
// or an asset lies on its atlas's sheet, each loose picture is there. (The screens' templates are
// looked at by the layout tests, built with their sample data.)
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>
#include <vector>

#include "engine/codec/json.h"
#include "tests/support/picture_files.h"

namespace korvane::testing {
namespace {

namespace fs = std::filesystem;

bool IsPictureAddress(const std::string& text)
{
    return text.find(".spriteatlas[") != std::string::npos ||
        (text.size() > 4 && text.compare(text.size() - 4, 4, ".png") == 0);
}

void CollectPictures(const engine::Json& value, std::set<std::string>& out)
{
    if (value.is_string()) {
        if (const std::string text = value.get<std::string>(); IsPictureAddress(text))
            out.insert(text);
    } else if (value.is_structured()) {
        for (const engine::Json& item : value)
            CollectPictures(item, out);
    }
}

// The picture addresses that the JSON files under the folder name (tables, settings and other
// assets; the atlas descriptions themselves aside), each with the first file naming it.
std::vector<std::pair<std::string, std::string>> NamedPictures(const fs::path& content)
{
    std::vector<std::pair<std::string, std::string>> named;
    std::set<std::string> seen;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(content)) {
        const fs::path relative = fs::relative(entry.path(), content);
        if (!entry.is_regular_file() || *relative.begin() == "Atlas")
            continue;
        std::ifstream in(entry.path(), std::ios::binary);
        const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        const std::optional<engine::Json> json = engine::codec::ParseJson(text);
        if (!json)
            continue; // not a JSON file (sounds, pictures, texts)
        std::set<std::string> pictures;
        CollectPictures(*json, pictures);
        for (const std::string& address : pictures)
            if (seen.insert(address).second)
                named.emplace_back(address, relative.generic_string());
    }
    return named;
}

TEST(ContentPictures, EveryPictureTheTablesAndAssetsNameHasItsFile)
{
    const fs::path source = fs::path(KORVANE_CONTENT_TABLES).parent_path();
    const auto named = NamedPictures(source);
    // The item, stat, feature, shop, skill, rune and dice columns alone name well over a hundred.
    EXPECT_GT(named.size(), 100u);
    for (const auto& [address, file] : named)
        EXPECT_EQ(PictureProblem(source, address), "") << address << " (named in " << file << ")";
}

TEST(ContentPictures, APictureWithoutItsFileIsNamed)
{
    const fs::path root = fs::temp_directory_path() / ("korvane_pictures_" + std::to_string(::getpid()));
    fs::remove_all(root);
    fs::create_directories(root / "Atlas");
    std::ofstream(root / "Atlas" / "item.spriteatlas")
        << R"({"sprites":[{"name":"gold","rect":{"x":0,"y":0,"width":64,"height":64}},)"
           R"({"name":"dia","rect":{"x":64,"y":0,"width":64,"height":64}}]})";
    std::ofstream(root / "Atlas" / "shop.spriteatlas") << R"({"sprites":[{"name":"pack"}]})";
    // A sheet of 96 x 64 pixels: gold lies on it, dia runs past its right edge.
    const unsigned char png[24] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n', 0, 0, 0, 13,
                                   'I',  'H', 'D', 'R', 0,    0,    0,    96,   0, 0, 0, 64};
    std::ofstream(root / "Atlas" / "item.png", std::ios::binary).write(reinterpret_cast<const char*>(png), sizeof png);
    struct Case {
        const char* address;
        const char* problem;
    };
    const Case cases[] = {
        {"Atlas/item.spriteatlas[gold]", ""},
        {"Atlas/item.spriteatlas[dia]", "names a sprite that lies outside its sheet Atlas/item.png"},
        {"Atlas/item.spriteatlas[gems]", "names a sprite that Atlas/item.spriteatlas does not list"},
        {"Atlas/shop.spriteatlas[pack]", "has no sheet Atlas/shop.png"},
        {"Atlas/chapter.spriteatlas[chapter_1]", "has no atlas description Atlas/chapter.spriteatlas"},
        {"Sprite/banner.png", "has no picture file Sprite/banner.png"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(PictureProblem(root, c.address), c.problem) << c.address;
    fs::remove_all(root);
}

} // namespace
} // namespace korvane::testing
