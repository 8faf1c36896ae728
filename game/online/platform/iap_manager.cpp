#include "game/online/platform/iap_manager.h"

#include <algorithm>
#include <exception>
#include <utility>

#include "engine/codec/json_record.h"
#include "engine/log/log.h"
#include "engine/platform/services/platform_services.h"
#include "engine/prefs/preference_store.h"
#include "engine/routine/waits.h"
#include "engine/runtime/application.h"
#include "engine/runtime/time.h"
#include "game/online/network_controller.h"
#include "game/online/network_manager.h"
#include "game/online/platform/online_ui.h"
#include "game/online/platform/service_answer.h"
#include "game/tables/tables.h"

namespace korvane {

using engine::platform::PlatformServices;

engine::Signal<const InAppPurchaseEvent&>& IAPManager::onInAppPurchase()
{
    static engine::Signal<const InAppPurchaseEvent&> signal;
    return signal;
}

engine::Connection IAPManager::ListenToDeliveries(std::function<void(const InAppPurchaseEvent&)> handler)
{
    engine::Connection connection = onInAppPurchase().Connect(std::move(handler));
    if (HasInstance())
        instance()->HandOverKept();
    return connection;
}

std::vector<engine::platform::ProductDefinition> IAPManager::Catalogue()
{
    const bool ios = engine::Application::Platform() == engine::EPlatformKind::IOS;
    std::vector<engine::platform::ProductDefinition> products;
    for (const Vessa::RowProduct& row : Vessa::Tables::Product()) {
        if (row.PurchaseType != EPurchaseType::INAPP)
            continue;
        engine::platform::ProductDefinition product;
        product.id = ios ? row.IAPKeyApple : row.IAPKeyGoogle;
        product.storeIds = {{"GooglePlay", row.IAPKeyGoogle}, {"MacAppStore", row.IAPKeyApple}};
        product.type = engine::platform::EStoreProductType::CONSUMABLE;
        products.push_back(std::move(product));
    }
    return products;
}

void IAPManager::Awake()
{
    if (auto granted = engine::codec::ReadJson<std::vector<std::string>>(engine::Prefs::GetString(kGrantedKey, "[]")))
        m_granted = std::set<std::string>(granted->begin(), granted->end());
    else
        engine::Log::Error(std::string("IAPManager: the stored granted purchases do not read; kept as they are"));
}

void IAPManager::OnDestroy() { PlatformServices::Store().RemoveListener(this); }

void IAPManager::Initialize()
{
    if (m_setUpStarted)
        return;
    m_setUpStarted = true;
    StartRoutine(SetUp());
}

engine::Routine IAPManager::SetUp()
{
    auto started = ServiceAnswer<bool>::Make();
    bool threw = false;
    try {
        PlatformServices::Store().InitializeServices(kEnvironment, [started] { started->Set(true); });
    } catch (const std::exception& error) {
        engine::Log::Error(std::string("IAPManager: the store's services did not start: ") + error.what());
        threw = true;
    }
    if (threw) {
        // Ends as a failed set-up, so that the shop does not wait for it.
        m_isInitialized = true;
        co_return;
    }
    co_await engine::WaitUntil(started->Arrived());

    if (Vessa::Tables::Product().Count() == 0) {
        const Pellam::Table::LoadStatus status = Vessa::Tables::Product().LoadFromResources(kProductTableAddress);
        if (!status)
            engine::Log::Error("IAPManager: " + status.error);
    }
    PlatformServices::Store().Initialize(Catalogue(), this);
}

const engine::platform::StoreProduct* IAPManager::WithID(const std::string& id) const
{
    return PlatformServices::Store().WithID(id);
}

void IAPManager::Purchase(const std::string& productId, Callback callback)
{
    if (m_processing) {
        if (callback)
            callback(false);
        return;
    }
    StartRoutine(PurchaseRoutine(productId, std::move(callback)));
}

engine::Routine IAPManager::PurchaseRoutine(std::string productId, Callback callback)
{
    online_ui::SetBusy(true);
    m_processing = true;
    m_waitingProduct = productId;
    m_waitingCallback = std::move(callback);
    const engine::platform::StoreProduct* product = WithID(productId);
    if (m_isReady && product && product->availableToPurchase) {
        co_await engine::NextFrame();
        // Unless a delivery granted before has answered the request meanwhile.
        if (m_processing && productId == m_waitingProduct)
            PlatformServices::Store().InitiatePurchase(productId);
    } else {
        EndWaiting(productId, false);
    }
    const double deadline = engine::Time::RealtimeSinceStartup() + kPurchaseTimeLimitSeconds;
    co_await engine::WaitWhile(
        [this, deadline] { return m_processing && engine::Time::RealtimeSinceStartup() < deadline; });
    if (m_processing) {
        // A delivery after this is one no request waits for: announced and granted as such.
        engine::Log::Warning("IAPManager: the store did not answer the purchase of " + productId + " in time");
        EndWaiting(productId, false);
    }
    online_ui::SetBusy(false);
}

void IAPManager::EndWaiting(const std::string& productId, bool purchased)
{
    if (!m_processing || productId != m_waitingProduct)
        return;
    Callback callback = std::move(m_waitingCallback);
    m_waitingCallback = nullptr;
    m_waitingProduct.clear();
    m_processing = false;
    if (callback)
        callback(purchased);
}

void IAPManager::OnInitialized()
{
    m_isReady = true;
    m_isInitialized = true;
}

void IAPManager::OnInitializeFailed(engine::platform::EStoreInitFailure reason, const std::string& message)
{
    engine::Log::Warning("IAPManager: the store did not start (" + std::string(engine::EnumName(reason)) +
                         "): " + message);
    m_isInitialized = true;
}

void IAPManager::OnPurchaseFailed(const std::string& productId, engine::platform::EPurchaseFailure reason)
{
    engine::Log::Info("IAPManager: purchase of " + productId + " failed: " + std::string(engine::EnumName(reason)));
    EndWaiting(productId, false);
}

void IAPManager::OnPurchaseDeferred(const std::string& productId)
{
    // The request ends here; an approval arrives later as a delivery no request waits for.
    EndWaiting(productId, false);
}

void IAPManager::MarkGranted(const std::string& transactionId)
{
    m_granted.insert(transactionId);
    m_announced.erase(transactionId);
    // With local data the mark goes into the store file with the grant's records, in the same
    // replace; with the backend it is kept once the backend holds the grant (ConfirmAfterSave).
    if (NetworkManager::Settings().isLocalData)
        StoreGranted();
}

void IAPManager::StoreGranted() const
{
    engine::Prefs::SetString(kGrantedKey,
                             engine::codec::WriteJson(std::vector<std::string>(m_granted.begin(), m_granted.end())));
}

bool IAPManager::ProcessPurchase(const engine::platform::PurchaseEvent& purchase)
{
    if (IsGranted(purchase.transactionId)) {
        // Granted before: confirmed, nothing granted again. It is no new purchase, so a request
        // for that product hears false rather than waiting for good.
        EndWaiting(purchase.productId, false);
        return true;
    }
    if (m_processing && m_waitingCallback && purchase.productId == m_waitingProduct) {
        // Marked before the caller grants it: the caller hands its grant to the save at once, and
        // the mark has to be in the store by then to reach the file in the same replace.
        MarkGranted(purchase.transactionId);
        EndWaiting(purchase.productId, true); // the caller grants it
        StartRoutine(ConfirmAfterSave(purchase.transactionId));
        return false;
    }
    const InAppPurchaseEvent delivery{purchase.productId, purchase.transactionId};
    const bool kept = std::ranges::any_of(
        m_kept, [&](const InAppPurchaseEvent& earlier) { return earlier.transactionId == delivery.transactionId; });
    if (kept || m_announced.contains(delivery.transactionId))
        return false;
    if (onInAppPurchase().Empty())
        m_kept.push_back(delivery);
    else
        Announce(delivery);
    return false;
}

void IAPManager::Announce(const InAppPurchaseEvent& delivery)
{
    m_announced.insert(delivery.transactionId);
    onInAppPurchase().Emit(delivery);
}

void IAPManager::HandOverKept()
{
    // A handler may leave while it takes them: the rest are kept again.
    std::vector<InAppPurchaseEvent> kept = std::exchange(m_kept, {});
    for (const InAppPurchaseEvent& delivery : kept) {
        if (IsGranted(delivery.transactionId))
            continue;
        if (onInAppPurchase().Empty())
            m_kept.push_back(delivery);
        else
            Announce(delivery);
    }
}

void IAPManager::ReportGranted(const std::string& transactionId)
{
    if (IsGranted(transactionId))
        return;
    MarkGranted(transactionId);
    StartRoutine(ConfirmAfterSave(transactionId));
}

engine::Routine IAPManager::ConfirmAfterSave(std::string transactionId)
{
    // The grant's records are queued for the save by now; the receipt covers the flush that takes them.
    co_await engine::WaitForEndOfFrame();
    NetworkController* network = NetworkController::instance();
    if (!network) {
        engine::Log::Error("IAPManager: " + transactionId + " is left unconfirmed: nothing saves its grant");
        co_return;
    }
    const SaveReceipt receipt = network->ReceiptForQueued();
    const auto settled = [receipt] { return receipt.IsSettled(); };
    co_await engine::WaitUntil(settled);
    if (receipt.Outcome() != ESaveOutcome::SAVED) {
        // Unconfirmed, the store delivers it again; no longer counted as granted, so that delivery
        // grants it (the saved records do not hold this grant).
        engine::Log::Error("IAPManager: the grant of " + transactionId +
                           " was not saved; it is left unconfirmed for the store to deliver again");
        m_granted.erase(transactionId);
        StoreGranted();
        co_return;
    }
    if (!NetworkManager::Settings().isLocalData) {
        StoreGranted();
        engine::Prefs::Store().SaveInBackground();
    }
    PlatformServices::Store().ConfirmPendingPurchase(transactionId);
}

} // namespace korvane
