// A desktop stand-in of the in-app purchase service, scripted by a test or a services file. By
// default the set-up succeeds and every purchase is delivered in the next frame. Deliveries not
// yet confirmed are kept and come again at the next set-up, as the phone stores do. Transaction
// ids ("T1", "T2", ...) are numbered on from run to run: the next number is kept in the
// preference store, beside the game's list of granted transactions, so that a new purchase never
// reuses the id of one granted in an earlier run.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/codec/json_fields.h"
#include "engine/platform/services/store_service.h"

namespace engine::platform {

ENGINE_ENUM(EStoreSetup, READY, FAIL, THROW);
ENGINE_ENUM(EStorePurchase, SUCCESS, CANCEL, FAIL, DEFERRED);

// A purchase an earlier run left unconfirmed, under the transaction id the store gave it then.
struct UnfinishedPurchase {
    std::string productId;
    std::string transactionId; // empty: a new id
    ENGINE_JSON_FIELDS(productId, transactionId)
};

struct StoreScript {
    EStoreSetup setup = EStoreSetup::READY;
    EStorePurchase purchase = EStorePurchase::SUCCESS;
    std::map<std::string, EStorePurchase> byProduct; // product id → its own outcome
    std::vector<std::string> unavailable;            // product ids not available for purchase
    // Purchases of an earlier run that were never confirmed, delivered after the set-up.
    std::vector<std::string> startupDeliveries;
    // The same, under their own transaction ids. The stand-in keeps no record between processes,
    // so every run scripted with one delivers it again, as a store does when the confirmation
    // never reached it.
    std::vector<UnfinishedPurchase> unfinished;
    bool duplicateDelivery = false; // every delivery comes twice with the same transaction
    double deferredSeconds = 1.0;   // a deferred purchase is approved and delivered this much later
    double deliverySeconds = 0.0;   // a successful purchase is delivered this much later (0: next frame)
    ENGINE_JSON_FIELDS(setup, purchase, byProduct, unavailable, startupDeliveries, unfinished, duplicateDelivery,
                       deferredSeconds, deliverySeconds)
};

class ScriptedStore : public IStoreService {
public:
    static constexpr const char* kNextTransactionKey = "storeServiceNextTransaction";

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
    // A delivery under transactionId, or under the next number when it is empty.
    PurchaseEvent NewPurchase(const std::string& productId, std::string transactionId = {});

    IStoreListener* m_listener = nullptr;
    std::map<std::string, StoreProduct> m_products;
};

} // namespace engine::platform
