// A purchase is confirmed to the store only once its grant is saved: with local data once the
// store file holds the grant's records (with the mark that it was granted), with the backend once
// the backend stored the batch. A grant whose save fails stays unconfirmed and is no longer
// counted as granted, so the store's next delivery grants it. (Named to run after
// iap_manager_test.cpp, which needs the Product table still empty: once loaded it stays loaded.)
#include <atomic>
#include <memory>
#include <string>
#include <vector>

#include "engine/codec/json_record.h"
#include "game/online/network_controller.h"
#include "game/online/network_manager.h"
#include "game/online/platform/iap_manager.h"
#include "game/player/records/json_record_io.h"
#include "tests/game/online/platform/platform_fixture.h"
#include "tests/support/prefs/saved_store.h"

namespace korvane {
namespace {

const std::string kNewbie = "com.korvane.package_newbie";

struct GemsData : IJsonRawData {
    int Gems = 0;
    ENGINE_JSON_FIELDS(Gems)
};

// What the shop's grant changes: a saved system that queues itself after each change.
class Gems final : public IJsonSerializable<GemsData> {
public:
    Gems() : IJsonSerializable(JsonRecordIoOf<GemsData>()) {}
    GemsData Save() const override
    {
        GemsData record;
        record.Gems = gems;
        return record;
    }
    void Load(const GemsData* record) override { gems = record ? record->Gems : 0; }
    ETableName Table() const override { return ETableName::Inventory; }
    void Grant()
    {
        gems += 100;
        NetworkController::instance()->Save(*this);
    }

    int gems = 0;
};

// Where batches go with the backend in these tests: it keeps each receipt for the test to settle.
class HeldBackend final : public ISaveTarget {
public:
    void SaveBatch(std::span<const IJsonSerializable<>* const> systems) override { batches += !systems.empty(); }
    void Commit() override {}
    void Track(const SaveReceipt& receipt) override { receipts.push_back(receipt); }

    int batches = 0;
    std::vector<SaveReceipt> receipts;
};

class IAPConfirmTest : public testing::PlatformFixture {
protected:
    void TearDown() override
    {
        PlatformFixture::TearDown();
        NetworkManager::Reset();
    }

    IAPManager& Ready()
    {
        IAPManager* manager = IAPManager::instance();
        manager->Initialize();
        for (int i = 0; i < 10 && !manager->IsInitialized(); ++i)
            Step();
        return *manager;
    }
    // A purchase of kNewbie whose answer grants the gems.
    void Buy()
    {
        IAPManager::instance()->Purchase(kNewbie, [this](bool purchased) {
            if (purchased)
                gems.Grant();
        });
    }
    // Frames that each wait for the store's writer, as frames of real time would.
    void StepWaiting(int frames)
    {
        for (int i = 0; i < frames; ++i) {
            Step();
            engine::Prefs::Store().WaitForWrites();
        }
    }

    Gems gems;
};

TEST_F(IAPConfirmTest, WithLocalDataAPurchaseIsConfirmedOnlyOnceTheFileHoldsItsGrant)
{
    testing::SavedStore store;
    auto full = std::make_shared<std::atomic<bool>>(true); // the disk is full
    engine::Prefs::Reset();
    engine::PreferenceStoreOptions options;
    options.beforeRename = [full](const std::filesystem::path&) { return !full->load(); };
    engine::Prefs::Install(engine::PreferenceStore::Open(store.Folder(), std::move(options)));
    NetworkController::instance();
    IAPManager& manager = Ready();

    Buy();
    StepWaiting(3 * 60); // replaces tried once a second, every one failing
    EXPECT_EQ(gems.gems, 100);
    ASSERT_EQ(Store().unconfirmed.size(), 1u);
    const std::string transaction = Store().unconfirmed.begin()->first;
    EXPECT_TRUE(Store().confirmed.empty());
    EXPECT_FALSE(std::filesystem::exists(store.StoreFile()));

    full->store(false);
    StepWaiting(90);
    EXPECT_EQ(Store().confirmed, std::vector<std::string>{transaction});
    EXPECT_TRUE(Store().unconfirmed.empty());
    // The file that let it be confirmed holds the grant and the mark together.
    EXPECT_EQ(store.OnDisk("Inventory"), R"({"Gems":100})");
    EXPECT_EQ(store.OnDisk(IAPManager::kGrantedKey), "[\"" + transaction + "\"]");
    EXPECT_TRUE(manager.IsGranted(transaction));
}

TEST_F(IAPConfirmTest, WithTheBackendAPurchaseIsConfirmedOnceTheBackendStoredItsGrant)
{
    struct Case {
        ESaveOutcome outcome;
        bool confirmed;
    };
    for (const Case c : {Case{ESaveOutcome::SAVED, true}, Case{ESaveOutcome::FAILED, false}}) {
        engine::Prefs::Reset();
        Restart();
        NetworkController* network = NetworkController::instance();
        NetworkManager::Settings().isLocalData = false;
        NetworkManager::SetRunning(true);
        auto owned = std::make_unique<HeldBackend>();
        HeldBackend& backend = *owned;
        network->SetBackendSaveTarget(std::move(owned));
        IAPManager& manager = Ready();
        const std::size_t confirmedBefore = Store().confirmed.size();

        Buy();
        Step(5);
        ASSERT_EQ(backend.batches, 1);
        ASSERT_EQ(backend.receipts.size(), 1u);
        ASSERT_EQ(Store().unconfirmed.size(), 1u);
        const std::string transaction = Store().unconfirmed.begin()->first;
        EXPECT_EQ(Store().confirmed.size(), confirmedBefore);         // the backend has not answered
        EXPECT_FALSE(engine::Prefs::HasKey(IAPManager::kGrantedKey)); // nor is it kept as granted

        backend.receipts.front().Settle(c.outcome);
        Step(2);
        EXPECT_EQ(Store().confirmed.size() - confirmedBefore, c.confirmed ? 1u : 0u);
        EXPECT_EQ(Store().unconfirmed.contains(transaction), !c.confirmed);
        EXPECT_EQ(manager.IsGranted(transaction), c.confirmed); // a delivery again grants it again
        EXPECT_EQ(engine::Prefs::GetString(IAPManager::kGrantedKey, "[]").find(transaction) != std::string::npos,
                  c.confirmed);
        Store().unconfirmed.clear();
        NetworkManager::Reset();
    }
}

} // namespace
} // namespace korvane
