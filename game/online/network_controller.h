#pragma once
// The game's side of the backend: the network settings, the server status, the login request and
// the user id of the signed-in account. With the local-data setting on (the default) no request
// is sent: the status request ends at once and the login is skipped by the start-up.
//
// The backend client (request queue, protocols, transport) is not part of this build yet: a
// request that would be sent is recorded in NetworkManager::SentRequests() and fails.

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/codec/json_fields.h"
#include "engine/routine/routine.h"
#include "game/core/singleton/singleton.h"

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

class NetworkController : public SceneSingleton<NetworkController> {
public:
    // Class-wide; the default record (not in maintenance) is set when the controller is created.
    static ServerStatusData ServerStatus;

    engine::Routine RequestServerStatus();
    engine::Routine RequestLogIn(std::function<void()> callback);
    // A non-empty id becomes the settings' user id (and the protocols are set up again).
    void InitializeFromAuth(const std::string& userId);
    bool IsLoggedIn() const { return m_loggedIn; }

protected:
    void Awake() override;

private:
    bool m_loggedIn = false;
};

} // namespace korvane
