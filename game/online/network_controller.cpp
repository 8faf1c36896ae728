/*
 * Connects the game's saved systems and screens to the request runner. Changes collect in a queue
 * that a late frame step hands to the current target, and receipts follow the batch they were
 * queued with. With the backend, each batch becomes a routine that waits its turn, sends, and
 * reports its outcome to a ledger that restores batch order. The other requests are coroutines
 * that send, wait for the process to end and then act on its result. The login flag and the batch
 * counters are class-wide, and the quit sequence reads both.
 */
#include "game/online/network_controller.h"

#include "engine/codec/json_record.h"
#include "engine/core/bind_live.h"
#include "engine/log/log.h"
#include "engine/random/random.h"
#include "engine/routine/waits.h"
#include "engine/runtime/application.h"
#include "game/online/compress_util.h"
#include "game/online/e_error_code.h"
#include "game/online/error_handler.h"
#include "game/online/game_network.h"
#include "game/online/load_data.h"
#include "game/online/network_manager.h"
#include "game/player/records/save_hook.h"
#include "game/services/media/localize_controller.h"
#include "game/ui/ui_controller.h"

namespace korvane {
ServerStatusData NetworkController::ServerStatus;

namespace {
// After the camera placement, so that every change made in the late updates is in the flush.
constexpr int kFlushOrder = 1000;

// The saved systems that stand below the controller queue their records through this hook.
[[maybe_unused]] const bool kSaveHookInstalled = [] {
    // A change made while no controller exists is not queued.
    SetSaveHook([](const IJsonSerializable<>& system) {
        if (NetworkController* network = NetworkController::instance())
            network->Save(system);
    });
    return true;
}();

// The player's notice of records that stop reaching the store file, and reach it again.
void ShowSaveNotice(bool failing)
{
    if (UiController* ui = UiController::instance())
        ui->ShowToast(LocalizeController::ToLocalize(failing ? NetworkController::kSaveFailedKey
                                                             : NetworkController::kSaveRecoveredKey),
                      true);
}
} // namespace

void NetworkController::Awake()
{
    // A duplicate must leave before the lines below, which replace class-wide state such as the
    // error handler, the settings and the server status.
    if (DestroyIfDuplicate())
        return;
    ErrorHandler::Initialize(std::make_shared<NetworkErrorHandler>());
    const NetworkSettings settings = NetworkManager::LoadSettingsAsset();
    // The settings come first because SetRunning reads them: with local data it returns without
    // starting the runner.
    NetworkManager::Initialize(&settings);
    NetworkManager::SetRunning(true);
    GameNetwork::Initialize();
    ServerStatus = ServerStatusData{};
    m_backendTarget = std::make_unique<BackendSaveTarget>(*this);
    m_localTarget.SetOnFailingChanged(ShowSaveNotice);
    m_flushStep = engine::ScopedFrameSystem(engine::EFramePhase::AFTER_LATE_UPDATE, kFlushOrder, "save queue",
                                            engine::BindLive(this, &NetworkController::FlushSaves));
    m_quitListener = engine::Application::AddQuitListener(engine::BindLive(this, &NetworkController::OnQuitRequested));
}

void NetworkController::OnDestroy()
{
    // A duplicate that left Awake early still holds 0 here and so removes no listener.
    if (m_quitListener)
        engine::Application::RemoveQuitListener(m_quitListener);
    m_quitListener = 0;
}

void NetworkController::Save(const IJsonSerializable<>& system) { m_saveQueue.Add(system); }

ISaveTarget* NetworkController::BatchTarget()
{
    return NetworkManager::Settings().isLocalData ? &m_localTarget : m_backendTarget.get();
}

ISaveTarget* NetworkController::FlushTarget()
{
    // Local data is exempt from the running check because SetRunning leaves the flag alone in that
    // mode.
    if (!NetworkManager::Settings().isLocalData && !NetworkManager::IsRunning())
        return nullptr;
    return BatchTarget();
}

void NetworkController::Save(std::span<const IJsonSerializable<>* const> list)
{
    if (m_saveQueue.IsClosed() || list.empty())
        return;
    // Uses BatchTarget, not FlushTarget, so unlike the frame flush this does not wait for a
    // stopped runner.
    ISaveTarget* target = BatchTarget();
    if (!target)
        return;
    target->SaveBatch(list);
    target->AfterFlush();
}

void NetworkController::FlushSaves()
{
    if (ISaveTarget* target = FlushTarget()) {
        // The order matters: receipts are tracked after the queue is handed over, so they are tied
        // to the batch that holds their changes, and AfterFlush comes last so that a write started
        // there covers both. Without a target, queue and receipts stay for a later flush.
        m_saveQueue.FlushTo(*target);
        for (const SaveReceipt& receipt : m_flushReceipts)
            target->Track(receipt);
        m_flushReceipts.clear();
        target->AfterFlush();
    }
}

void NetworkController::StopSaving()
{
    // Receipts still waiting would otherwise never settle, since the closed queue brings them no
    // batch. Those already tracked by a target keep following their batches.
    m_saveQueue.Close();
    for (const SaveReceipt& receipt : m_flushReceipts)
        receipt.Settle(ESaveOutcome::FAILED);
    m_flushReceipts.clear();
}

SaveReceipt NetworkController::ReceiptForQueued()
{
    if (m_saveQueue.IsClosed())
        return SaveReceipt::Settled(ESaveOutcome::FAILED);
    SaveReceipt receipt;
    ISaveTarget* target = BatchTarget();
    // With nothing queued, the receipt depends only on what the target already has, so it is
    // tracked now. Otherwise it must wait for the flush; tracking it here would tie it to an
    // earlier batch and settle it too soon.
    if (m_saveQueue.Count() == 0 && target)
        target->Track(receipt);
    else
        m_flushReceipts.push_back(receipt);
    return receipt;
}

void NetworkController::SaveAndCommit()
{
    // Commit covers only what the target has received, so the queue must go first.
    FlushSaves();
    if (ISaveTarget* target = FlushTarget())
        target->Commit();
}

void NetworkController::OnApplicationPause(bool paused)
{
    if (paused)
        SaveAndCommit();
}

void NetworkController::OnApplicationQuit()
{
    SaveAndCommit();
    SceneSingleton::OnApplicationQuit();
}

BackendSaveTarget::BackendSaveTarget(NetworkController& controller) : m_controller(&controller) {}

void BackendSaveTarget::SaveBatch(std::span<const IJsonSerializable<>* const> systems)
{
    NetworkController* controller = m_controller.Get();
    if (!controller || systems.empty())
        return;
    std::vector<RequestSaveContainer> containers;
    containers.reserve(systems.size());
    for (const IJsonSerializable<>* system : systems) {
        // A system with nothing to write (a kept record that was never stored) is left out.
        std::string record = system ? system->SaveJson() : std::string();
        if (!record.empty())
            containers.push_back(RequestSaveContainer::FromRecord(std::string(system->tableName()), record));
    }
    // Leaves before a batch number is taken. A number without a request would never get an
    // outcome, and the ledger would stop at that gap for good.
    if (containers.empty())
        return;
    ++NetworkController::s_batches.flushed;
    const std::uint64_t batch = ++m_ledger->handed;
    // The routine runs on the controller and can outlive this target, for example after
    // SetBackendSaveTarget. The weak pointer lets a late outcome find the ledger gone and do
    // nothing.
    std::weak_ptr<Ledger> ledger = m_ledger;
    controller->StartRoutine(NetworkController::RequestSave(std::move(containers), [ledger, batch](bool stored) {
        if (const std::shared_ptr<Ledger> kept = ledger.lock())
            kept->Settle(batch, stored);
    }));
}

void BackendSaveTarget::Track(const SaveReceipt& receipt)
{
    m_ledger->receipts.Add(m_ledger->handed, receipt);
    // Settles at once when the outcomes are already in; with no batch on its way, no later call
    // would do it.
    m_ledger->SettleReceipts();
}

// Advances settled over consecutive numbers only. Example: batch 2 is stored first, so it waits in
// early and settled stays 0. When batch 1 then fails, the loop takes 1, sets firstFailed to 1, and
// goes on to take 2, which leaves settled at 2.
void BackendSaveTarget::Ledger::Settle(std::uint64_t batch, bool stored)
{
    early[batch] = stored;
    for (auto next = early.find(settled + 1); next != early.end(); next = early.find(settled + 1)) {
        ++settled;
        if (!next->second && firstFailed == 0)
            firstFailed = settled;
        early.erase(next);
    }
    SettleReceipts();
}

void BackendSaveTarget::Ledger::SettleReceipts()
{
    if (firstFailed == 0) {
        receipts.Settle(settled, ESaveOutcome::SAVED);
        return;
    }
    // Receipts before the first failure must settle SAVED first, because the second call reaches
    // them too. With settled 5 and firstFailed 3, receipts up to 2 are SAVED and 3 to 5 FAILED.
    // firstFailed is not cleared, so receipts for later batches fail as well.
    receipts.Settle(std::min(settled, firstFailed - 1), ESaveOutcome::SAVED);
    receipts.Settle(settled, ESaveOutcome::FAILED);
}

void NetworkController::InitializeFromAuth(const std::string& userId)
{
    if (userId.empty())
        return;
    NetworkManager::Settings().SetUuid(userId);
    GameNetwork::Initialize();
}

engine::Routine NetworkController::RequestServerStatus()
{
    if (NetworkManager::Settings().isLocalData)
        co_return;
    // The korvane:: prefix is needed: inside the class the bare name finds this member function,
    // not the request type. The same goes for the other requests.
    auto process = GameNetwork::ServerStatus().Send(korvane::RequestServerStatus{}, nullptr, true);
    co_await process;
    if (!process->IsSuccess() || !process->Response())
        co_return;
    const std::string text = WithoutEscapedLineBreaks(process->Response()->data.text);
    std::string error;
    const auto list = engine::codec::ReadJson<std::vector<ServerStatusData>>(text, &error);
    if (!list) {
        engine::Log::Warning("the server status does not read: " + error);
        co_return;
    }
    // Only the first entry counts. An empty list, like a failed request or unreadable text, leaves
    // the previous status in place.
    if (!list->empty())
        ServerStatus = list->front();
}

engine::Routine NetworkController::RequestLogIn(std::function<void()> callback)
{
    auto process = GameNetwork::Login().Send(korvane::RequestLogin{}, nullptr, true);
    co_await process;
    if (!process->IsSuccess())
        co_return;
    NetworkManager::AccountLogin();
    // Set before the callback, so that code it runs already sees IsLoggedIn as true.
    s_loggedIn = true;
    if (callback)
        callback();
}

std::optional<std::string> NetworkController::RecordText(const engine::codec::JsonText& data)
{
    return LoadRecordText(data);
}

// tableName is taken by value because the coroutine uses it after its wait, when a caller's string
// may be gone.
engine::Routine NetworkController::RequestLoad(std::string tableName, LoadRecord load, std::function<void()> onFailure)
{
    auto process = GameNetwork::Load().Send(korvane::RequestLoad(tableName), nullptr, true);
    co_await process;
    if (!process->IsSuccess() || !process->Response()) {
        if (onFailure)
            onFailure();
        co_return;
    }
    const std::optional<std::string> text = LoadRecordText(process->Response()->data);
    // 0 stands for success. Text that decodes but is refused by load gets a different code from
    // text that does not decode; without a load function, decoded text counts as loaded.
    int code = 0;
    if (!text)
        code = static_cast<int>(EErrorCode::TransZipFaile);
    else if (load && !load(*text))
        code = static_cast<int>(EErrorCode::JsonParseFail);
    if (code == 0)
        co_return;
    engine::Log::Error("the stored record of " + tableName + " does not load; the start-up stops");
    ErrorHandler::Process(code);
    if (onFailure)
        onFailure();
}

engine::Routine NetworkController::RequestSave(std::vector<RequestSaveContainer> dataList,
                                               std::function<void(bool stored)> onSettled)
{
    // Tickets start at 0 and s_enqueuedBatch names the one whose turn it is. Say ticket 0 draws
    // 0.4 seconds and ticket 1 draws 0.1: ticket 1 is ready first but waits until ticket 0 has
    // been sent and the counter reads 1.
    const std::uint64_t ticket = s_nextBatch++;
    const double delay = engine::Random::Range(0.0f, static_cast<float>(kMaxSaveDelaySeconds));
    co_await engine::WaitForSecondsRealtime(delay);
    // Batches enter the runner in the order they were flushed, whatever their delays.
    co_await engine::WaitUntil([ticket] { return s_enqueuedBatch == ticket; });
    auto process = GameNetwork::Save().Send(korvane::RequestSave(std::move(dataList)), nullptr, true);
    // Advanced before the reply is awaited, so the next batch can be sent meanwhile. Each ticket
    // must reach this line: a skipped one would hold up the later batches and keep
    // HasBatchesWaiting true.
    ++s_enqueuedBatch;
    co_await process;
    // Success alone is not enough; a reply with another status counts as failed.
    const bool stored = process->IsSuccess() && process->HttpStatus() == 200;
    if (stored)
        ++s_batches.stored;
    else
        ++s_batches.failed;
    // Called for both outcomes, since the ledger needs one for each number it gave out.
    if (onSettled)
        onSettled(stored);
}

engine::Routine NetworkController::RequestLogOut()
{
    auto process = GameNetwork::Logout().Send(korvane::RequestLogout{}, nullptr, true);
    co_await process;
    if (!process->IsSuccess())
        co_return;
    // Reached only after a successful logout. Stopping the runner finishes whatever is still
    // queued behind it as unsent, and flushes to the backend pause from here on.
    NetworkManager::AccountLogout();
    s_loggedIn = false;
    NetworkManager::SetRunning(false);
}

engine::Routine NetworkController::RequestMail(std::function<void(std::vector<Mail> mails)> callback)
{
    auto process = GameNetwork::Mail().Send(korvane::RequestMail{}, nullptr, true);
    co_await process;
    // Without data the callback is not called, so a caller cannot take a failed request for an
    // empty mailbox.
    if (!process->IsSuccess() || !process->Response() || !process->Response()->data)
        co_return;
    if (callback)
        callback(*process->Response()->data);
}

engine::Routine NetworkController::RequestDelMail(Mail mail, std::function<void()> callback,
                                                  std::function<void()> onUnsettled)
{
    auto process = GameNetwork::DelMail().Send(korvane::RequestDelMail(mail), nullptr, true);
    // Registered only when onUnsettled was given, which the unchecked call at the end relies on.
    // It must be set before the wait, while the process can still meet the code.
    if (onUnsettled)
        process->LeaveToCallerOnRetry(static_cast<int>(EErrorCode::MissingDataInformation));
    co_await process;
    if (!process->IsSuccess())
        co_return;
    // Only a 200 confirms the delete: the mailbox grants the mail's rewards on this callback.
    if (process->HttpStatus() == 200) {
        if (callback)
            callback();
    } else if (process->IsLeftToCaller()) {
        onUnsettled();
    }
}

// The quit waits for this frame's flush, the batches before it and the logout after them.
void NetworkController::OnQuitRequested()
{
    if (NetworkManager::Settings().isLocalData || !NetworkManager::IsRunning() || !s_loggedIn)
        return;
    // The hold is taken here, before the routine's first wait, and its id goes along so the
    // routine can release it.
    StartRoutine(QuitRoutine(engine::Application::HoldQuit()));
}

engine::Routine NetworkController::QuitRoutine(int hold)
{
    // Lets this frame's late flush run first, so that its changes are counted as queued or waiting
    // below.
    co_await engine::WaitForEndOfFrame();
    engine::Ref<NetworkController> self(this);
    // A stopped runner also ends the wait, because the queue is not flushed then and would never
    // empty. The Ref lets the condition outlast the controller; a destroyed one counts as having
    // nothing queued.
    co_await engine::WaitUntil([self] {
        const NetworkController* controller = self.Get();
        const bool queued = controller && controller->m_saveQueue.Count() > 0;
        return !NetworkManager::IsRunning() || (!queued && !HasBatchesWaiting());
    });
    // RequestLogOut returns on failure too, so the hold is released whether or not the logout
    // succeeds.
    co_await RequestLogOut();
    engine::Application::ReleaseQuit(hold);
}

void NetworkController::ResetForTests()
{
    s_batches = SaveBatchCounts{};
    s_loggedIn = false;
    // The two counters must be reset together: if they differ with no batch on its way, the next
    // batch waits for a turn that never comes.
    s_nextBatch = 0;
    s_enqueuedBatch = 0;
}

} // namespace korvane
