// In-app purchases over the scripted store: the catalogue of the Product table, one purchase at a
// time answered once, and deliveries no request waits for, granted once across runs.
#include <memory>
#include <string>
#include <vector>

#include "engine/reactive/signal.h"
#include "game/online/platform/iap_manager.h"
#include "game/tables/tables.h"
#include "game/ui/ui_controller.h"
#include "tests/game/online/platform/platform_fixture.h"

namespace korvane {
namespace {

using engine::platform::EStorePurchase;
using engine::platform::EStoreSetup;

const std::string kNewbie = "com.korvane.package_newbie";
const std::string kSmall = "com.korvane.dia_pack_small";

class IAPManagerTest : public testing::PlatformFixture {
protected:
    // A manager whose set-up has answered.
    IAPManager* Ready()
    {
        IAPManager* manager = IAPManager::instance();
        manager->Initialize();
        for (int i = 0; i < 10 && !manager->IsInitialized(); ++i)
            Step();
        return manager;
    }

    std::shared_ptr<std::vector<bool>> Buy(const std::string& productId)
    {
        auto answers = std::make_shared<std::vector<bool>>();
        IAPManager::instance()->Purchase(productId, [answers](bool purchased) { answers->push_back(purchased); });
        return answers;
    }

    // Announced deliveries; the handler grants each and reports it when `grant` is set.
    void Listen(bool grant)
    {
        m_listening = IAPManager::onInAppPurchase().Connect([this, grant](const InAppPurchaseEvent& event) {
            announced.push_back(event.productId + "/" + event.transactionId);
            if (grant) {
                ++grants;
                IAPManager::instance()->ReportGranted(event.transactionId);
            }
        });
    }

    static bool Busy() { return UiController::HasInstance() && UiController::instance()->IsNetWorking(); }

    std::vector<std::string> announced;
    int grants = 0;
    engine::ScopedConnection m_listening;
};

TEST_F(IAPManagerTest, AnEmptyProductTableIsLoadedAndItsStoreProductsRegistered)
{
    ASSERT_EQ(Vessa::Tables::Product().Count(), 0u);
    IAPManager* manager = Ready();
    EXPECT_TRUE(manager->IsReady());
    EXPECT_GT(Vessa::Tables::Product().Count(), 0u);
    std::vector<std::string> ids;
    for (const auto& product : Store().registered) {
        ids.push_back(product.id);
        EXPECT_EQ(product.storeIds.size(), 2u);
    }
    EXPECT_EQ(ids,
              (std::vector<std::string>{kNewbie, kSmall, "com.korvane.dia_pack_large", "com.korvane.package_weekly",
                                        "com.korvane.package_monthly", "com.korvane.remove_ads_30"}));
    EXPECT_EQ(Store().registered.front().storeIds.at("MacAppStore"), "com.korvane.ios.package_newbie");
    EXPECT_EQ(Store().registered.front().storeIds.at("GooglePlay"), kNewbie);

    // On iOS the products go by their Apple ids.
    SetPlatform(engine::EPlatformKind::IOS);
    EXPECT_EQ(IAPManager::Catalogue().front().id, "com.korvane.ios.package_newbie");
}

TEST_F(IAPManagerTest, ASuccessAnswersTrueOnceBehindTheBusyIndicatorAndIsConfirmed)
{
    Ready();
    auto answers = Buy(kNewbie);
    EXPECT_TRUE(Busy());
    EXPECT_TRUE(answers->empty());
    Step(3);
    EXPECT_EQ(*answers, std::vector<bool>{true});
    EXPECT_FALSE(Busy());
    EXPECT_FALSE(IAPManager::instance()->IsProcessing());
    ASSERT_EQ(Store().confirmed.size(), 1u);
    EXPECT_TRUE(IAPManager::instance()->IsGranted(Store().confirmed.front()));
    EXPECT_TRUE(Store().unconfirmed.empty());
    StepSeconds(1.0);
    EXPECT_EQ(*answers, std::vector<bool>{true});
}

// A purchase that cannot start, fails or is cancelled answers false, once, and frees the store.
TEST_F(IAPManagerTest, EveryPurchaseThatDoesNotCompleteAnswersFalse)
{
    struct Case {
        const char* name;
        EStorePurchase outcome;
        std::vector<std::string> unavailable;
        EStoreSetup setup;
        std::string product;
        bool reachesStore;
    };
    const std::vector<Case> cases = {
        {"cancelled", EStorePurchase::CANCEL, {}, EStoreSetup::READY, kNewbie, true},
        {"failed", EStorePurchase::FAIL, {}, EStoreSetup::READY, kNewbie, true},
        {"unavailable", EStorePurchase::SUCCESS, {kNewbie}, EStoreSetup::READY, kNewbie, false},
        {"not in the catalogue", EStorePurchase::SUCCESS, {}, EStoreSetup::READY, "com.korvane.unknown", false},
        {"store set-up failed", EStorePurchase::SUCCESS, {}, EStoreSetup::FAIL, kNewbie, false},
        {"store set-up threw", EStorePurchase::SUCCESS, {}, EStoreSetup::THROW, kNewbie, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        engine::platform::PlatformServices::Reset();
        Restart();
        Store().script.purchase = c.outcome;
        Store().script.unavailable = c.unavailable;
        Store().script.setup = c.setup;
        IAPManager* manager = Ready();
        EXPECT_TRUE(manager->IsInitialized());
        EXPECT_EQ(manager->IsReady(), c.setup == EStoreSetup::READY);
        auto answers = Buy(c.product);
        Step(3);
        EXPECT_EQ(*answers, std::vector<bool>{false});
        EXPECT_EQ(Store().purchases.size(), c.reachesStore ? 1u : 0u);
        EXPECT_FALSE(manager->IsProcessing());
        EXPECT_FALSE(Busy());
        EXPECT_TRUE(Store().confirmed.empty());
    }
}

TEST_F(IAPManagerTest, TheSecondOfTwoPurchasesInOneFrameAnswersFalseAtOnce)
{
    Ready();
    auto first = Buy(kNewbie);
    auto second = Buy(kSmall);
    EXPECT_EQ(*second, std::vector<bool>{false});
    Step(3);
    EXPECT_EQ(*first, std::vector<bool>{true});
    EXPECT_EQ(Store().purchases, std::vector<std::string>{kNewbie});
}

// A deferred purchase ends its request; its approval arrives while another purchase waits and is
// announced, not taken as that purchase's.
TEST_F(IAPManagerTest, ADeferredDeliveryIsAnnouncedWhileAnotherPurchaseWaits)
{
    Store().script.byProduct = {{kNewbie, EStorePurchase::DEFERRED}};
    Store().script.deferredSeconds = 1.0;
    Store().script.deliverySeconds = 3.0;
    Listen(true);
    Ready();
    auto deferred = Buy(kNewbie);
    Step(3);
    EXPECT_EQ(*deferred, std::vector<bool>{false});

    auto waiting = Buy(kSmall);
    StepSeconds(1.5);
    ASSERT_EQ(announced.size(), 1u);
    EXPECT_EQ(announced.front().rfind(kNewbie + "/", 0), 0u);
    EXPECT_TRUE(waiting->empty());
    EXPECT_TRUE(IAPManager::instance()->IsProcessing());

    StepSeconds(2.5);
    EXPECT_EQ(*waiting, std::vector<bool>{true});
    EXPECT_EQ(*deferred, std::vector<bool>{false});
    EXPECT_EQ(grants, 1);
    EXPECT_EQ(Store().confirmed.size(), 2u);
}

TEST_F(IAPManagerTest, StartUpAndDuplicateDeliveriesAreGrantedOnce)
{
    Store().script.startupDeliveries = {kSmall};
    Store().script.duplicateDelivery = true;
    Listen(true);
    Ready();
    Step(5);
    ASSERT_EQ(announced.size(), 1u);
    EXPECT_EQ(grants, 1);
    ASSERT_EQ(Store().confirmed.size(), 1u);
    EXPECT_TRUE(Store().unconfirmed.empty());

    // A waited purchase delivered twice completes its request once and grants nothing more.
    auto answers = Buy(kNewbie);
    Step(5);
    EXPECT_EQ(*answers, std::vector<bool>{true});
    EXPECT_EQ(grants, 1);
    EXPECT_EQ(announced.size(), 1u);
}

// An announced delivery no handler granted stays with the store and comes again in the next
// run; one granted before a crash is confirmed there without a second grant.
TEST_F(IAPManagerTest, AnUngrantedDeliveryComesAgainAndAGrantedOneIsOnlyConfirmed)
{
    Store().script.startupDeliveries = {kSmall};
    Listen(false);
    Ready();
    Step(3);
    ASSERT_EQ(announced.size(), 1u);
    ASSERT_EQ(Store().unconfirmed.size(), 1u);
    EXPECT_TRUE(Store().confirmed.empty());
    const std::string transaction = Store().unconfirmed.begin()->first;

    Restart();
    announced.clear();
    Listen(false);
    Ready();
    Step(3);
    EXPECT_EQ(announced, std::vector<std::string>{kSmall + "/" + transaction});
    EXPECT_FALSE(IAPManager::instance()->IsGranted(transaction));

    // Granted (and kept) by a handler, but the run ends before the store heard of it.
    engine::Prefs::SetString(IAPManager::kGrantedKey, "[\"" + transaction + "\"]");
    Restart();
    announced.clear();
    Listen(true);
    Ready();
    Step(3);
    EXPECT_TRUE(announced.empty());
    EXPECT_EQ(grants, 0);
    EXPECT_EQ(Store().confirmed, std::vector<std::string>{transaction});
}

} // namespace
} // namespace korvane
