/*
 * Passes an unload on to the asset catalog manager, or does nothing when the asset store is off or
 * there is no manager.
 */
#include "game/core/assets/asset_loader.h"

#include "game/core/assets/asset_catalog_manager.h"
#include "game/core/util/global.h"

namespace korvane {

void AssetLoader::UnLoad(std::string_view address)
{
    if (!Global::useAssetStore)
        return;
    if (AssetCatalogManager* manager = AssetCatalogManager::instance())
        manager->Unload(address);
}

} // namespace korvane
