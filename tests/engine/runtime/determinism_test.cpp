/*
 * Runs the same scripted world twice and requires bit-identical positions at the end. RunOnce
 * steps 20 Wanderers through 100 frames at normal and 100 at half time scale, then folds the
 * position of each one it finds into a hash with Mix; the test compares the two hashes.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>

#include "engine/core/behaviour.h"
#include "engine/routine/waits.h"
#include "engine/runtime/headless_runner.h"
#include "engine/runtime/time.h"

namespace {

// Moves, spawns and destroys on a schedule of updates, seconds waits and fixed steps.
class Wanderer : public engine::Behaviour {
public:
    // Also the spawn limit: a spark is given 3 right after its creation, so it never spawns
    // children itself.
    int spawned = 0;
    int index = 0; // not the instance id: ids keep growing across runs

    engine::Routine Wander()
    {
        for (;;) {
            // Index 0 waits 0.1 s and index 6 waits 0.16 s; index 7 is back at 0.1, so several
            // routines fall due together.
            co_await engine::WaitForSeconds(0.1 + 0.01 * (index % 7));
            GetTransform()->Rotate({0.0f, 13.0f, 0.0f});
            if (spawned < 3) {
                ++spawned;
                engine::GameObject* child = engine::GameObject::Create("Spark", GetTransform());
                Wanderer* spark = child->AddComponent<Wanderer>();
                spark->spawned = 3;
                spark->index = index + spawned;
            } else if (GetTransform()->ChildCount() > 0) {
                engine::Object::Destroy(GetTransform()->GetChild(0)->GetGameObject());
            }
        }
    }

protected:
    void Start() override { StartRoutine(Wander()); }
    void Update() override { GetTransform()->Translate({0.0f, 0.0f, engine::Time::DeltaTime() * 2.0f}); }
    void FixedUpdate() override { GetTransform()->Translate({0.01f, 0.0f, 0.0f}, engine::ESpace::WORLD); }
};

std::uint64_t Mix(std::uint64_t hash, float value)
{
    std::uint32_t bits = 0;
    // Hashes the exact bits, so even a difference in the last bit counts.
    std::memcpy(&bits, &value, sizeof bits);
    return (hash ^ bits) * 1099511628211ull;
}

std::uint64_t RunOnce()
{
    engine::HeadlessRunner runner;
    for (int i = 0; i < 20; ++i)
        engine::GameObject::Create("Wanderer")->AddComponent<Wanderer>()->index = i;
    runner.Step(100);
    engine::Time::SetTimeScale(0.5f);
    runner.Step(100);
    std::uint64_t hash = 14695981039346656037ull;
    for (Wanderer* w : engine::Object::FindObjectsOfType<Wanderer>(true)) {
        const engine::Vector3 p = w->GetTransform()->Position();
        hash = Mix(Mix(Mix(hash, p.x), p.y), p.z);
    }
    return hash;
}

TEST(Determinism, TheSameStepsGiveTheSameWorld)
{
    const std::uint64_t first = RunOnce();
    EXPECT_EQ(first, RunOnce());
    // Runs that found no object would both return the start value and pass the check above.
    EXPECT_NE(first, 14695981039346656037ull);
}

} // namespace
