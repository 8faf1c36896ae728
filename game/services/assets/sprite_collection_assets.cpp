#include "game/services/assets/sprite_collection_assets.h"

#include <stdexcept>

#include "engine/log/log.h"

namespace korvane {

std::vector<std::string> AddrRefSpriteCollectionAsset::OnValidate()
{
    std::vector<std::string> repeated;
    _spriteRefDic.clear();
    for (const auto& pair : SpriteRefs) {
        if (!_spriteRefDic.emplace(pair.key, pair.value).second) {
            engine::Log::Error("AddrRefSpriteCollectionAsset: the key \"" + pair.key + "\" is repeated");
            repeated.push_back(pair.key);
        }
    }
    return repeated;
}

EStat StatFromJson(const nlohmann::json& json)
{
    if (json.is_number_integer()) {
        const auto value = json.get<std::int64_t>();
        if (value >= 0 && value < kStatCount)
            return static_cast<EStat>(value);
    } else if (json.is_string()) {
        const auto name = json.get<std::string>();
        for (std::int32_t i = 0; i < kStatCount; ++i)
            if (ToString(static_cast<EStat>(i)) == name)
                return static_cast<EStat>(i);
    }
    throw std::invalid_argument("unknown stat " + json.dump());
}

void from_json(const nlohmann::json& json, AddrRefSpritePair& pair)
{
    pair.key = json.value("key", std::string());
    if (json.contains("value"))
        pair.value = json["value"].get<engine::SpriteReference>();
}

void from_json(const nlohmann::json& json, AddrRefSpriteCollectionAsset& asset)
{
    asset.SpriteRefs = json.value("SpriteRefs", std::vector<AddrRefSpritePair>());
    asset.OnValidate();
}

void from_json(const nlohmann::json& json, StatAddrRefAtlasedSpritePair& pair)
{
    pair.stat = StatFromJson(json.at("stat"));
    if (json.contains("value"))
        pair.value = json["value"].get<engine::AtlasedSpriteReference>();
}

void from_json(const nlohmann::json& json, AddrRefAtlasedSpriteCollectionAsset& asset)
{
    asset.addrRefAtlas = json.value("addrRefAtlas", std::vector<engine::AtlasedSpriteReference>());
    asset.refs = json.value("refs", std::vector<StatAddrRefAtlasedSpritePair>());
}

} // namespace korvane
