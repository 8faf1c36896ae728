// In-app purchases over the scripted store: the catalogue of the Product table, one purchase at a
// time answered once (also when the store answers with a granted delivery or not at all), and
// deliveries no request waits for, kept until a handler listens and granted once across runs.
#include <functional>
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
    void Listen(bool grant) { m_listening = IAPManager::onInAppPurchase().Connect(Handler(grant)); }
    // The same through the manager, which also hands over what it kept while nothing listened.
    void ListenLate(bool grant) { m_listening = IAPManager::ListenToDeliveries(Handler(grant)); }

    std::function<void(const InAppPurchaseEvent&)> Handler(bool grant)
    {
        return [this, grant](const InAppPurchaseEvent& event) {
            announced.push_back(event.productId + "/" + event.transactionId);
            if (grant) {
                ++grants;
                IAPManager::instance()->ReportGranted(event.transactionId);
            }
        };
    }

    // A new process on the same device whose store stand-in starts afresh, as the desktop's does:
    // only the preference store is kept.
    void NewProcess()
    {
        m_listening.Disconnect();
        engine::platform::PlatformServices::Reset();
        Restart();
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

// The store hands over unfinished purchases right after its set-up, while the start-up is still
// loading and nothing can grant them: they are kept, not announced to nobody, and the handler
// that connects later gets each once.
TEST_F(IAPManagerTest, DeliveriesWhileNothingListensAreKeptForTheHandlerThatConnects)
{
    Store().script.startupDeliveries = {kSmall, kNewbie};
    Store().script.duplicateDelivery = true;
    IAPManager* manager = Ready();
    Step(5);
    EXPECT_EQ(manager->KeptCount(), 2u);
    EXPECT_EQ(Store().unconfirmed.size(), 2u);
    EXPECT_TRUE(Store().confirmed.empty());

    ListenLate(true);
    ASSERT_EQ(announced.size(), 2u);
    EXPECT_EQ(announced[0].rfind(kSmall + "/", 0), 0u);
    EXPECT_EQ(announced[1].rfind(kNewbie + "/", 0), 0u);
    EXPECT_EQ(grants, 2);
    EXPECT_EQ(manager->KeptCount(), 0u);
    Step(3);
    EXPECT_EQ(Store().confirmed.size(), 2u);
    EXPECT_TRUE(Store().unconfirmed.empty());

    // Nothing is handed over twice, to this handler or the next.
    m_listening.Disconnect();
    ListenLate(true);
    Step(3);
    EXPECT_EQ(grants, 2);
}

TEST_F(IAPManagerTest, AHandlerThatLeavesWhileTakingTheKeptOnesLeavesTheRestKept)
{
    Store().script.startupDeliveries = {kSmall, kNewbie};
    IAPManager* manager = Ready();
    Step(3);
    ASSERT_EQ(manager->KeptCount(), 2u);
    int taken = 0;
    engine::ScopedConnection once = IAPManager::ListenToDeliveries([&](const InAppPurchaseEvent& event) {
        ++taken;
        IAPManager::onInAppPurchase().DisconnectAll();
        IAPManager::instance()->ReportGranted(event.transactionId);
    });
    EXPECT_EQ(taken, 1);
    EXPECT_EQ(manager->KeptCount(), 1u);

    ListenLate(true);
    EXPECT_EQ(grants, 1);
    ASSERT_EQ(announced.size(), 1u);
    EXPECT_EQ(announced.front().rfind(kNewbie + "/", 0), 0u);
}

// The desktop stand-in starts afresh in every process while the granted transactions stay in the
// preference store: a new purchase must not come under the id of one granted in an earlier run,
// or it is confirmed as a repeat and its request never answered.
TEST_F(IAPManagerTest, APurchaseInALaterProcessIsAnsweredAndGrantedUnderANewTransaction)
{
    Ready();
    auto first = Buy(kNewbie);
    Step(3);
    ASSERT_EQ(*first, std::vector<bool>{true});
    ASSERT_EQ(Store().confirmed.size(), 1u);
    const std::string granted = Store().confirmed.front();

    for (int run = 0; run < 2; ++run) {
        SCOPED_TRACE(run);
        NewProcess();
        IAPManager* manager = Ready();
        auto answers = Buy(kSmall);
        Step(3);
        EXPECT_EQ(*answers, std::vector<bool>{true});
        EXPECT_FALSE(manager->IsProcessing());
        EXPECT_FALSE(Busy());
        ASSERT_EQ(Store().confirmed.size(), 1u);
        EXPECT_NE(Store().confirmed.front(), granted);
        EXPECT_TRUE(manager->IsGranted(Store().confirmed.front()));
        EXPECT_TRUE(manager->IsGranted(granted));
    }
}

// A request whose delivery turns out to be one granted before hears false at once: the store has
// nothing new for it. The purchase's own delivery, when it still comes, is granted once.
TEST_F(IAPManagerTest, ARequestAnsweredByAGrantedDeliveryHearsFalseAndTheLaterOneIsGranted)
{
    engine::Prefs::SetString(IAPManager::kGrantedKey, R"(["GPA.7"])");
    Store().script.deliverySeconds = 2.0;
    Listen(true);
    IAPManager* manager = Ready();
    auto answers = Buy(kNewbie);
    Step(3);
    ASSERT_EQ(Store().purchases, std::vector<std::string>{kNewbie});
    EXPECT_TRUE(manager->ProcessPurchase({kNewbie, "GPA.7", {}}));
    EXPECT_EQ(*answers, std::vector<bool>{false});
    Step();
    EXPECT_FALSE(manager->IsProcessing());
    EXPECT_FALSE(Busy());

    StepSeconds(2.5);
    EXPECT_EQ(grants, 1);
    EXPECT_EQ(*answers, std::vector<bool>{false});
    EXPECT_EQ(Store().confirmed.size(), 1u);
    EXPECT_TRUE(Store().unconfirmed.empty());
}

// A store that never answers holds the busy indicator and the purchase slot only for the time
// limit; its delivery after that is granted as one no request waits for.
TEST_F(IAPManagerTest, APurchaseTheStoreDoesNotAnswerInTimeAnswersFalse)
{
    Store().script.deliverySeconds = IAPManager::kPurchaseTimeLimitSeconds + 10.0;
    Listen(true);
    IAPManager* manager = Ready();
    auto answers = Buy(kNewbie);
    StepSeconds(IAPManager::kPurchaseTimeLimitSeconds - 1.0);
    EXPECT_TRUE(answers->empty());
    EXPECT_TRUE(Busy());
    StepSeconds(2.0);
    EXPECT_EQ(*answers, std::vector<bool>{false});
    EXPECT_FALSE(manager->IsProcessing());
    EXPECT_FALSE(Busy());

    StepSeconds(10.0);
    EXPECT_EQ(grants, 1);
    EXPECT_EQ(*answers, std::vector<bool>{false});
    EXPECT_EQ(Store().confirmed.size(), 1u);
    auto next = Buy(kSmall);
    EXPECT_TRUE(next->empty()) << "the purchase slot is free again";
    EXPECT_TRUE(manager->IsProcessing());
}

} // namespace
} // namespace korvane
