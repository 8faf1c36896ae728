#include "game/online/network_controller.h"

#include "engine/assets/asset_store.h"
#include "engine/codec/json_record.h"
#include "engine/log/log.h"
#include "engine/routine/waits.h"

namespace korvane {

ServerStatusData NetworkController::ServerStatus;

NetworkSettings& NetworkManager::Settings()
{
    if (!s_loaded)
        LoadSettings();
    return s_settings;
}

void NetworkManager::LoadSettings()
{
    s_loaded = true;
    if (auto loaded = engine::AssetStore::Main().Load<NetworkSettings>(NetworkSettings::kAddress))
        s_settings = *loaded;
    else
        s_settings = NetworkSettings{};
}

void NetworkManager::Reset()
{
    s_settings = NetworkSettings{};
    s_loaded = false;
    s_running = false;
    s_sent.clear();
}

void NetworkController::Awake()
{
    if (DestroyIfDuplicate())
        return;
    NetworkManager::LoadSettings();
    ServerStatus = ServerStatusData{};
}

engine::Routine NetworkController::RequestServerStatus()
{
    if (NetworkManager::Settings().isLocalData)
        co_return;
    NetworkManager::RecordRequest("serverStatus");
    // Without a backend client the request fails and the status stays as it is.
    co_await engine::NextFrame();
}

engine::Routine NetworkController::RequestLogIn(std::function<void()> callback)
{
    NetworkManager::RecordRequest("login");
    co_await engine::NextFrame();
    // A failed login is reported by the backend client; there is none yet, so nothing succeeds.
    (void)callback;
}

void NetworkController::InitializeFromAuth(const std::string& userId)
{
    if (userId.empty())
        return;
    NetworkManager::Settings().userId = userId;
}

} // namespace korvane
