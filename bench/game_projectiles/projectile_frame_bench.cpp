// One battle frame with 1,000 projectiles in flight (half of them guided) over 500 monsters, with
// 20 monsters dying in the frame; every death reaches every projectile's listener. The projectiles
// carry no colliders, so the figure leaves the contact step out.
#include <benchmark/benchmark.h>

#include <vector>

#include "engine/core/game_object.h"
#include "engine/runtime/headless_runner.h"
#include "game/battle/actors/actor.h"
#include "game/battle/actors/actor_collection.h"
#include "game/battle/projectiles/projectile_obj.h"
#include "game/core/events/game_event_handler.h"
#include "game/core/events/game_event_param.h"
#include "game/skills/runtime_action_dataset.h"

namespace {

using namespace korvane;

class Monster : public Actor {
public:
    bool CanTakeBumpDamage() const override { return true; }
};

void BM_FrameWithFlyingProjectiles(benchmark::State& state)
{
    engine::HeadlessRunner runner;
    Actor::Initialize();
    ActorCollection& registry = *ActorCollection::instance();
    // The benchmark library may call this function several times while it settles on an iteration
    // count, so the shared registry is emptied and set up again before each fill.
    registry.Dispose();
    registry.Initialize();
    std::vector<Monster*> monsters;
    for (int i = 0; i < 500; ++i) {
        engine::GameObject* object = engine::GameObject::Create("monster");
        // Rows of 25, 0.4 apart, starting at y = 20: monster 499 stands at x = 9.6, y = 39.
        object->GetTransform()->SetPosition({static_cast<float>(i % 25) * 0.4f, 20.0f + static_cast<float>(i / 25), 0});
        auto* monster = object->AddComponent<Monster>();
        monster->SetTeam(ETeam::TEAM_ALIEN);
        monster->SetActorTag(EActorTag::AT_CHARACTER, false);
        // Raised by hand once team and tag are set, so listeners meet a monster that already has
        // both.
        Actor::onActorPossessed().Invoke(monster);
        monsters.push_back(monster);
    }
    Monster* caster = engine::GameObject::Create("caster")->AddComponent<Monster>();
    caster->SetTeam(ETeam::TEAM_PLAYER);
    ProjectileParam guided;
    guided.MovingType = EProjectileMovingType::GUIDED;
    guided.SpawnDur = 0.0f;
    guided.LifeTime = 1e6f;
    guided.Speed = 1e-4f; // they stay in flight for the whole run
    ProjectileParam straight = guided;
    // Copied after the shared fields are filled in, so the two kinds differ in moving type alone.
    straight.MovingType = EProjectileMovingType::DIRECTIONAL;
    RuntimeActionDataset runtime;
    runtime.Scale = 1.0f;
    SkillTargetingParam targeting;
    targeting.RadiusMax = 100.0f;
    for (int i = 0; i < 1000; ++i) {
        auto* projectile = engine::GameObject::Create("projectile")->AddComponent<ProjectileObj>();
        ProjectileLaunch launch;
        launch.caster = caster;
        // The launch takes addresses of locals declared outside this loop, which therefore outlive
        // the timed frames.
        launch.param = i % 2 ? &guided : &straight;
        launch.runtime = &runtime;
        launch.targeting = &targeting;
        // Rows of 40, 0.25 apart: projectile 999 starts at x = 9.75, y = 6, well below the nearest
        // monsters.
        launch.position = {static_cast<float>(i % 40) * 0.25f, static_cast<float>(i / 40) * 0.25f, 0};
        launch.direction = {0, 1, 0};
        projectile->Initialize(launch);
    }
    // One untimed frame keeps first-frame work out of the figure.
    runner.Step(1);
    std::size_t next = 0;
    for (auto _ : state) {
        for (int d = 0; d < 20; ++d) {
            // The index runs on across frames and wraps after 500 deaths, so from the 26th frame
            // the same monsters are reported again; the loop itself destroys none.
            EventActorDeath death(EGameEvent::ACTOR_DEATH, nullptr, "mon", nullptr, monsters[next++ % monsters.size()]);
            GameEventHandler::RaiseEvent(death);
        }
        runner.Step(1);
    }
}
BENCHMARK(BM_FrameWithFlyingProjectiles)->Unit(benchmark::kMicrosecond);

} // namespace
