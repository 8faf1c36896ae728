/*
 * Builds every generated picture and clip of a content folder in memory, then writes the files or
 * compares them with those on disk. Run reads the arguments and calls GenerateArtSet, which paints
 * one sheet per atlas with ReadAtlas and PaintSheet and synthesises one clip per sound
 * description. Failures are collected as text instead of stopping at the first, and Run goes on to
 * Encode or Matches only when there are none. So a broken description leaves the content folder
 * untouched.
 */
#include "tools/artgen/art_set.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <iterator>

#include "tools/artgen/pictures.h"
#include "tools/artgen/sounds.h"

namespace korvane::artgen {
namespace {

namespace fs = std::filesystem;

// PaintSheet enlarges the sheet by this amount and Extrude fills it, so both must use the same
// value.
constexpr int kTileGap = 2; // pixels of repeated border around each tile on a tile sheet

// Empty only when the file cannot be opened; a file of zero bytes gives an empty vector, which the
// decoders then refuse with their own reason.
std::optional<std::vector<std::uint8_t>> ReadBytes(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return std::nullopt;
    return std::vector<std::uint8_t>(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

struct SpriteRect {
    std::string name;
    int x, y, width, height; // y from the sheet's bottom, as the descriptions have it
};

// One bad sprite rejects the whole atlas. The error holds only the reason; GenerateArtSet puts the
// description's path in front of it.
std::optional<std::vector<SpriteRect>> ReadAtlas(const fs::path& file, std::string& error)
{
    std::ifstream in(file);
    if (!in) {
        error = "cannot be read";
        return std::nullopt;
    }
    // The last argument turns exceptions off, so malformed text comes back as a discarded value
    // that the next test catches.
    const nlohmann::json json = nlohmann::json::parse(in, nullptr, false);
    // The order matters: operator[] on a const json must not be given a missing key, so contains
    // is asked first.
    if (json.is_discarded() || !json.is_object() || !json.contains("sprites") || !json["sprites"].is_array()) {
        error = "is not an atlas description (an object with a \"sprites\" list)";
        return std::nullopt;
    }
    std::vector<SpriteRect> sprites;
    for (const nlohmann::json& sprite : json["sprites"]) {
        if (!sprite.is_object() || !sprite.contains("name") || !sprite["name"].is_string() ||
            !sprite.contains("rect")) {
            error = "has a sprite without a name or a rect";
            return std::nullopt;
        }
        const nlohmann::json& rect = sprite["rect"];
        // A missing or non-numeric key counts as 0, and a rect that is no object gives four zeros.
        // A missing x or y thus means the sheet's edge, while a missing width or height fails the
        // test below. Fractions are cut off: 12.7 becomes 12.
        auto number = [&](const char* key) {
            return rect.contains(key) && rect[key].is_number() ? rect[key].get<int>() : 0;
        };
        SpriteRect r{sprite["name"].get<std::string>(), number("x"), number("y"), number("width"), number("height")};
        if (r.width <= 0 || r.height <= 0 || r.x < 0 || r.y < 0 || r.width > 4096 || r.height > 4096) {
            error = "sprite \"" + r.name + "\" has no usable rect";
            return std::nullopt;
        }
        sprites.push_back(std::move(r));
    }
    return sprites;
}

// Repeats the border of the block (x, y, w, h) outwards by the gap, within the sheet.
void Extrude(Canvas& sheet, int x, int y, int w, int h)
{
    // With x = 10, w = 16 and a gap of 2 this visits columns 8 to 27: 8 and 9 copy column 10, 26
    // and 27 copy column 25.
    for (int row = y - kTileGap; row < y + h + kTileGap; ++row)
        for (int col = x - kTileGap; col < x + w + kTileGap; ++col) {
            // Canvas::Set does no bounds check, so border pixels off the sheet have to be skipped
            // here.
            if (row < 0 || col < 0 || row >= sheet.Height() || col >= sheet.Width())
                continue;
            if (row >= y && row < y + h && col >= x && col < x + w)
                continue;
            // Clamping gives the nearest pixel of the block; in the corners both coordinates
            // clamp, so they repeat the block's corner pixel.
            const int sr = std::clamp(row, y, y + h - 1), sc = std::clamp(col, x, x + w - 1);
            sheet.Set(col, row, sheet.At(sc, sr));
        }
}

std::optional<Image> PaintSheet(const std::string& atlas, const std::vector<SpriteRect>& sprites, std::string& error)
{
    // The sheet is as small as the rects allow. The gap is added only at the right and top, so a
    // tile at x = 2 with width 16 makes it at least 20 wide; on the left and bottom the rects must
    // leave the room themselves.
    int width = 0, height = 0;
    const int gap = IsTileAtlas(atlas) ? kTileGap : 0;
    for (const SpriteRect& s : sprites) {
        width = std::max(width, s.x + s.width + gap);
        height = std::max(height, s.y + s.height + gap);
    }
    Canvas sheet(width, height);
    for (const SpriteRect& s : sprites) {
        const Painter painter = PainterFor(atlas, s.name);
        if (!painter) {
            error = "no painter for the sprite \"" + s.name + "\"";
            return std::nullopt;
        }
        // Each sprite gets its own canvas, so a painter works from (0, 0) and cannot spill over
        // its neighbours.
        Canvas picture(s.width, s.height);
        painter(picture);
        // Turns the bottom-based y into a row from the top: on a sheet 64 high, a sprite with y =
        // 2 and height 16 starts at row 46 and ends at row 61, with two rows left below it.
        const int top = height - s.y - s.height;
        picture.CopyTo(sheet, s.x, top);
        // Must follow the copy, since the border is read back from the sheet. It overwrites what
        // lies there, so tiles need at least the gap between them.
        if (gap > 0)
            Extrude(sheet, s.x, top, s.width, s.height);
    }
    return sheet.ToImage();
}

// Counts channel values, not pixels: one pixel off in red, green and blue adds 3. b must be at
// least as long as a, which Matches ensures by comparing the sizes first.
int Differences(const std::vector<std::uint8_t>& a, const std::vector<std::uint8_t>& b, int tolerance)
{
    int count = 0;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (std::abs(static_cast<int>(a[i]) - static_cast<int>(b[i])) > tolerance)
            ++count;
    return count;
}

} // namespace

std::vector<GeneratedFile> GenerateArtSet(const fs::path& contentRoot, std::vector<std::string>& errors)
{
    std::vector<GeneratedFile> files;
    for (const std::string& atlas : PaintedAtlases()) {
        const std::string description = "Atlas/" + atlas + ".spriteatlas";
        std::string error;
        const std::optional<std::vector<SpriteRect>> sprites = ReadAtlas(contentRoot / description, error);
        // If the description did not read, painting is skipped and the error from ReadAtlas
        // stands.
        std::optional<Image> sheet = sprites ? PaintSheet(atlas, *sprites, error) : std::nullopt;
        if (!sheet) {
            errors.push_back(description + ": " + error);
            continue;
        }
        files.push_back({"Atlas/" + atlas + ".png", std::move(*sheet)});
    }
    std::vector<fs::path> descriptors;
    std::error_code ec;
    // With ec given, a folder that cannot be opened yields an empty loop instead of an exception,
    // and is reported after it.
    for (const fs::directory_entry& entry : fs::directory_iterator(contentRoot / "Sound", ec))
        if (entry.path().extension() == ".json")
            descriptors.push_back(entry.path());
    if (ec)
        errors.push_back("Sound: " + ec.message());
    // Directory order is unspecified; sorting keeps the files and messages in the same order in
    // each run.
    std::sort(descriptors.begin(), descriptors.end());
    for (const fs::path& descriptor : descriptors) {
        // stem drops only the last extension, so "fx_battle_hit_0.wav.json" keeps its ".wav" and
        // the clip name serves as the output file name too.
        const std::string clip = descriptor.stem().string(); // "fx_battle_hit_0.wav"
        const std::string where = "Sound/" + descriptor.filename().string();
        std::ifstream in(descriptor);
        const nlohmann::json json = nlohmann::json::parse(in, nullptr, false);
        // Accepts lengths above 0 and up to 600 inclusive; a descriptor that cannot be opened or
        // parsed ends up here as well.
        if (json.is_discarded() || !json.is_object() || !json.contains("length") || !json["length"].is_number() ||
            json["length"].get<double>() <= 0.0 || json["length"].get<double>() > 600.0) {
            errors.push_back(where + ": no usable \"length\" in seconds");
            continue;
        }
        std::optional<Sound> sound = SynthesiseClip(clip, json["length"].get<double>());
        if (!sound) {
            errors.push_back(where + ": no synth for the clip \"" + clip + "\"");
            continue;
        }
        files.push_back({"Sound/" + clip, std::move(*sound)});
    }
    return files;
}

std::vector<std::uint8_t> Encode(const GeneratedFile& file)
{
    if (const Image* image = std::get_if<Image>(&file.content))
        return EncodePng(*image);
    return EncodeWav(std::get<Sound>(file.content));
}

// Compares decoded content instead of bytes, so a PNG packed differently but with equal pixels
// still matches. why is filled only when the result is false, in part by the decoders.
bool Matches(const GeneratedFile& file, const fs::path& path, int tolerance, std::string& why)
{
    const std::optional<std::vector<std::uint8_t>> bytes = ReadBytes(path);
    if (!bytes) {
        why = "missing";
        return false;
    }
    if (const Image* image = std::get_if<Image>(&file.content)) {
        std::optional<Image> there = DecodePng(*bytes, why);
        if (!there)
            return false;
        if (there->width != image->width || there->height != image->height) {
            why = "is " + std::to_string(there->width) + "x" + std::to_string(there->height) +
                ", the generator makes " + std::to_string(image->width) + "x" + std::to_string(image->height);
            return false;
        }
        if (const int n = Differences(there->pixels, image->pixels, tolerance); n > 0) {
            why = std::to_string(n) + " channel values differ from what the generator makes";
            return false;
        }
        return true;
    }
    const Sound& sound = std::get<Sound>(file.content);
    std::optional<Sound> there = DecodeWav(*bytes, why);
    if (!there)
        return false;
    // Equal sizes are needed before the loop below, which indexes both vectors with one counter.
    if (there->sampleRate != sound.sampleRate || there->channels != sound.channels ||
        there->samples.size() != sound.samples.size()) {
        why = "has another rate, channel count or length than the generator makes";
        return false;
    }
    for (std::size_t i = 0; i < sound.samples.size(); ++i)
        if (std::abs(static_cast<int>(there->samples[i]) - static_cast<int>(sound.samples[i])) > tolerance) {
            why = "sample " + std::to_string(i) + " differs from what the generator makes";
            return false;
        }
    return true;
}

int Run(const std::vector<std::string>& args, std::ostream& out, std::ostream& err)
{
    bool check = false;
    std::optional<fs::path> root;
    // Takes one folder; a second one, an unknown option or an empty argument ends in the usage
    // text. args must not include the program's name, which would be taken for the folder.
    for (const std::string& arg : args) {
        if (arg == "--check")
            check = true;
        else if (!arg.empty() && arg[0] != '-' && !root)
            root = arg;
        else {
            err << "usage: artgen [--check] <content folder>\n";
            return 2;
        }
    }
    if (!root) {
        err << "usage: artgen [--check] <content folder>\n";
        return 2;
    }
    std::vector<std::string> errors;
    const std::vector<GeneratedFile> files = GenerateArtSet(*root, errors);
    for (const std::string& e : errors)
        err << "artgen: " << e << "\n";
    if (!errors.empty())
        return 2;
    int stale = 0;
    std::uintmax_t total = 0;
    for (const GeneratedFile& file : files) {
        const fs::path path = *root / file.path;
        if (check) {
            std::string why;
            // A tolerance of 1 lets a stored 127 pass against a generated 128, but not 126.
            if (!Matches(file, path, 1, why)) {
                err << "artgen: " << file.path << " " << why << " (run artgen " << root->string() << ")\n";
                ++stale;
            }
            continue;
        }
        const std::vector<std::uint8_t> bytes = Encode(file);
        // The stream creates the file but no folders; "Atlas" and "Sound" already exist when
        // descriptions were read from them.
        std::ofstream o(path, std::ios::binary | std::ios::trunc);
        o.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
        // A failed open shows here too, because writing to an unopened stream leaves it in a
        // failed state. Files written earlier in the loop stay.
        if (!o) {
            err << "artgen: cannot write " << path.string() << "\n";
            return 2;
        }
        total += bytes.size();
    }
    if (check) {
        if (stale == 0)
            out << "artgen: " << files.size() << " files up to date\n";
        return stale == 0 ? 0 : 1;
    }
    out << "artgen: wrote " << files.size() << " files, " << total << " bytes\n";
    return 0;
}

} // namespace korvane::artgen
