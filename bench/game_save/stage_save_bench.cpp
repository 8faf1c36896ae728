// A stage's frames with saving on over a slow disk against the same stage with saving off. The
// busy stage (tests/support/busy_stage: a shipped stage, 100 monsters kept on the field, the
// player's 21 dice units firing) kills monsters every frame, so the mission counts change every
// frame and the store file is replaced once a second. The store also holds late-game records
// (about 0.1 MB), so each snapshot is as large as a late player's. The slow disk holds every
// replace 200 ms before its rename (busy phone storage was measured at 20 to 600 ms). The replace runs on the store's
// writer thread, so the frame pays only for its snapshot: the p99 of the frames with saving on should be within 1 ms of
// the p99 with saving off. It reports; it does not fail.
//
//   game_save_bench --benchmark_filter=StageFrames   (taskset -c 2 for steady numbers)
#include <benchmark/benchmark.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "engine/prefs/preference_store.h"
#include "game/online/network_controller.h"
#include "tests/support/busy_stage/busy_stage.h"

namespace korvane {
namespace {

constexpr int kWarmupFrames = 600;
constexpr int kTimedFrames = 3600; // a minute of the stage
constexpr int kDiskMilliseconds = 200;
// Texts of the size of a late player's records, under keys of their own beside the game's.
constexpr int kExtraRecords = 18;
constexpr std::size_t kExtraRecordBytes = 6000;

struct StageFrames {
    double p99Ms = 0.0;
    double meanMs = 0.0;
    double maxMs = 0.0;
    int replaces = 0;
    bool started = false;
};

// The store of the running session, opened again over a disk that takes diskMs for each replace.
void SlowTheDisk(int diskMs, std::shared_ptr<std::atomic<int>> replaces)
{
    engine::Prefs::Save();
    const std::filesystem::path folder = engine::Prefs::Store().FilePath().parent_path();
    engine::Prefs::Reset(); // lets go of the folder's lock
    engine::PreferenceStoreOptions options;
    options.beforeRename = [diskMs, replaces](const std::filesystem::path&) {
        std::this_thread::sleep_for(std::chrono::milliseconds(diskMs));
        ++*replaces;
        return true;
    };
    engine::Prefs::Install(engine::PreferenceStore::Open(folder, std::move(options)));
    for (int i = 0; i < kExtraRecords; ++i)
        engine::Prefs::SetString("bench_record_" + std::to_string(i), std::string(kExtraRecordBytes, 'r'));
}

StageFrames PlayStage(bool saving)
{
    StageFrames result;
    testing::BusyStage stage({.monsters = 100, .seed = 1});
    if (!stage.Start())
        return result;
    result.started = true;
    auto replaces = std::make_shared<std::atomic<int>>(0);
    if (saving)
        SlowTheDisk(kDiskMilliseconds, replaces);
    else if (NetworkController* network = NetworkController::instance())
        network->StopSaving();
    for (int i = 0; i < kWarmupFrames; ++i)
        stage.StepFrame();
    std::vector<double> frames;
    frames.reserve(kTimedFrames);
    for (int i = 0; i < kTimedFrames; ++i) {
        const auto start = std::chrono::steady_clock::now();
        stage.StepFrame();
        frames.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    }
    engine::Prefs::Store().WaitForWrites();
    result.replaces = replaces->load();
    std::sort(frames.begin(), frames.end());
    result.p99Ms = frames[frames.size() * 99 / 100];
    result.maxMs = frames.back();
    double sum = 0.0;
    for (const double ms : frames)
        sum += ms;
    result.meanMs = sum / static_cast<double>(frames.size());
    return result;
}

void BM_StageFramesWithSavingOnAndOff(benchmark::State& state)
{
    StageFrames off, on;
    for (auto _ : state) {
        off = PlayStage(false);
        on = PlayStage(true);
    }
    if (!off.started || !on.started) {
        state.SkipWithError("the busy stage did not start");
        return;
    }
    state.counters["p99_ms_off"] = off.p99Ms;
    state.counters["p99_ms_on"] = on.p99Ms;
    state.counters["p99_diff_ms"] = on.p99Ms - off.p99Ms;
    state.counters["mean_ms_off"] = off.meanMs;
    state.counters["mean_ms_on"] = on.meanMs;
    state.counters["max_ms_on"] = on.maxMs;
    state.counters["replaces_on"] = on.replaces;
    state.counters["disk_ms"] = kDiskMilliseconds;
    state.SetLabel(on.p99Ms - off.p99Ms <= 1.0 ? "p99 within 1 ms" : "p99 NOT within 1 ms");
}
BENCHMARK(BM_StageFramesWithSavingOnAndOff)->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace korvane
