// Cost of one 2D contact step in the busy-stage shape: moving trigger circles (units) and twice
// as many small boxes (projectiles), all on bodies, every one moved by its transform each step,
// at a constant density of one body per square unit. The timed part is the step alone (pairs,
// enter/stay/exit, the report); moving the transforms is the game's cost and is not timed.
// For comparison, the same work done with Box2D's dynamic tree as the broadphase.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cmath>
#include <cstdint>
#include <random>
#include <vector>

#include <box2d/b2_dynamic_tree.h>

#include "engine/core/game_object.h"
#include "engine/core/lifecycle.h"
#include "engine/physics/collider2d.h"
#include "engine/physics/contact_receiver2d.h"
#include "engine/physics/physics2d.h"
#include "engine/physics/rigidbody2d.h"
#include "engine/physics/shape2d.h"

namespace engine {
namespace {

constexpr float kDensity = 1.0f; // bodies per square world unit

class CountingReceiver : public Behaviour, public IContactReceiver2D {
public:
    void OnTriggerEnter2D(Collider2D*) override { ++calls; }
    void OnTriggerStay2D(Collider2D*) override { ++calls; }
    void OnTriggerExit2D(Collider2D*) override { ++calls; }
    long calls = 0;
};

struct Mover {
    Transform* transform;
    Vector2 home;
    float phase;
    float speed;
};

struct Scene {
    std::vector<Mover> movers;
    float side = 0.0f;
    int frame = 0;

    // scattered: every body is followed by filler objects (as a game's objects lie among its
    // other objects), and a tenth more bodies wait inactive (as a pool's do).
    Scene(int bodies, bool receivers, bool scattered = false)
    {
        Lifecycle::Reset();
        Physics2D::ResetSettings();
        side = std::sqrt(static_cast<float>(bodies) / kDensity);
        std::mt19937 rng(12345);
        std::uniform_real_distribution<float> place(0.0f, side), turn(0.0f, 6.2831853f), speed(0.5f, 2.0f);
        const int circles = bodies / 3;
        for (int i = 0; i < bodies; ++i) {
            GameObject* go = GameObject::Create(i < circles ? "unit" : "shot");
            const Vector2 home(place(rng), place(rng));
            go->GetTransform()->SetPosition(home);
            go->AddComponent<Rigidbody2D>()->SetBodyType(ERigidbodyType2D::KINEMATIC);
            if (i < circles) {
                auto* circle = go->AddComponent<CircleCollider2D>();
                circle->SetRadius(0.25f);
                circle->SetIsTrigger(true);
            } else {
                go->AddComponent<BoxCollider2D>()->SetSize({0.15f, 0.3f});
            }
            if (receivers)
                go->AddComponent<CountingReceiver>();
            movers.push_back({go->GetTransform(), home, turn(rng), speed(rng)});
            if (scattered) {
                for (int k = 0; k < 3; ++k)
                    GameObject::Create("filler", go->GetTransform())->AddComponent<CountingReceiver>();
                if (i % 10 == 0) {
                    GameObject* idle = GameObject::Create("idle");
                    idle->AddComponent<Rigidbody2D>();
                    idle->AddComponent<CircleCollider2D>();
                    idle->SetActive(false);
                }
            }
        }
    }
    ~Scene() { Lifecycle::Reset(); }

    // Every body moves every step, on a small circle around its home (1/60 s steps).
    void Move()
    {
        ++frame;
        const float t = static_cast<float>(frame) / 60.0f;
        for (const Mover& m : movers) {
            const float a = m.phase + t * m.speed;
            m.transform->SetPosition(Vector2(m.home.x + std::cos(a), m.home.y + std::sin(a)));
        }
    }
};

// Walks a buffer larger than the caches, so that a step finds its data as it would after the
// rest of a game's frame.
void EvictCaches()
{
    static std::vector<std::uint64_t> buffer(std::size_t{32} << 17); // 32 MiB
    std::uint64_t sum = 0;
    for (std::size_t i = 0; i < buffer.size(); i += 8)
        sum += ++buffer[i];
    benchmark::DoNotOptimize(sum);
}

void RunSteps(benchmark::State& state, Scene& scene, int bodies, bool cold = false)
{
    for (int i = 0; i < 3; ++i) { // warm: the first steps enter every pair
        scene.Move();
        Physics2D::Simulate();
    }
    for (auto _ : state) {
        scene.Move();
        if (cold)
            EvictCaches();
        const auto start = std::chrono::steady_clock::now();
        Physics2D::FindContacts();
        Physics2D::ReportContacts();
        const auto end = std::chrono::steady_clock::now();
        state.SetIterationTime(std::chrono::duration<double>(end - start).count());
    }
    const ContactStepStats& stats = Physics2D::LastStepStats();
    state.counters["pairs"] = static_cast<double>(stats.pairs);
    state.counters["enters"] = static_cast<double>(stats.enters);
    state.counters["exits"] = static_cast<double>(stats.exits);
    state.counters["cell"] = stats.cellSize;
    state.counters["ns_per_body"] = benchmark::Counter(
        static_cast<double>(bodies), benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

// The busy stage: 1,000 trigger circles and 2,000 boxes (state.range(0) = 3000); and its growth.
void BM_ContactStep(benchmark::State& state)
{
    Scene scene(static_cast<int>(state.range(0)), false);
    RunSteps(state, scene, static_cast<int>(state.range(0)));
}
BENCHMARK(BM_ContactStep)->Arg(3000)->Arg(1500)->Arg(6000)->Arg(12000)->UseManualTime()->Unit(benchmark::kMicrosecond);

// Finding the pairs and their enter, stay and exit without the report (no receivers are asked).
void BM_FindContactsOnly(benchmark::State& state)
{
    Scene scene(static_cast<int>(state.range(0)), false);
    for (int i = 0; i < 3; ++i) {
        scene.Move();
        Physics2D::Simulate();
    }
    for (auto _ : state) {
        scene.Move();
        const auto start = std::chrono::steady_clock::now();
        Physics2D::FindContacts();
        const auto end = std::chrono::steady_clock::now();
        state.SetIterationTime(std::chrono::duration<double>(end - start).count());
        Physics2D::ReportContacts();
    }
}
BENCHMARK(BM_FindContactsOnly)->Arg(3000)->UseManualTime()->Unit(benchmark::kMicrosecond);

// The same with a receiver component on every object (the report's calls included).
void BM_ContactStepWithReceivers(benchmark::State& state)
{
    Scene scene(static_cast<int>(state.range(0)), true);
    RunSteps(state, scene, static_cast<int>(state.range(0)));
}
BENCHMARK(BM_ContactStepWithReceivers)->Arg(3000)->UseManualTime()->Unit(benchmark::kMicrosecond);

// As in a game: the objects lie among others, some wait inactive, and each step starts with
// cold caches. This is where the step's memory reads show.
void BM_ContactStepColdScattered(benchmark::State& state)
{
    Scene scene(static_cast<int>(state.range(0)), true, true);
    RunSteps(state, scene, static_cast<int>(state.range(0)), true);
}
BENCHMARK(BM_ContactStepColdScattered)->Arg(1000)->Arg(3000)->Arg(9000)->UseManualTime()->Unit(benchmark::kMicrosecond);

// Cell size against the automatic choice (twice the mean collider size, here about 0.75).
void BM_ContactStepCellSize(benchmark::State& state)
{
    Scene scene(3000, false);
    Physics2D::SetBroadphaseCellSize(static_cast<float>(state.range(0)) / 100.0f);
    RunSteps(state, scene, 3000);
}
BENCHMARK(BM_ContactStepCellSize)
    ->Arg(40)
    ->Arg(60)
    ->Arg(100)
    ->Arg(150)
    ->Arg(250)
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond);

// Box2D's dynamic tree as the broadphase for the same shapes: move every proxy, then query each
// body's neighbours and run the same direct shape tests (no pair bookkeeping, so a lower bound
// of a step built on it).
void BM_Box2DTreeBroadphase(benchmark::State& state)
{
    const int bodies = static_cast<int>(state.range(0));
    const float side = std::sqrt(static_cast<float>(bodies) / kDensity);
    std::mt19937 rng(12345);
    std::uniform_real_distribution<float> place(0.0f, side), turn(0.0f, 6.2831853f), speed(0.5f, 2.0f);
    struct Body {
        Vector2 home;
        float phase, speed;
        WorldShape2D shape;
        int proxy;
    };
    std::vector<Body> all(static_cast<std::size_t>(bodies));
    b2DynamicTree tree;
    const int circles = bodies / 3;
    auto aabbOf = [](const WorldShape2D& s) {
        const Aabb2D box = s.Bounds();
        b2AABB out;
        out.lowerBound.Set(box.minX, box.minY);
        out.upperBound.Set(box.maxX, box.maxY);
        return out;
    };
    for (int i = 0; i < bodies; ++i) {
        Body& b = all[static_cast<std::size_t>(i)];
        b.home = Vector2(place(rng), place(rng));
        b.phase = turn(rng);
        b.speed = speed(rng);
        b.shape =
            i < circles ? WorldShape2D::Circle(b.home, 0.25f) : WorldShape2D::Box(b.home, {0.075f, 0.15f}, {1, 0});
        b.proxy = tree.CreateProxy(aabbOf(b.shape), reinterpret_cast<void*>(static_cast<std::intptr_t>(i)));
    }
    int frame = 0;
    std::size_t pairs = 0;
    struct Query {
        const std::vector<Body>* all;
        const b2DynamicTree* tree;
        int self;
        std::size_t* pairs;
        bool QueryCallback(int proxyId)
        {
            const int other = static_cast<int>(reinterpret_cast<std::intptr_t>(tree->GetUserData(proxyId)));
            if (other > self &&
                ShapesOverlap((*all)[static_cast<std::size_t>(self)].shape,
                              (*all)[static_cast<std::size_t>(other)].shape))
                ++*pairs;
            return true;
        }
    };
    for (auto _ : state) {
        ++frame;
        const float t = static_cast<float>(frame) / 60.0f;
        for (Body& b : all) {
            const float a = b.phase + t * b.speed;
            const Vector2 p(b.home.x + std::cos(a), b.home.y + std::sin(a));
            b.shape.center = p;
        }
        const auto start = std::chrono::steady_clock::now();
        pairs = 0;
        for (Body& b : all) {
            const b2AABB box = aabbOf(b.shape);
            tree.MoveProxy(b.proxy, box, b2Vec2(0.0f, 0.0f));
        }
        for (int i = 0; i < bodies; ++i) {
            Query query{&all, &tree, i, &pairs};
            tree.Query(&query, aabbOf(all[static_cast<std::size_t>(i)].shape));
        }
        const auto end = std::chrono::steady_clock::now();
        state.SetIterationTime(std::chrono::duration<double>(end - start).count());
    }
    state.counters["pairs"] = static_cast<double>(pairs);
}
BENCHMARK(BM_Box2DTreeBroadphase)->Arg(3000)->Arg(12000)->UseManualTime()->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace engine
