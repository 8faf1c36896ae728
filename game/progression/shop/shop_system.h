#pragma once
// The shop: one product per Product row, grouped by category, and the purchase flow. A purchase
// is paid in currency, by a rewarded ad or through the store; a paid purchase raises the price of
// the account level's price-step product, grants the account experience and the rewards, answers
// SUCCESS and raises onPurchaseSuccess. Store deliveries are granted by the product they name,
// whether a request waits for them or not, and reported granted to the purchase manager before the
// shop's record is handed to the save, so that the mark and the grant are saved together. Saved as
// "Shop".

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/reactive/signal.h"
#include "game/core/results/e_result.h"
#include "game/core/singleton/singleton.h"
#include "game/player/records/i_json_serializable.h"
#include "game/progression/shop/product_group.h"
#include "game/progression/shop/shop_product.h"

namespace Vessa {
struct RowShopConfig;
} // namespace Vessa

namespace korvane {

struct ShopSystemData : IJsonRawData {
    std::vector<KorvaneProductData> ProductDatas;
    std::vector<ProductGroupData> CategoryDatas;
    ENGINE_JSON_FIELDS(ProductDatas, CategoryDatas)
};

struct PurchaseInfo {
    KorvaneShopProduct* Product = nullptr;
    bool UseAds = false;
    std::int64_t Price = 0;
    std::string CurrencyKey;
    int CountPurchasing = 0;
    std::int64_t UserExpValue = 0;

    // count 1 buys once; the row's AmountMultiple buys several at PriceMultiple and scales the
    // account experience; useAds pays with a rewarded ad.
    void Initialize(KorvaneShopProduct& product, int count, bool useAds);
};

// What the shop asks of the platform; by default the rewarded ads, the purchase manager and the
// network-busy indicator.
struct ShopServices {
    std::function<void(std::function<void(bool rewarded)>)> showAd;
    std::function<void(const std::string& productId, std::function<void(bool purchased)>)> purchase;
    std::function<void(const std::string& transactionId)> reportGranted;
    std::function<void(bool busy)> setBusy;

    static ShopServices Platform();
};

class ShopSystem : public Singleton<ShopSystem>, public IJsonSerializable<ShopSystemData> {
public:
    using PurchaseCallback = std::function<void(EResult, const PurchaseInfo&)>;

    ShopSystem();
    ~ShopSystem() override;

    // Every completed purchase, whichever shop made it.
    static engine::Signal<const PurchaseInfo&>& onPurchaseSuccess();

    // Builds the products, the groups and the daily rerolls anew (the player's shop step, before
    // the record is loaded); the store's deliveries wait until ListenToDeliveries.
    void Initialize(ShopServices services = ShopServices::Platform());
    // Grants the store's deliveries from now on, first those that came before (the player calls it
    // once every system is loaded: a grant before then would be overwritten by the record, or save
    // a shop at its defaults over the stored one).
    void ListenToDeliveries();
    // No more deliveries are granted here until ListenToDeliveries (the player's records it
    // grants into are going, or are loaded anew).
    void StopListening();
    void Dispose() override;

    // The callback may be empty. A request while another is pending first answers
    // FAIL_PENDING_PURCHASE and goes on; a gacha whose pool has nothing to draw answers FAILURE.
    void TryBuy(const PurchaseInfo& info, PurchaseCallback callback);
    void PurchaseComplete(const PurchaseInfo& info, const PurchaseCallback& callback);

    const std::vector<std::unique_ptr<KorvaneShopProduct>>& Products() const { return _products; }
    const std::map<EProductCategory, std::unique_ptr<ProductGroup>>& Categories() const { return _categories; }
    // The group of a category; none when no product has it.
    ProductGroup* Group(EProductCategory category) const;
    KorvaneShopProduct* Product(const std::string& key) const;
    KorvaneShopProduct* PendingProduct() const { return _pending; }
    const Vessa::RowShopConfig* Config() const { return _config; }

    ShopSystemData Save() const override;
    // Products first, so that a due recharge redraws after the saved draws were restored.
    void Load(const ShopSystemData* record) override;
    ETableName Table() const override { return ETableName::Shop; }

    void QueueSave() const;

private:
    void OnDelivery(const std::string& productId, const std::string& transactionId);
    void BuyWithAd(const PurchaseInfo& info, PurchaseCallback callback);
    void BuyInStore(const PurchaseInfo& info, PurchaseCallback callback);
    void BuyWithCurrency(const PurchaseInfo& info, const PurchaseCallback& callback);
    void Clear();
    static void FlushGrant();

    ShopServices _services;
    const Vessa::RowShopConfig* _config = nullptr;
    std::vector<std::unique_ptr<KorvaneShopProduct>> _products;
    std::map<EProductCategory, std::unique_ptr<ProductGroup>> _categories;
    KorvaneShopProduct* _pending = nullptr;
    engine::ScopedConnection _deliveries;
    // Reads as none once the shop is gone, for answers that come later.
    std::shared_ptr<ShopSystem*> _self = std::make_shared<ShopSystem*>(this);
};

} // namespace korvane
