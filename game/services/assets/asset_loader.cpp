#include "game/services/assets/asset_loader.h"

#include "game/core/util/global.h"
#include "game/services/assets/asset_catalog_manager.h"

namespace korvane {

void AssetLoader::UnLoad(std::string_view address)
{
    if (!Global::useAssetStore)
        return;
    if (AssetCatalogManager* manager = AssetCatalogManager::instance())
        manager->Unload(address);
}

} // namespace korvane
