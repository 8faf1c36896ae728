// A purchase the store hands over while the start-up still loads (an earlier run's, never
// confirmed) is granted once the player is loaded, and only once: the next starts, whose store
// hands it over again, confirm it and grant nothing more.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/codec/json_record.h"
#include "engine/log/log.h"
#include "engine/platform/services/platform_services.h"
#include "game/online/platform/iap_manager.h"
#include "game/player/korvane_player.h"
#include "game/progression/inventory/inventory_system.h"
#include "game/progression/shop/shop_system.h"
#include "tests/game/startup/startup_fixture.h"
#include "tests/support/prefs/saved_store.h"

namespace korvane {
namespace {

class PurchaseAtStartUpTest : public testing::StartupFixture {
protected:
    void TearDown() override
    {
        StartupFixture::TearDown();
        engine::platform::PlatformServices::Reset();
        engine::Prefs::Reset();
    }
    static KorvanePlayer& Player() { return *KorvanePlayer::Player(); }

    // How often the shop record in the store file says the pack was bought (0 without a record).
    int BoughtOnDisk() const
    {
        const std::optional<std::string> text = store.OnDisk("Shop");
        if (!text)
            return 0;
        const auto record = engine::codec::ReadJson<ShopSystemData>(*text);
        if (!record)
            return -1;
        for (const KorvaneProductData& product : record->ProductDatas)
            if (product.Key == "dia_pack_small")
                return product.CountBought;
        return 0;
    }

    testing::SavedStore store;
};

TEST_F(PurchaseAtStartUpTest, APurchaseLeftUnfinishedIsGrantedOnceAcrossThreeStarts)
{
    const std::string transaction = "GPA.1";
    store.Seed({}, {{"terms_agreement", 1}});
    std::int64_t dia = -1;
    for (int start = 1; start <= 3; ++start) {
        SCOPED_TRACE(start);
        engine::platform::ScriptedStore& service = engine::platform::PlatformServices::ScriptedStoreService();
        service.script.unfinished = {{"com.korvane.dia_pack_small", transaction}};
        service.script.duplicateDelivery = true;
        service.confirmed.clear();
        store.Open();
        Boot();
        ASSERT_TRUE(StepUntil(TitleShown));
        Step(3);

        const KorvaneShopProduct* pack = Player().ShopSys()->Product("dia_pack_small");
        ASSERT_NE(pack, nullptr);
        EXPECT_EQ(pack->CountBought, 1);
        EXPECT_EQ(Player().LevelExp().Value(), 20) << "the pack's account experience, once";
        if (start == 1)
            dia = InventorySystem::Stock("dia");
        else
            EXPECT_EQ(InventorySystem::Stock("dia"), dia);
        EXPECT_EQ(store.OnDisk(IAPManager::kGrantedKey), "[\"" + transaction + "\"]");
        EXPECT_EQ(service.confirmed, std::vector<std::string>{transaction});
        EXPECT_TRUE(service.unconfirmed.empty());
    }
    EXPECT_GT(dia, 0);
}

// The first save of a run is written at once: the granted mark has to be in the store by then, or
// the file holds the grant without it until the next save, and a start that ends in between grants
// the purchase again.
TEST_F(PurchaseAtStartUpTest, TheFileNeverHoldsTheGrantWithoutItsMark)
{
    const std::string transaction = "GPA.1";
    store.Seed({}, {{"terms_agreement", 1}});
    engine::platform::ScriptedStore& service = engine::platform::PlatformServices::ScriptedStoreService();
    service.script.unfinished = {{"com.korvane.dia_pack_small", transaction}};
    store.Open();
    Boot();
    const auto marked = [&] { return store.OnDisk(IAPManager::kGrantedKey) == "[\"" + transaction + "\"]"; };
    int frames = 0;
    bool granted = false;
    for (; frames < 5 * 60 && service.confirmed.empty(); ++frames) {
        Step();
        const int bought = BoughtOnDisk();
        ASSERT_EQ(bought == 1, marked()) << "frame " << frames << ": bought " << bought << " times on disk";
        granted = granted || bought == 1;
    }
    EXPECT_TRUE(granted);
    EXPECT_EQ(service.confirmed, std::vector<std::string>{transaction});
}

// A shop that granted in an earlier start of the same process stays: a purchase the store hands
// over while the next start loads waits for that start's records instead of going into the old
// ones, where its currency finds no loaded inventory and is lost.
TEST_F(PurchaseAtStartUpTest, APurchaseHandedOverInALaterStartWaitsForItsRecords)
{
    store.Seed({}, {{"terms_agreement", 1}});
    engine::platform::ScriptedStore& service = engine::platform::PlatformServices::ScriptedStoreService();
    store.Open();
    Boot();
    ASSERT_TRUE(StepUntil(TitleShown));
    Step(3);
    ASSERT_NE(Player().ShopSys(), nullptr);
    const std::int64_t diaBefore = InventorySystem::Stock("dia");

    service.script.unfinished = {{"com.korvane.dia_pack_small", "GPA.2"}};
    store.Open();
    engine::ScopedLogCapture logs;
    Boot();
    ASSERT_TRUE(StepUntil(TitleShown));
    ASSERT_TRUE(StepUntil([&] { return !service.confirmed.empty(); }, 5.0));

    EXPECT_EQ(Player().ShopSys()->Product("dia_pack_small")->CountBought, 1);
    EXPECT_EQ(Player().LevelExp().Value(), 20);
    EXPECT_GT(InventorySystem::Stock("dia"), diaBefore);
    EXPECT_FALSE(logs.Contains("before the inventory loaded"));
    EXPECT_FALSE(logs.Contains("was not received"));
    EXPECT_EQ(BoughtOnDisk(), 1);
    EXPECT_EQ(store.OnDisk(IAPManager::kGrantedKey), "[\"GPA.2\"]");
}

} // namespace
} // namespace korvane
