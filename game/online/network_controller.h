#pragma once
// The game's face of the backend client. When it is created it installs the error delegate, hands
// the network settings to the request runner, starts the runner (not with local data) and builds
// the protocol table. It owns the save queue and offers the game's requests as routines that
// callers run and wait for; each sends one request through the runner and acts only on success.
//
// Saving: every saved system calls Save(*this) after each change. Once a frame, after the late
// updates, the queue is handed to the save target of the current mode (SaveQueue, ISaveTarget):
// with local data LocalSaveTarget writes the preference store; with the backend BackendSaveTarget
// sends one save request (a PUT of every table's gzip-and-Base64 record) after a random delay of
// up to half a second of real time, the batches of consecutive frames entering the runner in the
// order they were flushed. With the backend the flush pauses while the request runner is stopped
// (a logout, an error that reached the popup): what is queued stays queued. Pause and quit hand
// the queue over and commit the target. When the application quits after a login, the quit waits
// (up to the engine's quit-hold limit) until the batches flushed so far and then the logout have
// been through the runner.
//
// A receipt (ReceiptForQueued) tells when what is queued now is durable: written to the store
// file with local data, stored by the backend otherwise. With local data a failing write is shown
// to the player once, and again when the records are written again.

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "engine/core/frame_systems.h"
#include "engine/core/ref.h"
#include "engine/routine/routine.h"
#include "game/core/singleton/singleton.h"
#include "game/online/backend_records.h"
#include "game/online/local_save_target.h"
#include "game/online/mail_records.h"
#include "game/online/save_queue.h"

namespace korvane {

// What became of the save batches sent to the backend in the run.
struct SaveBatchCounts {
    int flushed = 0; // handed to the runner's path
    int stored = 0;  // answered 200 by the backend
    int failed = 0;  // not stored (failed, refused, not sent)
};

class NetworkController : public SceneSingleton<NetworkController> {
public:
    static constexpr double kMaxSaveDelaySeconds = 0.5;
    // The toasts of local saves that stop reaching the store file, and that reach it again.
    static constexpr const char* kSaveFailedKey = "toast_save_failed";
    static constexpr const char* kSaveRecoveredKey = "toast_save_recovered";

    // Class-wide; the default record (not in maintenance) is set when the controller is created.
    static ServerStatusData ServerStatus;

    // Queues system for the next flush (at most one entry per table name).
    void Save(const IJsonSerializable<>& system);
    // Saves these systems' records now, as one batch in this order (nothing once saving stopped).
    void Save(std::span<const IJsonSerializable<>* const> list);
    // Hands the queue to the current mode's save target (after the late updates of every frame).
    void FlushSaves();
    // Replaces where batches go with the backend (BackendSaveTarget from creation on).
    void SetBackendSaveTarget(std::unique_ptr<ISaveTarget> target) { m_backendTarget = std::move(target); }
    // Nothing is saved from now on: a load failed, and a system's defaults must not replace its
    // stored record. Receipts waiting for a flush settle FAILED.
    void StopSaving();
    // The outcome of saving every change queued so far: SAVED once the batch of the next flush
    // (or, with nothing queued, every batch handed over) and every one before it are durable,
    // FAILED when one of them failed with the backend or saving stopped; a failing local write
    // leaves it pending, as the next write carries the same records.
    SaveReceipt ReceiptForQueued();
    const SaveQueue& Queue() const { return m_saveQueue; }
    LocalSaveTarget& LocalTarget() { return m_localTarget; }

    // A non-empty id becomes the settings' user id and the protocols are built again.
    void InitializeFromAuth(const std::string& userId);

    // Reads a load reply's record text into a system; false when the text does not read.
    using LoadRecord = std::function<bool(const std::string& text)>;

    static engine::Routine RequestServerStatus();
    static engine::Routine RequestLogIn(std::function<void()> callback);
    // Loads the record of tableName into load (the empty text when there is none). A record that
    // cannot be decoded (TransZipFaile) or does not read (JsonParseFail) goes to the error popup;
    // onFailure runs for those and for a failed request.
    static engine::Routine RequestLoad(std::string tableName, LoadRecord load, std::function<void()> onFailure = {});
    // Waits for its delay and for the batches flushed before it, then sends the batch; onSettled
    // hears whether the backend stored it (answered 200).
    static engine::Routine RequestSave(std::vector<RequestSaveContainer> dataList,
                                       std::function<void(bool stored)> onSettled = {});
    static engine::Routine RequestLogOut();
    static engine::Routine RequestMail(std::function<void(std::vector<Mail> mails)> callback);
    // Calls back only when the backend answered the delete with 200. With onUnsettled, a 270 (no
    // such mail) that answers a retry goes to onUnsettled instead of the error popup: the try
    // before it may have deleted the mail, its reply lost, so only the mail list can tell.
    static engine::Routine RequestDelMail(Mail mail, std::function<void()> callback,
                                          std::function<void()> onUnsettled = {});

    // The text a load reply's data (given as its JSON text) stands for: an object as its JSON, a
    // string decoded (none when it does not decode), anything else the empty text; none for a
    // text that is not JSON.
    static std::optional<std::string> RecordText(const engine::codec::JsonText& data);

    // Whether a login succeeded and no logout followed.
    static bool IsLoggedIn() { return s_loggedIn; }
    static const SaveBatchCounts& SaveBatches() { return s_batches; }
    // Whether save batches are waiting for their delay or for an earlier batch.
    static bool HasBatchesWaiting() { return s_enqueuedBatch != s_nextBatch; }
    static void ResetForTests();

protected:
    void Awake() override;
    void OnDestroy() override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override;

private:
    friend class BackendSaveTarget;

    // Where batches go in the current mode.
    ISaveTarget* BatchTarget();
    // The same, but none while the request runner is stopped with the backend: the flush waits.
    ISaveTarget* FlushTarget();
    // The flush, then what the target holds is made durable.
    void SaveAndCommit();
    void OnQuitRequested();
    engine::Routine QuitRoutine(int hold);

    SaveQueue m_saveQueue;
    LocalSaveTarget m_localTarget;
    std::unique_ptr<ISaveTarget> m_backendTarget;
    std::vector<SaveReceipt> m_flushReceipts; // taken by the next flush
    engine::ScopedFrameSystem m_flushStep;
    int m_quitListener = 0;

    static inline SaveBatchCounts s_batches;
    static inline bool s_loggedIn = false;
    static inline std::uint64_t s_nextBatch = 0;
    static inline std::uint64_t s_enqueuedBatch = 0;
};

// Where batches go with the backend: each batch becomes one save request, the records built now
// and compressed, sent from the controller once its delay and the batches before it are through.
class BackendSaveTarget final : public ISaveTarget {
public:
    explicit BackendSaveTarget(NetworkController& controller);
    void SaveBatch(std::span<const IJsonSerializable<>* const> systems) override;
    // The request layer holds what is on its way; nothing else is pending.
    void Commit() override {}
    // SAVED once every batch handed over so far was stored, FAILED once one of them was not (a
    // batch is never sent again).
    void Track(const SaveReceipt& receipt) override;

private:
    // The batches' outcomes by number (1 for the first), which arrive as their requests end.
    struct Ledger {
        std::uint64_t handed = 0;
        std::uint64_t settled = 0;           // batches 1..settled have their outcome
        std::uint64_t firstFailed = 0;       // 0: none failed
        std::map<std::uint64_t, bool> early; // outcomes that came before an earlier batch's
        SaveReceiptLedger receipts;

        void Settle(std::uint64_t batch, bool stored);
        void SettleReceipts();
    };

    engine::Ref<NetworkController> m_controller;
    std::shared_ptr<Ledger> m_ledger = std::make_shared<Ledger>();
};

} // namespace korvane
