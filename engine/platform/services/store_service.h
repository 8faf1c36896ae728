// The in-app purchase service: a catalogue of products registered with per-store ids, purchases
// delivered to a listener as events (product id, transaction id, receipt) that stay pending until
// confirmed, so a delivery the game has not granted yet comes again at the next start. Every
// listener call comes on the main thread (service_queue.h).
#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/codec/enum_names.h"

namespace engine::platform {

ENGINE_ENUM(EStoreProductType, CONSUMABLE, NON_CONSUMABLE, SUBSCRIPTION);
ENGINE_ENUM(EStoreInitFailure, PURCHASING_UNAVAILABLE, NO_PRODUCTS_AVAILABLE, APP_NOT_KNOWN);
ENGINE_ENUM(EPurchaseFailure, USER_CANCELLED, PAYMENT_DECLINED, PRODUCT_UNAVAILABLE, PURCHASING_UNAVAILABLE, UNKNOWN);

struct ProductDefinition {
    std::string id;
    std::map<std::string, std::string> storeIds; // store name ("GooglePlay", "MacAppStore") → its id
    EStoreProductType type = EStoreProductType::CONSUMABLE;
};

struct StoreProduct {
    std::string id;
    bool availableToPurchase = true;
    std::string localizedPriceString;
};

struct PurchaseEvent {
    std::string productId;
    std::string transactionId;
    std::string receipt;
};

class IStoreListener {
public:
    virtual ~IStoreListener() = default;
    virtual void OnInitialized() = 0;
    virtual void OnInitializeFailed(EStoreInitFailure reason, const std::string& message) = 0;
    virtual void OnPurchaseFailed(const std::string& productId, EPurchaseFailure reason) = 0;
    // The purchase waits for approval by someone else; it is delivered later, or never.
    virtual void OnPurchaseDeferred(const std::string& productId) = 0;
    // true: the purchase is done with; false: it stays pending until ConfirmPendingPurchase.
    virtual bool ProcessPurchase(const PurchaseEvent& purchase) = 0;
};

class IStoreService {
public:
    virtual ~IStoreService() = default;
    // The gaming services the store runs on; may throw when they cannot start.
    virtual void InitializeServices(const std::string& environment, std::function<void()> done) = 0;
    virtual void Initialize(std::vector<ProductDefinition> products, IStoreListener* listener) = 0;
    // Stops every call to the listener (it is going away).
    virtual void RemoveListener(IStoreListener* listener) = 0;
    // The registered product of that id, or null.
    virtual const StoreProduct* WithID(const std::string& id) const = 0;
    virtual void InitiatePurchase(const std::string& productId) = 0;
    virtual void ConfirmPendingPurchase(const std::string& transactionId) = 0;
};

} // namespace engine::platform
