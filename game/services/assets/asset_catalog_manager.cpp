/*
 * Updates the content catalogs, then measures and downloads what each configured label needs,
 * reporting progress through signals. CheckUpdate starts the update routine, which starts the
 * download routine at its end. Both reach the store through one replaceable interface that falls
 * back to the main asset store. They run as coroutines, so other code can run and change the
 * manager's members at each wait.
 */
#include "game/services/assets/asset_catalog_manager.h"

#include "engine/codec/json_record.h"
#include "engine/log/log.h"
#include "engine/routine/waits.h"
#include "game/services/assets/asset_loader.h"

namespace korvane {
namespace {

// Forwards each operation to the loader's store, which is looked up per call and not kept.
class MainStoreCatalog final : public ICatalogStore {
public:
    engine::AsyncHandle<bool> Initialize() override { return Main().Initialize(); }
    engine::AsyncHandle<std::vector<std::string>> CheckForCatalogUpdates() override
    {
        return Main().CheckForCatalogUpdates();
    }
    engine::AsyncHandle<std::vector<engine::ResourceLocator>>
    UpdateCatalogs(const std::vector<std::string>& catalogs) override
    {
        return Main().UpdateCatalogs(catalogs);
    }
    engine::AsyncHandle<std::int64_t> GetDownloadSize(std::string_view label) override
    {
        return Main().GetDownloadSize(label);
    }
    engine::AsyncHandle<bool> DownloadDependencies(std::string_view label) override
    {
        return Main().DownloadDependencies(label);
    }
    void Release(std::string_view address) override { Main().Release(address); }

private:
    static engine::AssetStore& Main() { return AssetLoader::Store(); }
};

std::shared_ptr<ICatalogStore>& Installed()
{
    // Allocated once and never deleted, so it stays usable while other statics are destroyed at
    // exit.
    static auto* store = new std::shared_ptr<ICatalogStore>();
    return *store;
}

void Info(const std::string& message) { engine::Log::Info(message); }

} // namespace

// A running routine keeps a plain reference to its store across waits, so a replaced store must
// stay alive until that routine ends.
void AssetCatalogManager::SetCatalogStore(std::shared_ptr<ICatalogStore> store) { Installed() = std::move(store); }

ICatalogStore& AssetCatalogManager::Store()
{
    static MainStoreCatalog main;
    return Installed() ? *Installed() : main;
}

void AssetCatalogManager::Awake()
{
    // A duplicate leaves before loading any labels.
    if (DestroyIfDuplicate())
        return;
    // If the asset does not load, the label list stays empty, and a download run then reports a
    // total of 0 and success.
    if (auto labels = AssetLoader::Load<AddrLabels>(kLabelsAddress))
        m_remoteLabels = *labels;
}

void AssetCatalogManager::CheckUpdate() { StartRoutine(UpdateCatalog()); }

// The download routine starts whether the check failed, found nothing or led to an update.
engine::Routine AssetCatalogManager::UpdateCatalog()
{
    ICatalogStore& store = Store();
    auto init = store.Initialize();
    co_await init;

    auto check = store.CheckForCatalogUpdates();
    co_await check;
    Info(std::string("check catalog status ") + engine::AsyncStatusName(check.Status()));
    if (check.Status() == engine::EAsyncStatus::SUCCEEDED) {
        const std::vector<std::string> catalogs = check.Result();
        if (!catalogs.empty()) {
            for (const auto& name : catalogs)
                Info("catalog  " + name);
            Info("download catalog start ");
            auto update = store.UpdateCatalogs(catalogs);
            co_await update;
            for (const auto& locator : update.Result()) {
                Info("catalog result " + locator.locatorId);
                for (const auto& key : locator.keys)
                    Info("catalog key " + key);
                // Keys add up over repeated updates; nothing here clears them.
                m_updateKeys.insert(m_updateKeys.end(), locator.keys.begin(), locator.keys.end());
            }
            Info(std::string("download catalog finish ") + engine::AsyncStatusName(update.Status()));
        } else {
            Info("dont need update catalogs");
        }
    }
    // Comes after the last use of the check's status and result.
    check.Release();
    m_downloadCrtn = StartRoutine(DownloadProgress());
}

engine::Routine AssetCatalogManager::DownloadProgress()
{
    ICatalogStore& store = Store();
    // Each run measures afresh, so a label that still needs content on a later run is fetched.
    m_downloadSizeDic.clear();
    std::int64_t total = 0;
    // A copy, so a change to the settings during a wait cannot disturb the loop.
    const std::vector<std::string> labels = m_remoteLabels.usingLabels;
    for (const auto& label : labels) {
        auto size = store.GetDownloadSize(label);
        co_await size;
        // A failed query counts as 0 bytes, which leaves its label out of the download. Sizes of
        // 0, 300 and 200 give a total of 500 and two entries.
        const std::int64_t bytes = size.Status() == engine::EAsyncStatus::SUCCEEDED ? size.Result() : 0;
        if (bytes > 0) {
            total += bytes;
            m_downloadSizeDic.emplace_back(label, bytes);
        }
        size.Release();
    }
    onTotalDownloadSizeComplete.Emit(total);

    bool succeeded = true;
    // Copied because listeners and waits below may let the member change during the loop.
    const auto pending = m_downloadSizeDic;
    for (const auto& [label, bytes] : pending) {
        onDownloadStart.Emit(bytes);
        auto download = store.DownloadDependencies(label);
        // Reports the bytes of the current label once per frame, not a sum over labels. A download
        // that is already done raises no progress.
        while (!download.IsDone()) {
            onDownloadingSize.Emit(download.DownloadedBytes());
            co_await engine::NextFrame();
        }
        // One failure makes the final result false, but the remaining labels are still fetched.
        if (download.Status() != engine::EAsyncStatus::SUCCEEDED) {
            engine::Log::Warning("download of label \"" + label + "\" failed");
            succeeded = false;
        }
        download.Release();
    }
    // Cleared before the signal, so listeners no longer see a download handle.
    m_downloadCrtn = {};
    onDownloadComplete.Emit(succeeded);
    co_await engine::WaitForSeconds(0.5);
    // Set half a second after the completion signal, so listeners called there still read the
    // earlier value.
    useAddr = succeeded;
}

void AssetCatalogManager::Unload(std::string_view path)
{
    auto it = m_loadedAssets.find(path);
    if (it == m_loadedAssets.end())
        return;
    // Released before the erase, because path may point into the key that the entry owns.
    Store().Release(path);
    m_loadedAssets.erase(it);
}

} // namespace korvane
