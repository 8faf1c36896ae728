/*
 * Puts a loaded sprite on a renderer, or just its address when the load fails, and passes unload
 * requests to the catalogue manager while the asset store is in use.
 */
#include "game/services/assets/asset_loader.h"

#include "engine/render/sprite_renderer.h"
#include "game/core/config/global.h"
#include "game/services/assets/asset_catalog_manager.h"

namespace korvane {

void AssetLoader::UnLoad(std::string_view address)
{
    if (!Global::useAssetStore)
        return;
    if (AssetCatalogManager* manager = AssetCatalogManager::instance())
        manager->Unload(address);
}

void AssetLoader::ShowSprite(engine::SpriteRenderer& renderer, std::string address)
{
    if (engine::AssetPtr<engine::Sprite> sprite = LoadSprite(address))
        renderer.SetSprite(*sprite);
    else
        renderer.SetSpriteAddress(std::move(address));
}

} // namespace korvane
