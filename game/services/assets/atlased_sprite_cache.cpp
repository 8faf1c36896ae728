#include "game/services/assets/atlased_sprite_cache.h"

#include "engine/log/log.h"
#include "game/services/assets/asset_loader.h"

namespace korvane {

AtlasedSpriteCache::AtlasedSpriteCache(std::string_view atlasAddress)
{
    _atlas = AssetLoader::Load<engine::SpriteAtlas>(atlasAddress);
    if (!_atlas) {
        engine::Log::Warning("Fail Load Atlas : " + std::string(atlasAddress) + " ");
        return;
    }
    for (const engine::Sprite& sprite : _atlas->Sprites())
        _sprites[sprite.name] = &sprite;
}

engine::AssetPtr<engine::Sprite> AtlasedSpriteCache::Get(std::string_view name) const
{
    if (!_atlas)
        return nullptr;
    const engine::Sprite* sprite = _atlas->GetSprite(name);
    return sprite ? engine::AssetPtr<engine::Sprite>(_atlas, sprite) : nullptr;
}

} // namespace korvane
