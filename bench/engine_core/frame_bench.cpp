// Frame cost of a busy scene: 10,000 behaviours with an Update and 10,000 live routines, stepped
// by the headless runner. A counting global operator new checks that steady frames allocate
// nothing; the figure is reported as the allocs_per_frame counter (it should read 0).
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <new>

#include "bench/support/counting_new.h"
#include "engine/core/behaviour.h"
#include "engine/routine/waits.h"
#include "engine/runtime/headless_runner.h"

namespace {

constexpr int kBehaviours = 10000;
// Routines are started from the loop over the behaviours, at most one for each, so a value above
// kBehaviours would not start more of them.
constexpr int kRoutines = 10000;

class Mover : public engine::Behaviour {
public:
    long long updates = 0;
    long long resumes = 0;

    engine::Routine Tick()
    {
        for (;;) {
            co_await engine::NextFrame();
            ++resumes;
        }
    }
    // Alternates a timed wait with a condition on the counter that Update raises. The condition
    // holds a pointer to this object, so the object must outlive the routine's wait.
    engine::Routine Blink()
    {
        for (;;) {
            co_await engine::WaitForSeconds(0.25);
            ++resumes;
            co_await engine::WaitUntil([this] { return updates % 2 == 0; });
        }
    }

protected:
    void Update() override
    {
        ++updates;
        GetTransform()->SetLocalPosition(GetTransform()->LocalPosition() + engine::Vector3(0.01f, 0.0f, 0.0f));
    }
};

struct BusyScene {
    // As a member, the runner is constructed before the constructor's body creates the first
    // object.
    engine::HeadlessRunner runner;

    explicit BusyScene(bool mixedWaits)
    {
        for (int i = 0; i < kBehaviours; ++i) {
            Mover* mover = engine::GameObject::Create("Mover")->AddComponent<Mover>();
            // The condition reads as (mixedWaits && i % 2): with mixed waits the 5,000 odd movers
            // blink and the 5,000 even ones tick; otherwise all 10,000 tick.
            if (i < kRoutines)
                mover->StartRoutine(mixedWaits && i % 2 ? mover->Blink() : mover->Tick());
        }
        runner.Step(30); // warm up: Start, list capacities
    }
};

void Step(benchmark::State& state, BusyScene& scene)
{
    long long frames = 0;
    const long long before = g_allocations;
    for (auto _ : state) {
        // Counting is on just for the step, which keeps the benchmark library's own work between
        // iterations out of the figure.
        g_counting = true;
        scene.runner.Step(1);
        g_counting = false;
        ++frames;
    }
    // An average over the frames: 500 allocations in 1,000 frames read as 0.5. The fallback to 1
    // avoids dividing by zero when no iteration ran.
    state.counters["allocs_per_frame"] =
        benchmark::Counter(static_cast<double>(g_allocations - before) / static_cast<double>(frames ? frames : 1));
    state.counters["behaviours"] = kBehaviours;
    state.counters["routines"] = static_cast<double>(engine::RoutineScheduler::RunningCount());
}

void BM_FrameNextFrameRoutines(benchmark::State& state)
{
    BusyScene scene(false);
    Step(state, scene);
}
BENCHMARK(BM_FrameNextFrameRoutines)->Unit(benchmark::kMicrosecond);

void BM_FrameMixedWaits(benchmark::State& state)
{
    BusyScene scene(true);
    Step(state, scene);
}
BENCHMARK(BM_FrameMixedWaits)->Unit(benchmark::kMicrosecond);

// Starting and finishing 1,000 short routines a frame reuses slots and pooled frames.
void BM_RoutineChurn(benchmark::State& state)
{
    engine::HeadlessRunner runner;
    Mover* host = engine::GameObject::Create("Host")->AddComponent<Mover>();
    auto burst = [host] {
        // The lambda is a temporary that is gone before its routine resumes. This works because it
        // captures nothing; a capture would be read after its closure was destroyed.
        for (int i = 0; i < 1000; ++i)
            host->StartRoutine([]() -> engine::Routine { co_await engine::NextFrame(); }());
    };
    // These rounds let the slots and pooled frames grow to the size of a burst before counting
    // begins.
    for (int i = 0; i < 5; ++i) {
        burst();
        runner.Step(1);
    }
    long long frames = 0;
    const long long before = g_allocations;
    for (auto _ : state) {
        g_counting = true;
        // The burst lies inside the counted part, so allocations made in starting routines show up
        // as well as those made in the step.
        burst();
        runner.Step(1);
        g_counting = false;
        ++frames;
    }
    state.counters["allocs_per_frame"] =
        benchmark::Counter(static_cast<double>(g_allocations - before) / static_cast<double>(frames ? frames : 1));
}
BENCHMARK(BM_RoutineChurn)->Unit(benchmark::kMicrosecond);

} // namespace
