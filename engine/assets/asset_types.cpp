/*
 * Sorts asset paths into kinds by their extension and turns the parsed JSON of a sprite atlas into
 * sprites. The atlas text is first read into plain records by the JSON codec, which fills in
 * defaults; the records are then checked one by one and converted. The first record that fails
 * ends the read with an error that tells its place, so an atlas is either complete or not made at
 * all.
 */
#include "engine/assets/asset_types.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <utility>

#include "engine/codec/json_record.h"

namespace engine {

namespace {

// Gives the extension with its dot, in lower case: "ui/Icon.PNG" gives ".png". A dot before the
// last slash belongs to a folder, so "pack.v2/readme" (dot at 4, slash at 7) gives an empty text.
std::string LowerExtension(std::string_view path)
{
    const std::size_t slash = path.rfind('/');
    const std::size_t dot = path.rfind('.');
    if (dot == std::string_view::npos || (slash != std::string_view::npos && dot < slash))
        return {};
    std::string ext(path.substr(dot));
    // The cast to unsigned char is needed because std::tolower is undefined for negative values,
    // which plain char can hold for non-ASCII bytes.
    for (char& c : ext)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return ext;
}

// The atlas description's records; members left out keep a sprite's defaults.
struct SpriteRectRecord {
    float x = 0.0f;
    float y = 0.0f;
    float width = 0.0f;
    float height = 0.0f;
    ENGINE_JSON_FIELDS(x, y, width, height)
};

// A pivot that gives only x keeps y at 0.5, the middle of the rect.
struct SpritePivotRecord {
    float x = 0.5f;
    float y = 0.5f;
    ENGINE_JSON_FIELDS(x, y)
};

struct SpriteBorderRecord {
    float left = 0.0f;
    float bottom = 0.0f;
    float right = 0.0f;
    float top = 0.0f;
    ENGINE_JSON_FIELDS(left, bottom, right, top)
};

struct SpriteRecord {
    // Optional so that a missing name can be told from an empty one; FromJson refuses only the
    // missing one.
    std::optional<std::string> name;
    SpriteRectRecord rect;
    SpritePivotRecord pivot;
    SpriteBorderRecord border;
    ENGINE_JSON_FIELDS(name, rect, pivot, border)
};

// Why a border cannot be used with its rect, or null when it can.
const char* BorderFault(const SpriteBorderRecord& border, const SpriteRectRecord& rect)
{
    // Checked before the sums below, where a negative side could hide an oversized one: left -10
    // and right 105 add up to 95 and would pass for a width of 100.
    if (border.left < 0.0f || border.bottom < 0.0f || border.right < 0.0f || border.top < 0.0f)
        return "a sprite's \"border\" cannot be negative";
    // Borders may meet but not overlap: with a width of 100, left 60 and right 40 pass, while 60
    // and 41 do not. A sprite without a rect has size 0, so any positive border is refused.
    if (border.left + border.right > rect.width || border.bottom + border.top > rect.height)
        return "a sprite's \"border\" does not fit inside its \"rect\"";
    return nullptr;
}

struct SpriteListRecord {
    // Optional so that an object without the list is an error, while an empty list gives an atlas
    // with no sprites.
    std::optional<std::vector<SpriteRecord>> sprites;
    ENGINE_JSON_FIELDS(sprites)
};

} // namespace

// Letter case does not matter, and a path without an extension counts as TEXT.
EAssetKind AssetKindOf(std::string_view path)
{
    const std::string ext = LowerExtension(path);
    if (ext == ".asset")
        return EAssetKind::SETTINGS;
    if (ext == ".spriteatlas")
        return EAssetKind::ATLAS;
    if (ext == ".prefab")
        return EAssetKind::TEMPLATE;
    if (ext == ".wav" || ext == ".mp3" || ext == ".ogg")
        return EAssetKind::AUDIO;
    if (ext == ".png" || ext == ".jpg" || ext == ".jpeg")
        return EAssetKind::IMAGE;
    return EAssetKind::TEXT;
}

const char* AssetKindName(EAssetKind kind)
{
    switch (kind) {
    case EAssetKind::TEXT:
        return "text asset";
    case EAssetKind::SETTINGS:
        return "settings asset";
    case EAssetKind::ATLAS:
        return "sprite atlas";
    case EAssetKind::AUDIO:
        return "audio clip";
    case EAssetKind::IMAGE:
        return "sprite";
    case EAssetKind::TEMPLATE:
        return "template";
    }
    return "asset";
}

// An exact, case-sensitive search in list order: if two sprites share a name, the first is found.
// The pointer leads into the atlas's own list, so the caller must keep the atlas alive while using
// it.
const Sprite* SpriteAtlas::GetSprite(std::string_view name) const
{
    auto it = std::find_if(m_sprites.begin(), m_sprites.end(), [&](const Sprite& s) { return s.name == name; });
    return it == m_sprites.end() ? nullptr : &*it;
}

std::optional<SpriteAtlas> SpriteAtlas::FromJson(std::string address, const Json& json, codec::JsonReadError& error)
{
    std::vector<SpriteRecord> records;
    const char* listName = nullptr; // where the list stands: "sprites", or the whole text
    if (codec::detail::IsObject(json)) {
        SpriteListRecord list;
        if (!codec::JsonCodec<SpriteListRecord>::Read(json, list, error))
            return std::nullopt;
        if (!list.sprites) {
            error = {"no \"sprites\" list", {}};
            return std::nullopt;
        }
        records = std::move(*list.sprites);
        listName = "sprites";
    } else if (!codec::JsonCodec<std::vector<SpriteRecord>>::Read(json, records, error)) {
        return std::nullopt;
    }
    std::vector<Sprite> sprites;
    sprites.reserve(records.size());
    for (std::size_t i = 0; i < records.size(); ++i) {
        SpriteRecord& record = records[i];
        if (!record.name) {
            // The path is built from the inside out: for the third sprite "[2]" comes first and
            // "sprites" is appended after it. A bare list has no outer name, so its path ends at
            // the index.
            error = {"a sprite needs a \"name\" text", {"[" + std::to_string(i) + "]"}};
            if (listName != nullptr)
                error.reversePath.emplace_back(listName);
            return std::nullopt;
        }
        if (const char* fault = BorderFault(record.border, record.rect)) {
            // One level deeper than the name error: "border", then "[2]", then "sprites" if the
            // list has that name.
            error = {fault, {"border", "[" + std::to_string(i) + "]"}};
            if (listName != nullptr)
                error.reversePath.emplace_back(listName);
            return std::nullopt;
        }
        Sprite sprite;
        sprite.name = std::move(*record.name);
        // Copied for each sprite; the address may be moved only after the loop, when the atlas
        // takes it.
        sprite.atlasAddress = address;
        sprite.rect = Rect(record.rect.x, record.rect.y, record.rect.width, record.rect.height);
        sprite.pivot = Vector2{record.pivot.x, record.pivot.y};
        sprite.border = Vector4{record.border.left, record.border.bottom, record.border.right, record.border.top};
        sprites.push_back(std::move(sprite));
    }
    return SpriteAtlas(std::move(address), std::move(sprites));
}

} // namespace engine
