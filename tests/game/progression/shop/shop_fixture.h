// A shop over small tables: dice of three grades, gacha pools, products built per test, the
// player's level and a receiver that records what the rewards give. Rewarded ads are answered by
// the test; store purchases go through the purchase manager over the scripted store.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/platform/services/platform_services.h"
#include "engine/platform/services/service_queue.h"
#include "engine/random/random.h"
#include "engine/reactive/reactive_property.h"
#include "game/player/condition/player_level_require_condition.h"
#include "game/progression/inventory/inventory_system.h"
#include "game/progression/rewards/i_reward_receiver.h"
#include "game/progression/shop/shop_system.h"
#include "tests/support/progression/progression_fixture.h"

namespace korvane::testing {

// There are 10,000,000 ticks in a second; times 3600 seconds that makes this number. Refill times
// in the product rows are written as multiples of it.
constexpr std::int64_t kTicksPerHour = 36'000'000'000;

// Keeps just what the shop tests look at: the experience total and the keys of the dice in the
// order they came. It accepts every dice, so a dice reward is not refused here.
class RecordingReceiver : public IRewardReceiver {
public:
    void AddLevelExp(std::int64_t value) override { exp += value; }
    void AddGoldBoostCharge(std::int64_t) override {}
    void AddRemoveAdsPeriod(engine::TimeSpan) override {}
    bool ReceiveDice(const Vessa::GeneratedDice& dice) override
    {
        dices.push_back(dice.DiceKey);
        return true;
    }
    std::int64_t exp = 0;
    std::vector<std::string> dices;
};

inline Vessa::RowDice DiceRow(std::string key, EDiceGrade grade, EDiceType type = EDiceType::NORMAL)
{
    Vessa::RowDice row;
    row.Key = std::move(key);
    row.Grade = grade;
    row.DiceType = type;
    row.LevelMax = 20;
    return row;
}

// A result at level 1, or at `level` when given.
inline Vessa::RowGachaDice ResultRow(std::string key, std::string dice, int level = 1)
{
    // Both level bounds get the same number and the experience bounds are 0, so nothing about the
    // result is left to chance.
    return Vessa::RowGachaDice(std::move(key), std::move(dice), {level}, {level}, {1}, {0}, {0}, {1});
}

// The fixed flag comes last here so that it can be left out, while the row takes it third, before
// the rate.
inline Vessa::RowGacha Entry(std::string key, std::string tag, int rate, std::string result, bool fixed = false)
{
    return Vessa::RowGacha(std::move(key), std::move(tag), fixed, rate, EItemType::DICE, std::move(result));
}

// A product bought for 100 dia, 5 account experience a purchase.
inline Vessa::RowProduct ProductRow(std::string key, EProductAttribute attribute, std::string tag = "")
{
    Vessa::RowProduct row;
    row.Key = std::move(key);
    row.PurchaseType = EPurchaseType::NON_INAPP;
    row.Attribute = attribute;
    row.Tag = std::move(tag);
    row.CurrencyKey = "dia";
    row.CostValue = 100;
    // Counted per unit bought: a purchase of ten gives 50.
    row.UserExpValue = 5;
    return row;
}

// Starts from ProductRow and changes what a store purchase needs. The dia the player gets are the
// product's bonus of 100, since a FIXED product has no other content to give.
inline Vessa::RowProduct StoreRow(std::string key, std::string storeId, std::string diaGiven)
{
    Vessa::RowProduct row = ProductRow(std::move(key), EProductAttribute::FIXED);
    row.PurchaseType = EPurchaseType::INAPP;
    // One id serves for both stores, so a test need not care which platform is set.
    row.IAPKeyGoogle = row.IAPKeyApple = std::move(storeId);
    // The price is paid in the store, so the dia set by ProductRow must not stay as the currency.
    row.CurrencyKey.clear();
    row.HasBonus = true;
    row.ProductContentType = EProductContentType::CURRENCY;
    row.BonusItemKey = std::move(diaGiven);
    row.BonusAmount = 100;
    return row;
}

// Sets up everything a shop needs except the products. A test loads its gacha and pity rows, calls
// Open with its products, and then either calls ProcessRewards on a product or goes through Buy,
// which also takes the payment. References to products end with the next Open.
class ShopFixture : public ProgressionFixture {
protected:
    void SetUp() override
    {
        engine::platform::PlatformServices::Reset();
        // Drops answers still queued from an earlier test, which would otherwise arrive in this
        // one.
        engine::platform::ServiceQueue::Clear();
        ProgressionFixture::SetUp();
        // Monday 1 June 2026, 10:00 UTC.
        runner->Clock().SetUtcNow(
            engine::UtcTime(std::chrono::sys_days(std::chrono::year(2026) / 6 / 1) + std::chrono::hours(10)));
        // Started after the time is set, so the game's clock begins at 10:00 and a refill at 15:00
        // is five hours off.
        StartClock();
        // A fixed seed makes the random draws the same in every run.
        engine::Random::Seed(7);
        PlayerLevelRequireCondition::BindLevel(&level);
        RewardContainer::BindReceiver(&receiver);
        // The lambda looks into locked at each call, so a test changes the lock just by assigning
        // to that list. It captures the fixture and has to be unbound in TearDown.
        ProductContentGachaDice::BindKindLock(
            [this](const std::string& kind) { return std::find(locked.begin(), locked.end(), kind) != locked.end(); });
        // The player starts with 1000 dia and no gold; the expected balances in the tests count
        // from there.
        UseItems({ItemRow("dia", 1000, 1000000), ItemRow("gold", 0, 1000000)});
        inventory = std::make_unique<InventorySystem>();
        InventorySystem::Bind(inventory.get());
        std::string error;
        ASSERT_TRUE(inventory->LoadJson("", &error));
        // The royal dice has the grade RARE and differs from d_rare by its type alone.
        ASSERT_TRUE(
            Vessa::Tables::Dice()
                .Load({DiceRow("d_rare", EDiceGrade::RARE), DiceRow("d_epic", EDiceGrade::EPIC),
                       DiceRow("d_legend", EDiceGrade::LEGEND), DiceRow("d_royal", EDiceGrade::RARE, EDiceType::ROYAL)})
                .ok);
        ASSERT_TRUE(Vessa::Tables::GachaDice()
                        .Load({ResultRow("gd_rare", "d_rare"), ResultRow("gd_epic", "d_epic"),
                               ResultRow("gd_legend", "d_legend"), ResultRow("gd_royal", "d_royal")})
                        .ok);
        UseLevels({});
    }
    void TearDown() override
    {
        // Asking HasInstance first matters because instance() makes a shop when there is none. The
        // shop goes before the inventory and the bindings it may still use.
        if (ShopSystem::HasInstance())
            ShopSystem::instance()->Dispose();
        ProductContentGachaDice::BindKindLock(nullptr);
        RewardContainer::BindReceiver(nullptr);
        PlayerLevelRequireCondition::BindLevel(nullptr);
        // Unbound before the inventory is destroyed, so the static calls are not left with a
        // dangling pointer.
        InventorySystem::Bind(nullptr);
        inventory.reset();
        // All the tables are emptied while the list is being built, before the first check runs,
        // so a failed one does not keep the others from being cleared.
        for (bool ok : {Vessa::Tables::Dice().Load({}).ok, Vessa::Tables::GachaDice().Load({}).ok,
                        Vessa::Tables::Gacha().Load({}).ok, Vessa::Tables::GachaPity().Load({}).ok,
                        Vessa::Tables::Product().Load({}).ok, Vessa::Tables::ShopConfig().Load({}).ok,
                        Vessa::Tables::RandomProduct().Load({}).ok, Vessa::Tables::Package().Load({}).ok,
                        Vessa::Tables::AccountLevel().Load({}).ok})
            EXPECT_TRUE(ok);
        ProgressionFixture::TearDown();
        engine::platform::PlatformServices::Reset();
    }

    // A failed ASSERT leaves just this helper; the test that called it goes on.
    void UseGacha(std::vector<Vessa::RowGacha> rows) { ASSERT_TRUE(Vessa::Tables::Gacha().Load(std::move(rows)).ok); }
    void UsePities(std::vector<Vessa::RowGachaPity> rows)
    {
        ASSERT_TRUE(Vessa::Tables::GachaPity().Load(std::move(rows)).ok);
    }
    // Level 1's price step on product, when given.
    void UseLevels(std::vector<Vessa::RowAccountLevel> rows)
    {
        // Without rows given, a single level "1" is loaded, so the table is not empty in any test.
        if (rows.empty())
            rows.emplace_back("1", 100, std::vector<EItemType>{}, std::vector<std::string>{},
                              std::vector<std::string>{}, "", 0, 0);
        ASSERT_TRUE(Vessa::Tables::AccountLevel().Load(std::move(rows)).ok);
    }

    // A new shop over these products; the ads are answered by the test (AnswerAd).
    ShopSystem& Open(std::vector<Vessa::RowProduct> products, const std::string& stored = "")
    {
        // The rows are loaded before the new shop is made, because the shop builds its products
        // from them.
        EXPECT_TRUE(Vessa::Tables::Product().Load(std::move(products)).ok);
        // A shop from an earlier Open is dropped first, which makes a second Open in one test act
        // as a restart.
        if (ShopSystem::HasInstance())
            ShopSystem::instance()->Dispose();
        ShopSystem& shop = *ShopSystem::instance();
        // Begins with the platform's services and replaces two of them, so store purchases keep
        // their usual route.
        ShopServices services = ShopServices::Platform();
        // The answer is stored and not called, so a purchase with an ad stays pending until
        // AnswerAd.
        services.showAd = [this](std::function<void(bool)> answer) { ads.push_back(std::move(answer)); };
        services.setBusy = [this](bool on) { busy = on; };
        shop.Initialize(std::move(services));
        std::string error;
        EXPECT_TRUE(shop.LoadJson(stored, &error)) << error;
        // Comes last, so the saved records are already in place when a delivery is taken in.
        shop.ListenToDeliveries();
        return shop;
    }
    void AnswerAd(bool rewarded)
    {
        ASSERT_FALSE(ads.empty());
        // The answer is moved out and removed from the list before it is called. It may ask for
        // another ad, and the push_back could move the elements while one of them is running.
        auto answer = std::move(ads.front());
        ads.erase(ads.begin());
        answer(rewarded);
    }

    // Buys count of the product; the results the callback got, in order.
    std::vector<EResult> Buy(const std::string& key, int count = 1, bool useAds = false)
    {
        KorvaneShopProduct* product = ShopSystem::instance()->Product(key);
        EXPECT_NE(product, nullptr) << key;
        // EXPECT does not stop the function, so a missing product has to be caught here before it
        // is dereferenced.
        if (!product)
            return {};
        PurchaseInfo info;
        info.Initialize(*product, count, useAds);
        // Held by shared_ptr because the callback can run after Buy has returned, when an ad or
        // the store answers; the lambda keeps the list alive until then.
        auto results = std::make_shared<std::vector<EResult>>();
        // Lets the test see results that arrive after Buy, through the same list.
        lastResults = results;
        ShopSystem::instance()->TryBuy(info,
                                       [results](EResult result, const PurchaseInfo&) { results->push_back(result); });
        // A copy of what has arrived so far. It is empty while the purchase still waits for an
        // answer.
        return *results;
    }

    static std::int64_t Dia() { return InventorySystem::Stock("dia"); }
    static std::int64_t Gold() { return InventorySystem::Stock("gold"); }

    engine::ReactiveProperty<int> level{1};
    RecordingReceiver receiver;
    std::vector<std::string> locked;
    std::vector<std::function<void(bool)>> ads;
    std::shared_ptr<std::vector<EResult>> lastResults;
    bool busy = false;
    std::unique_ptr<InventorySystem> inventory;
};

} // namespace korvane::testing
