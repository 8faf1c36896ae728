/*
 * Drives SceneManager frame by frame through a headless runner and checks when a requested scene
 * becomes active and in which order callbacks fire. The fixture registers three scenes whose
 * builders each create one probe object, and the probes and some listeners write into one shared
 * event log. A load request only queues work, so a test must step the runner before it looks for
 * the result. Tests clear the log after their preparation, so that the expected lists hold only
 * what the step under test caused.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/log/log.h"
#include "engine/routine/waits.h"
#include "engine/runtime/headless_runner.h"
#include "engine/runtime/time.h"
#include "engine/scene/scene_manager.h"

using engine::SceneManager;
using ::testing::ElementsAre;

namespace {

// Kept at file scope so that component callbacks can write to it without knowing the fixture. It
// outlives each test, which is why SetUp empties it.
std::vector<std::string> g_events;

void Note(const std::string& text) { g_events.push_back(text); }

// Turns lifecycle calls into text such as "LobbyObj.Awake", so one ordered list shows how the
// calls of different objects interleave.
class Probe : public engine::Behaviour {
protected:
    void Awake() override { Note(Name() + ".Awake"); }
    void OnEnable() override { Note(Name() + ".OnEnable"); }
    void Start() override { Note(Name() + ".Start"); }
    void OnDisable() override { Note(Name() + ".OnDisable"); }
    void OnDestroy() override { Note(Name() + ".OnDestroy"); }
};

class SceneTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        g_events.clear();
        // The builder runs later, during a step, so it captures the pointer by value. The pointer
        // refers to a string literal and stays valid after the loop ends.
        for (const char* name : {"Entry", "Lobby", "Stage"})
            SceneManager::RegisterScene(
                name, [name] { engine::GameObject::Create(std::string(name) + "Obj")->AddComponent<Probe>(); });
    }

    void LoadNow(const char* name)
    {
        // The operation is dropped because activation is allowed by default and one step completes
        // the load. Clearing the log afterwards hides the events of this load from the caller.
        SceneManager::LoadSceneAsync(name);
        runner.Step(1);
        g_events.clear();
    }

    // A new fixture object is built for each test, so each test has its own runner, and the
    // expected frame numbers count from its first step.
    engine::HeadlessRunner runner;
};

TEST_F(SceneTest, NoSceneIsActiveBeforeTheFirstLoad)
{
    engine::Scene scene = SceneManager::GetActiveScene();
    EXPECT_FALSE(scene.IsValid());
    EXPECT_FALSE(scene.IsLoaded());
    EXPECT_EQ(scene.Name(), "");
}

TEST_F(SceneTest, HeldActivationWaitsAtNinetyPercentThenActivatesInOrder)
{
    LoadNow("Entry");
    engine::GameObject* keeper = engine::GameObject::Create("Keeper");
    keeper->AddComponent<Probe>();
    engine::Object::DontDestroyOnLoad(keeper);
    const engine::Scene entry = SceneManager::GetActiveScene();
    // Lets the keeper's Start run now. Without this step "Keeper.Start" would land in the list
    // compared below.
    runner.Step(1);
    g_events.clear();

    SceneManager::AddActiveSceneChangedListener([](engine::Scene previous, engine::Scene next) {
        // Records the loaded state of both scenes at the moment of the call. The expected text has
        // only " next loaded", so the old scene is already unloaded when listeners hear of the
        // change.
        Note("changed " + previous.Name() + "->" + next.Name() + (previous.IsLoaded() ? " prev loaded" : "") +
             (next.IsLoaded() ? " next loaded" : ""));
    });
    auto operation = SceneManager::LoadSceneAsync("Lobby");
    ASSERT_NE(operation, nullptr);
    operation->SetAllowSceneActivation(false);
    operation->AddCompletedListener([](engine::BasicAsyncOperation&) { Note("completed"); });
    EXPECT_FLOAT_EQ(operation->Progress(), 0.0f);

    runner.Step(1);
    EXPECT_FLOAT_EQ(operation->Progress(), 0.9f);
    // Time alone must not release a held load: after 30 more frames the progress is still 0.9 and
    // the old scene is still active.
    runner.Step(30);
    EXPECT_FLOAT_EQ(operation->Progress(), 0.9f);
    EXPECT_FALSE(operation->IsDone());
    EXPECT_EQ(SceneManager::GetActiveScene(), entry);
    EXPECT_TRUE(g_events.empty());

    operation->SetAllowSceneActivation(true);
    runner.Step(1);
    // All of this happens in one frame: the old scene is torn down before the new one is built,
    // the change is announced before completion, and Start comes last. The keeper logs nothing,
    // since it is neither disabled nor destroyed.
    EXPECT_THAT(g_events,
                ElementsAre("EntryObj.OnDisable", "EntryObj.OnDestroy", "LobbyObj.Awake", "LobbyObj.OnEnable",
                            "changed Entry->Lobby next loaded", "completed", "LobbyObj.Start"));
    EXPECT_TRUE(operation->IsDone());
    EXPECT_FLOAT_EQ(operation->Progress(), 1.0f);
    EXPECT_EQ(SceneManager::GetActiveScene().Name(), "Lobby");
    // A handle to an unloaded scene still identifies it, so validity and loaded state are separate
    // questions.
    EXPECT_TRUE(entry.IsValid());
    EXPECT_FALSE(entry.IsLoaded());
    EXPECT_NE(engine::GameObject::Find("Keeper"), nullptr); // kept across the load
    EXPECT_EQ(engine::GameObject::Find("EntryObj"), nullptr);

    // A listener added after completion runs at once.
    bool late = false;
    operation->AddCompletedListener([&](engine::BasicAsyncOperation&) { late = true; });
    EXPECT_TRUE(late);
}

// Holds a load from inside a routine and notes the frame of activation and the frame in which the
// routine ends, so the test can compare both.
class Changer : public engine::Behaviour {
public:
    int activatedFrame = 0;
    int finishedFrame = 0;

    // The name is taken by value because a coroutine keeps its parameters in its own frame, while
    // a reference could dangle after the first suspension.
    engine::Routine Change(std::string name)
    {
        auto operation = SceneManager::LoadSceneAsync(name);
        operation->SetAllowSceneActivation(false);
        operation->AddCompletedListener(
            [this](engine::BasicAsyncOperation&) { activatedFrame = static_cast<int>(engine::Time::FrameCount()); });
        for (;;) {
            // Must come before the progress test. A finished load reports 1.0, which also passes
            // the 0.9 check, so the loop would otherwise wait again and never end.
            if (operation->IsDone())
                break;
            if (operation->Progress() >= 0.9f) {
                co_await engine::WaitForSeconds(1.0);
                operation->SetAllowSceneActivation(true);
                // Activation happens in the next frame's scene step. Looping at once would find
                // the progress still at 0.9 and wait another second.
                co_await engine::NextFrame();
                continue;
            }
            co_await engine::NextFrame();
        }
        finishedFrame = static_cast<int>(engine::Time::FrameCount());
    }
};

TEST_F(SceneTest, ARoutineHoldsTheLoadForOneSecondAfterItIsReady)
{
    LoadNow("Entry");
    engine::GameObject* controller = engine::GameObject::Create("SceneController");
    // The routine and the completion listener both use the component on this object, so it has to
    // survive the scene change it asks for.
    engine::Object::DontDestroyOnLoad(controller);
    Changer* changer = controller->AddComponent<Changer>();
    runner.Step(1); // frame 2
    changer->StartRoutine(changer->Change("Stage"));
    // Runs frames 3 to 72, which leaves some slack after the expected frame 64.
    runner.Step(70);
    // Ready at frame 3; the routine sees it in frame 3, waits 60 frames, allows in frame 63;
    // activation at frame 64's scene step, the routine ends in that frame's routine step.
    EXPECT_EQ(changer->activatedFrame, 64);
    EXPECT_EQ(changer->finishedFrame, 64);
    EXPECT_EQ(SceneManager::GetActiveScene().Name(), "Stage");
}

TEST_F(SceneTest, ARoutineCanAwaitTheLoadOperation)
{
    engine::GameObject* host = engine::GameObject::Create("Host");
    engine::Object::DontDestroyOnLoad(host);
    Probe* probe = host->AddComponent<Probe>();
    int resumedFrame = 0;
    // The lambda is a temporary that dies after this statement, so it captures nothing. The
    // pointer is passed as a parameter, which the coroutine frame copies.
    probe->StartRoutine([](int* frame) -> engine::Routine {
        co_await SceneManager::LoadSceneAsync("Lobby");
        *frame = static_cast<int>(engine::Time::FrameCount());
    }(&resumedFrame));
    runner.Step(3);
    // The routine continues in the same frame in which the load completes; the other two steps are
    // slack.
    EXPECT_EQ(resumedFrame, 1);
    EXPECT_EQ(SceneManager::GetActiveScene().Name(), "Lobby");
}

TEST_F(SceneTest, LoadsRequestedTogetherActivateOnePerFrameInOrder)
{
    std::vector<std::string> order;
    SceneManager::AddActiveSceneChangedListener(
        [&order](engine::Scene, engine::Scene next) { order.push_back(next.Name()); });
    auto first = SceneManager::LoadSceneAsync("Lobby");
    auto second = SceneManager::LoadSceneAsync("Stage");
    // Both loads are ready to go, but a step activates only one, so the second request needs the
    // next frame.
    runner.Step(1);
    EXPECT_TRUE(first->IsDone());
    EXPECT_FALSE(second->IsDone());
    runner.Step(1);
    EXPECT_TRUE(second->IsDone());
    EXPECT_THAT(order, ElementsAre("Lobby", "Stage"));
    // Two loads of one name are two scenes.
    engine::Scene stage = SceneManager::GetActiveScene();
    SceneManager::LoadSceneAsync("Stage");
    runner.Step(1);
    // Scene equality compares the loaded instance, not the name.
    EXPECT_NE(SceneManager::GetActiveScene(), stage);
    EXPECT_EQ(SceneManager::GetActiveScene().Name(), stage.Name());
}

TEST_F(SceneTest, UnknownScenesAndFailingBuildersAreReported)
{
    engine::ScopedLogCapture log;
    // An unregistered name gives a null operation and a log entry, so callers must check the
    // result before using it.
    EXPECT_EQ(SceneManager::LoadSceneAsync("Nowhere"), nullptr);
    EXPECT_TRUE(log.Contains("Nowhere"));

    // The builder fails after it has created an object, which leaves a half-built scene behind.
    SceneManager::RegisterScene("Broken", [] {
        engine::GameObject::Create("Half")->AddComponent<Probe>();
        throw std::runtime_error("missing part");
    });
    auto operation = SceneManager::LoadSceneAsync("Broken");
    runner.Step(1);
    // The exception ends in the log and does not leave Step. The load still completes and the
    // scene becomes active.
    EXPECT_TRUE(log.Contains("missing part"));
    EXPECT_TRUE(operation->IsDone());
    EXPECT_EQ(SceneManager::GetActiveScene().Name(), "Broken");
    EXPECT_THAT(g_events, ElementsAre("Half.Awake", "Half.OnEnable", "Half.Start")); // what was built still runs
}

TEST_F(SceneTest, ListenersCanBeRemovedEvenDuringANotification)
{
    int calls = 0;
    int second = 0;
    int firstId = 0;
    // The id is captured by reference because it is assigned only after the lambda has been made;
    // the listener reads it later, when it is called.
    firstId = SceneManager::AddActiveSceneChangedListener([&](engine::Scene, engine::Scene) {
        ++calls;
        SceneManager::RemoveActiveSceneChangedListener(firstId);
    });
    SceneManager::AddActiveSceneChangedListener([&](engine::Scene, engine::Scene) { ++second; });
    LoadNow("Entry");
    LoadNow("Lobby");
    EXPECT_EQ(calls, 1);
    // The second listener hears both loads, so removing the first one in the middle of the first
    // round must not skip its neighbour.
    EXPECT_EQ(second, 2);
}

} // namespace
