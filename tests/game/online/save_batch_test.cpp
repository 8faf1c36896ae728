// The save queue's way to the backend: one request per frame's changes, with the records as they
// are at the flush, batches in flush order whatever their delays, and the quit that waits for the
// last batch and the logout.
#include <gtest/gtest.h>

#include "engine/runtime/application.h"
#include "game/online/compress_util.h"
#include "game/player/records/pass_through_record.h"
#include "tests/game/online/online_fixture.h"

namespace korvane {
namespace {

using testing::FixtureSystem;
using testing::Reply;

// Logins, saves and logouts here run through the scripted transport, and the tests compare what it
// recorded with the batch counters. A test that needs another answer replaces the responder.
class SaveBatchTest : public testing::OnlineFixture {
protected:
    void SetUp() override
    {
        // The base set-up comes first, because the responder is put on the transport it provides.
        OnlineFixture::SetUp();
        transport->SetResponder(
            [](const engine::net::HttpRequest&) { return engine::net::ScriptedReply::Reply(200, Reply()); });
    }

    // The tables and decoded records of each save request, in the order they reached the backend.
    std::vector<std::vector<std::pair<std::string, std::string>>> SavedBatches() const
    {
        std::vector<std::vector<std::pair<std::string, std::string>>> batches;
        for (const auto& request : transport->Requests()) {
            // Logins and logouts go out as POST, so only save requests are counted as batches.
            if (request.method != engine::net::EHttpMethod::PUT)
                continue;
            const auto list = engine::codec::ReadJson<std::vector<RequestSaveContainer>>(request.body);
            std::vector<std::pair<std::string, std::string>> batch;
            // A body that can't be read gives an empty batch, and data that can't be decompressed
            // shows as "?", so either one fails the test's comparison instead of ending the run.
            for (const RequestSaveContainer& container : list.value_or(std::vector<RequestSaveContainer>{}))
                batch.emplace_back(container.tableName, CompressUtil::Decompress(container.data).value_or("?"));
            batches.push_back(batch);
        }
        return batches;
    }

    // A failed assertion here returns from this helper only; the calling test goes on.
    void LogIn()
    {
        engine::Routine login = NetworkController::RequestLogIn(nullptr);
        host->StartRoutine(std::move(login));
        ASSERT_TRUE(StepUntil([] { return NetworkController::IsLoggedIn(); }, 1.0));
    }

    // These members live as long as the test object, so a TearDown and SetUp called within a test
    // don't renew them.
    testing::ScriptedDelays delays;
    FixtureSystem dice{ETableName::Dice};
    FixtureSystem formation{ETableName::Formation};
};

TEST_F(SaveBatchTest, FiveChangesInOneFrameLeaveInOneRequestWithTheEndOfFrameState)
{
    for (int value = 1; value <= 5; ++value) {
        dice.record.Value = value;
        network->Save(dice);
    }
    // Five saves of one system take a single place in the queue. The record is read at the flush,
    // so the request carries 5 and the values 1 to 4 are never sent.
    EXPECT_EQ(network->Queue().Count(), 1u);
    ASSERT_TRUE(StepUntil([&] { return NetworkController::SaveBatches().stored == 1; }, 2.0));
    using Batch = std::vector<std::pair<std::string, std::string>>;
    EXPECT_EQ(SavedBatches(), (std::vector<Batch>{{{"Dice", R"({"Value":5})"}}}));
    // The body is a JSON array even for one table, under the user's query.
    ASSERT_EQ(transport->Requests().size(), 1u);
    EXPECT_EQ(transport->Requests()[0].body.front(), '[');
    EXPECT_EQ(*transport->Requests()[0].Header("Content-Type"), "application/json");
    // Sent() lists method and path without the query.
    EXPECT_EQ(Sent(), std::vector<std::string>{"PUT /api/saveData"});
}

TEST_F(SaveBatchTest, TwoSystemsShareARequestInFirstChangeOrderAndAChangeDuringTheDelayGoesLater)
{
    delays.Push(true); // the first batch waits the longest delay
    formation.record.Value = 1;
    network->Save(formation);
    dice.record.Value = 1;
    network->Save(dice);
    formation.record.Value = 2;
    network->Save(formation); // already queued: keeps its place
    runner->Step(2);          // flushed; its delay runs
    // No request yet means the delay is still running, so the change to 3 falls between the flush
    // and the sending. The first batch still arrives with 2, which shows that its records were
    // taken at the flush.
    ASSERT_TRUE(transport->Requests().empty());
    formation.record.Value = 3;
    network->Save(formation);
    ASSERT_TRUE(StepUntil([&] { return NetworkController::SaveBatches().stored == 2; }, 3.0));
    using Batch = std::vector<std::pair<std::string, std::string>>;
    EXPECT_EQ(SavedBatches(),
              (std::vector<Batch>{{{"Formation", R"({"Value":2})"}, {"Dice", R"({"Value":1})"}},
                                  {{"Formation", R"({"Value":3})"}}}));
}

TEST_F(SaveBatchTest, ASystemWithNothingToWriteIsLeftOutOfTheBatch)
{
    const PassThroughRecord neverStored(ETableName::Shop);
    const IJsonSerializable<>* onlyEmpty[] = {&neverStored};
    // No frame runs between this save and the mixed one, so both end up in the same flush, where
    // only Dice has something to write.
    network->Save(onlyEmpty);
    dice.record.Value = 4;
    const IJsonSerializable<>* mixed[] = {&neverStored, &dice};
    network->Save(mixed);
    ASSERT_TRUE(StepUntil([&] { return NetworkController::SaveBatches().stored == 1; }, 2.0));
    // A further second gives an unwanted second request time to leave before the exact comparison.
    runner->StepSeconds(1.0);
    using Batch = std::vector<std::pair<std::string, std::string>>;
    EXPECT_EQ(SavedBatches(), (std::vector<Batch>{{{"Dice", R"({"Value":4})"}}}));
    EXPECT_EQ(NetworkController::SaveBatches().flushed, 1);
}

TEST_F(SaveBatchTest, BatchesKeepTheirFlushOrderWhateverTheirDelays)
{
    delays.Push(true);  // the first batch draws 0.5 s
    delays.Push(false); // the second 0 s: it still goes second
    dice.record.Value = 1;
    network->Save(dice);
    // This frame flushes value 1 as a batch of its own; without it both changes would merge into
    // one request holding 2.
    runner->Step(1);
    dice.record.Value = 2;
    network->Save(dice);
    ASSERT_TRUE(StepUntil([&] { return NetworkController::SaveBatches().stored == 2; }, 3.0));
    using Batch = std::vector<std::pair<std::string, std::string>>;
    EXPECT_EQ(SavedBatches(), (std::vector<Batch>{{{"Dice", R"({"Value":1})"}}, {{"Dice", R"({"Value":2})"}}}));
}

TEST_F(SaveBatchTest, OnlyABatchTheBackendStoredCountsAsSaved)
{
    // Without the responder, the pushed reply is what answers the save.
    transport->SetResponder(nullptr);
    transport->Push(engine::net::ScriptedReply::Reply(250, Reply())); // answered, not stored
    dice.record.Value = 1;
    network->Save(dice);
    // Status 250 is a 2xx answer, yet the batch counts as failed: only 200 means stored.
    ASSERT_TRUE(StepUntil([&] { return NetworkController::SaveBatches().failed == 1; }, 3.0));
    EXPECT_EQ(NetworkController::SaveBatches().stored, 0);
    // The error display stopped the runner: later changes stay queued, nothing is sent.
    dice.record.Value = 2;
    network->Save(dice);
    // Two seconds is well over the longest delay of 0.5 s, so a batch that was going to leave
    // would have done so.
    runner->StepSeconds(2.0);
    EXPECT_EQ(transport->Requests().size(), 1u);
    EXPECT_EQ(network->Queue().Count(), 1u);
}

// A behaviour whose Update changes a system and asks to quit, in one frame.
class QuitDuringUpdate : public engine::Behaviour {
public:
    // Both pointers are borrowed from the test and must be set before armed is.
    FixtureSystem* system = nullptr;
    NetworkController* network = nullptr;
    bool armed = false;

protected:
    void Update() override
    {
        if (!armed)
            return;
        // Cleared first, so that frames run while the quit is held don't change the record or ask
        // again.
        armed = false;
        system->record.Value = 42;
        network->Save(*system);
        engine::Application::Quit();
    }
};

TEST_F(SaveBatchTest, TheLastFrameBeforeQuitReachesTheBackendAndTheLogoutFollowsIt)
{
    // The logout is sent only for a session, so the test has to log in first.
    LogIn();
    // Both batches draw the longest delay, so the first is still waiting when the quit is asked
    // for, and the quit has to outlast two delays and two requests.
    delays.Push(true);
    delays.Push(true);
    dice.record.Value = 1;
    network->Save(dice);
    runner->Step(1);
    auto* quitter = engine::GameObject::Create("quitter")->AddComponent<QuitDuringUpdate>();
    quitter->system = &formation;
    quitter->network = network;
    quitter->armed = true;
    ASSERT_TRUE(StepUntil([&] { return runner->HasQuit(); }, 12.0));
    EXPECT_EQ(
        Sent(),
        (std::vector<std::string>{"POST /api/login", "PUT /api/saveData", "PUT /api/saveData", "POST /api/logout"}));
    EXPECT_EQ(NetworkController::SaveBatches().stored, 2);
    EXPECT_EQ(SavedBatches().back(),
              (std::vector<std::pair<std::string, std::string>>{{"Formation", R"({"Value":42})"}}));
    // Each hold on the quit has been released again.
    EXPECT_EQ(engine::Application::QuitHoldCount(), 0);
}

TEST_F(SaveBatchTest, AQuitWaitsNoLongerThanTheHoldLimitForAHungBackend)
{
    // The login needs an answer, so it comes before the responder that hangs.
    LogIn();
    transport->SetResponder([](const engine::net::HttpRequest&) { return engine::net::ScriptedReply::Hang(); });
    dice.record.Value = 1;
    network->Save(dice);
    runner->Step(1);
    engine::Application::Quit();
    // No frame runs between Quit and this reading, so the measured time starts at the request to
    // quit.
    const double asked = engine::Time::RealtimeSinceStartup();
    // The bound of 20 s is far below the 79 s that 20 tries of 3 s with 19 pauses of 1 s would
    // take, so a quit that sat through every retry would fail here.
    ASSERT_TRUE(StepUntil([&] { return runner->HasQuit(); }, 20.0));
    EXPECT_NEAR(engine::Time::RealtimeSinceStartup() - asked, engine::Application::kQuitHoldLimitSeconds, 0.1);
}

TEST_F(SaveBatchTest, WithoutALoginOrWithTheRunnerStoppedAQuitEndsAtOnce)
{
    engine::Application::Quit(); // no login: no session to end
    runner->Step(1);
    EXPECT_TRUE(runner->HasQuit());
    // The first runner has already quit, so the second half needs a new one, along with an empty
    // request list.
    TearDown();
    SetUp();
    LogIn();
    // The session is still open, but with the runner stopped no logout can leave, so the quit has
    // nothing to wait for and ends within one frame.
    NetworkManager::SetRunning(false);
    engine::Application::Quit();
    runner->Step(1);
    EXPECT_TRUE(runner->HasQuit());
    EXPECT_EQ(transport->Requests().size(), 1u); // the login only
}

} // namespace
} // namespace korvane
