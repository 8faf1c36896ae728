// The actor registry under a mass death (every body of a wave leaving in random order), and one
// nearest-enemy pick over a wave of monsters placed the way the battle places them (a body under
// its controller's actor root, under the spawn controller): with nobody moving, and with some or
// all of the wave walking a step between picks, as monsters do between a frame's picks.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <functional>
#include <random>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/runtime/headless_runner.h"
#include "game/battle/actors/actor.h"
#include "game/battle/actors/actor_collection.h"
#include "game/battle/actors/actor_picker.h"
#include "game/skills/targeting/skill_targeting_param.h"

namespace {

using korvane::Actor;

// The figure to quote is the least of the repetitions (a shared machine only ever adds time).
double Least(const std::vector<double>& values) { return *std::min_element(values.begin(), values.end()); }
using korvane::ActorCollection;
using korvane::ActorPicker;

// A new, subscribed registry that the picker reads (instance() makes it once the old one is
// disposed).
ActorCollection& FreshRegistry()
{
    ActorCollection::instance()->Dispose();
    ActorCollection& registry = *ActorCollection::instance();
    registry.Initialize();
    return registry;
}

class Body : public Actor {
public:
    bool CanTakeBumpDamage() const override { return true; }
    bool Alive() { return true; }
};

// A body three levels down under a spawn root, as a spawned monster's is; at the top without one.
Body* MakeBody(engine::Transform* spawnRoot, engine::Vector3 position, korvane::ETeam team)
{
    engine::Transform* parent = nullptr;
    if (spawnRoot) {
        engine::GameObject* controller = engine::GameObject::Create("controller", spawnRoot);
        parent = engine::GameObject::Create("ActorRoot", controller->GetTransform())->GetTransform();
    }
    engine::GameObject* object = engine::GameObject::Create("body", parent);
    object->GetTransform()->SetPosition(position);
    auto* body = object->AddComponent<Body>();
    body->SetTeam(team);
    body->onCheckAlive.Add(body, &Body::Alive);
    return body;
}

void BM_RemoveActorsInRandomOrder(benchmark::State& state)
{
    engine::HeadlessRunner runner;
    Actor::Initialize();
    ActorCollection& registry = FreshRegistry();
    const auto count = static_cast<std::size_t>(state.range(0));
    engine::Transform* root = engine::GameObject::Create("SpawnController")->GetTransform();
    std::vector<Actor*> bodies;
    for (std::size_t i = 0; i < count; ++i)
        bodies.push_back(
            MakeBody(root, {static_cast<float>(i % 50), static_cast<float>(i / 50), 0.0f}, korvane::ETeam::TEAM_ALIEN));
    std::mt19937 shuffle(7);
    for (auto _ : state) {
        state.PauseTiming();
        registry.Reset();
        for (Actor* body : bodies)
            Actor::onActorPossessed().Invoke(body);
        std::shuffle(bodies.begin(), bodies.end(), shuffle);
        state.ResumeTiming();
        for (Actor* body : bodies)
            Actor::onActorDeActivate().Invoke(body);
    }
    benchmark::DoNotOptimize(registry.FindTagList(korvane::EActorTag::AT_CHARACTER));
    state.SetComplexityN(state.range(0));
    registry.Dispose();
    Actor::Initialize();
}
BENCHMARK(BM_RemoveActorsInRandomOrder)
    ->Arg(1000)
    ->Arg(2000)
    ->Arg(3000)
    ->Arg(4000)
    ->Arg(8000)
    ->Unit(benchmark::kMicrosecond)
    ->Complexity(benchmark::oN)
    ->ComputeStatistics("min", Least);

// range(0) enemies; range(1) 1 places each body three levels down as the battle does, 0 at the top.
void BM_PickNearestOverEnemies(benchmark::State& state)
{
    engine::HeadlessRunner runner;
    Actor::Initialize();
    ActorCollection& registry = FreshRegistry();
    engine::Transform* root = state.range(1) ? engine::GameObject::Create("SpawnController")->GetTransform() : nullptr;
    std::mt19937 random(11);
    std::uniform_real_distribution<float> x(-4.0f, 4.0f), y(-2.0f, 30.0f);
    for (int i = 0; i < state.range(0); ++i)
        Actor::onActorPossessed().Invoke(MakeBody(root, {x(random), y(random), 0.0f}, korvane::ETeam::TEAM_ALIEN));
    Body* dice = MakeBody(nullptr, {0.0f, -8.0f, 0.0f}, korvane::ETeam::TEAM_PLAYER);
    Actor::onActorPossessed().Invoke(dice);
    for (auto _ : state) {
        Actor* target =
            ActorPicker::PickNearest(dice, dice->Team(), korvane::EActorTag::AT_CHARACTER, dice->W_Pos(), 0.0f, 100.0f);
        benchmark::DoNotOptimize(target);
    }
    registry.Dispose();
    Actor::Initialize();
}
BENCHMARK(BM_PickNearestOverEnemies)
    ->Args({1000, 1})
    ->Args({1000, 0})
    ->Unit(benchmark::kMicrosecond)
    ->ComputeStatistics("min", Least);

// range(0) enemies; range(1) of them take a step between two picks (their actor roots move, as
// a walking monster's does).
void BM_PickWhileBodiesMove(benchmark::State& state)
{
    engine::HeadlessRunner runner;
    Actor::Initialize();
    ActorCollection& registry = FreshRegistry();
    engine::Transform* root = engine::GameObject::Create("SpawnController")->GetTransform();
    std::mt19937 random(13);
    std::uniform_real_distribution<float> x(-4.0f, 4.0f), y(-2.0f, 30.0f), step(-0.02f, 0.02f);
    std::vector<engine::Transform*> walkers;
    for (int i = 0; i < state.range(0); ++i) {
        Body* body = MakeBody(root, {x(random), y(random), 0.0f}, korvane::ETeam::TEAM_ALIEN);
        Actor::onActorPossessed().Invoke(body);
        walkers.push_back(body->GetTransform()->Parent());
    }
    walkers.resize(static_cast<std::size_t>(state.range(1)));
    std::vector<engine::Vector3> steps;
    for (std::size_t i = 0; i < walkers.size(); ++i)
        steps.push_back({step(random), step(random), 0.0f});
    Body* dice = MakeBody(nullptr, {0.0f, -8.0f, 0.0f}, korvane::ETeam::TEAM_PLAYER);
    Actor::onActorPossessed().Invoke(dice);
    korvane::SkillTargetingParam targeting;
    targeting.RadiusMax = 100.0f;
    const engine::Vector3 origins[] = {{0.0f, -8.0f, 0.0f}, {1.0f, 12.0f, 0.0f}, {-3.0f, 25.0f, 0.0f}};
    std::size_t turn = 0;
    for (auto _ : state) {
        for (std::size_t i = 0; i < walkers.size(); ++i) {
            walkers[i]->SetLocalPosition(walkers[i]->LocalPosition() + steps[i]);
            steps[i] = -steps[i] * ((turn & 63) == 0 ? 1.0f : -1.0f);
        }
        Actor* target = ActorPicker::Pick(dice, origins[turn++ % 3], targeting);
        benchmark::DoNotOptimize(target);
    }
    registry.Dispose();
    Actor::Initialize();
}
BENCHMARK(BM_PickWhileBodiesMove)
    ->Args({1000, 0})
    ->Args({1000, 10})
    ->Args({1000, 1000})
    ->Unit(benchmark::kMicrosecond)
    ->ComputeStatistics("min", Least);

} // namespace
