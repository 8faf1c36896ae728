// The purchase flow: a request while another is pending, rewarded ads, currency purchases, the
// account level's price step, the daily random rerolls with their recharge, and store purchases
// granted by the product each delivery names.
#include "game/progression/shop/shop_system.h"

#include <gtest/gtest.h>

#include "engine/platform/services/scripted_store.h"
#include "game/online/platform/iap_manager.h"
#include "tests/game/progression/shop/shop_fixture.h"

namespace korvane {
namespace {

using testing::Entry;
using testing::kTicksPerHour;
using testing::ProductRow;

using namespace std::chrono;
using engine::platform::EStorePurchase;

// Adds nothing to the fixture; a name of its own keeps these tests apart from the store tests
// below, which also need the purchase manager ready.
class ShopSystemTest : public testing::ShopFixture {};

// One Buy call gathers two answers here. The first reports the product left pending by the
// unrewarded ad, and the second is the outcome of the request itself, which is carried out all the
// same.
TEST_F(ShopSystemTest, ARequestWhileAnAdIsPendingReportsItThenGoesOn)
{
    Vessa::RowProduct row = ProductRow("free", EProductAttribute::FIXED);
    row.MaxAD = 2;
    Open({row});
    // The list is empty because the answer has to wait for the ad; busy stays on until AnswerAd
    // ends it.
    EXPECT_TRUE(Buy("free", 1, /*useAds=*/true).empty());
    EXPECT_TRUE(busy);
    AnswerAd(false); // no reward: the product stays pending
    EXPECT_FALSE(busy);
    EXPECT_EQ(ShopSystem::instance()->PendingProduct(), ShopSystem::instance()->Product("free"));

    // The comparison covers the order too: the report on the old request must come before the
    // result of the new one.
    EXPECT_EQ(Buy("free"), (std::vector<EResult>{EResult::FAIL_PENDING_PURCHASE, EResult::SUCCESS}));
    EXPECT_EQ(ShopSystem::instance()->PendingProduct(), nullptr);
    // 1000 dia at the start less one price of 100: the abandoned ad request cost nothing.
    EXPECT_EQ(Dia(), 900);
}

// An ad purchase is answered after its ad, so the results are read through lastResults and not
// from what Buy returns. Two rewarded views use up MaxAD = 2, and the third request is refused at
// once.
TEST_F(ShopSystemTest, AdPurchasesCountTheirViewsUpToMaxAD)
{
    Vessa::RowProduct limited = ProductRow("limited", EProductAttribute::FIXED);
    limited.MaxAD = 2;
    limited.ResetType = EResetType::DAILY;
    Vessa::RowProduct open = ProductRow("open", EProductAttribute::FIXED);
    ShopSystem& shop = Open({limited, open});
    for (int i = 0; i < 2; ++i) {
        Buy("limited", 1, true);
        AnswerAd(true);
        EXPECT_EQ(*lastResults, std::vector<EResult>{EResult::SUCCESS});
    }
    EXPECT_EQ(shop.Product("limited")->RemainAds(), 0);
    EXPECT_TRUE(shop.Product("limited")->HasRefillTimer()); // the ads are used up
    EXPECT_EQ(Buy("limited", 1, true), std::vector<EResult>{EResult::FAIL_NOT_ENOUGH_ADS});
    // The refusal comes before an ad is asked for, so the player doesn't watch one in vain.
    EXPECT_TRUE(ads.empty());

    // Without a limit the ad is shown and nothing is counted.
    Buy("open", 1, true);
    AnswerAd(true);
    EXPECT_EQ(*lastResults, std::vector<EResult>{EResult::SUCCESS});
    EXPECT_EQ(shop.Product("open")->CountAdsWatched, 0);
    // Three products were granted by then, and the dia are untouched because the ads stood in for
    // the price.
    EXPECT_EQ(Dia(), 1000);
}

// Paying 901 of the 1000 dia leaves 99, one short of the price of 100. The refused purchase must
// leave the balance, the experience and the success signal alone; adding a single dia then lets
// the same request through.
TEST_F(ShopSystemTest, ACurrencyPurchasePaysOnlyWhatIsHeldAndIsSaved)
{
    ASSERT_EQ(InventorySystem::Pay("dia", 901), EResult::SUCCESS);
    Open({ProductRow("plain", EProductAttribute::FIXED)});
    int purchases = 0;
    // The listener holds purchases by reference. The connection is declared after the counter, so
    // it is destroyed first.
    engine::ScopedConnection counting = ShopSystem::onPurchaseSuccess().Connect([&](const PurchaseInfo& info) {
        EXPECT_EQ(info.Product->Key, "plain");
        ++purchases;
    });
    EXPECT_EQ(Buy("plain"), std::vector<EResult>{EResult::FAIL_NOT_ENOUGH});
    EXPECT_EQ(Dia(), 99);
    EXPECT_EQ(receiver.exp, 0);

    InventorySystem::Add("dia", 1);
    EXPECT_EQ(Buy("plain"), std::vector<EResult>{EResult::SUCCESS});
    EXPECT_EQ(Dia(), 0);
    // One signal for two requests: the refused one raised none.
    EXPECT_EQ(purchases, 1);
    // The save is looked for on disk after a step of the runner, not straight after the purchase.
    runner->Step();
    // The search text spans four neighbouring fields, so this also depends on the order in which
    // they are written. On failure the whole save is printed.
    EXPECT_NE(OnDisk("Shop").find(R"("Key":"plain","ContentKey":"","StockCur":0,"CountBought":1)"), std::string::npos)
        << OnDisk("Shop");
}

// The account level names one product key, a step and a ceiling. Buying that product moves its
// price by the step, held between 0 and the ceiling, while other products keep theirs.
TEST_F(ShopSystemTest, TheLevelsPriceStepStaysWithinZeroAndCostMax)
{
    struct Case {
        int price;
        int step;
        int max;
        int after;
    };
    // 90 + 20 = 110 is cut to the ceiling of 100, and 50 - 200 = -150 is raised to 0.
    for (const Case& c : {Case{90, 20, 100, 100}, Case{50, -200, 100, 0}}) {
        SCOPED_TRACE(c.step);
        UseLevels({Vessa::RowAccountLevel("1", 100, {}, {}, {}, "stepped", c.step, c.max)});
        Vessa::RowProduct row = ProductRow("stepped", EProductAttribute::FIXED);
        row.CostValue = c.price;
        Vessa::RowProduct other = ProductRow("other", EProductAttribute::FIXED);
        // This reference is last read as an argument of the second Open below, so the save is
        // taken before that call starts.
        ShopSystem& shop = Open({row, other});
        EXPECT_EQ(Buy("stepped"), std::vector<EResult>{EResult::SUCCESS});
        // The price moves after the purchase that triggers it. Through a save and a reload the
        // first case keeps its 100, but a price of 0 comes back as the row's own, 50 in the second
        // case.
        EXPECT_EQ(shop.Product("stepped")->Price(), c.after);
        Buy("other");
        EXPECT_EQ(shop.Product("other")->Price(), 100);
        // The stepped price is what the next purchase pays, and what a restart keeps.
        EXPECT_EQ(Open({row, other}, shop.SaveJson()).Product("stepped")->Price(), c.after == 0 ? c.price : c.after);
    }
}

// Follows one group through a whole cycle: three rerolls at rising prices, a refusal, the recharge
// that restores count and price, and last a reroll the player can't afford.
TEST_F(ShopSystemTest, RerollsCostMoreEachTimeUntilTheDailyRecharge)
{
    // Three rerolls priced 10, 20 and 30 dia, and a recharge time of 15 hours in ticks, which is
    // five hours away on the fixture's clock.
    ASSERT_TRUE(Vessa::Tables::ShopConfig()
                    .Load({Vessa::RowShopConfig("default", 3, 15 * kTicksPerHour, {10, 20, 30}, "dia")})
                    .ok);
    // The test doesn't rely on which of the two rows is drawn; it compares the content key with an
    // earlier copy of itself.
    ASSERT_TRUE(Vessa::Tables::RandomProduct()
                    .Load({Vessa::RowRandomProduct("a", "", "", ERequireCondition::PLAYERLEVEL, "1", "", "slot", 50,
                                                   "gold", 40, EProductContentType::CURRENCY, "gold", 5),
                           Vessa::RowRandomProduct("b", "", "", ERequireCondition::PLAYERLEVEL, "1", "", "slot", 50,
                                                   "gold", 60, EProductContentType::CURRENCY, "gold", 5)})
                    .ok);
    Vessa::RowProduct offer = ProductRow("offer", EProductAttribute::PRODUCT_RANDOM, "slot");
    offer.Category = EProductCategory::RANDOM_DAILY;
    // With a stock of one, a single purchase sells the offer out, which makes a later redraw
    // visible.
    offer.Stock = 1;
    ShopSystem& shop = Open({offer, ProductRow("plain", EProductAttribute::FIXED)});
    ProductGroup& daily = *shop.Group(EProductCategory::RANDOM_DAILY);
    // A different answer from FAIL_EXCEED_LIMIT, which a group gives once its rerolls are used up.
    EXPECT_EQ(shop.Group(EProductCategory::DICE)->CanChangeDisplay(), EResult::FAILURE);
    KorvaneShopProduct& product = *shop.Product("offer");
    // The drawn offers cost 40 or 60 gold, while the rerolls are paid in dia, so the two balances
    // don't disturb each other.
    InventorySystem::Add("gold", 1000);
    Buy("offer");
    ASSERT_TRUE(product.IsSoldOut());

    int redraws = 0;
    engine::ScopedConnection counting = daily.onDisplayChanged.Connect([&](ProductGroup&) { ++redraws; });
    // The price is read before each reroll, since a reroll moves it on to the next step. The first
    // pass alone starts with a sold-out offer, so that is the one that proves the restocking.
    for (const int cost : {10, 20, 30}) {
        EXPECT_EQ(daily.GetCostChangeDisplay(), cost);
        const std::int64_t before = Dia();
        EXPECT_EQ(daily.TryChangeDisplay(), EResult::SUCCESS);
        EXPECT_EQ(before - Dia(), cost);
        EXPECT_FALSE(product.IsSoldOut()); // a redraw comes with its full stock
    }
    EXPECT_EQ(redraws, 3);
    EXPECT_EQ(daily.CanChangeDisplay(), EResult::FAIL_EXCEED_LIMIT);
    const std::int64_t held = Dia();
    EXPECT_EQ(daily.TryChangeDisplay(), EResult::FAIL_EXCEED_LIMIT);
    EXPECT_EQ(Dia(), held);
    EXPECT_EQ(daily.RemainTimeCharge(), "05:00:00");

    // One second past the five hours that were left.
    Advance(hours(5) + seconds(1));
    EXPECT_EQ(daily.CanChangeDisplay(), EResult::SUCCESS);
    // CountChangeDisplay holds the rerolls still available, not those made, so a full recharge
    // reads 3.
    EXPECT_EQ(daily.CountChangeDisplay, 3);
    EXPECT_EQ(daily.GetCostChangeDisplay(), 10);
    // The recharge draws a new display by itself, on top of the three paid ones.
    EXPECT_EQ(redraws, 4);

    // Short of the price, nothing is paid or drawn.
    ASSERT_EQ(InventorySystem::Pay("dia", Dia() - 9), EResult::SUCCESS);
    // Sells the offer out again, so that a redraw made by mistake would show as fresh stock below.
    Buy("offer");
    // A copy, because a redraw would change the member itself.
    const std::string drawn = product.ContentKey;
    EXPECT_EQ(daily.TryChangeDisplay(), EResult::FAIL_NOT_ENOUGH_CURRENCY);
    EXPECT_EQ(Dia(), 9);
    EXPECT_TRUE(product.IsSoldOut());
    EXPECT_EQ(product.ContentKey, drawn);
    EXPECT_EQ(daily.CountChangeDisplay, 3);
}

TEST_F(ShopSystemTest, AGachaWithNothingToDrawIsRefusedBeforePayment)
{
    UseGacha({Entry("rare", "p", 1, "gd_rare")});
    Open({ProductRow("box", EProductAttribute::GACHA, "p")});
    // This takes away what the pool's single entry leads to, so nothing is left to draw.
    locked = {"d_rare"};
    EXPECT_EQ(Buy("box"), std::vector<EResult>{EResult::FAILURE});
    EXPECT_EQ(Dia(), 1000);
    EXPECT_TRUE(receiver.dices.empty());
}

// Runs the shop against a scripted store. The tests set the script before OpenStore, then buy and
// step the runner until the store's answer arrives.
class ShopStoreTest : public testing::ShopFixture {
protected:
    static engine::platform::ScriptedStore& Store()
    {
        return engine::platform::PlatformServices::ScriptedStoreService();
    }
    // Products A and B, each giving 100 dia; the purchase manager ready.
    void OpenStore()
    {
        // A pays out dia and B gold, so the balances tell which of the two was granted.
        Open({testing::StoreRow("a", kA, "dia"), testing::StoreRow("b", kB, "gold")});
        IAPManager* manager = IAPManager::instance();
        manager->Initialize();
        // The limit of ten steps turns a manager that never gets ready into a failed check and not
        // an endless loop.
        for (int i = 0; i < 10 && !manager->IsInitialized(); ++i)
            runner->Step();
        // A failed ASSERT leaves this helper but not the test that called it.
        ASSERT_TRUE(manager->IsReady());
    }
    void StepSeconds(double seconds) { runner->StepSeconds(seconds); }

    // The store goes by these ids and the shop by the keys "a" and "b"; the rows in OpenStore tie
    // them together.
    const std::string kA = "com.test.a";
    const std::string kB = "com.test.b";
};

// A is deferred for 1 second and deliveries take 3. After 1.5 seconds A has arrived and B has not;
// after 1.5 + 2.5 = 4 seconds B has too. Each grant must follow the product in the delivery, not
// the one the shop is waiting for.
TEST_F(ShopStoreTest, ADeliveryGrantsTheProductItNamesWhileAnotherWaits)
{
    Store().script.byProduct = {{kA, EStorePurchase::DEFERRED}};
    Store().script.deferredSeconds = 1.0;
    Store().script.deliverySeconds = 3.0;
    OpenStore();
    Buy("a");
    runner->Step(3);
    // A deferral counts as a failure for the waiting request and clears the pending product, which
    // leaves the way free for B.
    EXPECT_EQ(*lastResults, std::vector<EResult>{EResult::FAIL_IAP_PURCHASE});
    EXPECT_EQ(ShopSystem::instance()->PendingProduct(), nullptr);

    Buy("b");
    // Keeps hold of B's own result list, to show that the delivery of A doesn't answer it.
    auto waiting = lastResults;
    StepSeconds(1.5); // A is approved and delivered while B waits
    EXPECT_EQ(Dia(), 1100);
    EXPECT_TRUE(waiting->empty());
    EXPECT_EQ(ShopSystem::instance()->PendingProduct(), ShopSystem::instance()->Product("b"));
    StepSeconds(2.5);
    EXPECT_EQ(*waiting, std::vector<EResult>{EResult::SUCCESS});
    EXPECT_EQ(Gold(), 100);
    EXPECT_EQ(receiver.exp, 10);
    // Both deliveries have to be confirmed to the store, including the one that came after its
    // request had been answered as failed.
    EXPECT_EQ(Store().confirmed.size(), 2u);
    EXPECT_TRUE(Store().unconfirmed.empty());
}

// A arrives with no request at all, and each delivery comes twice. Granting both copies of A would
// give 1200 dia, and both of B 200 gold.
TEST_F(ShopStoreTest, UnrequestedAndRepeatedDeliveriesAreGrantedOnce)
{
    Store().script.startupDeliveries = {kA};
    Store().script.duplicateDelivery = true;
    OpenStore();
    runner->Step(5);
    EXPECT_EQ(Dia(), 1100);
    EXPECT_EQ(Store().confirmed.size(), 1u);

    Buy("b");
    runner->Step(5);
    EXPECT_EQ(*lastResults, std::vector<EResult>{EResult::SUCCESS});
    EXPECT_EQ(Gold(), 100);
    EXPECT_EQ(Dia(), 1100);
    EXPECT_EQ(ShopSystem::instance()->Product("b")->CountBought, 1);
}

TEST_F(ShopStoreTest, AFailedOrCancelledPurchaseAnswersAndClearsThePending)
{
    // The shop gives the same answer for both outcomes. The second pass also needs the pending
    // product cleared by the first, or its list would begin with FAIL_PENDING_PURCHASE.
    for (const EStorePurchase outcome : {EStorePurchase::FAIL, EStorePurchase::CANCEL}) {
        Store().script.purchase = outcome;
        OpenStore();
        Buy("a");
        runner->Step(3);
        EXPECT_EQ(*lastResults, std::vector<EResult>{EResult::FAIL_IAP_PURCHASE});
        EXPECT_EQ(ShopSystem::instance()->PendingProduct(), nullptr);
        EXPECT_EQ(Dia(), 1000);
    }
}

} // namespace
} // namespace korvane
