// Cost of the steady-state paths of the reactive values: an emit, a property change, and a
// subscribe/dispose pair, for a given number of receivers.
#include <benchmark/benchmark.h>

#include "engine/reactive/reactive_property.h"
#include "engine/reactive/signal.h"
#include "engine/reactive/subject.h"

namespace {

// Each benchmark builds its source and receivers once, outside the timed loop, so only the emit,
// value change or subscription is measured. Receivers add into a local sum that DoNotOptimize
// reads afterwards, which keeps the work from being optimised away. Items processed are iterations
// times receivers, so the rate is per delivery: 1,000 emits to 10 receivers count as 10,000 items.
void SignalEmit(benchmark::State& state)
{
    engine::Signal<int> signal;
    long sum = 0;
    for (int i = 0; i < state.range(0); ++i)
        signal.Connect([&sum](int v) { sum += v; });
    for (auto _ : state)
        signal.Emit(1);
    benchmark::DoNotOptimize(sum);
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(SignalEmit)->Arg(1)->Arg(10)->Arg(100);

void PropertyChange(benchmark::State& state)
{
    engine::ReactiveProperty<long> prop(0);
    long sum = 0;
    for (int i = 0; i < state.range(0); ++i)
        prop.Subscribe([&sum](long v) { sum += v; });
    // Rises on every pass (1, 2, 3, starting from a property at 0), so no set repeats the stored
    // value.
    long value = 0;
    for (auto _ : state)
        prop.SetValue(++value);
    benchmark::DoNotOptimize(sum);
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(PropertyChange)->Arg(1)->Arg(10)->Arg(100);

void OperatorChainOnSubject(benchmark::State& state)
{
    engine::Subject<int> subject;
    long sum = 0;
    // Skip drops the first OnNext; each later 1 passes the filter and adds 2 to the sum.
    subject.AsObservable()
        .Skip(1)
        .Where([](int v) { return v >= 0; })
        .Select([](int v) { return v * 2; })
        .Subscribe([&sum](int v) { sum += v; });
    for (auto _ : state)
        subject.OnNext(1);
    benchmark::DoNotOptimize(sum);
}
BENCHMARK(OperatorChainOnSubject);

void SubscribeDispose(benchmark::State& state)
{
    engine::ReactiveProperty<int> prop(0);
    for (auto _ : state) {
        auto sub = prop.Subscribe([](int v) { benchmark::DoNotOptimize(v); });
        sub.Dispose();
    }
}
BENCHMARK(SubscribeDispose);

} // namespace
