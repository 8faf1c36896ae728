// A warm frame of the lobby with the home tab shown: a new player's lobby scene started on its own
// over the shipped content, the gold boost spent a little so its timer counts down, the account's
// experience bar, the counters and the red dots live. A counting global operator new checks that
// such frames allocate nothing once warm (allocs_per_frame should read 0); the frame's draw list,
// which the engine builds into a fresh list each frame, is counted on its own.
#include <benchmark/benchmark.h>

#include <memory>

#include "bench/support/counting_new.h"
#include "engine/assets/asset_store.h"
#include "engine/core/object.h"
#include "engine/prefs/preference_store.h"
#include "engine/present/draw_list.h"
#include "engine/render/screen.h"
#include "engine/runtime/headless_runner.h"
#include "engine/scene/scene_manager.h"
#include "game/player/korvane_player.h"
#include "game/progression/boosts/boost.h"
#include "game/screens/lobby/lobby_canvas.h"
#include "game/startup/game_scenes.h"
#include "game/tables/loader/table_resources.h"

namespace korvane {
namespace {

struct Lobby {
    engine::HeadlessRunner runner;
    bool ok = false;

    Lobby()
    {
        const std::filesystem::path root = KORVANE_BENCH_CONTENT_DIR;
        engine::AssetStore::Main().SetContentRoot(root);
        Pellam::Table::TableResources::SetByteSource(std::make_shared<Pellam::Table::FolderByteSource>(root));
        engine::Prefs::Reset();
        engine::Screen::Reset();
        ResetGameState();
        RegisterGameScenes();
        engine::SceneManager::LoadSceneAsync(scene_name::kLobby);
        runner.StepUntil(
            [] {
                const auto* manager = engine::Object::FindObjectOfType<LobbyManager>();
                return manager && manager->Started();
            },
            600);
        KorvanePlayer* player = KorvanePlayer::Player();
        if (!player || !player->BoostSys() || !player->BoostSys()->GoldPerKill())
            return;
        player->BoostSys()->GoldPerKill()->OnProcessBoost(-10);
        runner.Step(240); // warm up: layout, list capacities, a few timer seconds
        ok = engine::Object::FindObjectOfType<LobbyManager>() != nullptr;
    }
};

void BM_LobbyHomeFrame(benchmark::State& state)
{
    Lobby lobby;
    if (!lobby.ok) {
        state.SkipWithError("the lobby did not start");
        return;
    }
    long long frames = 0;
    long long drawAllocations = 0;
    const long long before = g_allocations;
    for (auto _ : state) {
        g_counting = true;
        lobby.runner.Step(1);
        g_counting = false;
        const long long stepped = g_allocations;
        g_counting = true;
        benchmark::DoNotOptimize(engine::BuildDrawList());
        g_counting = false;
        drawAllocations += g_allocations - stepped;
        ++frames;
    }
    const double count = static_cast<double>(frames ? frames : 1);
    state.counters["allocs_per_frame"] =
        benchmark::Counter(static_cast<double>(g_allocations - before - drawAllocations) / count);
    state.counters["draw_list_allocs_per_frame"] = benchmark::Counter(static_cast<double>(drawAllocations) / count);
}
BENCHMARK(BM_LobbyHomeFrame)->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace korvane
