/*
 * Drives animators through a headless runner and checks the states, parameter values and events
 * that come out. A state table in JSON becomes an AnimatorController, which several animators can
 * share, while each animator keeps its own current state, time and parameter values. Time advances
 * in runner.Step, where 60 steps make one second, and events reach a receiver component on the
 * animator's own object. The later tests need no animator: they cover loading tables by address
 * through a cache that lasts between loads, and the errors given for tables that do not fit.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/anim/animator.h"
#include "engine/core/game_object.h"
#include "engine/log/log.h"
#include "engine/runtime/headless_runner.h"

namespace engine {
namespace {

// Each state serves a case: idle loops with an event in mid-pass, casting runs at the rate of a
// parameter, death has its event exactly at its end and then moves on to ghost, which loops
// without events. The alive and cast_speed defaults differ from zero, so a reset to defaults can
// be told from a reset to zero.
const char* kTable = R"({
  "defaultState": "idle",
  "parameters": [{"name": "cast_speed", "type": "float", "default": 1}, {"name": "hit", "type": "trigger"},
                 {"name": "alive", "type": "bool", "default": true}],
  "states": [
    {"name": "idle", "length": 0.5, "loop": true, "events": [{"time": 0.25, "function": "Step"}]},
    {"name": "casting", "length": 1.0, "speedParameter": "cast_speed"},
    {"name": "death", "length": 0.5, "next": "ghost", "events": [{"time": 0.5, "function": "OnEnd", "string": "death"}]},
    {"name": "ghost", "length": 1.0, "loop": true}
  ]})";

// Notes each event as function:string in the order of arrival, so a test can compare text; an
// event without a string leaves the colon at the end, as in Step:.
class Receiver : public Behaviour, public IAnimationEventReceiver {
public:
    std::vector<std::string> calls;
    void OnAnimationEvent(const AnimationEvent& event) override
    {
        calls.push_back(event.functionName + ":" + event.stringParameter);
    }
};

class AnimatorTest : public ::testing::Test {
protected:
    // A table that does not read ends SetUp by a fatal failure, and googletest then skips the test
    // body, which would use the null pointers below.
    void SetUp() override
    {
        codec::JsonReadError error;
        controller = AnimatorController::FromJsonText("test", kTable, error);
        ASSERT_TRUE(controller) << error.Describe();
        object = GameObject::Create("Unit");
        receiver = object->AddComponent<Receiver>();
        animator = object->AddComponent<Animator>();
        animator->SetRuntimeAnimatorController(controller);
    }

    HeadlessRunner runner;
    std::shared_ptr<AnimatorController> controller;
    GameObject* object = nullptr;
    Receiver* receiver = nullptr;
    Animator* animator = nullptr;
};

TEST_F(AnimatorTest, PlaySwitchesAtOnceAndTheInfoCountsTheSpeedParameter)
{
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("idle"));
    animator->Play("casting");
    auto info = animator->GetCurrentAnimatorStateInfo(0);
    EXPECT_TRUE(info.IsName("casting"));
    EXPECT_FLOAT_EQ(info.length, 1.0f);
    animator->SetFloat("cast_speed", 2.0f);
    // The reported length is the state's length divided by the speed parameter: 1.0 / 2 = 0.5 s.
    EXPECT_FLOAT_EQ(animator->GetCurrentAnimatorStateInfo(0).length, 0.5f);
    runner.Step(15); // 0.25 s at double speed
    EXPECT_NEAR(animator->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.5f, 1e-4f);
    animator->SetSpeed(0.0f);
    runner.Step(15);
    EXPECT_NEAR(animator->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.5f, 1e-4f);

    // The target counts as the current state at once, without waiting for the 0.2 s to pass.
    animator->CrossFade("death", 0.2f);
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("death"));
    animator->Rebind();
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("idle"));
    EXPECT_FLOAT_EQ(animator->GetFloat("cast_speed"), 1.0f);
    EXPECT_TRUE(animator->GetBool("alive"));
}

// A rebind resets the values in place when the names are those of the controller: a value of
// another controller's parameter must not survive, and a trigger set before must be cleared.
TEST_F(AnimatorTest, ARebindKeepsOnlyTheParametersOfTheControllerBoundNow)
{
    codec::JsonReadError error;
    // Shares cast_speed and hit with the fixture's table but gives cast_speed another default,
    // adds rage and lacks alive. Its idle lasts 1.0 s against 0.5 s, which tells the two states of
    // that name apart.
    const auto other = AnimatorController::FromJsonText("other", R"({
      "defaultState": "idle",
      "parameters": [{"name": "cast_speed", "type": "float", "default": 3}, {"name": "hit", "type": "trigger"},
                     {"name": "rage", "type": "int", "default": 2}],
      "states": [{"name": "idle", "length": 1.0, "loop": true}]})",
                                                        error);
    ASSERT_TRUE(other) << error.Describe();
    // Leaves both values off their defaults, so that anything carried over the switches below
    // would show.
    animator->SetTrigger("hit");
    animator->SetBool("alive", false);
    animator->SetRuntimeAnimatorController(other);
    EXPECT_FLOAT_EQ(animator->GetCurrentAnimatorStateInfo(0).length, 1.0f) << "the idle state of this controller";
    EXPECT_FLOAT_EQ(animator->GetFloat("cast_speed"), 3.0f);
    EXPECT_FALSE(animator->GetBool("hit"));
    EXPECT_EQ(animator->GetInteger("rage"), 2);
    EXPECT_FALSE(animator->GetBool("alive")) << "not a parameter of this controller";

    // Now the same controller is bound again, the case in which the parameter names match and the
    // values are reset in place.
    animator->SetInteger("rage", 5);
    animator->SetTrigger("hit");
    animator->Rebind();
    EXPECT_EQ(animator->GetInteger("rage"), 2);
    EXPECT_FALSE(animator->GetBool("hit"));

    animator->SetRuntimeAnimatorController(controller);
    EXPECT_FLOAT_EQ(animator->GetCurrentAnimatorStateInfo(0).length, 0.5f);
    EXPECT_EQ(animator->GetInteger("rage"), 0) << "not a parameter of this controller";
    EXPECT_TRUE(animator->GetBool("alive"));
    EXPECT_FLOAT_EQ(animator->GetFloat("cast_speed"), 1.0f);
}

TEST_F(AnimatorTest, NonLoopingStateEntersItsNextStateAndEventsFireOncePerPass)
{
    animator->Play("death");
    // 30 steps are 0.5 s, the whole of death. Its event lies at the very end, so it has to fire
    // although the state is left for ghost at that same moment, and fire once.
    runner.Step(30);
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("ghost"));
    EXPECT_EQ(receiver->calls, std::vector<std::string>{"OnEnd:death"});

    receiver->calls.clear();
    animator->Play("idle");
    // idle's event at 0.25 s comes round again at 0.75 s, giving two calls within the second.
    runner.Step(60); // two passes of 0.5 s
    EXPECT_EQ(receiver->calls.size(), 2u);

    // Disabled animators hold still.
    animator->SetEnabled(false);
    const float before = animator->GetCurrentAnimatorStateInfo(0).normalizedTime;
    runner.Step(10);
    EXPECT_FLOAT_EQ(animator->GetCurrentAnimatorStateInfo(0).normalizedTime, before);
}

// One animator's event destroys a later one in the same step: the others still step once each,
// in creation order, and the destroyed one is not stepped.
TEST_F(AnimatorTest, AnimatorDestroyedDuringTheStepIsSkippedAndTheOthersStepOnce)
{
    struct Logger : Behaviour, IAnimationEventReceiver {
        std::vector<std::string>* log = nullptr;
        Animator* victim = nullptr;
        void OnAnimationEvent(const AnimationEvent&) override
        {
            // The name is logged before the victim is destroyed, in the middle of the pass over
            // the animators. Clearing the pointer matters because the event fires again on the
            // next loop, when the victim no longer exists.
            log->push_back(GetGameObject()->Name());
            if (victim)
                Object::Destroy(victim);
            victim = nullptr; // freed at the frame's end
        }
    };
    std::vector<std::string> log;
    std::vector<Animator*> animators;
    std::vector<Logger*> loggers;
    for (const char* name : {"a", "b", "c", "d"}) {
        GameObject* unit = GameObject::Create(name);
        Logger* logger = unit->AddComponent<Logger>();
        logger->log = &log;
        loggers.push_back(logger);
        animators.push_back(unit->AddComponent<Animator>());
        animators.back()->SetRuntimeAnimatorController(controller);
    }
    // The first animator destroys the third, which has not stepped yet in this pass; b lies
    // between them and d after, so a skipped or doubled step on either side would show. From here
    // on animators[2] is not read.
    loggers[0]->victim = animators[2];

    runner.Step(20); // past idle's event at 0.25 s
    EXPECT_EQ(log, (std::vector<std::string>{"a", "b", "d"}));
    const float time = animators[0]->GetCurrentAnimatorStateInfo(0).normalizedTime;
    EXPECT_FLOAT_EQ(animators[1]->GetCurrentAnimatorStateInfo(0).normalizedTime, time);
    EXPECT_FLOAT_EQ(animators[3]->GetCurrentAnimatorStateInfo(0).normalizedTime, time);

    log.clear();
    // The total is now 50 steps, about 0.83 s, past the second event at 0.75 s but short of the
    // third at 1.25 s.
    runner.Step(30); // the next pass's event: the survivors only, once each
    EXPECT_EQ(log, (std::vector<std::string>{"a", "b", "d"}));
    EXPECT_FLOAT_EQ(animators[1]->GetCurrentAnimatorStateInfo(0).normalizedTime,
                    animators[0]->GetCurrentAnimatorStateInfo(0).normalizedTime);
    EXPECT_FLOAT_EQ(animators[3]->GetCurrentAnimatorStateInfo(0).normalizedTime,
                    animators[0]->GetCurrentAnimatorStateInfo(0).normalizedTime);
}

TEST_F(AnimatorTest, UnknownNamesAreLoggedAndChangeNothing)
{
    ScopedLogCapture capture;
    animator->Play("jump");
    EXPECT_TRUE(capture.Contains("no state \"jump\""));
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("idle"));
    animator->SetFloat("nope", 1.0f);
    EXPECT_TRUE(capture.Contains("no parameter \"nope\""));
    animator->SetTrigger("hit");
    EXPECT_TRUE(animator->GetBool("hit"));
    animator->ResetTrigger("hit");
    EXPECT_FALSE(animator->GetBool("hit"));

    // Names are matched whole, so cast is unknown although casting exists; the result keeps the
    // order of the names asked for.
    const std::string_view used[] = {"idle", "death", "jump", "cast"};
    EXPECT_EQ(controller->UnknownStates(used), (std::vector<std::string>{"jump", "cast"}));

    codec::JsonReadError error;
    EXPECT_FALSE(AnimatorController::FromJsonText("bad", R"({"states": [{"name": "a", "next": "b"}]})", error));
    EXPECT_NE(error.Describe().find("\"b\""), std::string::npos);
    EXPECT_FALSE(
        AnimatorController::FromJsonText("bad", R"({"states": [{"name": "a", "speedParameter": "s"}]})", error));
}

TEST_F(AnimatorTest, EventsAddedToTheSharedTableReachEveryAnimatorUsingIt)
{
    EXPECT_FALSE(controller->HasEventFunction("ghost", "Tick"));
    // The animator was bound to this controller in SetUp, so the added event must be seen without
    // binding again. At time 0 it lies at the start of the state and fires on the first step after
    // Play.
    controller->AddEvent("ghost", {0.0f, "Tick", "ghost"});
    EXPECT_TRUE(controller->HasEventFunction("ghost", "Tick"));
    animator->Play("ghost");
    runner.Step(1);
    EXPECT_EQ(receiver->calls, std::vector<std::string>{"Tick:ghost"});
}

} // namespace
} // namespace engine

#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "engine/assets/asset_store.h"

namespace engine {
namespace {

TEST(AnimatorControllerLoad, TablesAreReadOncePerAddressAndBadOnesAreLogged)
{
    HeadlessRunner runner;
    const auto root = std::filesystem::temp_directory_path() / ("korvane_anim_" + std::to_string(::getpid()));
    std::filesystem::create_directories(root / "Animator");
    std::ofstream(root / "Animator/unit.controller") << kTable;
    std::ofstream(root / "Animator/bad.controller") << R"({"states": []})";
    AssetStore store(root);
    // The cache of loaded tables is not tied to one store, so it is emptied before the test, to
    // read from this root, and again at the end.
    AnimatorController::ClearLoaded();
    auto first = AnimatorController::Load(store, "Animator/unit.controller");
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(AnimatorController::Load(store, "Animator/unit.controller"), first) << "shared by address";
    ScopedLogCapture capture;
    // A table that fails to read and a file that is absent both give null, so callers must check
    // the result.
    EXPECT_EQ(AnimatorController::Load(store, "Animator/bad.controller"), nullptr);
    EXPECT_TRUE(capture.Contains("needs a state"));
    EXPECT_EQ(AnimatorController::Load(store, "Animator/absent.controller"), nullptr);
    AnimatorController::ClearLoaded();
    std::filesystem::remove_all(root);
}

} // namespace
} // namespace engine

namespace engine {
namespace {

struct MalformedTable {
    const char* json;
    const char* described; // the start of error.Describe(): the place, then the reason
};

// Each table fails as a whole, and the error names the member that does not fit.
TEST(AnimatorControllerReading, MalformedTablesAreRefusedNamingThePlace)
{
    // Some messages cover several faults: the length of -1 and the type vector both come out under
    // a text that begins with a repeated name. The last case declares p, but as an int, and a
    // speed parameter has to be a float.
    const MalformedTable cases[] = {
        {R"([])", "$: expected object, found array"},
        {R"({"states": "idle"})", "$.states: expected array, found string"},
        {R"({"states": [{"name": "a", "length": "long"}]})", "$.states[0].length: expected number, found string"},
        {R"({"states": [{"name": "a", "loop": 1}]})", "$.states[0].loop: expected boolean, found integer"},
        {R"({"states": [{"name": "a", "events": [{"time": 0.1}]}]})", "$.states[0].events[0]: an event needs"},
        {R"({"states": [{"name": "a"}, {"name": "a"}]})", "$.states[1]: state \"a\" is repeated"},
        {R"({"states": [{"name": "a", "length": -1}]})", "$.states[0]: state \"a\" is repeated, unnamed or has a"},
        {R"({"states": [{"name": "a", "next": "b"}]})", "$.states[0].next: state \"a\" names the unknown next"},
        {R"({"states": []})", "$.states: a state table needs a state"},
        {R"({"defaultState": "b", "states": [{"name": "a"}]})", "$.defaultState: unknown default state \"b\""},
        {R"({"parameters": [{"name": "p", "type": "vector"}], "states": [{"name": "a"}]})",
         "$.parameters[0]: parameter \"p\" is repeated"},
        {R"({"parameters": [{"name": "p", "default": "x"}], "states": [{"name": "a"}]})",
         "$.parameters[0].default: expected number, found string"},
        {R"({"parameters": [{"name": "p", "type": "int"}], "states": [{"name": "a", "speedParameter": "p"}]})",
         "$.states[0].speedParameter: state \"a\" names the unknown float parameter \"p\""},
    };
    for (const MalformedTable& c : cases) {
        codec::JsonReadError error;
        EXPECT_EQ(AnimatorController::FromJsonText("bad", c.json, error), nullptr) << c.json;
        EXPECT_EQ(error.Describe().rfind(c.described, 0), 0u) << c.json << " gave " << error.Describe();
    }
}

TEST(AnimatorControllerReading, ABooleanDefaultReadsAsOneOrZero)
{
    codec::JsonReadError error;
    const auto controller = AnimatorController::FromJsonText(
        "flags",
        R"({"parameters": [{"name": "on", "type": "bool", "default": true}, {"name": "off", "type": "bool",
                        "default": false}], "states": [{"name": "a"}]})",
        error);
    ASSERT_TRUE(controller) << error.Describe();
    // The default is held as a number for a bool too, so true comes out as 1 and false as 0.
    EXPECT_EQ(controller->FindParameter("on")->defaultValue, 1.0f);
    EXPECT_EQ(controller->FindParameter("off")->defaultValue, 0.0f);
    EXPECT_EQ(controller->DefaultState(), "a");
}

} // namespace
} // namespace engine

namespace engine {
namespace {

TEST(AnimatorControllerReading, ATableTextReadsAsItsJsonAndOtherTextIsRefused)
{
    codec::JsonReadError error;
    const auto controller =
        AnimatorController::FromJsonText("text", R"({"states": [{"name": "a", "length": 0.5}]})", error);
    ASSERT_TRUE(controller) << error.Describe();
    EXPECT_EQ(controller->DefaultState(), "a");
    // The error object is used again here, and it must describe this failure. The place is the
    // root, $, as no member could be read.
    EXPECT_EQ(AnimatorController::FromJsonText("text", "{states}", error), nullptr);
    EXPECT_EQ(error.Describe().rfind("$: not JSON: ", 0), 0u) << error.Describe();
}

} // namespace
} // namespace engine
