// The outcomes of one request, run over one table of faults: through the scripted transport with
// the real limits (20 tries of 3 s, 1 s apart, in simulated time) and through libcurl against a
// scripted loopback server with short limits. With the scripted transport each case also runs as
// a save batch of the network controller, which counts as saved only when the backend stored it.
#include <gtest/gtest.h>

#include "engine/routine/waits.h"
#include "engine/runtime/time.h"
#include "game/online/e_error_code.h"
#include "tests/game/online/online_fixture.h"
#include "tests/support/net/loopback_server.h"

namespace korvane {
namespace {

using testing::Reply;

struct Answer {
    enum class EKind { REPLY, HANG, DISCONNECT };
    EKind kind = EKind::REPLY;
    int status = 200;
    std::string body;
};

Answer Ok(int status, std::string body) { return {Answer::EKind::REPLY, status, std::move(body)}; }
Answer Hang() { return {Answer::EKind::HANG, 0, {}}; }
Answer Cut() { return {Answer::EKind::DISCONNECT, 0, {}}; }

std::vector<Answer> Times(int count, const Answer& answer) { return std::vector<Answer>(count, answer); }
std::vector<Answer> Then(std::vector<Answer> first, const Answer& last)
{
    first.push_back(last);
    return first;
}

struct FaultCase {
    const char* name;
    std::vector<Answer> answers;
    std::size_t tries;
    bool success;
    const char* popup; // "" for none
    bool busyShown;
    std::optional<double> offsetMinutes; // the clock's correction afterwards, when checked
    bool stored;                         // answered 200: a save batch counts as saved
};

std::vector<FaultCase> Faults()
{
    return {
        {"all time-outs", Times(20, Hang()), 20, false, "Fail_Connection", true, std::nullopt, false},
        {"two time-outs, then OK", Then(Times(2, Hang()), Ok(200, Reply())), 3, true, "", true, std::nullopt, true},
        {"5xx retried", {Ok(503, "busy"), Ok(200, Reply())}, 2, true, "", true, std::nullopt, true},
        {"404 retried", {Ok(404, "no"), Ok(200, Reply())}, 2, true, "", true, std::nullopt, true},
        {"disconnect retried", {Cut(), Ok(200, Reply())}, 2, true, "", true, std::nullopt, true},
        {"garbage body", {Ok(200, "<html>oops")}, 1, false, "JsonParseFail", false, std::nullopt, false},
        {"null body", {Ok(200, "null")}, 1, false, "EmptyResponse", false, std::nullopt, false},
        {"empty body", Times(20, Ok(200, "")), 20, false, "EmptyResponse", true, std::nullopt, false},
        {"201 silent", {Ok(201, Reply("\"data\":null"))}, 1, true, "", false, std::nullopt, false},
        {"250 maintenance",
         {Ok(250, Reply({}, "2026-01-01T00:05:00Z"))},
         1,
         true,
         "SystemMaintenance",
         false,
         5.0,
         false},
        {"302 not followed", {Ok(302, Reply())}, 1, true, "302", false, std::nullopt, false},
        {"time 11 minutes off",
         {Ok(200, Reply({}, "2026-01-01T00:11:30Z"))},
         1,
         true,
         "DetectTimeHack",
         false,
         std::nullopt,
         true},
        {"no time", {Ok(200, "{}")}, 1, true, "", false, 0.0, true},
        {"unreadable time", {Ok(200, R"({"serverTime":"12/31/2026 10:00"})")}, 1, true, "", false, 0.0, true},
        {"time with a zone designator",
         {Ok(200, Reply({}, "2026-01-01T09:03:00+09:00"))},
         1,
         true,
         "",
         false,
         3.0,
         true},
    };
}

class RequestOutcomeTest : public testing::OnlineFixture {
protected:
    // How a case's save request leaves: as a process of the save protocol that a routine waits
    // for, or as a batch of the network controller (whose routine waits for its process).
    enum class EPath { PROCESS, BATCH };

    // Sends one save request and steps until it finished (the waiting routine resumed).
    void RunCase(const FaultCase& c, EPath path, std::function<std::size_t()> sent)
    {
        bool resumed = false;
        bool busySeen = false;
        std::shared_ptr<GameNetwork::SaveProtocol::Process> process;
        testing::FixtureSystem dice{ETableName::Dice};
        if (path == EPath::PROCESS) {
            host->StartRoutine(
                [](std::shared_ptr<GameNetwork::SaveProtocol::Process>* out, bool* done) -> engine::Routine {
                    auto sentProcess = GameNetwork::Save().Send(
                        RequestSave({RequestSaveContainer::FromRecord("Dice", "{}")}), nullptr, true);
                    *out = sentProcess;
                    co_await sentProcess;
                    *done = true;
                }(&process, &resumed));
        } else {
            const IJsonSerializable<>* batch[] = {&dice};
            network->Save(batch);
        }
        const auto finished = [&] {
            if (path == EPath::PROCESS)
                return resumed;
            const SaveBatchCounts& counts = NetworkController::SaveBatches();
            return counts.stored + counts.failed == 1;
        };
        const double started = engine::Time::RealtimeSinceStartup();
        ASSERT_TRUE(StepUntil(
            [&] {
                busySeen = busySeen || ui->IsNetWorking();
                return finished();
            },
            200.0))
            << c.name;
        elapsed = engine::Time::RealtimeSinceStartup() - started;

        EXPECT_EQ(sent(), c.tries) << c.name;
        if (path == EPath::PROCESS) {
            EXPECT_EQ(process->IsSuccess(), c.success) << c.name;
            EXPECT_FALSE(process->IsRunning()) << c.name;
        } else {
            EXPECT_EQ(NetworkController::SaveBatches().stored, c.stored ? 1 : 0) << c.name;
            EXPECT_FALSE(NetworkController::HasBatchesWaiting()) << c.name;
        }
        EXPECT_EQ(busySeen, c.busyShown) << c.name;
        EXPECT_FALSE(ui->IsNetWorking()) << c.name; // hidden at the end in every case
        const std::string popup = c.popup;
        EXPECT_EQ(PopupKeys(), popup.empty() ? std::vector<std::string>{} : std::vector<std::string>{popup}) << c.name;
        // Every error display stops the runner and the clock.
        EXPECT_EQ(NetworkManager::IsRunning(), popup.empty()) << c.name;
        EXPECT_EQ(TimeManager::IsRunning(), popup.empty()) << c.name;
        if (c.offsetMinutes) {
            EXPECT_NEAR(TimeManager::Offset().TotalMinutes(), *c.offsetMinutes, 0.1) << c.name;
        }
    }

    void PushScripted(const FaultCase& c)
    {
        for (const Answer& a : c.answers)
            transport->Push(a.kind == Answer::EKind::HANG ? engine::net::ScriptedReply::Hang()
                                : a.kind == Answer::EKind::DISCONNECT
                                ? engine::net::ScriptedReply::Disconnect()
                                : engine::net::ScriptedReply::Reply(a.status, a.body));
    }

    double elapsed = 0.0;
};

TEST_F(RequestOutcomeTest, FaultsThroughTheScriptedTransportWithTheRealLimits)
{
    for (const FaultCase& c : Faults()) {
        TearDown();
        SetUp();
        PushScripted(c);
        RunCase(c, EPath::PROCESS, [this] { return transport->Requests().size(); });
        if (std::string(c.name) == "all time-outs") {
            // 20 tries of 3 s and the 19 pauses of 1 s between them, each rounded up to whole frames.
            EXPECT_GE(elapsed, 20 * 3.0 + 19 * 1.0);
            EXPECT_LT(elapsed, 20 * 3.0 + 19 * 1.0 + 40.0 / 60.0);
        }
    }
}

TEST_F(RequestOutcomeTest, EveryFaultEndsASaveBatchAndOnlyAStoredOneCountsAsSaved)
{
    for (const FaultCase& c : Faults()) {
        TearDown();
        SetUp();
        PushScripted(c);
        RunCase(c, EPath::BATCH, [this] { return transport->Requests().size(); });
    }
}

TEST_F(RequestOutcomeTest, FaultsThroughLibcurlAgainstALoopbackServer)
{
    for (const FaultCase& c : Faults()) {
        TearDown();
        SetUp();
        transport.reset(); // real sockets from here on
        testing::LoopbackServer server;
        ASSERT_TRUE(server.IsListening());
        ASSERT_TRUE(NetworkManager::SetBackendOverride(server.BaseUrl()));
        NetworkManager::Limits() = NetworkLimits{20, 0.4, 0.05};
        for (const Answer& a : c.answers) {
            testing::ServedReply reply = a.kind == Answer::EKind::HANG ? testing::ServedReply::Hang()
                : a.kind == Answer::EKind::DISCONNECT                  ? testing::ServedReply::Disconnect()
                                                                       : testing::ServedReply::Reply(a.status, a.body);
            if (a.status == 302)
                reply.headers.emplace_back("Location", "/api/elsewhere");
            server.Push(reply);
        }
        RunCase(c, EPath::PROCESS, [&server] { return server.Requests().size(); });
        for (const auto& request : server.Requests())
            EXPECT_EQ(request.target.rfind("/api/saveData?userId=", 0), 0u) << c.name << ": " << request.target;
    }
}

TEST_F(RequestOutcomeTest, AnAccountMarkedLoggedOutSendsNothingMoreAndEveryWaiterResumes)
{
    transport->Push(engine::net::ScriptedReply::Reply(200, "not json"));
    int resumed = 0;
    auto waitFor = [](engine::Routine routine, int* count) -> engine::Routine {
        co_await std::move(routine);
        ++*count;
    };
    engine::Routine first = NetworkController::RequestLogIn(nullptr);
    engine::Routine second = NetworkController::RequestLogIn(nullptr);
    host->StartRoutine(waitFor(std::move(first), &resumed));
    host->StartRoutine(waitFor(std::move(second), &resumed));
    ASSERT_TRUE(StepUntil([&] { return resumed == 2; }, 5.0));
    EXPECT_TRUE(NetworkManager::IsAccountLogout());
    EXPECT_EQ(transport->Requests().size(), 1u); // the second login never left
    EXPECT_EQ(PopupKeys(), std::vector<std::string>{"JsonParseFail"});
}

TEST_F(RequestOutcomeTest, StoppingTheRunnerDropsTheQueueAndEachDroppedProcessFinishesUnsent)
{
    transport->Push(engine::net::ScriptedReply::Hang());
    std::vector<std::shared_ptr<GameNetwork::LoginProtocol::Process>> processes;
    for (int i = 0; i < 4; ++i)
        processes.push_back(GameNetwork::Login().Send(RequestLogin{}, nullptr, true));
    runner->Step(2);
    EXPECT_EQ(NetworkManager::QueuedCount(), 3u);
    NetworkManager::SetRunning(false);
    for (std::size_t i = 1; i < processes.size(); ++i) {
        EXPECT_FALSE(processes[i]->IsRunning());
        EXPECT_FALSE(processes[i]->IsSuccess());
    }
    runner->Step(1);
    EXPECT_FALSE(processes[0]->IsRunning()); // the one in flight stops at its next wait
    EXPECT_FALSE(processes[0]->IsSuccess());
    EXPECT_EQ(transport->Requests().size(), 1u);
    EXPECT_TRUE(PopupKeys().empty()); // dropped processes are not errors

    NetworkManager::SetRunning(true);
    EXPECT_EQ(NetworkManager::QueuedCount(), 0u);
    // Queued while the runner is off: finished at once, never sent.
    NetworkManager::SetRunning(false);
    auto late = GameNetwork::Login().Send(RequestLogin{}, nullptr, true);
    EXPECT_FALSE(late->IsRunning());
    EXPECT_EQ(transport->Requests().size(), 1u);
}

TEST_F(RequestOutcomeTest, LocalDataNeverStartsTheRunner)
{
    NetworkManager::Settings().isLocalData = true;
    NetworkManager::SetRunning(false);
    NetworkManager::SetRunning(true);
    // With local data SetRunning changes nothing: the runner stays as it was.
    EXPECT_TRUE(NetworkManager::IsRunning());
    NetworkManager::Reset();
    NetworkManager::Settings().isLocalData = true;
    NetworkManager::SetRunning(true);
    EXPECT_FALSE(NetworkManager::IsRunning());
    bool ended = false;
    host->StartRoutine([](bool* out) -> engine::Routine {
        co_await NetworkController::RequestServerStatus();
        *out = true;
    }(&ended));
    EXPECT_TRUE(ended); // in the frame it started
    EXPECT_TRUE(transport->Requests().empty());
}

} // namespace
} // namespace korvane
