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

namespace {
// After the camera placement, so that every change made in the late updates is in the flush.
constexpr int kFlushOrder = 1000;
} // namespace

void NetworkController::Awake()
{
    if (DestroyIfDuplicate())
        return;
    NetworkManager::LoadSettings();
    ServerStatus = ServerStatusData{};
    engine::Ref<NetworkController> self(this);
    m_flushStep = engine::ScopedFrameSystem(engine::EFramePhase::AFTER_LATE_UPDATE, kFlushOrder, "save queue", [self] {
        if (NetworkController* controller = self.Get())
            controller->FlushSaves();
    });
}

void NetworkController::Save(const IJsonSerializable<>& system) { m_saveQueue.Add(system); }

ISaveTarget* NetworkController::BatchTarget()
{
    return NetworkManager::Settings().isLocalData ? &m_localTarget : m_backendTarget.get();
}

ISaveTarget* NetworkController::FlushTarget()
{
    // With the backend the flush pauses while the request runner is stopped (a logout, an error
    // that reached the popup); what is queued stays queued.
    if (!NetworkManager::Settings().isLocalData && !NetworkManager::IsRunning())
        return nullptr;
    return BatchTarget();
}

void NetworkController::Save(std::span<const IJsonSerializable<>* const> list)
{
    if (m_saveQueue.IsClosed())
        return;
    ISaveTarget* target = BatchTarget();
    if (!target) {
        NetworkManager::RecordRequest("saveData"); // the request that would leave
        return;
    }
    target->SaveBatch(list);
    target->AfterFlush();
}

void NetworkController::FlushSaves()
{
    if (ISaveTarget* target = FlushTarget()) {
        m_saveQueue.FlushTo(*target);
        target->AfterFlush();
    }
}

void NetworkController::SaveAndCommit()
{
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

engine::Routine NetworkController::RequestLoad(ETableName table, std::shared_ptr<RecordReply> reply)
{
    (void)table;
    NetworkManager::RecordRequest("loadData");
    co_await engine::NextFrame();
    // Without a backend client the request fails.
    reply->IsSuccess = false;
}

void NetworkController::InitializeFromAuth(const std::string& userId)
{
    if (userId.empty())
        return;
    NetworkManager::Settings().userId = userId;
}

} // namespace korvane
