// Settings assets that hold sprite references (authored data; nothing at run time reads them).
//   AddrRefSpriteCollectionAsset: {"SpriteRefs": [{"key": "gold", "value": "Atlas/ui.spriteatlas[gold]"}]}
//   AddrRefAtlasedSpriteCollectionAsset: {"addrRefAtlas": ["Atlas/stat.spriteatlas[hp]"],
//                                         "refs": [{"stat": "HP", "value": "Atlas/stat.spriteatlas[hp]"}]}
// A stat is written by its member name ("HP") or its number.
#pragma once

#include <map>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/assets/asset_reference.h"
#include "game/skills/stats/e_stat.h"

namespace korvane {

struct AddrRefSpritePair {
    std::string key;
    engine::SpriteReference value;
};

struct AddrRefSpriteCollectionAsset {
    std::vector<AddrRefSpritePair> SpriteRefs;
    std::map<std::string, engine::SpriteReference> _spriteRefDic;

    // Rebuilds the map from the pairs in array order; a repeated key keeps the first pair and is
    // reported (an authoring error). Returns the repeated keys.
    std::vector<std::string> OnValidate();
};

struct StatAddrRefAtlasedSpritePair {
    EStat stat = EStat::HP;
    engine::AtlasedSpriteReference value;
};

struct AddrRefAtlasedSpriteCollectionAsset {
    std::vector<engine::AtlasedSpriteReference> addrRefAtlas;
    std::vector<StatAddrRefAtlasedSpritePair> refs;
    void OnValidate() {}
};

void from_json(const nlohmann::json& json, AddrRefSpritePair& pair);
// Reading also validates (the map is rebuilt).
void from_json(const nlohmann::json& json, AddrRefSpriteCollectionAsset& asset);
void from_json(const nlohmann::json& json, StatAddrRefAtlasedSpritePair& pair);
void from_json(const nlohmann::json& json, AddrRefAtlasedSpriteCollectionAsset& asset);
// A stat by member name or number; throws std::invalid_argument for an unknown one.
EStat StatFromJson(const nlohmann::json& json);

} // namespace korvane
