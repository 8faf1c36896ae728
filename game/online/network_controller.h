#pragma once
// The game's side of the backend: the network settings, the server status, the login request,
// the load of one saved record, the save queue and the user id of the signed-in account. With the
// local-data setting on (the default) no request is sent: the status request ends at once, the
// login is skipped by the start-up, records are read from the preference store by the player and
// the save queue writes them there.
//
// The backend client (request queue, protocols, transport) is not part of this build yet: a
// request that would be sent is recorded in NetworkManager::SentRequests() and fails.
//
// Saving: every saved system calls Save(*this) after each change. Once a frame, after the late
// updates, the queue is handed to the save target of the current mode (SaveQueue, ISaveTarget);
// with local data that is LocalSaveTarget, with the backend the target set by
// SetBackendSaveTarget, and only while the request runner runs (stopped, the queue keeps
// collecting). Pause and quit hand the queue over and commit the target.

#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/codec/json_fields.h"
#include "engine/core/frame_systems.h"
#include "engine/routine/routine.h"
#include "game/core/singleton/singleton.h"
#include "game/online/local_save_target.h"
#include "game/online/save_queue.h"

namespace korvane {

struct NetworkSettings {
    static constexpr std::string_view kAddress = "DataAsset/network_setting.asset";

    bool isLocalData = true;
    bool isDevelop = false;
    std::string userId;
    ENGINE_JSON_FIELDS(isLocalData, isDevelop, userId)
};

struct ServerStatusData {
    bool is_maintenance = false;
    std::string server_name;
    std::string url;
    std::string start_time;
    std::string end_time;
};

class NetworkManager {
public:
    // The settings asset, loaded on first use (the built-in defaults when it does not load).
    static NetworkSettings& Settings();
    static void LoadSettings();
    // Whether the request runner runs (never with local data).
    static bool IsRunning() { return s_running; }
    static void SetRunning(bool running) { s_running = running; }
    // The protocol names of the requests that were handed to the backend client, in order.
    static const std::vector<std::string>& SentRequests() { return s_sent; }
    static void RecordRequest(std::string protocol) { s_sent.push_back(std::move(protocol)); }
    static void Reset();

private:
    static inline NetworkSettings s_settings;
    static inline bool s_loaded = false;
    static inline bool s_running = false;
    static inline std::vector<std::string> s_sent;
};

// The outcome of a record's load request, filled in when the request has finished.
struct RecordReply {
    bool IsSuccess = false;
    std::string text; // the record's JSON text; empty when the backend holds none
};

class NetworkController : public SceneSingleton<NetworkController> {
public:
    // Class-wide; the default record (not in maintenance) is set when the controller is created.
    static ServerStatusData ServerStatus;

    engine::Routine RequestServerStatus();
    engine::Routine RequestLogIn(std::function<void()> callback);
    // Asks the backend for the record of table; reply is filled in when the request has finished.
    engine::Routine RequestLoad(ETableName table, std::shared_ptr<RecordReply> reply);
    // A non-empty id becomes the settings' user id (and the protocols are set up again).
    void InitializeFromAuth(const std::string& userId);
    bool IsLoggedIn() const { return m_loggedIn; }

    // Queues system for the next flush (at most one entry per table name).
    void Save(const IJsonSerializable<>& system);
    // Saves these systems' records now, as one batch in this order (nothing once saving stopped).
    void Save(std::span<const IJsonSerializable<>* const> list);
    // Hands the queue to the current mode's save target (after the late updates of every frame).
    void FlushSaves();
    // Where batches go with the backend (the save request); the queue waits without one.
    void SetBackendSaveTarget(std::unique_ptr<ISaveTarget> target) { m_backendTarget = std::move(target); }
    // Nothing is saved from now on: a load failed, and a system's defaults must not replace its
    // stored record.
    void StopSaving() { m_saveQueue.Close(); }
    const SaveQueue& Queue() const { return m_saveQueue; }
    LocalSaveTarget& LocalTarget() { return m_localTarget; }

protected:
    void Awake() override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override;

private:
    // Where batches go in the current mode; none without a backend target.
    ISaveTarget* BatchTarget();
    // The same, but none while the request runner is stopped: the flush waits then.
    ISaveTarget* FlushTarget();
    // The flush, then what the target holds is made durable.
    void SaveAndCommit();

    bool m_loggedIn = false;
    SaveQueue m_saveQueue;
    LocalSaveTarget m_localTarget;
    std::unique_ptr<ISaveTarget> m_backendTarget;
    engine::ScopedFrameSystem m_flushStep;
};

} // namespace korvane
