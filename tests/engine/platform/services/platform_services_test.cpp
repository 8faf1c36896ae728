// Answers reach the game in a later frame in posting order once their real-time delay passed, and
// a services file scripts the stand-ins or is refused naming the place that does not read.
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/platform/services/platform_services.h"
#include "engine/platform/services/service_queue.h"
#include "engine/runtime/headless_runner.h"

namespace engine::platform {
namespace {

class PlatformServicesTest : public ::testing::Test {
protected:
    void SetUp() override { PlatformServices::Reset(); }
    void TearDown() override { PlatformServices::Reset(); }

    std::filesystem::path Write(const std::string& name, const std::string& text)
    {
        const auto path =
            std::filesystem::temp_directory_path() / ("korvane_services_" + std::to_string(::getpid()) + "_" + name);
        std::ofstream(path) << text;
        files.push_back(path);
        return path;
    }

    ~PlatformServicesTest() override
    {
        for (const auto& file : files)
            std::filesystem::remove(file);
    }

    std::vector<std::filesystem::path> files;
};

TEST_F(PlatformServicesTest, AnswersComeInALaterFrameInOrderOnceDue)
{
    HeadlessRunner runner;
    std::vector<std::string> trace;
    const auto at = [&](const char* name) { return [&trace, name] { trace.push_back(name); }; };
    ServiceQueue::Post(0.5, at("half a second"));
    ServiceQueue::Post(0.0, at("next frame"));
    ServiceQueue::Post(0.0, [&] {
        trace.push_back("chained");
        ServiceQueue::Post(0.0, at("posted by an answer"));
    });
    EXPECT_TRUE(trace.empty()); // never during the call
    runner.Step();
    EXPECT_EQ(trace, (std::vector<std::string>{"next frame", "chained"}));
    runner.Step();
    EXPECT_EQ(trace.back(), "posted by an answer");
    runner.StepSeconds(0.5);
    EXPECT_EQ(trace.back(), "half a second");
    EXPECT_EQ(ServiceQueue::Pending(), 0u);

    ServiceQueue::Post(0.0, at("dropped"));
    ServiceQueue::Clear();
    runner.Step();
    EXPECT_EQ(trace.back(), "half a second");
}

TEST_F(PlatformServicesTest, AServicesFileScriptsTheStandIns)
{
    std::string error;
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
    EXPECT_FALSE(PlatformServices::LoadScript("/nonexistent/services.json", &error));
    EXPECT_NE(error.find("cannot be read"), std::string::npos);
}

} // namespace
} // namespace engine::platform
