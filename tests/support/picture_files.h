// Whether a picture address can be drawn from the content folder: a loose picture
// ("Sprite/coin.png") is its file; an atlas sprite ("Atlas/item.spriteatlas[gold]") needs the
// atlas's description listing the sprite with a rectangle, and the sheet beside it
// ("Atlas/item.png") large enough to hold that rectangle.
#pragma once

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <string_view>

#include "engine/assets/asset_address.h"
#include "engine/assets/asset_types.h"
#include "engine/codec/json.h"

namespace korvane::testing {

// "" when the picture at the address has its file, else what is missing.
inline std::string PictureProblem(const std::filesystem::path& root, std::string_view address)
{
    namespace fs = std::filesystem;
    const std::optional<engine::AssetAddress> parsed = engine::AssetAddress::Parse(address);
    if (!parsed)
        return "is not an asset address";
    const fs::path path(parsed->path);
    std::string ext = path.extension().string();
    if (!parsed->HasSubObject()) {
        if (ext != ".png" && ext != ".jpg")
            return "is not a picture address (a .png file or an atlas sprite)";
        return fs::is_regular_file(root / path) ? "" : "has no picture file " + path.generic_string();
    }
    if (ext != ".spriteatlas")
        return "names a sprite of " + path.generic_string() + ", which is not an atlas";
    std::ifstream in(root / path, std::ios::binary);
    if (!in)
        return "has no atlas description " + path.generic_string();
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    const std::optional<engine::Json> json = engine::codec::ParseJson(text);
    engine::codec::JsonReadError error;
    const std::optional<engine::SpriteAtlas> atlas =
        json ? engine::SpriteAtlas::FromJson(parsed->path, *json, error) : std::nullopt;
    if (!atlas)
        return "has an atlas description that does not read: " + path.generic_string();
    const engine::Sprite* sprite = atlas->GetSprite(parsed->subObject);
    if (!sprite)
        return "names a sprite that " + path.generic_string() + " does not list";
    const fs::path sheet = fs::path(path).replace_extension(".png");
    std::ifstream png(root / sheet, std::ios::binary);
    unsigned char header[24] = {};
    if (!png.read(reinterpret_cast<char*>(header), sizeof header) || header[1] != 'P' || header[2] != 'N' ||
        header[3] != 'G')
        return "has no sheet " + sheet.generic_string();
    auto be32 = [&](int at) {
        return static_cast<float>((std::uint32_t{header[at]} << 24) | (std::uint32_t{header[at + 1]} << 16) |
                                  (std::uint32_t{header[at + 2]} << 8) | header[at + 3]);
    };
    const engine::Rect& r = sprite->rect;
    if (r.width <= 0.0f || r.height <= 0.0f || r.x < 0.0f || r.y < 0.0f || r.x + r.width > be32(16) ||
        r.y + r.height > be32(20))
        return "names a sprite that lies outside its sheet " + sheet.generic_string();
    return "";
}

} // namespace korvane::testing
