// A purchase the store hands over while the start-up still loads (an earlier run's, never
// confirmed) is granted once the player is loaded, and only once: the next starts, whose store
// hands it over again, confirm it and grant nothing more.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/platform/services/platform_services.h"
#include "game/online/platform/iap_manager.h"
#include "game/player/korvane_player.h"
#include "game/progression/inventory/inventory_system.h"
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

} // namespace
} // namespace korvane
