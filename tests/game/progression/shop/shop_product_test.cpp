// Shop products: stock and its refills, the bonus content, what a purchase of one or of ten
// gives, and the saved record across a restart.
#include "game/progression/shop/shop_product.h"

#include <gtest/gtest.h>

#include "engine/runtime/application.h"
#include "game/core/time/time_manager.h"
#include "tests/game/progression/shop/shop_fixture.h"

namespace korvane {
namespace {

using testing::Entry;
using testing::kTicksPerHour;
using testing::ProductRow;

using namespace std::chrono;

// Most tests here call Open with rows of their own and then ProcessRewards, which skips the
// payment, or Buy, which makes it. Times count from the fixture's start at 10:00, so 15:00 is
// still ahead when a test begins.
class ShopProductTest : public testing::ShopFixture {
protected:
    // 15:00 UTC of the fixture's day.
    static std::int64_t TodayAt15()
    {
        return engine::DateTime(2026, 6, 1, 15, 0, 0, 0, engine::EDateTimeKind::UTC).Ticks();
    }
};

TEST_F(ShopProductTest, AStockOfOneSellsOutAndArmsItsRefillWhileNoStockNeverDoes)
{
    Vessa::RowProduct unlimited = ProductRow("unlimited", EProductAttribute::FIXED);
    // The daily reset is set on both products. What tells them apart is Stock: unlimited leaves it
    // unset and so has nothing to refill.
    unlimited.ResetType = EResetType::DAILY;
    Vessa::RowProduct single = unlimited;
    single.Key = "single";
    single.Stock = 1;
    // Given as ticks from midnight, so this is 15:00.
    single.ResetTime = 15 * kTicksPerHour;
    ShopSystem& shop = Open({unlimited, single});
    KorvaneShopProduct& a = *shop.Product("unlimited");
    KorvaneShopProduct& b = *shop.Product("single");
    // The timer is armed by the purchase that lowers the stock, not by opening the shop.
    EXPECT_FALSE(b.HasRefillTimer());
    for (int i = 0; i < 3; ++i)
        a.ProcessRewards(1);
    EXPECT_FALSE(a.IsSoldOut());
    EXPECT_FALSE(a.HasRefillTimer());

    b.ProcessRewards(1);
    EXPECT_TRUE(b.IsSoldOut());
    EXPECT_EQ(b.StockCur, 0);
    ASSERT_TRUE(b.HasRefillTimer());
    EXPECT_EQ(b.NextFillStockTicks(), TodayAt15());
    // From 10:00 to 15:00.
    EXPECT_EQ(b.RemainTimeReset(), "05:00:00");

    int updates = 0;
    // Declared after updates, so the connection is cut before the counter it refers to goes away.
    engine::ScopedConnection counting = b.onUpdated.Connect([&](KorvaneShopProduct&) { ++updates; });
    // One second past the refill time, so the check does not hang on the exact moment.
    Advance(hours(5) + seconds(1));
    EXPECT_FALSE(b.IsSoldOut());
    EXPECT_EQ(updates, 1);
    // The next refill is a day after the last one and not a day after the moment it was noticed,
    // so the extra second does not add up.
    EXPECT_EQ(b.NextFillStockTicks(), TodayAt15() + 24 * kTicksPerHour); // armed again
}

TEST_F(ShopProductTest, TheBonusComesWithTheFirstBonusCountPurchasesOrWithEveryOne)
{
    struct Case {
        // Gold gained in total after each purchase. With a count of 2 the third purchase adds
        // nothing, 50, 100, 100; a count of 0 means no limit and gives 50, 100, 150.
        int bonusCount;
        std::vector<std::int64_t> goldAfter;
    };
    for (const Case& c : {Case{2, {50, 100, 100}}, Case{0, {50, 100, 150}}}) {
        SCOPED_TRACE(c.bonusCount);
        Vessa::RowProduct row = ProductRow("bonus", EProductAttribute::FIXED);
        row.HasBonus = true;
        row.BonusCount = c.bonusCount;
        row.BonusItemKey = "gold";
        row.BonusAmount = 50;
        KorvaneShopProduct& product = *Open({row}).Product("bonus");
        // Each case opens a new shop, but the inventory stays, so the second case begins with the
        // gold of the first.
        const std::int64_t start = Gold();
        for (std::int64_t expected : c.goldAfter) {
            product.ProcessRewards(1);
            EXPECT_EQ(Gold() - start, expected);
        }
        // Once the counted bonuses are used up the product lets go of its bonus content; with no
        // limit it keeps it.
        EXPECT_EQ(product.BonusContent != nullptr, c.bonusCount == 0);
    }
}

TEST_F(ShopProductTest, AFixedProductWithoutBonusGivesOnlyTheAccountExperience)
{
    Open({ProductRow("plain", EProductAttribute::FIXED)});
    EXPECT_EQ(Buy("plain"), std::vector<EResult>{EResult::SUCCESS});
    EXPECT_TRUE(ShopSystem::instance()->Product("plain")->Rewards.empty());
    EXPECT_EQ(receiver.exp, 5);
    EXPECT_TRUE(receiver.dices.empty());
    EXPECT_EQ(Gold(), 0);
    // 1000 at the start less the price of 100.
    EXPECT_EQ(Dia(), 900);
}

TEST_F(ShopProductTest, APurchaseOfTenDrawsTenTimesWithOneBonusOneStockAndOnePayment)
{
    UseGacha({Entry("rare", "p", 1, "gd_rare")});
    Vessa::RowProduct row = ProductRow("box", EProductAttribute::GACHA, "p");
    row.Stock = 5;
    row.AmountMultiple = 10;
    // The price of the whole purchase of ten, used in place of ten times 100. The player's 1000
    // dia would just cover that too, so the balance below tells the two apart.
    row.CostValueMultiple = 900;
    row.HasBonus = true;
    row.BonusItemKey = "gold";
    row.BonusAmount = 7;
    ShopSystem& shop = Open({row});
    EXPECT_EQ(Buy("box", 10), std::vector<EResult>{EResult::SUCCESS});
    KorvaneShopProduct& box = *shop.Product("box");
    EXPECT_EQ(receiver.dices.size(), 10u);
    // Ten dice and one bonus. The bonus is given once for the purchase and stands at the end of
    // the list.
    EXPECT_EQ(box.Rewards.size(), 11u);
    EXPECT_TRUE(box.Rewards.back()->IsBonus);
    EXPECT_EQ(Gold(), 7);
    // One purchase takes one from the stock, however many draws it holds: 5 becomes 4.
    EXPECT_EQ(box.StockCur, 4);
    EXPECT_EQ(Dia(), 100);
    // Unlike the payment and the bonus, the experience does follow the count: 10 times 5.
    EXPECT_EQ(receiver.exp, 50);
}

TEST_F(ShopProductTest, APastRefillTimeRestoresTheStockAndTheAdsAtLoad)
{
    Vessa::RowProduct row = ProductRow("daily", EProductAttribute::FIXED);
    row.Stock = 2;
    row.MaxAD = 3;
    row.ResetType = EResetType::DAILY;
    row.ResetTime = 15 * kTicksPerHour;
    // Yesterday's refill was missed while the game was closed, so it is due when the record is
    // loaded.
    const std::int64_t yesterday = TodayAt15() - 24 * kTicksPerHour;
    const std::string stored = R"({"ProductDatas":[{"Key":"daily","StockCur":0,"CountAdsWatched":3,)"
                               R"("NextFillStockTicks":)" +
        std::to_string(yesterday) + "}]}";
    KorvaneShopProduct& product = *Open({row}, stored).Product("daily");
    EXPECT_EQ(product.StockCur, 2);
    // All three ads had been watched; the refill clears that count along with the empty stock.
    EXPECT_EQ(product.RemainAds(), 3);
    // Today's 15:00 has not come yet, so it is the next refill. Adding a day to the current time
    // would have skipped it.
    EXPECT_EQ(product.NextFillStockTicks(), TodayAt15());
}

TEST_F(ShopProductTest, ARestartKeepsStockPricePityAndTheDrawnEntry)
{
    UseGacha({Entry("rare", "p", 1, "gd_rare"), Entry("e", "epic_pool", 1, "gd_epic")});
    UsePities({Vessa::RowGachaPity("pity", "", 10, "epic_pool", EDiceGrade::EPIC)});
    // Two offers with equal rates share the slot and ask for different currencies, so the currency
    // shows whether the drawn entry was really applied.
    ASSERT_TRUE(Vessa::Tables::RandomProduct()
                    .Load({Vessa::RowRandomProduct("offer_a", "a_name", "", ERequireCondition::PLAYERLEVEL, "1", "",
                                                   "slot", 50, "gold", 40, EProductContentType::CURRENCY, "dia", 5),
                           Vessa::RowRandomProduct("offer_b", "b_name", "", ERequireCondition::PLAYERLEVEL, "1", "",
                                                   "slot", 50, "dia", 60, EProductContentType::CURRENCY, "gold", 5)})
                    .ok);
    Vessa::RowProduct box = ProductRow("box", EProductAttribute::GACHA, "p");
    box.PityKeys = {"pity"};
    box.Stock = 3;
    Vessa::RowProduct offer = ProductRow("offer", EProductAttribute::PRODUCT_RANDOM, "slot");
    ShopSystem& shop = Open({box, offer});
    // One purchase with two draws: the stock falls from 3 to 2 and CountBought becomes 1, while
    // the pity counts both draws and goes from 10 to 8.
    shop.Product("box")->ProcessRewards(2);
    // Copied as a string, because the product it comes from is gone after the next Open.
    const std::string drawn = shop.Product("offer")->ContentKey;
    // An empty key here would let the comparisons below pass without an entry having been drawn.
    ASSERT_FALSE(drawn.empty());
    const std::string saved = shop.SaveJson();

    for (int i = 0; i < 20; ++i) { // another start may draw the other entry; the record decides
        ShopSystem& again = Open({box, offer}, saved);
        EXPECT_EQ(again.Product("offer")->ContentKey, drawn);
        // The currency is not the one in the product row but comes from the drawn entry, and has
        // to be applied again after loading.
        EXPECT_EQ(again.Product("offer")->CurrencyKey, drawn == "offer_a" ? "gold" : "dia");
        EXPECT_EQ(again.Product("box")->StockCur, 2);
        EXPECT_EQ(again.Product("box")->Pities.front()->RemainToPity, 8);
        EXPECT_EQ(again.Product("box")->CountBought, 1);
    }
}

TEST_F(ShopProductTest, PriceTextsBeforeTheStoreAnswers)
{
    struct Case {
        engine::EPlatformKind platform;
        EPurchaseType type;
        const char* text;
    };
    // An in-app product shows the price of its platform's store. On the desktop, and for products
    // not sold through a store, the text comes from CostValue.
    const Case cases[] = {
        {engine::EPlatformKind::ANDROID, EPurchaseType::INAPP, "12,000"},
        {engine::EPlatformKind::IOS, EPurchaseType::INAPP, "9,900"},
        {engine::EPlatformKind::DESKTOP, EPurchaseType::INAPP, "1,500"},
        {engine::EPlatformKind::ANDROID, EPurchaseType::NON_INAPP, "1,500"},
    };
    for (const Case& c : cases) {
        // Set before Open, so the product is built with the platform already in place.
        engine::Application::SetPlatform(c.platform);
        Vessa::RowProduct row = ProductRow("priced", EProductAttribute::FIXED);
        row.PurchaseType = c.type;
        row.CostValue = 1500;
        row.GooglePrice = 12000;
        row.ApplePrice = 9900;
        EXPECT_EQ(Open({row}).Product("priced")->PriceStr(), c.text);
    }
    // The platform is set for the whole program, so it has to be put back or later tests would run
    // as the last case's platform.
    engine::Application::Reset();
}

} // namespace
} // namespace korvane
