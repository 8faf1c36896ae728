// A headless run with the network controller, whose saves flush into a store file of the test's
// own at the end of each frame, and helpers that fill the tables the progression systems read.
// The device clock stands still unless a test moves it, so the game clock is the test's.
#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/runtime/headless_runner.h"
#include "game/core/time/time_manager.h"
#include "game/online/network_controller.h"
#include "game/online/network_manager.h"
#include "game/tables/tables.h"
#include "tests/support/prefs/saved_store.h"

namespace korvane::testing {

inline Vessa::RowItem ItemRow(std::string key, std::int64_t defaultValue, std::int64_t max,
                              EItemType type = EItemType::CURRENCY, std::int64_t min = 0)
{
    return Vessa::RowItem(std::move(key), "", "", type, true, defaultValue, min, max, "");
}

inline Vessa::RowStage StageRow(std::string key, EStageType type = EStageType::NORMAL,
                                std::vector<std::string> rewardKeys = {}, std::vector<std::int64_t> rewardValues = {},
                                float killReward = 0, float bossScale = 0)
{
    return Vessa::RowStage(std::move(key), "stage_name", "", {}, "", "", 1, 1, {}, {}, type, 60, "",
                           std::move(rewardKeys), std::move(rewardValues), "gold", killReward, bossScale);
}

class ProgressionFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        TimeManager::ResetForTests();
        NetworkManager::Reset();
        store.Seed({});
        engine::RunnerOptions options;
        options.clockFollowsFrames = false;
        runner = std::make_unique<engine::HeadlessRunner>(options);
        network = engine::GameObject::Create("NetworkController")->AddComponent<NetworkController>();
        // The tests read the file after each frame, and their clock stands still: no spacing.
        network->LocalTarget() = LocalSaveTarget(LocalSaveTarget::Options{0.0, {}});
        runner->Step();
    }
    void TearDown() override
    {
        runner.reset();
        TimeManager::ResetForTests();
        NetworkManager::Reset();
        EXPECT_TRUE(Vessa::Tables::Item().Load({}).ok);
        EXPECT_TRUE(Vessa::Tables::Stage().Load({}).ok);
    }

    void UseItems(std::vector<Vessa::RowItem> rows) { ASSERT_TRUE(Vessa::Tables::Item().Load(std::move(rows)).ok); }
    void UseStages(std::vector<Vessa::RowStage> rows) { ASSERT_TRUE(Vessa::Tables::Stage().Load(std::move(rows)).ok); }

    // Starts the game clock at the device's time.
    void StartClock() { TimeManager::Initialize(DeviceNow()); }
    engine::DateTime DeviceNow() const
    {
        const auto ns = runner->Clock().UtcNow().time_since_epoch().count();
        return engine::DateTime(engine::DateTime::UnixEpochTicks + ns / 100, engine::EDateTimeKind::UTC);
    }
    // Moves the device clock (and so the game clock) on, then runs one frame for the timers.
    void Advance(std::chrono::seconds by)
    {
        runner->Clock().Advance(by);
        runner->Step();
    }

    // The stored text of a record, as the file on disk holds it after the frame's flush.
    std::string OnDisk(const std::string& table) const
    {
        const auto values = store.OnDisk();
        const auto found = values.find(table);
        return found == values.end() ? std::string() : found->second;
    }

    SavedStore store;
    std::unique_ptr<engine::HeadlessRunner> runner;
    NetworkController* network = nullptr;
};

} // namespace korvane::testing
