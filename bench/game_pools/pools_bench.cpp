// The pool service's hand-out cycle: taking a pooled battle object and handing it back, against
// making and destroying a copy of the same template each time.
#include <benchmark/benchmark.h>

#include "engine/assets/asset_store.h"
#include "engine/core/behaviour.h"
#include "engine/core/game_object.h"
#include "engine/runtime/headless_runner.h"
#include "game/services/assets/resource_controller.h"

namespace {

class Bullet : public engine::Behaviour, public korvane::IPoolObject {
public:
    void OnGetFromPool() override { GetGameObject()->SetActive(true); }
    void OnReleaseFromPool() override { GetGameObject()->SetActive(false); }
    void ClearWhenHide() override {}
    void OnDestroyFromPool() override {}
};

void RegisterBullet()
{
    engine::AssetStore::Main().RegisterTemplate("Effect/bench_bullet.prefab", [] {
        engine::GameObject* root = engine::GameObject::Create("Bullet");
        root->AddComponent<Bullet>();
        engine::GameObject::Create("Trail", root->GetTransform());
        return root;
    });
}

void BM_PooledGetRelease(benchmark::State& state)
{
    engine::HeadlessRunner runner;
    RegisterBullet();
    auto* controller = korvane::ResourceController::instance();
    controller->WarmUp<Bullet>("Effect/bench_bullet.prefab", 64);
    for (auto _ : state) {
        Bullet* bullet = controller->Get<Bullet>("Effect/bench_bullet.prefab");
        benchmark::DoNotOptimize(bullet);
        controller->Release(bullet);
    }
}
BENCHMARK(BM_PooledGetRelease);

void BM_InstantiateDestroy(benchmark::State& state)
{
    engine::HeadlessRunner runner;
    RegisterBullet();
    engine::AssetStore& store = engine::AssetStore::Main();
    int frame = 0;
    for (auto _ : state) {
        engine::GameObject* copy = store.Instantiate("Effect/bench_bullet.prefab");
        benchmark::DoNotOptimize(copy);
        engine::Object::Destroy(copy);
        if (++frame % 64 == 0)
            runner.Step(1); // destroyed objects are freed at the end of a frame
    }
}
BENCHMARK(BM_InstantiateDestroy);

} // namespace
