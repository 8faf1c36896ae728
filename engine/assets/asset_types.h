// The kinds of stored assets the store loads by address. All are immutable once loaded and are
// handed out as AssetPtr (shared, so a release never leaves a caller with a dangling asset).
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/codec/json_fields.h"
#include "engine/math/rect.h"
#include "engine/math/vector.h"

namespace engine {

template <class T> using AssetPtr = std::shared_ptr<const T>;

// The stored file kinds, by file extension.
enum class EAssetKind {
    TEXT,     // ".bytes", ".txt", ".json" and every other file not listed below
    SETTINGS, // ".asset": a settings asset holding JSON
    ATLAS,    // ".spriteatlas": a JSON list of sprites
    AUDIO,    // ".wav", ".mp3", ".ogg": described by "<address>.json" with the clip's length
    IMAGE,    // ".png", ".jpg", ".jpeg": a single sprite
    TEMPLATE, // ".prefab": built by a registered builder, not read from a file
};

EAssetKind AssetKindOf(std::string_view path);
const char* AssetKindName(EAssetKind kind);

// A text or binary file (".bytes" data tables, texts). Text() and Bytes() view the same content.
class TextAsset {
public:
    TextAsset(std::string address, std::string content) : m_address(std::move(address)), m_content(std::move(content))
    {}

    const std::string& Address() const { return m_address; }
    std::string_view Text() const { return m_content; }
    std::span<const std::uint8_t> Bytes() const
    {
        return {reinterpret_cast<const std::uint8_t*>(m_content.data()), m_content.size()};
    }

private:
    std::string m_address;
    std::string m_content;
};

// A settings asset: the JSON the ".asset" file holds (engine/assets/settings_asset.h).
struct SettingsAsset;

// One sprite: its name, the atlas it lives in (empty for a sprite that is a whole image), its
// rectangle on the sheet, its pivot, and the borders a sliced image keeps unscaled.
struct Sprite {
    std::string name;
    std::string atlasAddress;
    Rect rect;                 // on the sheet, in pixels
    Vector2 pivot{0.5f, 0.5f}; // fraction of the rect; (0.5, 0.5) is the centre
    // Pixels in from the rect's left, bottom, right and top edges (x, y, z, w): a sliced image
    // draws its corners at their own size and stretches the edges and the centre between them.
    Vector4 border{0.0f, 0.0f, 0.0f, 0.0f};

    bool HasBorder() const { return border.x > 0.0f || border.y > 0.0f || border.z > 0.0f || border.w > 0.0f; }
};

class SpriteAtlas {
public:
    SpriteAtlas(std::string address, std::vector<Sprite> sprites) :
          m_address(std::move(address)),
          m_sprites(std::move(sprites))
    {}

    const std::string& Address() const { return m_address; }
    const std::vector<Sprite>& Sprites() const { return m_sprites; }
    std::size_t SpriteCount() const { return m_sprites.size(); }
    // The sprite of that name, or null.
    const Sprite* GetSprite(std::string_view name) const;

    // Reads {"sprites": [...]} or a bare list of {"name", "rect": {x, y, width, height},
    // "pivot": {x, y}, "border": {left, bottom, right, top}} by the record rule
    // (engine/codec/json_record.h); every sprite needs a name, pivot and border may be left out.
    // Nothing, with the place and the reason in `error`, for a malformed list or a border that
    // is negative or does not fit inside its rect.
    static std::optional<SpriteAtlas> FromJson(std::string address, const Json& json, codec::JsonReadError& error);

private:
    std::string m_address;
    std::vector<Sprite> m_sprites;
};

// An audio clip. Headless builds need only its descriptor; the sound file may be absent.
struct AudioClip {
    std::string address;
    std::string name;          // the file name without its extension
    double length = 0.0;       // seconds
    bool hasSoundFile = false; // the sound file itself is present in the content folder
};

} // namespace engine
