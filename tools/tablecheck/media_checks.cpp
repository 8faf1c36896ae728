// Checks that the battle's pictures and sounds are all there: every sprite address of the battle's
// table columns that an atlas description lists lies on that atlas's sheet ("Atlas/<name>.png"),
// within it, and every clip address has its sound file, not only its descriptor. Every
// atlas sheet under the asset root must also hold the rectangles its description gives. Like every
// address, one is checked once its top folder ("Atlas", "Sound") exists under the asset root.
#include <array>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <utility>

#include <nlohmann/json.hpp>

#include "tools/tablecheck/checker.h"

namespace korvane::tablecheck {
namespace {

namespace fs = std::filesystem;

// The table columns whose pictures and sounds the battle shows and plays.
constexpr std::array<std::pair<std::string_view, std::string_view>, 5> kBattleMedia = {{
    {"Dice", "IconAddr"},
    {"Dice", "GradeIconAddr"},
    {"Monster", "IconAddr"},
    {"Stage", "Bgm"},
    {"Sound", "Addr"},
}};

struct Size {
    int width = 0;
    int height = 0;
};

// The size in a PNG file's header, or nothing for a file that is not a PNG.
std::optional<Size> PictureSize(const fs::path& file)
{
    std::ifstream in(file, std::ios::binary);
    unsigned char header[24] = {};
    if (!in.read(reinterpret_cast<char*>(header), sizeof header))
        return std::nullopt;
    static constexpr unsigned char kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    for (int i = 0; i < 8; ++i)
        if (header[i] != kSignature[i])
            return std::nullopt;
    auto be32 = [&](int at) {
        return static_cast<int>((std::uint32_t{header[at]} << 24) | (std::uint32_t{header[at + 1]} << 16) |
                                (std::uint32_t{header[at + 2]} << 8) | header[at + 3]);
    };
    return Size{be32(16), be32(20)};
}

std::optional<nlohmann::json> ReadJson(const fs::path& file)
{
    std::ifstream in(file, std::ios::binary);
    if (!in)
        return std::nullopt;
    nlohmann::json json = nlohmann::json::parse(in, nullptr, false);
    if (json.is_discarded())
        return std::nullopt;
    return json;
}

// The message for a sprite of an atlas whose picture cannot be drawn, or "" when it can. An atlas
// that is not there yet, or a sprite it does not list, is the address check's to report.
std::string SpriteProblem(const fs::path& root, const std::string& atlasPath, const std::string& sprite)
{
    const std::optional<nlohmann::json> atlas = ReadJson(root / atlasPath);
    if (!atlas || !atlas->is_object() || !atlas->contains("sprites") || !(*atlas)["sprites"].is_array())
        return {};
    const fs::path sheetPath = fs::path(atlasPath).replace_extension(".png");
    for (const nlohmann::json& entry : (*atlas)["sprites"]) {
        if (!entry.is_object() || entry.value("name", std::string()) != sprite)
            continue;
        const std::optional<Size> sheet = PictureSize(root / sheetPath);
        if (!sheet)
            return "no picture: the atlas's sheet " + Quoted(sheetPath.generic_string()) + " is missing or not a PNG";
        const nlohmann::json rect = entry.value("rect", nlohmann::json::object());
        const int x = rect.value("x", 0), y = rect.value("y", 0), w = rect.value("width", 0),
                  h = rect.value("height", 0);
        if (w <= 0 || h <= 0 || x < 0 || y < 0 || x + w > sheet->width || y + h > sheet->height)
            return "the sprite " + Quoted(sprite) + " lies outside its sheet " + Quoted(sheetPath.generic_string());
        return {};
    }
    return {};
}

void CheckAddress(Checker& c, std::string_view table, const nlohmann::json& row, std::string_view field,
                  const std::string& address)
{
    if (address.empty())
        return;
    const fs::path root(c.Options().assetRoot);
    const auto slash = address.find('/');
    if (slash == std::string::npos || !fs::is_directory(root / address.substr(0, slash)))
        return; // like every address, checked once its folder exists
    const auto bracket = address.find('[');
    if (bracket != std::string::npos) {
        const std::string problem = SpriteProblem(root, address.substr(0, bracket),
                                                  address.substr(bracket + 1, address.rfind(']') - bracket - 1));
        if (!problem.empty())
            c.Report(table, row, field, problem);
        return;
    }
    if (!fs::is_regular_file(root / address))
        c.Report(table, row, field,
                 "no sound file at the clip's address " + Quoted(address) +
                     (fs::exists(root / (address + ".json")) ? " (only its descriptor)" : ""));
}

// Every sheet beside a description holds the description's rectangles.
void CheckSheets(Checker& c)
{
    const fs::path folder = fs::path(c.Options().assetRoot) / "Atlas";
    std::error_code error;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder, error)) {
        if (entry.path().extension() != ".spriteatlas" || !fs::exists(fs::path(entry.path()).replace_extension(".png")))
            continue;
        const std::optional<nlohmann::json> atlas = ReadJson(entry.path());
        if (!atlas || !atlas->is_object() || !(*atlas).contains("sprites") || !(*atlas)["sprites"].is_array())
            continue;
        const std::string atlasPath = "Atlas/" + entry.path().filename().string();
        for (const nlohmann::json& sprite : (*atlas)["sprites"]) {
            const std::string name = sprite.is_object() ? sprite.value("name", std::string()) : std::string();
            if (const std::string problem = SpriteProblem(c.Options().assetRoot, atlasPath, name); !problem.empty())
                c.ReportKey("Atlas", entry.path().filename().string(), name, problem);
        }
    }
}

} // namespace

void CheckMediaFiles(Checker& c)
{
    if (c.Options().assetRoot.empty())
        return;
    for (const auto& [table, field] : kBattleMedia)
        for (const nlohmann::json& row : c.Data().Rows(table)) {
            if (!row.is_object() || !row.contains(field))
                continue;
            const nlohmann::json& value = row[std::string(field)];
            if (value.is_string())
                CheckAddress(c, table, row, field, value.get<std::string>());
            else if (value.is_array())
                for (const nlohmann::json& item : value)
                    if (item.is_string())
                        CheckAddress(c, table, row, field, item.get<std::string>());
        }
    CheckSheets(c);
}

} // namespace korvane::tablecheck
