/*
 * Loads one atlas up front and answers lookups by name from the atlas itself; the name map filled
 * beside it serves Count.
 */
#include "game/services/assets/atlased_sprite_cache.h"

#include "engine/log/log.h"
#include "game/services/assets/asset_loader.h"

namespace korvane {

AtlasedSpriteCache::AtlasedSpriteCache(std::string_view atlasAddress)
{
    m_atlas = AssetLoader::Load<engine::SpriteAtlas>(atlasAddress);
    if (!m_atlas) {
        engine::Log::Warning("Fail Load Atlas : " + std::string(atlasAddress) + " ");
        return;
    }
    // A repeated name overwrites the earlier entry, so Count gives distinct names.
    for (const engine::Sprite& sprite : m_atlas->Sprites())
        m_sprites[sprite.name] = &sprite;
}

engine::AssetPtr<engine::Sprite> AtlasedSpriteCache::Get(std::string_view name) const
{
    if (!m_atlas)
        return nullptr;
    const engine::Sprite* sprite = m_atlas->GetSprite(name);
    return sprite ? engine::AssetPtr<engine::Sprite>(m_atlas, sprite) : nullptr;
}

} // namespace korvane
