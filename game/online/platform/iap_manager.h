#pragma once
// In-app purchases: registers every store-bought product of the Product table with the store and
// runs one purchase at a time behind the network-busy indicator. Every purchase request is
// answered once: true when its own product was delivered, false when it could not start, failed,
// was cancelled or deferred, when the delivery that came was one granted before, or when no answer
// came within kPurchaseTimeLimitSeconds. A delivery no request waits for (an earlier run's, a
// deferred or late one, a duplicate) is announced on onInAppPurchase and stays unconfirmed with
// the store until a handler reports it granted. One that comes while nothing listens (the store
// hands over unfinished purchases during the start-up, before the shop can grant) is kept and
// handed to the handler that connects through ListenToDeliveries. Granted transactions are kept
// in the preference store, so one delivered again is confirmed without a second grant. A delivery
// is confirmed only once its grant is saved (in the store file, or by the backend); one whose save
// failed stays unconfirmed and is no longer counted as granted, so the store's next delivery
// grants it. There is no receipt check (no endpoint for it).

#include <cstddef>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "engine/platform/services/store_service.h"
#include "engine/reactive/signal.h"
#include "engine/routine/routine.h"
#include "game/core/singleton/singleton.h"

namespace korvane {

struct InAppPurchaseEvent {
    std::string productId;
    std::string transactionId;
};

class IAPManager : public SceneSingleton<IAPManager>, public engine::platform::IStoreListener {
public:
    using Callback = std::function<void(bool purchased)>;

    static constexpr const char* kEnvironment = "production";
    static constexpr const char* kProductTableAddress = "Table/TableProduct.bytes";
    static constexpr const char* kGrantedKey = "iapGrantedTransactions";
    // Real seconds a purchase waits for the store's answer: far longer than the store's own
    // purchase sheet takes, short enough that the busy indicator cannot hold the game for good.
    static constexpr double kPurchaseTimeLimitSeconds = 120.0;

    static engine::Signal<const InAppPurchaseEvent&>& onInAppPurchase();
    // Connects handler to onInAppPurchase and hands it at once the deliveries kept while nothing
    // listened, in the order they came.
    static engine::Connection ListenToDeliveries(std::function<void(const InAppPurchaseEvent&)> handler);

    // Starts the set-up once (the player's pre-load step calls it).
    void Initialize();
    void Purchase(const std::string& productId, Callback callback);
    // The handler of an announced delivery has granted it: it is kept as granted and confirmed.
    void ReportGranted(const std::string& transactionId);
    const engine::platform::StoreProduct* WithID(const std::string& id) const;

    bool IsReady() const { return m_isReady; }
    bool IsInitialized() const { return m_isInitialized; }
    bool IsProcessing() const { return m_processing; }
    bool IsGranted(const std::string& transactionId) const { return m_granted.contains(transactionId); }
    // Deliveries that came while nothing listened, not yet handed over.
    std::size_t KeptCount() const { return m_kept.size(); }
    // The catalogue registered with the store (the INAPP rows, in table order).
    static std::vector<engine::platform::ProductDefinition> Catalogue();

    void OnInitialized() override;
    void OnInitializeFailed(engine::platform::EStoreInitFailure reason, const std::string& message) override;
    void OnPurchaseFailed(const std::string& productId, engine::platform::EPurchaseFailure reason) override;
    void OnPurchaseDeferred(const std::string& productId) override;
    bool ProcessPurchase(const engine::platform::PurchaseEvent& purchase) override;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    engine::Routine SetUp();
    engine::Routine PurchaseRoutine(std::string productId, Callback callback);
    engine::Routine ConfirmAfterSave(std::string transactionId);
    // The waiting request of that product gets its answer and the purchase ends.
    void EndWaiting(const std::string& productId, bool purchased);
    void MarkGranted(const std::string& transactionId);
    void Announce(const InAppPurchaseEvent& delivery);
    void HandOverKept();
    // The granted transactions into the preference store, under kGrantedKey.
    void StoreGranted() const;

    bool m_setUpStarted = false;
    bool m_isReady = false;
    bool m_isInitialized = false;
    bool m_processing = false;
    std::string m_waitingProduct;
    Callback m_waitingCallback;
    std::set<std::string> m_granted;
    std::set<std::string> m_announced;      // announced in this run, not yet granted
    std::vector<InAppPurchaseEvent> m_kept; // came while nothing listened, in arrival order
};

} // namespace korvane
