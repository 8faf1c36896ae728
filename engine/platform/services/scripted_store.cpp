/*
 * Simulates a store whose purchases stay open until confirmed. Initialize builds the product
 * table, then reports the set-up and hands over open purchases; InitiatePurchase turns the
 * scripted outcome into a failure, a deferral or a delivery. Deliver files a purchase in
 * unconfirmed before queueing it, and ConfirmPendingPurchase moves its id to confirmed. Listener
 * calls come through ServiceQueue and are dropped if no listener is set by then, which leaves an
 * undelivered purchase open for the next Initialize.
 */
#include "engine/platform/services/scripted_store.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

#include "engine/platform/services/service_queue.h"
#include "engine/prefs/preference_store.h"

namespace engine::platform {

void ScriptedStore::InitializeServices(const std::string&, std::function<void()> done)
{
    // THROW fails inside the call and done never runs; FAIL passes here and shows up later as
    // OnInitializeFailed.
    if (script.setup == EStoreSetup::THROW)
        throw std::runtime_error("the gaming services did not start");
    ServiceQueue::Post(0.0, std::move(done));
}

void ScriptedStore::Initialize(std::vector<ProductDefinition> products, IStoreListener* listener)
{
    m_listener = listener;
    registered = std::move(products);
    m_products.clear();
    for (const ProductDefinition& definition : registered) {
        const bool unavailable = std::ranges::find(script.unavailable, definition.id) != script.unavailable.end();
        // Unavailable products are entered too, with the flag false, so WithID finds them. The
        // table is ready before OnInitialized comes.
        m_products[definition.id] = StoreProduct{definition.id, !unavailable, "$0.99"};
    }
    ServiceQueue::Post(0.0, [this] {
        if (!m_listener)
            return;
        if (script.setup != EStoreSetup::READY) {
            m_listener->OnInitializeFailed(EStoreInitFailure::PURCHASING_UNAVAILABLE, "scripted set-up failure");
            return;
        }
        m_listener->OnInitialized();
        // Unfinished purchases come after the set-up: those of this store, then the scripted ones.
        std::vector<PurchaseEvent> again;
        // Collected before any Deliver runs, since Deliver writes to unconfirmed, the map walked
        // here.
        for (const auto& [transaction, purchase] : unconfirmed)
            again.push_back(purchase);
        for (const std::string& productId : script.startupDeliveries)
            again.push_back(NewPurchase(productId));
        for (const UnfinishedPurchase& earlier : script.unfinished) {
            PurchaseEvent purchase = NewPurchase(earlier.productId, earlier.transactionId);
            // An id that is already open was collected by the first loop, so it is not queued a
            // second time.
            if (!unconfirmed.contains(purchase.transactionId))
                again.push_back(std::move(purchase));
        }
        // Emptied so that a second Initialize does not create them again; once delivered below,
        // they are carried by unconfirmed.
        script.startupDeliveries.clear();
        script.unfinished.clear();
        for (const PurchaseEvent& purchase : again)
            Deliver(purchase, 0.0);
    });
}

void ScriptedStore::RemoveListener(IStoreListener* listener)
{
    // A late call from a replaced listener leaves the new one in place.
    if (m_listener == listener)
        m_listener = nullptr;
}

// The pointer leads into m_products and is valid until the next Initialize, which clears the
// table. An unknown id gives null.
const StoreProduct* ScriptedStore::WithID(const std::string& id) const
{
    auto it = m_products.find(id);
    return it == m_products.end() ? nullptr : &it->second;
}

PurchaseEvent ScriptedStore::NewPurchase(const std::string& productId, std::string transactionId)
{
    if (transactionId.empty()) {
        // Saved at once, so that no later run numbers from here again, whatever the game saves.
        const int number = Prefs::GetInt(kNextTransactionKey, 1);
        // With no number stored, the first purchase is "T1" and 2 is kept; the next is "T2".
        Prefs::SetInt(kNextTransactionKey, number + 1);
        Prefs::Save();
        transactionId = "T" + std::to_string(number);
    }
    PurchaseEvent purchase{productId, std::move(transactionId), {}};
    // The id is read from purchase because transactionId has just been moved into it.
    purchase.receipt = R"({"Store":"fake","TransactionID":")" + purchase.transactionId + "\"}";
    return purchase;
}

void ScriptedStore::Deliver(const PurchaseEvent& purchase, double delaySeconds)
{
    unconfirmed[purchase.transactionId] = purchase;
    const int times = script.duplicateDelivery ? 2 : 1;
    // With duplicateDelivery, the pass with i = 1 is marked as the duplicate and arrives even if
    // the first was confirmed. An unmarked delivery can also be queued twice, by a delayed
    // purchase and a new Initialize; confirming one drops the other.
    for (int i = 0; i < times; ++i)
        ServiceQueue::Post(delaySeconds, [this, purchase, duplicate = i > 0] {
            // A confirmed purchase is not delivered again, except as the scripted duplicate.
            if (!m_listener || (!duplicate && !unconfirmed.contains(purchase.transactionId)))
                return;
            // True confirms at once; false leaves the purchase open until the game calls
            // ConfirmPendingPurchase.
            if (m_listener->ProcessPurchase(purchase))
                ConfirmPendingPurchase(purchase.transactionId);
        });
}

void ScriptedStore::InitiatePurchase(const std::string& productId)
{
    purchases.push_back(productId);
    auto outcome = script.byProduct.find(productId);
    const EStorePurchase result = outcome == script.byProduct.end() ? script.purchase : outcome->second;
    const StoreProduct* product = WithID(productId);
    // Availability outranks the scripted outcome: a product set to SUCCESS in byProduct but listed
    // as unavailable still fails with PRODUCT_UNAVAILABLE.
    if (!product || !product->availableToPurchase) {
        ServiceQueue::Post(0.0, [this, productId] {
            if (m_listener)
                m_listener->OnPurchaseFailed(productId, EPurchaseFailure::PRODUCT_UNAVAILABLE);
        });
        return;
    }
    switch (result) {
    case EStorePurchase::SUCCESS:
        Deliver(NewPurchase(productId), script.deliverySeconds);
        return;
    case EStorePurchase::DEFERRED:
        ServiceQueue::Post(0.0, [this, productId] {
            if (m_listener)
                m_listener->OnPurchaseDeferred(productId);
        });
        // The transaction number is taken and the purchase filed as open right now; only the
        // handover waits. An Initialize during the wait therefore delivers it early.
        Deliver(NewPurchase(productId), script.deferredSeconds);
        return;
    case EStorePurchase::CANCEL:
    case EStorePurchase::FAIL: {
        const EPurchaseFailure reason =
            result == EStorePurchase::CANCEL ? EPurchaseFailure::USER_CANCELLED : EPurchaseFailure::PAYMENT_DECLINED;
        ServiceQueue::Post(0.0, [this, productId, reason] {
            if (m_listener)
                m_listener->OnPurchaseFailed(productId, reason);
        });
        return;
    }
    }
}

void ScriptedStore::ConfirmPendingPurchase(const std::string& transactionId)
{
    // An unknown or already confirmed id erases nothing, so a purchase delivered twice is still
    // listed once in confirmed.
    if (unconfirmed.erase(transactionId) > 0)
        confirmed.push_back(transactionId);
}

} // namespace engine::platform
