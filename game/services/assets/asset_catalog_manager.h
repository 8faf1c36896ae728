// AssetCatalogManager: brings the store's content catalogues up to date, measures what each
// configured label still has to download, downloads it while raising progress events, and
// releases assets it holds. The flow starts only from CheckUpdate. The store operations go
// through ICatalogStore (the asset store by default), so tests can script them.
//
// Labels come from the settings asset "Settings/AddrLabels.asset": {"usingLabels": ["base", ...]}.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/assets/asset_store.h"
#include "engine/codec/json_fields.h"
#include "engine/core/ref.h"
#include "engine/reactive/signal.h"
#include "engine/routine/routine.h"
#include "game/core/singleton/singleton.h"

namespace korvane {

class DownloadProgress;

struct AddrLabels {
    std::vector<std::string> usingLabels;
    ENGINE_JSON_FIELDS(usingLabels)
    void Serialize() {}
};

// The store operations the manager uses.
class ICatalogStore {
public:
    virtual ~ICatalogStore() = default;
    virtual engine::AsyncHandle<bool> Initialize() = 0;
    virtual engine::AsyncHandle<std::vector<std::string>> CheckForCatalogUpdates() = 0;
    virtual engine::AsyncHandle<std::vector<engine::ResourceLocator>>
    UpdateCatalogs(const std::vector<std::string>& catalogs) = 0;
    virtual engine::AsyncHandle<std::int64_t> GetDownloadSize(std::string_view label) = 0;
    virtual engine::AsyncHandle<bool> DownloadDependencies(std::string_view label) = 0;
    virtual void Release(std::string_view address) = 0;
};

class AssetCatalogManager : public SceneSingleton<AssetCatalogManager> {
public:
    static constexpr std::string_view kLabelsAddress = "Settings/AddrLabels.asset";

    // Replaces the store operations (null: the asset store again).
    static void SetCatalogStore(std::shared_ptr<ICatalogStore> store);

    // Starts UpdateCatalog without waiting for it.
    void CheckUpdate();
    // The catalogue update; at its end it starts the download routine.
    engine::Routine UpdateCatalog();
    // The download routine.
    engine::Routine DownloadProgress();
    // Releases an asset the manager holds for the address; nothing for another address.
    void Unload(std::string_view path);

    engine::Signal<std::int64_t> onTotalDownloadSizeComplete;
    engine::Signal<std::int64_t> onDownloadStart;
    engine::Signal<std::int64_t> onDownloadingSize;
    // True when every download succeeded.
    engine::Signal<bool> onDownloadComplete;

    bool useAddr = false;
    engine::Ref<::korvane::DownloadProgress> progress;
    AddrLabels m_remoteLabels;
    // Labels that still had something to download in the last run, with their sizes in bytes,
    // in the order they were measured.
    std::vector<std::pair<std::string, std::int64_t>> m_downloadSizeDic;
    std::vector<std::string> m_updateKeys;
    std::map<std::string, std::shared_ptr<const void>, std::less<>> m_loadedAssets;
    engine::RoutineHandle m_downloadCrtn;

protected:
    void Awake() override;

private:
    static ICatalogStore& Store();
};

} // namespace korvane
