// A player object over a small AccountLevel table, with the network controller that flushes its
// saves into a store file of the test's own.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/runtime/headless_runner.h"
#include "game/online/network_controller.h"
#include "game/online/network_manager.h"
#include "game/player/korvane_player.h"
#include "game/tables/tables.h"
#include "tests/support/prefs/saved_store.h"

namespace korvane::testing {

class PlayerFixture : public ::testing::Test {
protected:
    // The experience each level needs to leave it; 0 is the last level.
    void UseLevels(const std::vector<int>& requireExp)
    {
        std::vector<Vessa::RowAccountLevel> rows;
        for (std::size_t i = 0; i < requireExp.size(); ++i)
            rows.emplace_back(std::to_string(i + 1), requireExp[i], std::vector<EItemType>{},
                              std::vector<std::string>{}, std::vector<std::string>{}, "", 0, 0);
        ASSERT_TRUE(Vessa::Tables::AccountLevel().Load(std::move(rows)).ok);
    }

    void SetUp() override { Start(); }
    void TearDown() override
    {
        runner.reset();
        NetworkManager::Reset();
        ASSERT_TRUE(Vessa::Tables::AccountLevel().Load({}).ok);
    }

    // A fresh run over an empty store: a new player object that has loaded nothing yet.
    void Start()
    {
        runner.reset();
        NetworkManager::Reset();
        store.Seed({});
        UseLevels({100, 100, 0});
        runner = std::make_unique<engine::HeadlessRunner>();
        network = engine::GameObject::Create("NetworkController")->AddComponent<NetworkController>();
        // The tests read the file after each change: no spacing between writes.
        network->LocalTarget() = LocalSaveTarget(LocalSaveTarget::Options{0.0, {}});
        player = engine::GameObject::Create("KorvanePlayer")->AddComponent<KorvanePlayer>();
        runner->Step();
    }

    // Loads the stored text into the player as its load step does.
    void LoadPlayer(const std::string& stored)
    {
        std::string error;
        ASSERT_TRUE(player->LoadJson(stored, &error)) << stored << ": " << error;
    }

    SavedStore store;
    std::unique_ptr<engine::HeadlessRunner> runner;
    NetworkController* network = nullptr;
    KorvanePlayer* player = nullptr;
};

} // namespace korvane::testing
