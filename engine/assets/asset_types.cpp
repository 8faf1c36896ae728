#include "engine/assets/asset_types.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <utility>

#include <nlohmann/json.hpp>

namespace engine {

namespace {

std::string LowerExtension(std::string_view path)
{
    const std::size_t slash = path.rfind('/');
    const std::size_t dot = path.rfind('.');
    if (dot == std::string_view::npos || (slash != std::string_view::npos && dot < slash))
        return {};
    std::string ext(path.substr(dot));
    for (char& c : ext)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return ext;
}

bool ReadFloat(const nlohmann::json& object, const char* key, float& out)
{
    auto it = object.find(key);
    if (it == object.end())
        return true; // optional member
    if (!it->is_number())
        return false;
    out = it->get<float>();
    return true;
}

} // namespace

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

const Sprite* SpriteAtlas::GetSprite(std::string_view name) const
{
    auto it = std::find_if(m_sprites.begin(), m_sprites.end(), [&](const Sprite& s) { return s.name == name; });
    return it == m_sprites.end() ? nullptr : &*it;
}

std::optional<SpriteAtlas> SpriteAtlas::FromJson(std::string address, const nlohmann::json& json, std::string& error)
{
    const nlohmann::json* list = &json;
    if (json.is_object()) {
        auto it = json.find("sprites");
        if (it == json.end()) {
            error = "no \"sprites\" list";
            return std::nullopt;
        }
        list = &*it;
    }
    if (!list->is_array()) {
        error = "the sprites are not a list";
        return std::nullopt;
    }
    std::vector<Sprite> sprites;
    sprites.reserve(list->size());
    for (std::size_t i = 0; i < list->size(); ++i) {
        const nlohmann::json& entry = (*list)[i];
        const std::string where = "sprite " + std::to_string(i) + ": ";
        if (!entry.is_object() || !entry.contains("name") || !entry["name"].is_string()) {
            error = where + "needs a \"name\" text";
            return std::nullopt;
        }
        Sprite sprite;
        sprite.name = entry["name"].get<std::string>();
        sprite.atlasAddress = address;
        bool ok = true;
        if (auto rect = entry.find("rect"); rect != entry.end()) {
            ok = rect->is_object() && ReadFloat(*rect, "x", sprite.rect.x) && ReadFloat(*rect, "y", sprite.rect.y) &&
                ReadFloat(*rect, "width", sprite.rect.width) && ReadFloat(*rect, "height", sprite.rect.height);
        }
        if (auto pivot = entry.find("pivot"); ok && pivot != entry.end()) {
            ok = pivot->is_object() && ReadFloat(*pivot, "x", sprite.pivot.x) && ReadFloat(*pivot, "y", sprite.pivot.y);
        }
        if (!ok) {
            error = where + "\"" + sprite.name + "\" has a malformed rect or pivot";
            return std::nullopt;
        }
        sprites.push_back(std::move(sprite));
    }
    return SpriteAtlas(std::move(address), std::move(sprites));
}

} // namespace engine
