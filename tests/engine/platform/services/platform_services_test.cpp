// Answers reach the game in a later frame in posting order once their real-time delay passed, a
// services file scripts the stand-ins or is refused naming the place that does not read, and the
// store stand-in never hands out a transaction id twice on one device.
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/platform/services/platform_services.h"
#include "engine/platform/services/service_queue.h"
#include "engine/prefs/preference_store.h"
#include "engine/runtime/headless_runner.h"

namespace engine::platform {
namespace {

class PlatformServicesTest : public ::testing::Test {
protected:
    void SetUp() override { PlatformServices::Reset(); }
    void TearDown() override { PlatformServices::Reset(); }

    // The process id in the name keeps test processes running at the same time from overwriting
    // each other's files. Within a process the same name is written over, so a test that calls
    // this repeatedly with one name gets the same path back each time.
    std::filesystem::path Write(const std::string& name, const std::string& text)
    {
        const auto path =
            std::filesystem::temp_directory_path() / ("korvane_services_" + std::to_string(::getpid()) + "_" + name);
        // The temporary stream closes at the end of this statement, so the text is on disk before
        // the caller gets the path.
        std::ofstream(path) << text;
        files.push_back(path);
        return path;
    }

    ~PlatformServicesTest() override
    {
        // A path can be listed more than once when a name was reused; removing a file that is
        // already gone just returns false.
        for (const auto& file : files)
            std::filesystem::remove(file);
    }

    std::vector<std::filesystem::path> files;
};

// Takes every delivery and leaves it unconfirmed.
struct DeliveryRecorder : IStoreListener {
    std::vector<PurchaseEvent> deliveries;
    void OnInitialized() override {}
    void OnInitializeFailed(EStoreInitFailure, const std::string&) override {}
    void OnPurchaseFailed(const std::string&, EPurchaseFailure) override {}
    void OnPurchaseDeferred(const std::string&) override {}
    bool ProcessPurchase(const PurchaseEvent& purchase) override
    {
        deliveries.push_back(purchase);
        return false;
    }
};

TEST_F(PlatformServicesTest, AnswersComeInALaterFrameInOrderOnceDue)
{
    HeadlessRunner runner;
    std::vector<std::string> trace;
    // Makes a callback that appends its name to the trace. It holds the trace by reference and the
    // name as a bare pointer, which is fine for the string literals passed here.
    const auto at = [&](const char* name) { return [&trace, name] { trace.push_back(name); }; };
    // Posted first but due last, so the trace shows that a waiting answer does not hold up those
    // posted after it.
    ServiceQueue::Post(0.5, at("half a second"));
    ServiceQueue::Post(0.0, at("next frame"));
    // Posts from inside a delivery. Even with no delay, the new answer has to wait for the next
    // step and must not run in the pass that is under way.
    ServiceQueue::Post(0.0, [&] {
        trace.push_back("chained");
        ServiceQueue::Post(0.0, at("posted by an answer"));
    });
    EXPECT_TRUE(trace.empty()); // never during the call
    runner.Step();
    EXPECT_EQ(trace, (std::vector<std::string>{"next frame", "chained"}));
    runner.Step();
    EXPECT_EQ(trace.back(), "posted by an answer");
    // Moves time on by the full delay, so the answer posted first is now due and comes last.
    runner.StepSeconds(0.5);
    EXPECT_EQ(trace.back(), "half a second");
    EXPECT_EQ(ServiceQueue::Pending(), 0u);

    ServiceQueue::Post(0.0, at("dropped"));
    // Clearing drops the waiting answer without running it, so the step below leaves the trace as
    // it was.
    ServiceQueue::Clear();
    runner.Step();
    EXPECT_EQ(trace.back(), "half a second");
}

TEST_F(PlatformServicesTest, AServicesFileScriptsTheStandIns)
{
    std::string error;
    // Covers three things at once: values that are given, a key left out (the account's link) that
    // keeps its default, and an unknown key (extra) that does not make the load fail. The
    // assertion stops the test here on failure, since the checks below would then only compare
    // defaults.
    ASSERT_TRUE(PlatformServices::LoadScript(Write("good.json", R"({"account": {"anonymousSignIn": "CANCEL"},
                              "games": {"statuses": ["CANCELED", "SUCCESS"]},
                              "ads": {"events": ["CLOSED"], "showSeconds": 2.5},
                              "store": {"purchase": "DEFERRED", "unavailable": ["a"], "extra": 1}})")
                                                 .string(),
                                             &error))
        << error;
    EXPECT_EQ(PlatformServices::ScriptedAccount().script.anonymousSignIn, EAccountStep::CANCEL);
    EXPECT_EQ(PlatformServices::ScriptedAccount().script.link, EAccountStep::COMPLETE); // missing: default
    EXPECT_EQ(PlatformServices::GamesScript().statuses,
              (std::vector<ESignInStatus>{ESignInStatus::CANCELED, ESignInStatus::SUCCESS}));
    EXPECT_EQ(PlatformServices::ScriptedAds().script.events, std::vector<EAdEvent>{EAdEvent::CLOSED});
    EXPECT_DOUBLE_EQ(PlatformServices::ScriptedAds().script.showSeconds, 2.5);
    EXPECT_EQ(PlatformServices::ScriptedStoreService().script.purchase, EStorePurchase::DEFERRED);
    EXPECT_EQ(PlatformServices::ScriptedStoreService().script.unavailable, std::vector<std::string>{"a"});
}

TEST_F(PlatformServicesTest, AServicesFileThatDoesNotReadChangesNothing)
{
    struct Case {
        const char* name;
        std::string text;
        std::string reason; // part of the error
    };
    // The first two are valid JSON with a bad value, a word that is no outcome and a string where
    // a list belongs, and the error must give the path to it. The third is cut off in the middle.
    const std::vector<Case> cases = {
        {"unknown outcome", R"({"store": {"purchase": "MAYBE"}})", "$.store.purchase"},
        {"wrong kind", R"({"games": {"statuses": "CANCELED"}})", "$.games.statuses"},
        {"not JSON", R"({"ads": )", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::string error;
        const auto path = Write("bad.json", c.text);
        EXPECT_FALSE(PlatformServices::LoadScript(path.string(), &error));
        EXPECT_NE(error.find(path.string()), std::string::npos) << error;
        EXPECT_NE(error.find(c.reason), std::string::npos) << error;
        EXPECT_EQ(PlatformServices::ScriptedStoreService().script.purchase, EStorePurchase::SUCCESS);
        EXPECT_EQ(PlatformServices::GamesScript().statuses, std::vector<ESignInStatus>{ESignInStatus::SUCCESS});
    }
    std::string error;
    // A file that cannot be opened fails with a message of its own, apart from the errors about
    // content.
    EXPECT_FALSE(PlatformServices::LoadScript("/nonexistent/services.json", &error));
    EXPECT_NE(error.find("cannot be read"), std::string::npos);
}

// Each process has a fresh stand-in, while the game keeps the ids it granted in the preference
// store: the numbering goes on from there. An unfinished purchase of the script keeps its id and
// comes in every process scripted with it.
TEST_F(PlatformServicesTest, TheStoresTransactionIdsGoOnAcrossProcessesAndUnfinishedOnesKeepTheirs)
{
    // Ids granted earlier are remembered in the preferences, so the numbering starts at T1 only
    // from an empty store.
    Prefs::Reset();
    HeadlessRunner runner;
    std::vector<std::string> ids;
    for (int process = 0; process < 2; ++process) {
        SCOPED_TRACE(process);
        // Stands for a new process: the services start afresh while the preferences are kept, and
        // with them the point the numbering has reached.
        PlatformServices::Reset();
        std::string error;
        ASSERT_TRUE(PlatformServices::LoadScript(
            Write("unfinished.json", R"({"store": {"unfinished": [{"productId": "a", "transactionId": "GPA.1"}]}})")
                .string(),
            &error))
            << error;
        DeliveryRecorder listener;
        IStoreService& store = PlatformServices::Store();
        store.Initialize({ProductDefinition{"a", {}, EStoreProductType::CONSUMABLE}}, &listener);
        // Lets the answers to the initialization arrive before anything is bought, so the
        // unfinished purchase comes first in the list.
        runner.Step(2);
        store.InitiatePurchase("a");
        store.InitiatePurchase("a");
        runner.Step(2);
        // One unfinished purchase and two new ones. This has to stop the test on failure, because
        // the lines below index all three entries.
        ASSERT_EQ(listener.deliveries.size(), 3u);
        EXPECT_EQ(listener.deliveries[0].transactionId, "GPA.1");
        // Starts at 1 to leave out the scripted purchase, whose id is fixed and takes no number
        // from the sequence.
        for (std::size_t i = 1; i < 3; ++i)
            ids.push_back(listener.deliveries[i].transactionId);
        // The listener lives only for this pass of the loop, so the store must let go of it before
        // it is destroyed.
        store.RemoveListener(&listener);
    }
    EXPECT_EQ(ids, (std::vector<std::string>{"T1", "T2", "T3", "T4"}));
    // Leaves no granted ids behind for tests that run later in this process.
    Prefs::Reset();
}

} // namespace
} // namespace engine::platform
