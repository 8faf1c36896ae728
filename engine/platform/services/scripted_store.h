// A desktop stand-in of the in-app purchase service, scripted by a test or a services file. By
// default the set-up succeeds and every purchase is delivered in the next frame. Deliveries not
// yet confirmed are kept and come again at the next set-up, as the phone stores do.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/codec/json_fields.h"
#include "engine/platform/services/store_service.h"

namespace engine::platform {

ENGINE_ENUM(EStoreSetup, READY, FAIL, THROW);
ENGINE_ENUM(EStorePurchase, SUCCESS, CANCEL, FAIL, DEFERRED);

struct StoreScript {
    EStoreSetup setup = EStoreSetup::READY;
    EStorePurchase purchase = EStorePurchase::SUCCESS;
    std::map<std::string, EStorePurchase> byProduct; // product id → its own outcome
    std::vector<std::string> unavailable;            // product ids not available for purchase
    // Purchases of an earlier run that were never confirmed, delivered after the set-up.
    std::vector<std::string> startupDeliveries;
    bool duplicateDelivery = false; // every delivery comes twice with the same transaction
    double deferredSeconds = 1.0;   // a deferred purchase is approved and delivered this much later
    double deliverySeconds = 0.0;   // a successful purchase is delivered this much later (0: next frame)
    ENGINE_JSON_FIELDS(setup, purchase, byProduct, unavailable, startupDeliveries, duplicateDelivery, deferredSeconds,
                       deliverySeconds)
};

class ScriptedStore : public IStoreService {
public:
    StoreScript script;
    std::vector<std::string> purchases;               // product ids initiated, for tests
    std::vector<std::string> confirmed;               // transaction ids confirmed
    std::map<std::string, PurchaseEvent> unconfirmed; // transaction id → delivery
    std::vector<ProductDefinition> registered;

    void InitializeServices(const std::string& environment, std::function<void()> done) override;
    void Initialize(std::vector<ProductDefinition> products, IStoreListener* listener) override;
    void RemoveListener(IStoreListener* listener) override;
    const StoreProduct* WithID(const std::string& id) const override;
    void InitiatePurchase(const std::string& productId) override;
    void ConfirmPendingPurchase(const std::string& transactionId) override;

private:
    void Deliver(const PurchaseEvent& purchase, double delaySeconds);
    PurchaseEvent NewPurchase(const std::string& productId);

    IStoreListener* m_listener = nullptr;
    std::map<std::string, StoreProduct> m_products;
    int m_nextTransaction = 1;
};

} // namespace engine::platform
