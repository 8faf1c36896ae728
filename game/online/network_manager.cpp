/*
 * Runs network requests one at a time, in the order they were enqueued, on a host behaviour
 * created on demand. Enqueue, a start of the runner and the end of the current process all lead to
 * Pump, which starts the next process. Stopping finishes queued processes as unsent and drops the
 * running one. The settings and the API address built from them are class-wide and must change
 * together.
 */
#include "game/online/network_manager.h"

#include <charconv>

#include "engine/assets/asset_store.h"
#include "engine/codec/json_record.h"
#include "engine/log/log.h"
#include "game/core/scene/global_util.h"

namespace korvane {
namespace {

struct BaseUrlParts {
    std::string host; // scheme and host
    std::string port;
};

std::optional<BaseUrlParts> SplitBaseUrl(const std::string& url)
{
    const std::size_t scheme = url.find("://");
    if (scheme == std::string::npos || scheme == 0)
        return std::nullopt;
    std::string rest = url.substr(scheme + 3);
    while (!rest.empty() && rest.back() == '/')
        rest.pop_back();
    const std::size_t colon = rest.rfind(':');
    if (colon == std::string::npos || colon == 0 || rest.find('/') != std::string::npos)
        return std::nullopt;
    const std::string port = rest.substr(colon + 1);
    int value = 0;
    const auto [end, error] = std::from_chars(port.data(), port.data() + port.size(), value);
    // from_chars stops at the first character that is not a digit, so the end check refuses 80a; a
    // number too large for int comes back as an error.
    if (error != std::errc() || end != port.data() + port.size() || value <= 0 || value > 65535)
        return std::nullopt;
    return BaseUrlParts{url.substr(0, scheme + 3) + rest.substr(0, colon), port};
}

void ApplyOverride(NetworkSettings& settings, const std::string& baseUrl)
{
    const std::optional<BaseUrlParts> parts = SplitBaseUrl(baseUrl);
    if (!parts)
        return;
    // Turns local data off and fills the development and live fields alike, so the override holds
    // whichever pair the settings select.
    settings.isLocalData = false;
    settings.DevAddr = settings.LiveAddr = parts->host;
    settings.DevServerStatusAddr = settings.LiveServerStatusAddr = parts->host;
    settings.port = settings.ServerStatusPort = parts->port;
}

} // namespace

NetworkSettings NetworkManager::LoadSettingsAsset()
{
    NetworkSettings settings;
    if (auto loaded = engine::AssetStore::Main().Load<NetworkSettings>(NetworkSettings::kAddress))
        settings = *loaded;
    else
        engine::Log::Warning("the network settings do not load; the built-in defaults are used");
    // Applied after the asset, so the override wins, also over the built-in defaults.
    if (s_backendOverride)
        ApplyOverride(settings, *s_backendOverride);
    return settings;
}

bool NetworkManager::SetBackendOverride(const std::string& baseUrl)
{
    if (!SplitBaseUrl(baseUrl))
        return false;
    s_backendOverride = baseUrl;
    // Settings already in use are changed in place and the cached address is rebuilt. If none are
    // loaded yet, LoadSettingsAsset applies the stored override later.
    if (s_settings) {
        const std::string uuid = s_settings->Uuid();
        ApplyOverride(*s_settings, baseUrl);
        s_settings->SetUuid(uuid);
        s_apiUrl = s_settings->ApiUrl();
    }
    return true;
}

NetworkSettings& NetworkManager::Settings()
{
    if (!s_settings) {
        s_settings = LoadSettingsAsset();
        s_apiUrl = s_settings->ApiUrl();
    }
    return *s_settings;
}

void NetworkManager::Initialize(const NetworkSettings* setting)
{
    if (!setting)
        return;
    // Keeps a copy, so the caller's object may be a local. The queue is dropped, but a process
    // already running is left alone.
    s_settings = *setting;
    s_accountLogout = false;
    DropQueue();
    s_apiUrl = s_settings->ApiUrl();
}

void NetworkManager::SetRunning(bool isRunning)
{
    if (Settings().isLocalData)
        return;
    // Cleared before the queue is dropped: a request enqueued by code that reacts to an unsent
    // process is then refused at once instead of queued again.
    s_running = isRunning;
    if (!isRunning) {
        DropQueue();
        if (s_pending && s_pending->IsRunning())
            s_pending->Drop();
        return;
    }
    Behaviour();
    Pump();
}

void NetworkManager::Enqueue(std::shared_ptr<INetworkProcess> process)
{
    if (!process)
        return;
    if (!s_running) {
        // Finished rather than ignored, so that a routine waiting for this process gets an end.
        process->FinishUnsent();
        return;
    }
    s_queue.push_back(std::move(process));
    Pump();
}

void NetworkManager::RunBeside(engine::Routine routine)
{
    if (NetworkManager_Behaviour* host = Behaviour())
        host->StartRoutine(std::move(routine));
}

NetworkManager_Behaviour* NetworkManager::Behaviour()
{
    NetworkManager_Behaviour* host = s_host.Get();
    if (!host || !host->GetGameObject()->ActiveInHierarchy()) {
        host = GlobalUtil::CreateBehaviour<NetworkManager_Behaviour>(kHostName, true);
        s_host = host;
    }
    return host;
}

void NetworkManager::OnProcessFinished(const INetworkProcess& process)
{
    // Only the process Pump started moves the queue on; the end of any other one changes nothing
    // here.
    if (s_pending.get() == &process)
        Pump();
}

// Starts queued processes while the runner runs and none is running. A process may finish before
// its routine's first wait (an account marked logged out); the loop then takes the next at once.
void NetworkManager::Pump()
{
    // A process that ends inside StartRoutine can call back into Pump. The flag turns that call
    // away and the loop below takes the next process, so calls do not nest.
    if (s_pumping)
        return;
    s_pumping = true;
    while (s_running && !(s_pending && s_pending->IsRunning()) && !s_queue.empty()) {
        // Stored before its routine starts, so that OnProcessFinished recognises it even if it
        // ends at once.
        s_pending = std::move(s_queue.front());
        s_queue.pop_front();
        NetworkManager_Behaviour* host = Behaviour();
        host->StartRoutine(s_pending->RoutineProcess());
    }
    if (s_pending && !s_pending->IsRunning())
        s_pending.reset();
    s_pumping = false;
}

void NetworkManager::DropQueue()
{
    std::deque<std::shared_ptr<INetworkProcess>> dropped;
    // Finishing a process may run code that enqueues again, so the loop walks a local queue that
    // such a call cannot change.
    dropped.swap(s_queue);
    for (const auto& process : dropped)
        process->FinishUnsent();
}

void NetworkManager::Reset()
{
    s_queue.clear();
    s_pending.reset();
    s_settings.reset();
    s_backendOverride.reset();
    s_apiUrl.clear();
    s_running = false;
    s_accountLogout = false;
    s_pumping = false;
    s_limits = NetworkLimits{};
    if (NetworkManager_Behaviour* host = s_host.Get())
        engine::Object::Destroy(host->GetGameObject());
    // With the reference cleared, the next Behaviour call creates a new host.
    s_host.Reset();
}

} // namespace korvane
