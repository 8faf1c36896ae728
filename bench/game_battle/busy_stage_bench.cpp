// The busy stage: the game entered headless on a shipped stage with a fixed seed, monsters kept
// at N on the field, the player's 21 dice units firing bouncing and piercing shots. For each N it
// prints the frame time (mean, p99, max), the split by phase, the live counts, the heap allocations per frame
// after the warm-up and the peak resident memory, and at the end one comparable line per N. A
// frame is the refill of the field up to N (the spawns) and the game's frame:
//
//   busy-stage monsters=1000 frames=3600 mean_ms=1.23 p99_ms=2.34 max_ms=3.45 allocs_per_frame=0 peak_mib=41.2 hash=…
//
// Usage: game_battle_bench [--sizes=100,200,300,1000,3000] [--frames=3600] [--warmup=1200] [--seed=1] [--volley=N]
// (run it on one core: taskset -c 2 game_battle_bench). Any --benchmark_… flag runs the smaller
// Google Benchmark cases of this folder instead.
//
// The projectiles per projectile action (the volley) follow the size unless --volley sets one for
// all: about two live projectiles per monster up to ~2,000 (N = 200 → ~450, N = 1000 → ~1,700 with
// peaks near 2,000), as a busy stage of that size has. The field holds the saves of a real run:
// with TMPDIR on a RAM disk the file replaces cost no device time.
#include <benchmark/benchmark.h>

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <iterator>
#include <new>
#include <string>
#include <vector>

#include "engine/core/frame_profile.h"
#include "engine/physics/physics2d.h"
#include "tests/support/busy_stage/busy_stage.h"

// Every heap allocation of the process passes here; only those made while counting are counted.
namespace {
bool g_counting = false;
std::size_t g_allocations = 0;

void* Allocate(std::size_t size)
{
    if (g_counting)
        ++g_allocations;
    if (void* memory = std::malloc(size ? size : 1))
        return memory;
    throw std::bad_alloc();
}

void* AllocateAligned(std::size_t size, std::align_val_t alignment)
{
    if (g_counting)
        ++g_allocations;
    const auto align = std::max(static_cast<std::size_t>(alignment), sizeof(void*));
    void* memory = nullptr;
    if (posix_memalign(&memory, align, size ? size : 1) == 0)
        return memory;
    throw std::bad_alloc();
}
} // namespace

void* operator new(std::size_t size) { return Allocate(size); }
void* operator new[](std::size_t size) { return Allocate(size); }
void* operator new(std::size_t size, const std::nothrow_t&) noexcept
{
    try {
        return Allocate(size);
    } catch (...) {
        return nullptr;
    }
}
void* operator new[](std::size_t size, const std::nothrow_t& tag) noexcept { return operator new(size, tag); }
void* operator new(std::size_t size, std::align_val_t alignment) { return AllocateAligned(size, alignment); }
void* operator new[](std::size_t size, std::align_val_t alignment) { return AllocateAligned(size, alignment); }
void operator delete(void* memory) noexcept { std::free(memory); }
void operator delete[](void* memory) noexcept { std::free(memory); }
void operator delete(void* memory, std::size_t) noexcept { std::free(memory); }
void operator delete[](void* memory, std::size_t) noexcept { std::free(memory); }
void operator delete(void* memory, std::align_val_t) noexcept { std::free(memory); }
void operator delete[](void* memory, std::align_val_t) noexcept { std::free(memory); }
void operator delete(void* memory, std::size_t, std::align_val_t) noexcept { std::free(memory); }
void operator delete[](void* memory, std::size_t, std::align_val_t) noexcept { std::free(memory); }

namespace {

using korvane::testing::BusyStage;
using korvane::testing::BusyStageConfig;
using korvane::testing::BusyStageCounts;

struct Settings {
    std::vector<int> sizes{100, 200, 300, 1000, 3000};
    int frames = 3600;
    // Long enough for the projectile and damage-number pools to reach their peak sizes, so the
    // counted frames show what a steady battle allocates rather than the pools growing.
    int warmup = 1200;
    std::uint64_t seed = 1;
    // Projectiles per projectile action of the dice's skills for every size (0: the shipped
    // counts); below 0 the volley follows the size (VolleyFor).
    int volley = -1;
};

// The volley that gives about two live projectiles per monster, measured at seed 1: the counts
// grow slower than the volley (piercing shots end on the first monsters they meet in a thin
// field) and level off near 2,000 above N = 1000.
int VolleyFor(int monsters)
{
    struct Point {
        int monsters, volley;
    };
    static constexpr Point kPoints[] = {{100, 3}, {200, 5}, {300, 8}, {1000, 60}};
    if (monsters <= kPoints[0].monsters)
        return kPoints[0].volley;
    for (std::size_t i = 1; i < std::size(kPoints); ++i) {
        if (monsters <= kPoints[i].monsters) {
            const Point a = kPoints[i - 1], b = kPoints[i];
            return a.volley + (b.volley - a.volley) * (monsters - a.monsters) / (b.monsters - a.monsters);
        }
    }
    return kPoints[std::size(kPoints) - 1].volley;
}

double PeakMiB()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_maxrss) / 1024.0; // kilobytes on Linux
}

struct Live {
    double sum = 0.0;
    std::size_t max = 0;
    void Add(std::size_t value)
    {
        sum += static_cast<double>(value);
        max = std::max(max, value);
    }
};

// One size in this process; the table goes to stdout, the summary line into `summary`.
std::string RunSize(int monsters, const Settings& settings)
{
    BusyStageConfig config;
    config.monsters = monsters;
    config.seed = settings.seed;
    config.volley = settings.volley < 0 ? VolleyFor(monsters) : settings.volley;
    BusyStage stage(config);
    if (!stage.Start()) {
        std::printf("busy stage %d: the stage never started\n", monsters);
        return {};
    }
    for (int i = 0; i < settings.warmup; ++i)
        stage.StepFrame();

    static const int kRefillSlot = engine::FrameProfile::Slot("refill (spawns)");
    // Frames alternate: even ones are timed whole with the phase timers off, odd ones run with
    // the timers on and give the split (so the timers' own cost stays out of the frame figures).
    const int slots = engine::FrameProfile::kMaxSlots;
    std::vector<double> frameMs;
    frameMs.reserve(static_cast<std::size_t>(settings.frames));
    std::vector<double> phaseSeconds(static_cast<std::size_t>(slots), 0.0);
    int profiledFrames = 0;
    Live liveMonsters, liveProjectiles, liveEffects, liveNumbers;
    Live colliders, pairs, enters, stays, exits, cells;
    double cellSizeSum = 0.0;
    int samples = 0;
    std::size_t allocations = 0;
    for (int frame = 0; frame < settings.frames; ++frame) {
        const bool profiled = frame % 2 == 1;
        if (profiled) {
            engine::FrameProfile::Clear();
            engine::FrameProfile::Enable(true);
        }
        g_allocations = 0;
        g_counting = true;
        // The refill is the frame's too: in a stage, the spawner sends its monsters out within
        // the frame. The cool times put back after it are the benchmark's setting, not counted.
        const auto begin = std::chrono::steady_clock::now();
        {
            const engine::ProfileScope scope(kRefillSlot);
            stage.Refill();
        }
        const auto refilled = std::chrono::steady_clock::now();
        g_counting = false;
        stage.KeepCoolTimes();
        g_counting = true;
        const auto resumed = std::chrono::steady_clock::now();
        stage.GameFrame();
        const auto end = std::chrono::steady_clock::now();
        g_counting = false;
        allocations += g_allocations;
        if (profiled) {
            engine::FrameProfile::Enable(false);
            for (int s = 0; s < engine::FrameProfile::SlotCount(); ++s)
                phaseSeconds[static_cast<std::size_t>(s)] += engine::FrameProfile::Seconds(s);
            ++profiledFrames;
        } else {
            frameMs.push_back(std::chrono::duration<double, std::milli>((refilled - begin) + (end - resumed)).count());
        }
        if (frame % 60 == 0) {
            const BusyStageCounts counts = stage.Counts();
            liveMonsters.Add(counts.monsters);
            liveProjectiles.Add(counts.projectiles);
            liveEffects.Add(counts.effects);
            liveNumbers.Add(counts.damageNumbers);
            const engine::ContactStepStats& step = engine::Physics2D::LastStepStats();
            colliders.Add(step.colliders);
            pairs.Add(step.pairs);
            enters.Add(step.enters);
            stays.Add(step.stays);
            exits.Add(step.exits);
            cells.Add(step.gridCells);
            cellSizeSum += step.cellSize;
            ++samples;
        }
    }
    std::vector<double> sorted = frameMs;
    std::sort(sorted.begin(), sorted.end());
    double mean = 0.0;
    for (double ms : frameMs)
        mean += ms;
    mean /= static_cast<double>(std::max<std::size_t>(1, frameMs.size()));
    const double p99 = sorted.empty() ? 0.0 : sorted[std::min(sorted.size() - 1, sorted.size() * 99 / 100)];
    const double max = sorted.empty() ? 0.0 : sorted.back();
    const double allocsPerFrame = static_cast<double>(allocations) / settings.frames;
    const double peak = PeakMiB();
    const std::uint64_t hash = stage.Hash();

    std::printf("busy stage: %d monsters, %zu dice units (volley %d), %d frames at 60 fps after %d warm-up frames, "
                "seed %llu, %d kills\n",
                monsters, stage.DiceUnits(), config.volley, settings.frames, settings.warmup,
                static_cast<unsigned long long>(settings.seed), stage.Kills());
    std::printf("  frame (every other frame, timers off): mean %.3f ms  p99 %.3f ms  max %.3f ms\n", mean, p99, max);
    double phaseTotal = 0.0;
    for (int s = 0; s < engine::FrameProfile::SlotCount(); ++s)
        phaseTotal += phaseSeconds[static_cast<std::size_t>(s)];
    std::printf("  phase (the other frames, timers on)      mean ms   share\n");
    for (int s = 0; s < engine::FrameProfile::SlotCount(); ++s) {
        const double seconds = phaseSeconds[static_cast<std::size_t>(s)];
        const std::string name(engine::FrameProfile::Name(s));
        std::printf("    %-36s %8.3f  %5.1f %%\n", name.c_str(), seconds * 1e3 / std::max(1, profiledFrames),
                    phaseTotal > 0.0 ? seconds * 100.0 / phaseTotal : 0.0);
    }
    const double n = std::max(1, samples);
    std::printf("  live (mean / max of one frame a second): monsters %.0f / %zu  projectiles %.0f / %zu  "
                "effects %.0f / %zu  damage numbers %.0f / %zu\n",
                liveMonsters.sum / n, liveMonsters.max, liveProjectiles.sum / n, liveProjectiles.max,
                liveEffects.sum / n, liveEffects.max, liveNumbers.sum / n, liveNumbers.max);
    std::printf("  contact step (mean / max): colliders %.0f / %zu  pairs %.0f / %zu  enters %.0f  stays %.0f  "
                "exits %.0f  grid cells %.0f  cell size %.3f\n",
                colliders.sum / n, colliders.max, pairs.sum / n, pairs.max, enters.sum / n, stays.sum / n,
                exits.sum / n, cells.sum / n, cellSizeSum / n);
    std::printf("  heap allocations: %.2f per frame (%zu in %d frames)\n", allocsPerFrame, allocations,
                settings.frames);
    std::printf("  peak resident memory: %.1f MiB\n", peak);
    std::fflush(stdout);

    char line[256];
    std::snprintf(line, sizeof line,
                  "busy-stage monsters=%d frames=%d mean_ms=%.2f p99_ms=%.2f max_ms=%.2f allocs_per_frame=%.2f "
                  "peak_mib=%.1f hash=%016llx",
                  monsters, settings.frames, mean, p99, max, allocsPerFrame, peak,
                  static_cast<unsigned long long>(hash));
    return line;
}

// Each size runs in a child process, so that its peak memory is its own.
int RunTable(const Settings& settings)
{
    std::vector<std::string> summaries;
    for (int monsters : settings.sizes) {
        int channel[2];
        if (pipe(channel) != 0)
            return 1;
        std::fflush(stdout);
        const pid_t child = fork();
        if (child == 0) {
            close(channel[0]);
            const std::string summary = RunSize(monsters, settings);
            const ssize_t written = write(channel[1], summary.data(), summary.size());
            close(channel[1]);
            std::fflush(stdout);
            _exit(written == static_cast<ssize_t>(summary.size()) ? 0 : 1);
        }
        close(channel[1]);
        std::string summary;
        char buffer[256];
        for (ssize_t got; (got = read(channel[0], buffer, sizeof buffer)) > 0;)
            summary.append(buffer, static_cast<std::size_t>(got));
        close(channel[0]);
        int status = 0;
        waitpid(child, &status, 0);
        summaries.push_back(summary.empty() ? "busy-stage monsters=" + std::to_string(monsters) + " failed" : summary);
    }
    for (const std::string& summary : summaries)
        std::printf("%s\n", summary.c_str());
    return 0;
}

std::vector<int> ParseSizes(const char* text)
{
    std::vector<int> sizes;
    for (const char* p = text; *p;) {
        sizes.push_back(std::atoi(p));
        p = std::strchr(p, ',');
        if (!p)
            break;
        ++p;
    }
    return sizes;
}

} // namespace

int main(int argc, char** argv)
{
    Settings settings;
    bool googleBenchmark = false;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg.rfind("--benchmark", 0) == 0)
            googleBenchmark = true;
        else if (arg.rfind("--sizes=", 0) == 0)
            settings.sizes = ParseSizes(argv[i] + 8);
        else if (arg.rfind("--frames=", 0) == 0)
            settings.frames = std::max(2, std::atoi(argv[i] + 9));
        else if (arg.rfind("--warmup=", 0) == 0)
            settings.warmup = std::max(0, std::atoi(argv[i] + 9));
        else if (arg.rfind("--seed=", 0) == 0)
            settings.seed = std::strtoull(argv[i] + 7, nullptr, 10);
        else if (arg.rfind("--volley=", 0) == 0)
            settings.volley = std::max(0, std::atoi(argv[i] + 9));
    }
    if (googleBenchmark) {
        benchmark::Initialize(&argc, argv);
        benchmark::RunSpecifiedBenchmarks();
        benchmark::Shutdown();
        return 0;
    }
    return RunTable(settings);
}
