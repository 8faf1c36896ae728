// A headless runtime with the backend client set up against a backend at 127.0.0.1:3355: the
// screen controller (busy overlay, error popup), the game clock, the network controller, and a
// scripted transport that answers every request (a test can remove it to use real sockets).
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/assets/asset_store.h"
#include "engine/codec/json_record.h"
#include "engine/core/behaviour.h"
#include "engine/core/game_object.h"
#include "engine/net/scripted_transport.h"
#include "engine/random/random.h"
#include "engine/runtime/device_clock.h"
#include "engine/runtime/headless_runner.h"
#include "game/core/time/time_manager.h"
#include "game/online/error_handler.h"
#include "game/online/game_network.h"
#include "game/online/network_controller.h"
#include "game/online/network_manager.h"
#include "game/player/records/json_record_io.h"
#include "game/ui/ui_controller.h"
#include "game/ui/ui_shared_popups.h"

namespace korvane::testing {

// The reply time of the backend in the tests: the runner's device clock starts at this instant.
inline const char* kStartTime = "2026-01-01T00:00:00Z";

inline std::string Reply(const std::string& extra = {}, const std::string& time = kStartTime)
{
    return R"({"serverTime":")" + time + "\"" + (extra.empty() ? "" : "," + extra) + "}";
}

// Draws that script the save delay: all bits set gives the top of a range, 0 the bottom.
class ScriptedDelays : public engine::RandomGenerator {
public:
    ScriptedDelays() { engine::Random::Install(this); }
    ~ScriptedDelays() override { engine::Random::Install(nullptr); }
    // The next delays, each a fraction (0 or 1) of the longest.
    void Push(bool longest) { m_bits.push_back(longest ? ~std::uint64_t{0} : 0); }
    std::uint64_t NextUInt64() override
    {
        if (m_bits.empty())
            return 0;
        const std::uint64_t next = m_bits.front();
        m_bits.erase(m_bits.begin());
        return next;
    }

private:
    std::vector<std::uint64_t> m_bits;
};

// A saved system of the tests: its record is {"Value":N}.
struct FixtureRecord : IJsonRawData {
    int Value = 0;
    ENGINE_JSON_FIELDS(Value)
};

class FixtureSystem final : public IJsonSerializable<FixtureRecord> {
public:
    explicit FixtureSystem(ETableName table) : IJsonSerializable(JsonRecordIoOf<FixtureRecord>()), m_table(table) {}
    FixtureRecord Save() const override { return record; }
    void Load(const FixtureRecord* stored) override { record = stored ? *stored : FixtureRecord{}; }
    ETableName Table() const override { return m_table; }
    FixtureRecord record;

private:
    ETableName m_table;
};

class Host : public engine::Behaviour {};

class OnlineFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        runner = std::make_unique<engine::HeadlessRunner>();
        transport = std::make_unique<engine::net::ScriptedTransport>();
        ResetOnline();
        ASSERT_TRUE(NetworkManager::SetBackendOverride("http://127.0.0.1:3355"));
        UiController::RegisterTemplates(engine::AssetStore::Main());
        ui = UiController::instance();
        ErrorHandler::Install();
        TimeManager::Initialize(DeviceNow());
        network = engine::GameObject::Create("NetworkController")->AddComponent<NetworkController>();
        host = engine::GameObject::Create("host")->AddComponent<Host>();
    }

    void TearDown() override
    {
        transport.reset();
        runner.reset();
        ResetOnline();
    }

    static void ResetOnline()
    {
        NetworkManager::Reset();
        GameNetwork::Reset();
        NetworkController::ResetForTests();
        NetworkController::ServerStatus = ServerStatusData{};
        TimeManager::ResetForTests();
        ErrorHandler::Reset();
    }

    static engine::DateTime DeviceNow()
    {
        const auto sinceEpoch = engine::DeviceClock::UtcNow().time_since_epoch();
        const std::int64_t ticks = std::chrono::duration_cast<std::chrono::nanoseconds>(sinceEpoch).count() / 100;
        return engine::DateTime(engine::DateTime::UnixEpochTicks + ticks, engine::EDateTimeKind::UTC);
    }

    // The message keys of the popups on screen.
    std::vector<std::string> PopupKeys() const
    {
        std::vector<std::string> keys;
        for (UiPopup* popup : ui->ActivePopups()) {
            if (auto* error = dynamic_cast<UiErrorPopup*>(popup); error && error->Data())
                keys.push_back(error->Data()->Key);
            if (auto* notice = dynamic_cast<UiNoticePopup*>(popup); notice && notice->Data())
                keys.push_back(notice->Data()->ContentKey);
        }
        return keys;
    }

    bool StepUntil(const std::function<bool()>& condition, double seconds)
    {
        runner->StepUntil(condition, static_cast<int>(seconds * 60.0) + 1);
        return condition();
    }

    // The requests that reached the transport, as "METHOD path" without the query.
    std::vector<std::string> Sent() const
    {
        std::vector<std::string> sent;
        for (const auto& request : transport->Requests()) {
            const char* method = request.method == engine::net::EHttpMethod::GET ? "GET"
                : request.method == engine::net::EHttpMethod::PUT                ? "PUT"
                                                                                 : "POST";
            const std::string path = request.url.substr(0, request.url.find('?'));
            sent.push_back(std::string(method) + " " + path.substr(path.find("/api/")));
        }
        return sent;
    }

    std::unique_ptr<engine::HeadlessRunner> runner;
    std::unique_ptr<engine::net::ScriptedTransport> transport;
    UiController* ui = nullptr;
    NetworkController* network = nullptr;
    Host* host = nullptr;
};

} // namespace korvane::testing
