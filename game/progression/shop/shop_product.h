#pragma once
// One offer of the shop, made from a Product row: texts and price, the store product id, what a
// purchase gives (its contents, by the row's attribute) and an optional bonus content, a stock
// refilled daily, weekly or monthly on the game clock, the rewarded ads used since the refill, the
// pity counters of a gacha product, and the rewards of the last purchase (the views show them).

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/codec/json_fields.h"
#include "engine/reactive/signal.h"
#include "game/progression/shop/gacha.h"
#include "game/progression/shop/product_content.h"

namespace Vessa {
struct RowProduct;
} // namespace Vessa

namespace korvane {

class Timer;

struct KorvaneProductData {
    std::string Key;
    std::string ContentKey;
    int StockCur = 0;
    int CountBought = 0;
    // UTC ticks of the next refill; 0 without a refill timer.
    std::int64_t NextFillStockTicks = 0;
    int CountAdsWatched = 0;
    int Price = 0;
    // Written only for a product with pity counters.
    std::vector<PityData> Pities;
    ENGINE_JSON_FIELDS(Key, ContentKey, StockCur, CountBought, NextFillStockTicks, CountAdsWatched, Price, Pities)
};

class ShopProduct {
public:
    explicit ShopProduct(std::string key) : Key(std::move(key)) {}
    virtual ~ShopProduct() = default;

    virtual const std::string& NameKey() const = 0;
    virtual void SetNameKey(std::string key) = 0;
    virtual const std::string& DescKey() const = 0;
    virtual void SetDescKey(std::string key) = 0;
    virtual int Price() const = 0;
    virtual void SetPrice(int price) = 0;
    virtual int PriceMultiple() const = 0;
    virtual void SetPriceMultiple(int price) = 0;
    virtual const std::string& PrefabAddr() const = 0;
    virtual void SetPrefabAddr(std::string address) = 0;
    virtual bool IsSoldOut() const = 0;
    virtual bool IsLock() const = 0;
    // Draws and grants the rewards of a paid purchase of count.
    virtual void ProcessRewards(int count) = 0;

    const std::string Key;
};

class KorvaneShopProduct final : public ShopProduct {
public:
    explicit KorvaneShopProduct(const Vessa::RowProduct& row);
    ~KorvaneShopProduct() override;
    KorvaneShopProduct(const KorvaneShopProduct&) = delete;
    KorvaneShopProduct& operator=(const KorvaneShopProduct&) = delete;

    const std::string& NameKey() const override { return _nameKey; }
    void SetNameKey(std::string key) override { _nameKey = std::move(key); }
    const std::string& DescKey() const override { return _descKey; }
    void SetDescKey(std::string key) override { _descKey = std::move(key); }
    int Price() const override { return _price; }
    void SetPrice(int price) override { _price = price; }
    int PriceMultiple() const override { return _priceMultiple; }
    void SetPriceMultiple(int price) override { _priceMultiple = price; }
    const std::string& PrefabAddr() const override { return _prefabAddr; }
    void SetPrefabAddr(std::string address) override { _prefabAddr = std::move(address); }
    // A stock limit is set and none is left.
    bool IsSoldOut() const override { return StockMax > 0 && StockCur <= 0; }
    // Requirement dims are drawn by the shop screens from the row; never locked here.
    bool IsLock() const override { return false; }
    void ProcessRewards(int count) override;

    void Load(const KorvaneProductData& record);
    KorvaneProductData Save() const;

    // Rebuilds the contents (a random product is drawn again) and restores the full stock.
    void UpdateContent();
    // Counts one rewarded ad, never past the row's MaxAD.
    void ConsumeAds();

    // The store's price text of an INAPP product once known, else the row's price of the
    // platform; any other product shows Price.
    std::string PriceStr() const;
    // Address of the paying currency's icon for a NON_INAPP product; empty otherwise.
    std::string IconPrice() const;
    int RemainAds() const;
    // "MM:SS" under an hour, else "HH:MM:SS"; empty without a refill timer.
    std::string RemainTimeReset() const;
    std::int64_t NextFillStockTicks() const { return _nextFillStockTicks; }
    bool HasRefillTimer() const { return _timer != nullptr; }

    // The contents, the bonus content last.
    std::vector<KorvaneProductContent*> Contents() const;
    std::vector<ProductContentGachaDice*> GachaContents() const;
    // The modifier is offered to every gacha content, and again to those a redraw makes.
    void OfferLevelModifier(std::shared_ptr<const IGachaDiceLevelModifier> modifier);
    // A purchase would draw something: every gacha content has an entry to give.
    bool CanDraw() const;

    const Vessa::RowProduct& Row;
    std::string IconAddr;
    std::string CurrencyKey;
    std::string ContentKey;
    int StockMax = 0;
    int StockCur = 0;
    int CountAdsWatched = 0;
    int CountBought = 0;
    std::string ProductId;
    RewardList Rewards;
    std::vector<std::unique_ptr<Pity>> Pities;
    std::unique_ptr<KorvaneProductContent> BonusContent;
    engine::Signal<KorvaneShopProduct&> onUpdated;

private:
    void UpdateRandomContent(const std::string& key);
    void UpdateBonus();
    void AddContent(std::unique_ptr<KorvaneProductContent> content);
    void OfferModifiersTo(KorvaneProductContent* content) const;
    // One draw of every content (or of the pity counters), into Rewards.
    void DrawOnce();
    void ArmRefillTimer();
    void ClearRefillTimer();
    void Refill();

    std::string _nameKey;
    std::string _descKey;
    int _price = 0;
    int _priceMultiple = 0;
    std::string _prefabAddr;
    std::vector<std::unique_ptr<KorvaneProductContent>> _contents;
    std::vector<std::shared_ptr<const IGachaDiceLevelModifier>> _modifiers;
    std::shared_ptr<Timer> _timer;
    std::int64_t _nextFillStockTicks = 0;
};

} // namespace korvane
