/*
 * Drives the catalog update and download with a scripted store, so that sizes, durations and
 * failures are fixed by each test. The fixture puts that store in place, records the manager's
 * signals as short texts in one list and attaches a progress view. Each frame moves the scripted
 * downloads on before the runner steps, so the manager sees the new state in the same frame. The
 * tests compare the order of the recorded events, the view's text and bar, and which addresses
 * were released. Unloading through AssetLoader and the debug console's energy value are covered at
 * the end.
 */
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/ui/text.h"
#include "game/services/assets/asset_catalog_manager.h"
#include "game/services/assets/download_progress.h"
#include "tests/game/services/support/game_content_fixture.h"

namespace korvane {
namespace {

// Scripted store operations: label sizes, downloads that take frames and may fail.
class ScriptedCatalog final : public ICatalogStore {
public:
    struct Download {
        int frames = 0; // frames until it finishes; 0: at once
        bool fails = false;
    };
    std::map<std::string, std::int64_t> sizes;
    std::map<std::string, Download> downloads;
    std::vector<std::string> catalogs;
    std::vector<std::string> released;

    engine::AsyncHandle<bool> Initialize() override { return engine::AsyncHandle<bool>::Completed(true); }
    engine::AsyncHandle<std::vector<std::string>> CheckForCatalogUpdates() override
    {
        return engine::AsyncHandle<std::vector<std::string>>::Completed(catalogs);
    }
    engine::AsyncHandle<std::vector<engine::ResourceLocator>>
    UpdateCatalogs(const std::vector<std::string>& names) override
    {
        // Each catalog name yields a locator with two keys, so "remote" gives "remote/a" and
        // "remote/b".
        std::vector<engine::ResourceLocator> locators;
        for (const auto& name : names)
            locators.push_back({name, {name + "/a", name + "/b"}});
        return engine::AsyncHandle<std::vector<engine::ResourceLocator>>::Completed(locators);
    }
    engine::AsyncHandle<std::int64_t> GetDownloadSize(std::string_view label) override
    {
        auto it = sizes.find(std::string(label));
        // A label with no scripted size counts as having nothing to download.
        return engine::AsyncHandle<std::int64_t>::Completed(it == sizes.end() ? 0 : it->second);
    }
    engine::AsyncHandle<bool> DownloadDependencies(std::string_view label) override
    {
        // The lookup adds a default entry for an unknown label, which finishes at once and
        // succeeds.
        const Download download = downloads[std::string(label)];
        if (download.frames == 0)
            return engine::AsyncHandle<bool>::Completed(
                !download.fails, download.fails ? engine::EAsyncStatus::FAILED : engine::EAsyncStatus::SUCCEEDED);
        // The item and the returned handle share one state object, so a later Tick shows through
        // the handle the manager keeps, even when the vector moves its items.
        running.push_back({std::make_shared<Running>(), download, sizes[std::string(label)]});
        return running.back().handle;
    }
    void Release(std::string_view address) override { released.emplace_back(address); }

    // Advances the running downloads by one frame.
    void Tick()
    {
        for (auto& item : running)
            item.Tick();
    }

private:
    using Running = engine::detail::AsyncState<bool>;
    // One download in progress. The handle is built from the state, so state has to be declared
    // before it.
    struct Item {
        std::shared_ptr<Running> state;
        Download download;
        std::int64_t size = 0;
        engine::AsyncHandle<bool> handle{state};
        int elapsed = 0;
        void Tick()
        {
            // Finished items stay in the list, and this keeps them from changing any further.
            if (state->done)
                return;
            ++elapsed;
            // Divided by frames + 1, so the full size is reached only on the tick that finishes.
            // With 1000 bytes and 1 frame, the first tick gives 500 and the second gives 1000 and
            // ends it.
            state->downloadedBytes = size * elapsed / (download.frames + 1);
            if (elapsed > download.frames) {
                state->done = true;
                state->status = download.fails ? engine::EAsyncStatus::FAILED : engine::EAsyncStatus::SUCCEEDED;
            }
        }
    };
    std::vector<Item> running;
};

class DownloadTest : public testing::GameContentFixture {
protected:
    static void SetUpTestSuite()
    {
        GameContentFixture::SetUpTestSuite();
        Write("Settings/AddrLabels.asset", R"({"usingLabels": ["base", "battle"]})");
    }
    void SetUp() override
    {
        GameContentFixture::SetUp();
        catalog = std::make_shared<ScriptedCatalog>();
        // The scripted store is set before the manager is fetched, so the manager does not start
        // out with another one.
        AssetCatalogManager::SetCatalogStore(catalog);
        manager = AssetCatalogManager::instance();
        view = engine::GameObject::Create("Progress")->AddComponent<DownloadProgress>();
        // The signals all write to the same list, so a test can check their order among each other
        // and not just that they came.
        manager->onTotalDownloadSizeComplete.Connect(
            [this](std::int64_t v) { events.push_back("total " + std::to_string(v)); });
        manager->onDownloadStart.Connect([this](std::int64_t v) { events.push_back("start " + std::to_string(v)); });
        manager->onDownloadingSize.Connect([this](std::int64_t v) { events.push_back("bytes " + std::to_string(v)); });
        manager->onDownloadComplete.Connect([this](bool ok) { events.push_back(ok ? "complete" : "failed"); });
        runner->Step(1); // the view subscribes on its first frame
    }
    void TearDown() override
    {
        // Takes the scripted store out again before the base fixture is torn down.
        AssetCatalogManager::SetCatalogStore(nullptr);
        GameContentFixture::TearDown();
    }
    void Frames(int count)
    {
        for (int i = 0; i < count; ++i) {
            // The store moves first, so the step that follows already sees this frame's bytes or
            // result.
            catalog->Tick();
            runner->Step(1);
        }
    }

    std::shared_ptr<ScriptedCatalog> catalog;
    AssetCatalogManager* manager = nullptr;
    DownloadProgress* view = nullptr;
    std::vector<std::string> events;
};

TEST_F(DownloadTest, SizeTextsAndTheBar)
{
    struct Case {
        std::int64_t total;
        std::int64_t bytes;
        const char* start;
        const char* after;
        float bar;
    };
    // A thousand bytes make a Kbyte: 750 of 1500 reads "0.75/1.5Kbyte" with the bar at 0.5. A
    // total of 0 is written in bytes and leaves the bar at 0, with no division by the total.
    for (const Case& c : {Case{0, 0, "0/0byte", "0/0byte", 0.0f}, Case{1500, 750, "0/1.5Kbyte", "0.75/1.5Kbyte", 0.5f},
                          Case{500, 250, "0/0.5Kbyte", "0.25/0.5Kbyte", 0.5f}}) {
        SCOPED_TRACE(c.total);
        view->SetComponentData(c.total);
        EXPECT_EQ(view->LabelText(), c.start);
        view->UpdateProgress(c.bytes);
        EXPECT_EQ(view->LabelText(), c.after);
        EXPECT_FLOAT_EQ(view->BarValue(), c.bar);
    }
    view->SetComponentData(1000);
    view->UpdateProgress(1000);
    // 10 of 1000 would put the bar at 0.01 if it could go back.
    view->UpdateProgress(10);
    EXPECT_FLOAT_EQ(view->BarValue(), 1.0f) << "a full bar no longer moves";

    // The label shows the text.
    view->tmpProgress = view->GetGameObject()->AddComponent<engine::Text>();
    view->SetComponentData(1500);
    EXPECT_EQ(view->tmpProgress->GetText(), "0/1.5Kbyte");
}

TEST_F(DownloadTest, TwoLabelsMeasureAgainstTheTotalAndFinishComplete)
{
    catalog->catalogs = {"remote"};
    catalog->sizes = {{"base", 1000}, {"battle", 3000}};
    // "base" needs two ticks, and "battle" is done as soon as it is asked for.
    catalog->downloads = {{"base", {1, false}}, {"battle", {0, false}}};
    manager->CheckUpdate();
    Frames(4);
    // The total of 4000 is the sum over both labels. "base" reports 0 and then 500 before it is
    // done, while "battle" is finished at its start and so has no bytes event.
    EXPECT_EQ(events,
              (std::vector<std::string>{"total 4000", "start 1000", "bytes 0", "bytes 500", "start 3000", "complete"}));
    EXPECT_EQ(manager->m_updateKeys, (std::vector<std::string>{"remote/a", "remote/b"}));
    EXPECT_EQ(view->LabelText(), "Download Complete");
    EXPECT_FLOAT_EQ(view->BarValue(), 1.0f);
    EXPECT_FALSE(manager->useAddr);
    // Enough frames to get past the delay. The check just before shows that the flag does not turn
    // on together with the completion.
    Frames(31);
    EXPECT_TRUE(manager->useAddr) << "half a second after completion";
}

TEST_F(DownloadTest, NothingToDownloadAndAFailedDownloadIsNotReportedAsDone)
{
    // No sizes are scripted, so both labels measure 0: the check completes without a start event.
    manager->CheckUpdate();
    Frames(2);
    EXPECT_EQ(events, (std::vector<std::string>{"total 0", "complete"}));

    events.clear();
    catalog->sizes = {{"battle", 2000}};
    // Fails on its third tick, after some bytes have been reported, so the bar has moved but must
    // not end up full.
    catalog->downloads = {{"battle", {2, true}}};
    manager->CheckUpdate();
    Frames(5);
    EXPECT_EQ(events.back(), "failed");
    EXPECT_EQ(view->LabelText(), "Download Failed");
    EXPECT_LT(view->BarValue(), 1.0f);
    // The same wait that turns the flag on in the successful case, so a false here is not just a
    // matter of checking too early. The first check, which did complete, must not turn it on
    // either.
    Frames(31);
    EXPECT_FALSE(manager->useAddr);
}

TEST_F(DownloadTest, UnloadReleasesOnlyWhatTheManagerHolds)
{
    manager->m_loadedAssets["Sound/a.wav"] = std::make_shared<int>(1);
    // Not held by the manager, so nothing may reach the store for it.
    manager->Unload("Sound/b.wav");
    manager->Unload("Sound/a.wav");
    EXPECT_EQ(catalog->released, std::vector<std::string>{"Sound/a.wav"});
    EXPECT_TRUE(manager->m_loadedAssets.empty());
}

} // namespace
} // namespace korvane

#include "game/core/config/global.h"
#include "game/services/assets/asset_loader.h"
#include "game/services/assets/debug_console.h"

namespace korvane {
namespace {

TEST_F(DownloadTest, AssetLoaderUnLoadGoesToTheManagerOnlyWithTheStoreInUse)
{
    manager->m_loadedAssets["Sound/a.wav"] = std::make_shared<int>(1);
    // With the store out of use the call stops before the manager. The entry stays held, which is
    // why the same address can be released further down.
    Global::useAssetStore = false;
    AssetLoader::UnLoad("Sound/a.wav");
    EXPECT_TRUE(catalog->released.empty());
    Global::useAssetStore = true;
    AssetLoader::UnLoad("Sound/a.wav");
    EXPECT_EQ(catalog->released, std::vector<std::string>{"Sound/a.wav"});
}

TEST_F(DownloadTest, DebugConsoleCopiesTheActivePlayersEnergyAfterTheUpdates)
{
    auto* console = engine::GameObject::Create("Console")->AddComponent<DebugConsole>();
    // Empty means that there is no active player.
    std::optional<double> energy;
    // The source reads the local variable by reference, so changing it below changes what the
    // console sees on the next frame. For the same reason the source is cleared before the
    // variable goes out of scope.
    DebugConsole::SetActivePlayerEnergySource([&energy] { return energy; });
    runner->Step(1);
    EXPECT_DOUBLE_EQ(console->PlayerEnergy, 0.0) << "no active player";
    energy = 42.5;
    // The console copies the value during a frame, so the new energy shows only after this step.
    runner->Step(1);
    EXPECT_DOUBLE_EQ(console->PlayerEnergy, 42.5);
    DebugConsole::SetActivePlayerEnergySource(nullptr);
}

} // namespace
} // namespace korvane
