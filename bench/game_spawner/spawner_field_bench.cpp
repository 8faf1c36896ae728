// The frame of a busy field: the free-standing spawner holds 1,000 shipped monsters of the first
// Monster row around a player that stands still (no unit fights them), while 300 damage numbers
// are alive (new ones every frame, as many as their life lets go). 600 frames at 60 fps after the
// field is filled; the counters give the mean and the 99th percentile of a frame in milliseconds.
//
// Target: a mean of at most 2 ms on one core.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <numeric>
#include <string>
#include <vector>

#include "engine/assets/asset_store.h"
#include "engine/core/game_object.h"
#include "engine/log/log.h"
#include "engine/random/random.h"
#include "engine/runtime/headless_runner.h"
#include "game/battle/actors/actor.h"
#include "game/battle/actors/actor_collection.h"
#include "game/battle/actors/game_world.h"
#include "game/battle/actors/monster/monster_templates.h"
#include "game/battle/presentation/damage_text/damage_text.h"
#include "game/battle/waves/game_player.h"
#include "game/battle/waves/spawner.h"
#include "game/services/assets/resource_controller.h"
#include "game/tables/loader/table_resources.h"
#include "game/tables/rows/row_monster.h"
#include "game/tables/tables.h"

namespace korvane {
namespace {

constexpr int kMonsters = 1000;
constexpr int kFrames = 600;
constexpr int kNumbersAlive = 300;
constexpr float kDensity = 2.0f; // monsters per square world unit
constexpr float kFreeRadius = 3.0f;

class StillPlayer final : public GamePlayer {
public:
    StillPlayer() : m_object(engine::GameObject::Create("StillPlayer")) { RegisterAsActive(); }
    ~StillPlayer() override { UnregisterAsActive(); }
    engine::Transform* GetTransform() override { return m_object ? m_object->GetTransform() : nullptr; }

private:
    engine::Ref<engine::GameObject> m_object;
};

bool LoadShippedContent(std::string* error)
{
    const std::filesystem::path root = KORVANE_BENCH_CONTENT_DIR;
    engine::AssetStore::Main().SetContentRoot(root);
    Pellam::Table::TableResources::SetByteSource(std::make_shared<Pellam::Table::FolderByteSource>(root));
    const Pellam::Table::LoadStatus status = Vessa::Tables::LoadFromResources();
    *error = status.error;
    return status.ok;
}

void BM_SpawnerFieldFrame(benchmark::State& state)
{
    engine::Log::SetDefaultSinkLevel(engine::ELogLevel::ERROR);
    std::string error;
    if (!LoadShippedContent(&error) || Vessa::Tables::Monster().Count() == 0) {
        state.SkipWithError(("the shipped tables did not load: " + error).c_str());
        return;
    }
    engine::ScopedRandomSeed seed(26);
    engine::HeadlessRunner runner;
    engine::AssetStore& store = engine::AssetStore::Main();
    RegisterMonsterTemplates(store);
    RegisterDamageTextTemplate(store);
    Actor::Initialize();
    ActorCollection::instance()->Dispose();
    ActorCollection::instance()->Initialize();
    GameWorld::Initialize({});
    ResourceController::instance()->Initialize();
    engine::GameObject::Create("DamageTextController")->AddComponent<DamageTextController>();
    StillPlayer player;

    auto* object = engine::GameObject::Create("Spawner");
    object->SetActive(false);
    auto* spawner = object->AddComponent<Spawner>();
    spawner->ActorKey = Vessa::Tables::Monster().begin()->Key;
    spawner->KeepAround(kMonsters, kDensity, kFreeRadius);
    object->SetActive(true);
    runner.Step(1);
    spawner->Fill();
    // As many new numbers a frame as keep 300 alive over a number's life; one life of them first,
    // so that 300 are alive when the timing starts.
    const auto* number = store.LoadTemplate(DamageText::kAddress)->GetComponent<DamageText>();
    const int lifeFrames = static_cast<int>(std::ceil(number->AnimDur * 60.0f));
    int shown = 0;
    auto showNumbers = [&shown, lifeFrames](int frame) {
        const int due = (frame + 1) * kNumbersAlive / lifeFrames;
        for (int i = 0; shown < due; ++i, ++shown) {
            const float angle = static_cast<float>(shown) * 0.37f;
            DamageTextController::instance()->ShowText(std::to_string(100 + i),
                                                       {std::cos(angle) * 5.0f, std::sin(angle) * 5.0f, 0.0f}, i % 3);
        }
    };
    int frame = 0;
    for (; frame < lifeFrames; ++frame) {
        showNumbers(frame);
        runner.Step(1);
    }

    std::vector<double> frameMs;
    frameMs.reserve(kFrames);
    for (auto _ : state) {
        frameMs.clear();
        double total = 0.0;
        for (int timed = 0; timed < kFrames; ++timed, ++frame) {
            const auto begin = std::chrono::steady_clock::now();
            showNumbers(frame);
            runner.Step(1);
            const double ms =
                std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - begin).count();
            frameMs.push_back(ms);
            total += ms;
        }
        state.SetIterationTime(total / 1000.0);
    }
    std::vector<double> sorted = frameMs;
    std::sort(sorted.begin(), sorted.end());
    const double mean = std::accumulate(sorted.begin(), sorted.end(), 0.0) / static_cast<double>(sorted.size());
    const std::size_t p99 =
        std::min(sorted.size() - 1, static_cast<std::size_t>(std::ceil(0.99 * static_cast<double>(sorted.size()))) - 1);
    state.counters["mean_ms"] = mean;
    state.counters["p99_ms"] = sorted[p99];
    state.counters["max_ms"] = sorted.back();
    state.counters["monsters"] = spawner->AliveCount();
    state.counters["numbers"] =
        static_cast<double>(DamageTextController::instance()->GetComponentsInChildren<DamageText>(false).size());
    ResourceController::instance()->Dispose();
    ActorCollection::instance()->Dispose();
}
BENCHMARK(BM_SpawnerFieldFrame)->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace korvane
