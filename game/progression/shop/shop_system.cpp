/*
 * Turns the rows of the Product table into shop products and category groups, and carries each
 * purchase from request to saved grant. TryBuy checks a request and sends it down one of three
 * payment paths, which meet again in PurchaseComplete once payment succeeds; store deliveries join
 * there through OnDelivery. Answers from ads and the store may come late, so they reach the shop
 * through the shared _self pointer, which the destructor empties. Initialize has to run before
 * Load, because records are matched to products and groups that already exist.
 */
#include "game/progression/shop/shop_system.h"

#include <algorithm>

#include "engine/log/log.h"
#include "game/online/network_controller.h"
#include "game/online/platform/ads_controller.h"
#include "game/online/platform/iap_manager.h"
#include "game/online/platform/online_ui.h"
#include "game/player/condition/player_level_require_condition.h"
#include "game/player/records/json_record_io.h"
#include "game/progression/inventory/inventory_system.h"
#include "game/progression/rewards/i_reward_receiver.h"
#include "game/tables/tables.h"

namespace korvane {

void PurchaseInfo::Initialize(KorvaneShopProduct& product, int count, bool useAds)
{
    Product = &product;
    UseAds = useAds;
    CountPurchasing = count;
    // PriceMultiple is the price of the whole bundle and is not scaled by count. The price is
    // fixed here, so a later price change of the product leaves this request as it was.
    Price = count <= 1 ? product.Price() : product.PriceMultiple();
    // Widened before multiplying, so the product is computed in 64 bits. A row value of 5 bought
    // 10 times gives 50; a count below 2 gives 5.
    UserExpValue = static_cast<std::int64_t>(product.Row.UserExpValue) * (count >= 2 ? count : 1);
    CurrencyKey = product.CurrencyKey;
}

ShopServices ShopServices::Platform()
{
    ShopServices services;
    // The controller is looked up when an ad is asked for, not when the services are built.
    // Without one the answer is false at once, so the request still ends.
    services.showAd = [](std::function<void(bool)> answer) {
        if (AdsController* ads = AdsController::instance())
            ads->Show(std::move(answer));
        else
            answer(false);
    };
    services.purchase = [](const std::string& productId, std::function<void(bool)> answer) {
        if (IAPManager* purchases = IAPManager::instance())
            purchases->Purchase(productId, std::move(answer));
        else
            answer(false);
    };
    services.reportGranted = [](const std::string& transactionId) {
        if (IAPManager* purchases = IAPManager::instance())
            purchases->ReportGranted(transactionId);
    };
    services.setBusy = [](bool busy) { online_ui::SetBusy(busy); };
    return services;
}

engine::Signal<const PurchaseInfo&>& ShopSystem::onPurchaseSuccess()
{
    // One signal for all shops, living until the program ends, so listeners stay connected when a
    // shop is disposed and another is made.
    static engine::Signal<const PurchaseInfo&> signal;
    return signal;
}

ShopSystem::ShopSystem() : IJsonSerializable(JsonRecordIoOf<ShopSystemData>()) {}

// Emptying _self first means that an answer arriving during teardown finds null instead of a
// half-cleared shop.
ShopSystem::~ShopSystem()
{
    *_self = nullptr;
    Clear();
}

void ShopSystem::Clear()
{
    // Deliveries stop before the products they would look up are gone. The groups were built on
    // raw product pointers, and _pending is one too, so both go before _products.
    _deliveries = engine::ScopedConnection();
    _pending = nullptr;
    _categories.clear();
    _products.clear();
}

void ShopSystem::Dispose()
{
    // A disposed shop lingers until the next one is disposed: its timers and listeners go now.
    Clear();
    Singleton::Dispose();
}

void ShopSystem::Initialize(ShopServices services)
{
    Clear();
    _services = std::move(services);
    _config = Vessa::Tables::ShopConfig().Get("default");
    if (!_config)
        engine::Log::Error("the ShopConfig table has no row \"default\"; the daily random products have no rerolls");
    // Each product has its own allocation, so the raw pointers collected below stay valid while
    // the vector grows.
    for (const Vessa::RowProduct& row : Vessa::Tables::Product())
        _products.push_back(std::make_unique<KorvaneShopProduct>(row));
    // Groups in ascending category order, each with its products in table order.
    std::map<EProductCategory, std::vector<KorvaneShopProduct*>> members;
    for (const auto& product : _products)
        members[product->Row.Category].push_back(product.get());
    for (auto& [category, list] : members)
        _categories.emplace(category, std::make_unique<ProductGroup>(*this, category, std::move(list)));
    if (ProductGroup* daily = Group(EProductCategory::RANDOM_DAILY); daily && _config)
        daily->InitChangeDisplayInfo(_config->DailyRandomResetMax, _config->DailyRandomCostKey,
                                     _config->DailyRandomCost, _config->DailyRandomChargeTime);
}

void ShopSystem::StopListening() { _deliveries = engine::ScopedConnection(); }

void ShopSystem::ListenToDeliveries()
{
    // The listener holds a weak pointer instead of this, and tests twice: the lock fails once the
    // shop is gone, and the inner pointer is null while it is being destroyed.
    std::weak_ptr<ShopSystem*> self = _self;
    _deliveries = IAPManager::ListenToDeliveries([self](const InAppPurchaseEvent& event) {
        if (auto shop = self.lock(); shop && *shop)
            (*shop)->OnDelivery(event.productId, event.transactionId);
    });
}

ProductGroup* ShopSystem::Group(EProductCategory category) const
{
    const auto found = _categories.find(category);
    return found == _categories.end() ? nullptr : found->second.get();
}

KorvaneShopProduct* ShopSystem::Product(const std::string& key) const
{
    // The first product with the key wins. An unknown key gives null, which lets Load skip the
    // records of products the table does not have.
    for (const auto& product : _products)
        if (product->Key == key)
            return product.get();
    return nullptr;
}

// --- purchases ----------------------------------------------------------------------------------

void ShopSystem::TryBuy(const PurchaseInfo& info, PurchaseCallback callback)
{
    // The earlier request is not cancelled, only its marker is dropped. The new request's callback
    // hears FAIL_PENDING_PURCHASE here and can be called again with the outcome of its own
    // purchase.
    if (_pending) {
        if (callback)
            callback(EResult::FAIL_PENDING_PURCHASE, info);
        _pending = nullptr;
    }
    if (!info.Product) {
        engine::Log::Error("a purchase was asked for without a product");
        if (callback)
            callback(EResult::FAILURE, info);
        return;
    }
    const KorvaneShopProduct& product = *info.Product;
    // Tested ahead of all three payment paths, so nothing is paid for a gacha that cannot give
    // anything.
    if (product.Row.Attribute == EProductAttribute::GACHA && !product.CanDraw()) {
        engine::Log::Error("the gacha \"" + product.Key + "\" has nothing to draw; the purchase is refused");
        if (callback)
            callback(EResult::FAILURE, info);
        return;
    }
    // The ad choice goes before the purchase type: an INAPP product asked for with UseAds shows an
    // ad and never reaches the store.
    if (info.UseAds)
        BuyWithAd(info, std::move(callback));
    else if (product.Row.PurchaseType == EPurchaseType::INAPP)
        BuyInStore(info, std::move(callback));
    else
        BuyWithCurrency(info, callback);
}

void ShopSystem::BuyWithAd(const PurchaseInfo& info, PurchaseCallback callback)
{
    KorvaneShopProduct& product = *info.Product;
    // A MaxAD of 0 sets no limit here. With a limit, a product with no ads remaining is refused
    // before the busy indicator is raised.
    if (product.Row.MaxAD > 0 && product.RemainAds() <= 0) {
        if (callback)
            callback(EResult::FAIL_NOT_ENOUGH_ADS, info);
        return;
    }
    if (_services.setBusy)
        _services.setBusy(true);
    _pending = &product;
    std::weak_ptr<ShopSystem*> self = _self;
    ShopServices services = _services;
    // The answer carries its own copy of setBusy, so the indicator raised above is lowered even if
    // the shop is gone by then.
    auto answer = [self, info, callback = std::move(callback), setBusy = services.setBusy](bool rewarded) {
        auto shop = self.lock();
        if (shop && *shop) {
            if (rewarded) {
                // Counted before the purchase completes, so the callback and the onPurchaseSuccess
                // listeners already see the ad as used.
                info.Product->ConsumeAds();
                (*shop)->PurchaseComplete(info, callback);
            } else {
                (*shop)->QueueSave();
            }
        }
        if (setBusy)
            setBusy(false);
    };
    if (services.showAd)
        services.showAd(std::move(answer));
    else
        answer(false);
}

void ShopSystem::BuyInStore(const PurchaseInfo& info, PurchaseCallback callback)
{
    KorvaneShopProduct& product = *info.Product;
    _pending = &product;
    std::weak_ptr<ShopSystem*> self = _self;
    auto answer = [self, info, callback = std::move(callback)](bool purchased) {
        auto shop = self.lock();
        if (!shop || !*shop)
            return;
        if (purchased) {
            (*shop)->PurchaseComplete(info, callback);
            // The purchase manager marked the transaction as granted before it answered: the
            // flush takes the mark with the grant.
            FlushGrant();
            return;
        }
        // Another request may have taken over the marker while the store was working; it is
        // cleared only if it still names this product.
        if ((*shop)->_pending == info.Product)
            (*shop)->_pending = nullptr;
        if (callback)
            callback(EResult::FAIL_IAP_PURCHASE, info);
    };
    if (_services.purchase)
        _services.purchase(product.ProductId, std::move(answer));
    else
        answer(false);
}

void ShopSystem::BuyWithCurrency(const PurchaseInfo& info, const PurchaseCallback& callback)
{
    // Compares with the price fixed in the request: a stock of 90 against 100 is refused without
    // calling Pay. Pay can still refuse, and its own result is then passed on.
    if (InventorySystem::Stock(info.CurrencyKey) < info.Price) {
        if (callback)
            callback(EResult::FAIL_NOT_ENOUGH, info);
        return;
    }
    const EResult paid = InventorySystem::Pay(info.CurrencyKey, info.Price);
    if (paid == EResult::SUCCESS)
        PurchaseComplete(info, callback);
    else if (callback)
        callback(paid, info);
}

void ShopSystem::OnDelivery(const std::string& productId, const std::string& transactionId)
{
    // Only INAPP products are compared, so a product paid in another way is never granted by a
    // store delivery, even if its ProductId is the same.
    const auto found = std::find_if(_products.begin(), _products.end(), [&](const auto& product) {
        return product->Row.PurchaseType == EPurchaseType::INAPP && product->ProductId == productId;
    });
    if (found == _products.end()) {
        engine::Log::Error("a store delivery of \"" + productId +
                           "\" names no product of the shop; it stays unconfirmed");
        return;
    }
    // A delivery brings no request with it, so a single purchase without a callback is made up.
    // Experience, rewards and onPurchaseSuccess follow as for any other purchase.
    PurchaseInfo info;
    info.Initialize(**found, 1, false);
    PurchaseComplete(info, nullptr);
    // Reported before the flush: the purchase manager's mark then goes to the save with the grant.
    // Flushed first, the first save of a run (due at once) would write the grant without the mark,
    // and a start that ends before the next save would grant it again.
    if (_services.reportGranted)
        _services.reportGranted(transactionId);
    FlushGrant();
}

void ShopSystem::FlushGrant()
{
    // The grant and its mark are handed to the save together, before the store hears it was
    // granted, so a crash in between delivers it again rather than losing it, and one after the
    // write finds it marked.
    if (NetworkController* network = NetworkController::instance())
        network->FlushSaves();
}

void ShopSystem::PurchaseComplete(const PurchaseInfo& info, const PurchaseCallback& callback)
{
    KorvaneShopProduct& product = *info.Product;
    // The level is read before the experience is added, so a purchase that raises the level still
    // uses the price step of the level it was made at. No bound level means no step.
    const PlayerLevelRequireCondition::Level* level = PlayerLevelRequireCondition::BoundLevel();
    const Vessa::RowAccountLevel* levelRow =
        level ? Vessa::Tables::AccountLevel().Get(std::to_string(level->Value())) : nullptr;
    if (levelRow && !levelRow->IncreaseGachaKey.empty() && levelRow->IncreaseGachaKey == product.Row.Key) {
        // Summed in 64 bits so that it cannot overflow an int. A price of 100 with a step of 20
        // and a CostMax of 110 becomes 110. The inner max keeps the upper bound from falling below
        // 0, since std::clamp needs ordered bounds.
        const std::int64_t raised = static_cast<std::int64_t>(product.Price()) + levelRow->IncreaseCostValue;
        product.SetPrice(static_cast<int>(std::clamp<std::int64_t>(raised, 0, std::max(levelRow->CostMax, 0))));
        product.onUpdated.Emit(product);
    }
    if (IRewardReceiver* receiver = RewardContainer::Receiver())
        receiver->AddLevelExp(info.UserExpValue);
    product.ProcessRewards(info.CountPurchasing);
    if (callback)
        callback(EResult::SUCCESS, info);
    onPurchaseSuccess().Emit(info);
    if (_pending == &product)
        _pending = nullptr;
    QueueSave();
}

// --- record -------------------------------------------------------------------------------------

ShopSystemData ShopSystem::Save() const
{
    ShopSystemData record;
    for (const auto& product : _products)
        record.ProductDatas.push_back(product->Save());
    for (const auto& [category, group] : _categories)
        record.CategoryDatas.push_back(group->Save());
    return record;
}

void ShopSystem::Load(const ShopSystemData* record)
{
    if (!record)
        return;
    // Products without a record keep the state Initialize gave them.
    for (const KorvaneProductData& data : record->ProductDatas)
        if (KorvaneShopProduct* product = Product(data.Key))
            product->Load(data);
    for (const ProductGroupData& data : record->CategoryDatas)
        if (ProductGroup* group = Group(data.Category))
            group->Load(data);
}

void ShopSystem::QueueSave() const
{
    if (NetworkController* network = NetworkController::instance())
        network->Save(*this);
}

} // namespace korvane
