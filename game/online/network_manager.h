#pragma once
// The request runner: the network settings, the API address, the account's logged-out mark, and
// the queue of processes it runs one at a time, in queue order, on a host object that persists
// across scenes. With the local-data setting it never runs.
//
// A process that cannot run finishes at once, failed and unsent: one queued while the runner is
// off, and every queued one when SetRunning(false) drops the queue; the process running then is
// dropped too and finishes at its next wait (unless it is the one that stopped the runner, as an
// error display from inside a process does).

#include <cstddef>
#include <deque>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/behaviour.h"
#include "engine/core/ref.h"
#include "game/online/network_process.h"
#include "game/online/network_settings.h"

namespace korvane {

// The host of the runner's processes; it stops them when the application quits.
class NetworkManager_Behaviour : public engine::Behaviour {
protected:
    void OnApplicationQuit() override { StopAllRoutines(); }
};

// How long the runner tries (tests shorten these to run against real sockets quickly).
struct NetworkLimits {
    int tries = 20;
    double tryTimeoutSeconds = 3.0; // unscaled time one try waits for its reply
    double retryDelaySeconds = 1.0; // real time between failed tries
};

class NetworkManager {
public:
    static constexpr int TIME_OUT = 3;
    static constexpr const char* kHostName = "NetworkManagerBehaviour";

    // Takes the settings (null changes nothing): clears the logged-out mark, empties the queue,
    // computes the API address.
    static void Initialize(const NetworkSettings* setting);
    // The settings; loaded from the asset (with a backend override applied) on first use.
    static NetworkSettings& Settings();
    // Loads the settings asset (the defaults when it does not load) and applies the override.
    static NetworkSettings LoadSettingsAsset();
    // Points the client at a backend ("http://127.0.0.1:3355"): local data off, the API and status
    // hosts and ports taken from the address. False (nothing changed) for an address that is not
    // scheme://host:port.
    static bool SetBackendOverride(const std::string& baseUrl);

    static const std::string& ApiUrl() { return s_apiUrl; }
    static bool IsRunning() { return s_running; }
    static bool IsAccountLogout() { return s_accountLogout; }
    static void SetRunning(bool isRunning);
    static void Enqueue(std::shared_ptr<INetworkProcess> process);
    // Starts a process routine on the host beside the queue.
    static void RunBeside(engine::Routine routine);
    static void AccountLogin() { s_accountLogout = false; }
    static void AccountLogout() { s_accountLogout = true; }

    static INetworkProcess* PendingProcess() { return s_pending.get(); }
    static std::size_t QueuedCount() { return s_queue.size(); }
    static NetworkManager_Behaviour* Behaviour();
    static NetworkLimits& Limits() { return s_limits; }

    // For processes: the process has finished; the next one may start.
    static void OnProcessFinished(const INetworkProcess& process);

    // Forgets everything: settings, override, queue, limits, host (tests; a fresh process).
    static void Reset();

private:
    static void Pump();
    static void DropQueue();

    static inline std::optional<NetworkSettings> s_settings;
    static inline std::optional<std::string> s_backendOverride;
    static inline std::string s_apiUrl;
    static inline bool s_running = false;
    static inline bool s_accountLogout = false;
    static inline bool s_pumping = false;
    static inline std::deque<std::shared_ptr<INetworkProcess>> s_queue;
    static inline std::shared_ptr<INetworkProcess> s_pending;
    static inline engine::Ref<NetworkManager_Behaviour> s_host;
    static inline NetworkLimits s_limits;
};

} // namespace korvane
