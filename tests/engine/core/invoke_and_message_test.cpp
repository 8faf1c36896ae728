// Repeating invokes (named timers of game time on a behaviour) and messages sent by method name.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <any>
#include <string>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/game_object.h"
#include "engine/core/send_message.h"
#include "engine/log/log.h"
#include "engine/runtime/headless_runner.h"
#include "engine/runtime/time.h"

namespace {

using ::testing::ElementsAre;

// Records the frame number of each call, so tests can compare exact timing. The hook runs after
// the frame is recorded, so a call that cancels its own invoke still counts.
class Ticker : public engine::Behaviour {
public:
    std::vector<std::int64_t> frames; // frame of each call
    std::function<void()> onCall;
    void Tick()
    {
        frames.push_back(engine::Time::FrameCount());
        if (onCall)
            onCall();
    }
    // With a delay of 0 the first Tick runs inside this call, before it returns. The timer is
    // named "Tick", the name the tests use to query and cancel it.
    void Begin(double delay, double rate)
    {
        InvokeRepeating(
            "Tick", [this] { Tick(); }, delay, rate);
    }
};

class InvokeTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        runner.Step(1); // frame 1 has run: the ticker starts in frame 1's aftermath
        ticker = engine::GameObject::Create("Ticker")->AddComponent<Ticker>();
    }
    engine::HeadlessRunner runner;
    Ticker* ticker = nullptr;
};

// Delay and rate are in seconds of game time, and a rate of 0 means a single call. The frames
// field is how many frames to step after the start.
struct Timing {
    const char* name;
    double delay;
    double rate;
    int frames;
    // For a delay of 0.1 s, six frames, the first call falls in frame 1 + 6 = 7. The rate of 0.05
    // s then adds three each time: 10 and 13, the last frame that 12 steps reach.
    std::vector<std::int64_t> calls; // frame numbers, the start being in frame 1
};

class InvokeTimingTest : public InvokeTest, public ::testing::WithParamInterface<Timing> {};

TEST_P(InvokeTimingTest, CallsAtTheDelayThenEveryRateOfGameTime)
{
    const Timing& timing = GetParam();
    ticker->Begin(timing.delay, timing.rate);
    runner.Step(timing.frames);
    EXPECT_EQ(ticker->frames, timing.calls);
}

// At 60 frames per second 0.05 s is three frames.
INSTANTIATE_TEST_SUITE_P(Cases, InvokeTimingTest,
                         ::testing::Values(Timing{"AtOnceThenEveryThreeFrames", 0.0, 0.05, 10, {1, 4, 7, 10}},
                                           Timing{"AfterTheDelay", 0.1, 0.05, 12, {7, 10, 13}},
                                           Timing{"OnceWithoutARate", 0.0, 0.0, 10, {1}},
                                           Timing{"OnceAfterTheDelay", 0.05, 0.0, 10, {4}}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(InvokeTest, DisablingOrDeactivatingStopsTheCallsAndEnablingDoesNotRestartThem)
{
    ticker->Begin(0.0, 0.05);
    // Ends in frame 3, one frame before the second call would be due.
    runner.Step(2);
    ticker->SetEnabled(false);
    EXPECT_FALSE(ticker->IsInvoking("Tick"));
    runner.Step(10);
    ticker->SetEnabled(true);
    runner.Step(10);
    EXPECT_THAT(ticker->frames, ElementsAre(1));

    // A stopped invoke can be started again by hand. This one calls at once, which is the second
    // recorded frame, and is then stopped by the deactivation.
    ticker->Begin(0.0, 0.05);
    ticker->GetGameObject()->SetActive(false);
    EXPECT_FALSE(ticker->IsInvoking());
    ticker->GetGameObject()->SetActive(true);
    runner.Step(10);
    EXPECT_EQ(ticker->frames.size(), 2u);
}

TEST_F(InvokeTest, GameTimeStoppedHoldsTheCalls)
{
    ticker->Begin(0.0, 0.05);
    engine::Time::SetTimeScale(0.0f);
    runner.Step(30);
    EXPECT_THAT(ticker->frames, ElementsAre(1));
    engine::Time::SetTimeScale(1.0f);
    // Three frames at normal speed make up the 0.05 s that was still owed. The 30 frames at scale
    // 0 counted for nothing.
    runner.Step(3);
    EXPECT_EQ(ticker->frames.size(), 2u);
}

TEST_F(InvokeTest, ACallMayCancelItselfAndARenamedInvokeIsIndependent)
{
    // The hook runs during the immediate call inside Begin, so the invoke is already cancelled
    // when Begin returns.
    ticker->onCall = [this] { ticker->CancelInvoke("Tick"); };
    ticker->Begin(0.0, 0.05);
    EXPECT_FALSE(ticker->IsInvoking("Tick"));
    runner.Step(10);
    EXPECT_THAT(ticker->frames, ElementsAre(1));

    ticker->onCall = nullptr;
    int other = 0;
    ticker->InvokeRepeating(
        "Other", [&other] { ++other; }, 0.0, 0.05);
    ticker->Begin(0.0, 0.05);
    ticker->Begin(0.0, 0.05); // replaces the running one: it calls at once, and one timer is left
    runner.Step(3);
    ticker->CancelInvoke("Tick");
    EXPECT_TRUE(ticker->IsInvoking("Other"));
    // The start is now in frame 11. Each Begin calls at once, giving 11 twice, and the single
    // timer left gives one call in frame 14. Had the replaced timer survived, 14 would appear
    // twice.
    EXPECT_THAT(ticker->frames, ElementsAre(1, 11, 11, 14));
    // Called at once in frame 11 and again in frame 14, untouched by what happens to "Tick".
    EXPECT_EQ(other, 2);
}

TEST_F(InvokeTest, RefusedWhileInactive)
{
    engine::ScopedLogCapture log;
    ticker->GetGameObject()->SetActive(false);
    ticker->Begin(0.0, 0.05);
    // A refused invoke does not make its immediate call either, it only logs an error.
    EXPECT_TRUE(ticker->frames.empty());
    EXPECT_EQ(log.Count(engine::ELogLevel::ERROR), 1);
}

// --- messages ----------------------------------------------------------------------------------

class Receiver : public engine::Behaviour, public engine::IMessageReceiver {
public:
    std::vector<std::string> received;
    // Returns whether this component has the method. Unknown names are turned down before anything
    // is recorded.
    bool ReceiveMessage(std::string_view method, const std::any& argument) override
    {
        if (method != "WaitTutorial" && method != "SetArgs")
            return false;
        std::string entry(method);
        // The pointer form of any_cast gives null when the argument is empty or of another type,
        // and then the name alone is recorded. With {"a", "b"} the entry becomes "SetArgs:a:b".
        if (const auto* args = std::any_cast<std::vector<std::string>>(&argument))
            for (const std::string& arg : *args)
                entry += ":" + arg;
        received.push_back(entry);
        return true;
    }
};

TEST(SendMessageTest, EveryComponentWithTheMethodRunsItWithTheArgument)
{
    engine::HeadlessRunner runner;
    engine::GameObject* target = engine::GameObject::Create("Target");
    auto* first = target->AddComponent<Receiver>();
    auto* second = target->AddComponent<Receiver>();
    second->SetEnabled(false); // a disabled component still answers

    // The result is the number of components that accepted the message.
    EXPECT_EQ(engine::SendMessage(target, "SetArgs", std::vector<std::string>{"a", "b"}), 2);
    EXPECT_THAT(first->received, ElementsAre("SetArgs:a:b"));
    EXPECT_THAT(second->received, ElementsAre("SetArgs:a:b"));

    engine::ScopedLogCapture log;
    EXPECT_EQ(engine::SendMessage(target, "Unknown", {}, engine::ESendMessageOptions::DONT_REQUIRE_RECEIVER), 0);
    EXPECT_EQ(log.Count(engine::ELogLevel::ERROR), 0);
    // Without the option, a message that nobody accepts logs an error. The return value is 0 both
    // ways.
    EXPECT_EQ(engine::SendMessage(target, "Unknown"), 0);
    EXPECT_EQ(log.Count(engine::ELogLevel::ERROR), 1);

    target->SetActive(false);
    // The receivers do know this method, so the 0 comes from the target being inactive. A null
    // target gives 0 as well.
    EXPECT_EQ(engine::SendMessage(target, "WaitTutorial", {}, engine::ESendMessageOptions::DONT_REQUIRE_RECEIVER), 0);
    EXPECT_EQ(engine::SendMessage(nullptr, "WaitTutorial", {}, engine::ESendMessageOptions::DONT_REQUIRE_RECEIVER), 0);
    EXPECT_EQ(first->received.size(), 1u);
}

} // namespace
