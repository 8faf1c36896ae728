/*
 * Puts the engine through 600 frames of random creation, destruction, reparenting and enabling,
 * and checks after each frame that callbacks stay paired and that handles agree with the engine's
 * object count. The test loop makes eight random changes, steps the runner one frame, then reads
 * the counters the components have kept. Components draw from the same generator as the loop and
 * destroy or deactivate things from their own Update and routine, so changes also come from inside
 * a step. The fixed seed makes the generator yield the same number sequence on each run.
 */
#include <gtest/gtest.h>

#include <random>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/lifecycle.h"
#include "engine/core/ref.h"
#include "engine/log/log.h"
#include "engine/routine/waits.h"
#include "engine/runtime/headless_runner.h"

namespace {

// Counts its own callbacks so the test can check they stay paired whatever happens around it.
class Counted : public engine::Behaviour {
public:
    int awakes = 0, enables = 0, disables = 0, starts = 0, destroys = 0, updates = 0;
    // Borrowed from the test body and set only once AddComponent has returned, so Awake and
    // OnEnable must not draw from it.
    std::mt19937* random = nullptr;

    engine::Routine Churn()
    {
        for (;;) {
            co_await engine::NextFrame();
            if ((*random)() % 50 == 0)
                engine::Object::Destroy(GetGameObject()); // from inside its own routine
            else if ((*random)() % 40 == 0)
                GetGameObject()->SetActive(false);
        }
    }

protected:
    void Awake() override { ++awakes; }
    void OnEnable() override { ++enables; }
    void OnDisable() override { ++disables; }
    void Start() override
    {
        ++starts;
        StartRoutine(Churn());
    }
    void Update() override
    {
        ++updates;
        if ((*random)() % 200 == 0)
            engine::Object::Destroy(this);
    }
    void OnDestroy() override { ++destroys; }
};

// Two handles, because Update can destroy the component alone while its object lives on.
struct Tracked {
    engine::Ref<engine::GameObject> object;
    engine::Ref<Counted> counted;
};

TEST(Stress, RandomStructuralChangesKeepCallbacksPairedAndHandlesHonest)
{
    engine::ScopedLogCapture quiet; // refused moves are logged; fine here
    engine::HeadlessRunner runner;
    std::mt19937 random(20261230);
    std::vector<Tracked> tracked;

    auto pick = [&]() -> engine::GameObject* {
        // Avoids a modulo by zero; callers must also expect null from a handle whose object is
        // gone.
        if (tracked.empty())
            return nullptr;
        return tracked[random() % tracked.size()].object.Get();
    };

    for (int frame = 0; frame < 600; ++frame) {
        for (int op = 0; op < 8; ++op) {
            switch (random() % 7) {
            case 0:
            case 1: {
                engine::GameObject* parent = random() % 2 ? pick() : nullptr;
                engine::GameObject* object =
                    engine::GameObject::Create("Node", parent ? parent->GetTransform() : nullptr);
                Counted* counted = object->AddComponent<Counted>();
                counted->random = &random;
                tracked.push_back({object, counted});
                break;
            }
            case 2:
                if (engine::GameObject* object = pick())
                    object->SetActive(!object->ActiveSelf());
                break;
            case 3:
                if (engine::GameObject* object = pick())
                    engine::Object::Destroy(object);
                break;
            case 4: {
                // The two picks can be the same object or an ancestor and its descendant, so some
                // of these moves would form a cycle.
                engine::GameObject* object = pick();
                engine::GameObject* parent = pick();
                if (object)
                    object->GetTransform()->SetParent(parent && random() % 3 ? parent->GetTransform() : nullptr,
                                                      random() % 2 == 0);
                break;
            }
            case 5:
                if (engine::GameObject* object = pick())
                    if (Counted* counted = object->GetComponent<Counted>())
                        counted->SetEnabled(!counted->Enabled());
                break;
            case 6:
                // Runs beside the routine begun in Start, so one component can have several going
                // at once.
                if (engine::GameObject* object = pick())
                    if (Counted* counted = object->GetComponent<Counted>())
                        counted->StartRoutine(counted->Churn());
                break;
            }
        }
        runner.Step(1);

        std::size_t alive = 0;
        for (const Tracked& t : tracked) {
            if (t.object)
                ++alive;
            if (Counted* c = t.counted.Get()) {
                ASSERT_LE(c->awakes, 1);
                ASSERT_LE(c->starts, 1);
                ASSERT_EQ(c->destroys, 0);
                // Enabled three times and disabled twice leaves 1, which fits only a component
                // that is active and enabled now.
                ASSERT_EQ(c->enables - c->disables, c->IsActiveAndEnabled() ? 1 : 0);
                if (c->updates > 0) {
                    ASSERT_EQ(c->starts, 1); // no Update before Start
                }
            }
        }
        // Relies on each object created above being pushed to tracked; an untracked one would
        // break the match.
        ASSERT_EQ(engine::Lifecycle::ObjectCount(), alive);
        std::erase_if(tracked, [](const Tracked& t) { return !t.object; });
    }
}

} // namespace
