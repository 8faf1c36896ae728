// Settings assets that hold sprite references (authored data; nothing at run time reads them).
//   AddrRefSpriteCollectionAsset: {"SpriteRefs": [{"key": "gold", "value": "Atlas/ui.spriteatlas[gold]"}]}
//   AddrRefAtlasedSpriteCollectionAsset: {"addrRefAtlas": ["Atlas/stat.spriteatlas[hp]"],
//                                         "refs": [{"stat": "HP", "value": "Atlas/stat.spriteatlas[hp]"}]}
// A stat is written by its member name ("HP") or its number; a collection's map is rebuilt once
// it is read.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/assets/asset_reference.h"
#include "engine/codec/json_fields.h"
#include "game/skills/stats/e_stat.h"

namespace korvane {

struct AddrRefSpritePair {
    std::string key;
    engine::SpriteReference value;
    ENGINE_JSON_FIELDS(key, value)
};

struct AddrRefSpriteCollectionAsset {
    std::vector<AddrRefSpritePair> SpriteRefs;
    std::map<std::string, engine::SpriteReference> m_spriteRefDic;
    ENGINE_JSON_FIELDS(SpriteRefs)

    // Rebuilds the map from the pairs in array order; a repeated key keeps the first pair and is
    // reported (an authoring error). Returns the repeated keys.
    std::vector<std::string> OnValidate();
    void OnAfterDeserialize() { OnValidate(); }
};

struct StatAddrRefAtlasedSpritePair {
    EStat stat = EStat::HP;
    engine::AtlasedSpriteReference value;
    ENGINE_JSON_FIELDS(stat, value)
};

struct AddrRefAtlasedSpriteCollectionAsset {
    std::vector<engine::AtlasedSpriteReference> addrRefAtlas;
    std::vector<StatAddrRefAtlasedSpritePair> refs;
    ENGINE_JSON_FIELDS(addrRefAtlas, refs)
    void OnValidate() {}
};

} // namespace korvane
