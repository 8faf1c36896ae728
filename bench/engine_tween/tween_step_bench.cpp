// Cost of one frame's tween step with 10,000 live tweens, and the heap allocations it makes
// (expected: none). Tweens loop without end so the population stays constant.
#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <new>
#include <vector>

#include "engine/tween/tween_manager.h"

namespace {
// Three benchmarks fill a TweenManager with endlessly looping tweens, then hand it to Measure,
// which runs some untimed steps and times the rest. The replaced operator new counts into this
// process-wide total, so Measure works with the difference between two readings. The tweens write
// through raw pointers into a local vector, which must neither grow nor die while the manager is
// being stepped.
std::atomic<long long> g_allocations{0};
} // namespace

// Counting replacements of the global allocation functions (malloc/free pairs; GCC cannot see that the
// replaced new and delete match).
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void* operator new(std::size_t size)
{
    // Relaxed order is enough because only the total matters; no other data is published through
    // it.
    g_allocations.fetch_add(1, std::memory_order_relaxed);
    // malloc(0) may return null, which would be taken for a failure here, so an empty request asks
    // for one byte.
    if (void* p = std::malloc(size == 0 ? 1 : size))
        return p;
    throw std::bad_alloc();
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
#pragma GCC diagnostic pop

namespace {

using engine::EEase;
using engine::ELoopType;
using engine::TweenManager;
using engine::Vector3;

constexpr float kFrame = 1.0f / 60.0f;

void Measure(benchmark::State& state, TweenManager& manager)
{
    for (int i = 0; i < 10; ++i)
        manager.Step(kFrame, kFrame); // every tween started
    // Read after the setup and the first steps, so their allocations stay out of the figure.
    const long long before = g_allocations.load();
    long long steps = 0;
    for (auto _ : state) {
        manager.Step(kFrame, kFrame);
        ++steps;
    }
    // Taken before the counters below are filled, since adding entries to that map allocates too.
    const long long allocations = g_allocations.load() - before;
    state.counters["allocs_per_step"] = steps > 0 ? static_cast<double>(allocations) / static_cast<double>(steps) : 0.0;
    state.counters["tweens"] = manager.ActiveCount();
}

// state.range(1): 1 cycles through every ease, 0 keeps the default one.
void BM_StepFloatTweens(benchmark::State& state)
{
    const int count = static_cast<int>(state.range(0));
    const bool allEases = state.range(1) != 0;
    TweenManager manager;
    // Given its full size up front: growing it later would move the elements and leave the
    // captured pointers dangling.
    std::vector<float> values(static_cast<std::size_t>(count), 0.0f);
    for (int i = 0; i < count; ++i) {
        float* v = &values[static_cast<std::size_t>(i)];
        // Durations run from 0.5 s (i = 0) to 0.999 s (i = 499) and then repeat, so the loop ends
        // are spread over many frames.
        manager.To<float>([v] { return *v; }, [v](float x) { *v = x; }, 100.0f, 0.5f + 0.001f * (i % 500))
            .SetEase(allEases ? static_cast<EEase>(i % 31) : engine::kDefaultEase)
            .SetLoops(-1, ELoopType::YOYO);
    }
    Measure(state, manager);
    benchmark::DoNotOptimize(values.data());
}
BENCHMARK(BM_StepFloatTweens)->Args({10000, 0})->Args({10000, 1})->Unit(benchmark::kMicrosecond);

void BM_StepVectorTweensAndShakes(benchmark::State& state)
{
    const int count = static_cast<int>(state.range(0));
    TweenManager manager;
    std::vector<Vector3> values(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) {
        Vector3* v = &values[static_cast<std::size_t>(i)];
        // One in ten is a shake: 10,000 gives 1,000 shakes and 9,000 vector tweens.
        if (i % 10 == 0) {
            manager.Shake([v] { return *v; }, [v](Vector3 x) { *v = x; }, 1.0f, Vector3(1, 1, 0)).SetLoops(-1);
        } else {
            manager.To<Vector3>([v] { return *v; }, [v](Vector3 x) { *v = x; }, Vector3(1, 2, 3), 1.0f)
                .SetLoops(-1, ELoopType::RESTART);
        }
    }
    Measure(state, manager);
    benchmark::DoNotOptimize(values.data());
}
BENCHMARK(BM_StepVectorTweensAndShakes)->Arg(10000)->Unit(benchmark::kMicrosecond);

void BM_StepSequences(benchmark::State& state)
{
    const int count = static_cast<int>(state.range(0)); // tweens, four per sequence
    TweenManager manager;
    std::vector<float> values(static_cast<std::size_t>(count), 0.0f);
    // The inner loop writes up to index i + 3, so count must be a multiple of four; 10,000 makes
    // 2,500 sequences.
    for (int i = 0; i < count; i += 4) {
        engine::Sequence s = manager.CreateSequence();
        for (int k = 0; k < 4; ++k) {
            float* v = &values[static_cast<std::size_t>(i + k)];
            s.Append(manager.To<float>([v] { return *v; }, [v](float x) { *v = x; }, 1.0f, 0.25f));
        }
        // The loop is set on the sequence, not on its four tweens, so the chain repeats as a
        // whole.
        s.SetLoops(-1, ELoopType::YOYO);
    }
    Measure(state, manager);
    benchmark::DoNotOptimize(values.data());
}
BENCHMARK(BM_StepSequences)->Arg(10000)->Unit(benchmark::kMicrosecond);

} // namespace
