// AtlasedSpriteCache: the sprites of one atlas by name, made from the atlas's address.
#pragma once

#include <map>
#include <string>
#include <string_view>

#include "engine/assets/asset_types.h"

namespace korvane {

class AtlasedSpriteCache {
public:
    // Loads the atlas; logs "Fail Load Atlas : <address> " when it does not load.
    explicit AtlasedSpriteCache(std::string_view atlasAddress);

    // The atlas's sprite of that name (asked of the atlas itself), or nothing.
    engine::AssetPtr<engine::Sprite> Get(std::string_view name) const;

    const engine::AssetPtr<engine::SpriteAtlas>& Atlas() const { return m_atlas; }
    std::size_t Count() const { return m_sprites.size(); }

private:
    engine::AssetPtr<engine::SpriteAtlas> m_atlas;
    std::map<std::string, const engine::Sprite*, std::less<>> m_sprites;
};

} // namespace korvane
