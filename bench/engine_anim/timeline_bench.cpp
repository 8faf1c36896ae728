// Frame cost of 1,000 directors playing looping two-track timelines (an Activation track that
// shows a child during two clips, and a track whose clips move a child along their local time),
// stepped by the headless runner, and the heap allocations a frame makes: a counting global
// operator new reports them as allocs_per_frame (it should read 0). The loops wrap, and clips are
// entered and exited, inside the measured frames.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <new>
#include <string>
#include <vector>

#include "bench/support/counting_new.h"
#include "engine/anim/timeline_director.h"
#include "engine/codec/json_record.h"
#include "engine/core/game_object.h"
#include "engine/runtime/headless_runner.h"

namespace {

constexpr int kDirectors = 1000;

// Moves the bound object from x = 0 to x = Distance over the clip.
struct SlideBehaviour : engine::TimelineBehaviour {
    float Distance = 1.0f;
    ENGINE_JSON_FIELDS(Distance)

    void ProcessFrame(const engine::TimelinePlayback& playback, const engine::TimelineFrame& frame) override
    {
        if (engine::GameObject* object = playback.Binding()) {
            const float t = static_cast<float>(frame.localTime / frame.duration);
            object->GetTransform()->SetLocalPosition(engine::Vector3(Distance * t, 0.0f, 0.0f));
        }
    }
};

const char* kTimeline = R"({"duration": 2.0, "tracks": [
  {"name": "Show", "type": "Activation", "binding": "Badge",
   "clips": [{"start": 0.25, "duration": 0.5}, {"start": 1.0, "duration": 0.75}]},
  {"name": "Slide", "type": "Slide", "binding": "Arrow",
   "clips": [{"start": 0.0, "duration": 1.25, "behaviour": {"Distance": 3}},
             {"start": 1.0, "duration": 1.0, "behaviour": {"Distance": -3}}]}]})";

struct PlayingScene {
    engine::HeadlessRunner runner;

    PlayingScene()
    {
        engine::TimelineTypes::Register<SlideBehaviour>("Slide");
        const auto asset = engine::TimelineAsset::FromText("bench", kTimeline);
        for (int i = 0; i < kDirectors; ++i) {
            engine::GameObject* root = engine::GameObject::Create("Popup");
            engine::GameObject::Create("Badge", root->GetTransform());
            engine::GameObject::Create("Arrow", root->GetTransform());
            auto* director = root->AddComponent<engine::TimelineDirector>();
            director->SetAsset(asset);
            director->SetWrapMode(engine::EDirectorWrapMode::LOOP);
            director->SetInitialTime(0.002 * i); // spread the clip edges over the frames
            director->Play();
        }
        runner.Step(150); // warm up: every clip entered and exited, every loop wrapped once
    }
};

void BM_PlayingTimelines(benchmark::State& state)
{
    PlayingScene scene;
    long long frames = 0;
    const long long before = g_allocations;
    for (auto _ : state) {
        g_counting = true;
        scene.runner.Step(1);
        g_counting = false;
        ++frames;
    }
    state.counters["allocs_per_frame"] =
        benchmark::Counter(static_cast<double>(g_allocations - before) / static_cast<double>(frames ? frames : 1));
    state.counters["directors"] = kDirectors;
}
BENCHMARK(BM_PlayingTimelines)->Unit(benchmark::kMicrosecond);

} // namespace
