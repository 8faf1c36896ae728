#pragma once
// The game's face of the backend client. When it is created it installs the error delegate, hands
// the network settings to the request runner, starts the runner (not with local data) and builds
// the protocol table. It owns the save queue and offers the game's requests as routines that
// callers run and wait for; each sends one request through the runner and acts only on success.
//
// The save queue holds the live systems, at most one per save-table name, in the order they were
// first queued; each frame, after the late updates, their records are built and leave together:
// with the backend as one save request (a PUT of every table's gzip-and-Base64 record) after a
// random delay of up to half a second of real time, the batches of consecutive frames entering
// the runner in the order they were flushed; with local data into the preference store. When the
// application quits after a login, the quit waits (up to the engine's quit-hold limit) until the
// batches flushed so far and then the logout have been through the runner.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/routine/routine.h"
#include "game/core/singleton/singleton.h"
#include "game/online/backend_records.h"
#include "game/online/mail_records.h"

namespace korvane {

// What the save queue needs of a saved system.
class ISaveSource {
public:
    virtual ~ISaveSource() = default;
    // The save-table name the record is stored under.
    virtual std::string SaveTableName() const = 0;
    // The system's record as JSON, built at the moment of the call.
    virtual std::string SaveRecordJson() const = 0;
};

// What became of the save batches of the run.
struct SaveBatchCounts {
    int flushed = 0; // handed to the runner's path
    int stored = 0;  // answered 200 by the backend
    int failed = 0;  // not stored (failed, refused, not sent)
};

class NetworkController : public SceneSingleton<NetworkController> {
public:
    static constexpr double kMaxSaveDelaySeconds = 0.5;

    // Class-wide; the default record (not in maintenance) is set when the controller is created.
    static ServerStatusData ServerStatus;

    // Queues system for the next flush unless a queued system has the same table name.
    void Save(ISaveSource* system);
    // Saves these systems now, in order (with the backend: one batch; with local data: the store).
    void Save(const std::vector<ISaveSource*>& list);
    // The systems waiting for the next flush.
    const std::vector<ISaveSource*>& SaveQueue() const { return m_saveSerializableList; }
    // Hands the queue over and empties it (nothing while the runner is stopped, or when empty).
    void Flush();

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
    static engine::Routine RequestSave(std::vector<RequestSaveContainer> dataList);
    static engine::Routine RequestLogOut();
    static engine::Routine RequestMail(std::function<void(std::vector<Mail> mails)> callback);
    static engine::Routine RequestDelMail(Mail mail, std::function<void()> callback);

    // The text a load reply's data stands for: an object as its JSON, a string decoded (none when
    // it does not decode), anything else the empty text.
    static std::optional<std::string> RecordText(const engine::Json& data);

    // Whether a login succeeded and no logout followed.
    static bool IsLoggedIn() { return s_loggedIn; }
    static const SaveBatchCounts& SaveBatches() { return s_batches; }
    // Whether save batches are waiting for their delay or for an earlier batch.
    static bool HasBatchesWaiting() { return s_enqueuedBatch != s_nextBatch; }
    static void ResetForTests();

protected:
    void Awake() override;
    void LateUpdate() override;
    void OnDestroy() override;

private:
    void OnQuitRequested();
    engine::Routine QuitRoutine(int hold);

    std::vector<ISaveSource*> m_saveSerializableList;
    int m_quitListener = 0;

    static inline SaveBatchCounts s_batches;
    static inline bool s_loggedIn = false;
    static inline std::uint64_t s_nextBatch = 0;
    static inline std::uint64_t s_enqueuedBatch = 0;
};

} // namespace korvane
