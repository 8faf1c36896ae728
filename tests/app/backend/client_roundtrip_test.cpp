// A game client's saved records through the stand-in: a fresh client loads them back byte for
// byte, over libcurl and real sockets.
#include <gtest/gtest.h>

#include "engine/assets/asset_store.h"
#include "engine/codec/json_record.h"
#include "engine/core/behaviour.h"
#include "engine/core/game_object.h"
#include "engine/runtime/device_clock.h"
#include "engine/runtime/headless_runner.h"
#include "game/core/time/time_manager.h"
#include "game/online/error_handler.h"
#include "game/online/game_network.h"
#include "game/online/network_controller.h"
#include "game/online/network_manager.h"
#include "game/player/records/pass_through_record.h"
#include "game/ui/ui_controller.h"
#include "tests/app/backend/backend_fixture.h"

namespace korvane {
namespace {

// Adds nothing of its own; the tests need a behaviour on which to start routines.
class Host : public engine::Behaviour {};

// A saved system whose record is the given text, byte for byte.
PassThroughRecord Record(ETableName table, std::string_view json)
{
    PassThroughRecord record(table);
    record.LoadJson(json, nullptr);
    return record;
}

// One client process: its own runtime on the device's real clock (the backend's times are real).
class Client {
public:
    // Builds the runtime, clears the static managers, and only then sets the backend address and
    // creates the network objects.
    explicit Client(const std::string& baseUrl)
    {
        engine::RunnerOptions options;
        options.clockStart = engine::SystemDeviceClock().UtcNow();
        runner = std::make_unique<engine::HeadlessRunner>(options);
        Reset();
        NetworkManager::SetBackendOverride(baseUrl);
        UiController::RegisterTemplates(engine::AssetStore::Main());
        ui = UiController::instance();
        ErrorHandler::Install();
        const auto sinceEpoch = engine::DeviceClock::UtcNow().time_since_epoch();
        // DateTime counts ticks of 100 ns, so the nanoseconds since the Unix epoch are divided by
        // 100: one second is 1,000,000,000 ns, or 10,000,000 ticks.
        TimeManager::Initialize(
            engine::DateTime(engine::DateTime::UnixEpochTicks +
                                 std::chrono::duration_cast<std::chrono::nanoseconds>(sinceEpoch).count() / 100,
                             engine::EDateTimeKind::UTC));
        network = engine::GameObject::Create("NetworkController")->AddComponent<NetworkController>();
        network->InitializeFromAuth("player-1");
        host = engine::GameObject::Create("host")->AddComponent<Host>();
    }
    // The runtime ends before the managers are cleared, so none of its routines can run against
    // managers already reset.
    ~Client()
    {
        runner.reset();
        Reset();
    }

    // These managers keep their state in statics, which would otherwise pass from one Client to
    // the next within the test process.
    static void Reset()
    {
        NetworkManager::Reset();
        GameNetwork::Reset();
        NetworkController::ResetForTests();
        TimeManager::ResetForTests();
        ErrorHandler::Reset();
    }

    // Tests the condition once more after stepping, so false means that the frames ran out before
    // it held.
    bool StepUntil(const std::function<bool()>& condition, int frames = 600)
    {
        runner->StepUntil(condition, frames);
        return condition();
    }

    // The backend serves records only to a user who logged in.
    bool LogIn()
    {
        // Shared with the callback, which may still be held by the routine after StepUntil has
        // given up and this function has returned.
        const auto loggedIn = std::make_shared<bool>(false);
        host->StartRoutine(NetworkController::RequestLogIn([loggedIn] { *loggedIn = true; }));
        return StepUntil([loggedIn] { return *loggedIn; });
    }

    std::unique_ptr<engine::HeadlessRunner> runner;
    UiController* ui = nullptr;
    NetworkController* network = nullptr;
    Host* host = nullptr;
};

class ClientRoundTripTest : public testing::BackendFixture {};

TEST_F(ClientRoundTripTest, SavedRecordsComeBackByteIdenticalInAFreshClientsLoad)
{
    // The texts include non-ASCII letters, an emoji, escaped quotes and an escaped newline. The
    // empty object is a saved record too, unlike Shop, which is never saved.
    const std::vector<PassThroughRecord> records = {
        Record(ETableName::KorvanePlayer, R"({"Level":3,"LevelExp":20,"Grade":1})"),
        Record(ETableName::Dice, R"({"Dices":[{"Key":"dice_fire","Level":7,"Nick":"Grüße 🎲 \"x\"\n"}]})"),
        Record(ETableName::Formation, "{}"),
    };
    {
        // The inner scope destroys this client before the fresh one is built, so the records can
        // reach the second only through the backend.
        Client first(BaseUrl());
        ASSERT_TRUE(first.LogIn());
        for (const PassThroughRecord& record : records)
            first.network->Save(record);
        // The three saves are made with no frame stepped between them and go out together, so the
        // count to wait for is one batch, not three.
        ASSERT_TRUE(first.StepUntil([] { return NetworkController::SaveBatches().stored == 1; }));
        EXPECT_TRUE(first.ui->ActivePopups().empty());
    }
    Client fresh(BaseUrl());
    ASSERT_TRUE(fresh.LogIn());
    std::map<std::string, std::string> loaded;
    int done = 0;
    for (const std::string table : {"KorvanePlayer", "Dice", "Formation", "Shop"}) {
        // The callback runs in later frames, after this pass of the loop has ended, so it holds
        // its own copy of table; loaded outlives the loop and is taken by reference.
        engine::Routine load = NetworkController::RequestLoad(table, [&loaded, table](const std::string& text) {
            loaded[table] = text;
            return true;
        });
        // The lambda captures nothing and takes its values as parameters. Parameters are kept in
        // the coroutine's frame, while captures would be gone with the temporary lambda at the end
        // of this statement.
        fresh.host->StartRoutine([](engine::Routine inner, int* count) -> engine::Routine {
            co_await std::move(inner);
            ++*count;
        }(std::move(load), &done));
    }
    // One count for each of the four tables requested, Shop included.
    ASSERT_TRUE(fresh.StepUntil([&] { return done == 4; }));
    for (const PassThroughRecord& record : records)
        EXPECT_EQ(loaded[std::string(record.tableName())], record.SaveJson()) << record.tableName();
    EXPECT_EQ(loaded["Shop"], ""); // no record: the system keeps its defaults
    EXPECT_TRUE(fresh.ui->ActivePopups().empty());
}

} // namespace
} // namespace korvane
