/*
 * Drives HTTP transfers from scripted replies, with delays measured in the runner's frame time
 * instead of real time. Replies are pushed first, requests then go out through HttpClient, and
 * stepping the runner makes them arrive. The second test lets a routine wait on a transfer in the
 * same way.
 */
#include "engine/net/scripted_transport.h"

#include <gtest/gtest.h>

#include "engine/core/behaviour.h"
#include "engine/core/game_object.h"
#include "engine/routine/waits.h"
#include "engine/runtime/headless_runner.h"

namespace engine::net {
namespace {

HttpRequest Get(std::string url)
{
    HttpRequest request;
    request.url = std::move(url);
    return request;
}

TEST(ScriptedTransport, RepliesArriveAfterTheirDelayInFrameTimeAndHangsNever)
{
    HeadlessRunner runner;
    ScriptedTransport transport;
    // Constructing the transport is enough to install it for HttpClient.
    EXPECT_EQ(&HttpClient::Transport(), &transport);
    transport.Push(ScriptedReply::Reply(200, "a", 1.0));
    transport.Push(ScriptedReply::Hang());
    transport.Push(ScriptedReply::Disconnect(0.5));
    // Answers requests once the pushed replies are used up, here the fourth one.
    transport.SetResponder([](const HttpRequest& request) { return ScriptedReply::Reply(404, request.url); });

    auto delayed = HttpClient::Send(Get("http://127.0.0.1/a"));
    auto hung = HttpClient::Send(Get("http://127.0.0.1/b"));
    auto cut = HttpClient::Send(Get("http://127.0.0.1/c"));
    auto answered = HttpClient::Send(Get("http://127.0.0.1/d"));
    // Plain HTTP to another host is refused on sending, before any step.
    auto refused = HttpClient::Send(Get("http://example.com/e"));
    EXPECT_TRUE(refused->IsDone());
    EXPECT_EQ(refused->Result(), ETransferResult::CONNECTION_ERROR);

    runner.Step(1);
    EXPECT_TRUE(answered->IsDone());
    EXPECT_EQ(answered->Result(), ETransferResult::PROTOCOL_ERROR);
    EXPECT_EQ(answered->Body(), "http://127.0.0.1/d");
    runner.StepSeconds(0.5);
    EXPECT_TRUE(cut->IsDone());
    EXPECT_EQ(cut->Result(), ETransferResult::CONNECTION_ERROR);
    EXPECT_FALSE(delayed->IsDone());
    // The steps now add up to just over the delay of 1 second.
    runner.StepSeconds(0.55);
    EXPECT_TRUE(delayed->IsDone());
    EXPECT_EQ(delayed->Body(), "a");
    runner.StepSeconds(100.0);
    EXPECT_FALSE(hung->IsDone());
    EXPECT_TRUE(transport.HasTransfersInFlight());
    // The refused request is recorded as well.
    EXPECT_EQ(transport.Requests().size(), 5u);

    hung->Abort();
    runner.Step(1);
    EXPECT_FALSE(transport.HasTransfersInFlight());
    EXPECT_EQ(transport.AbortedCount(), 1);
}

TEST(ScriptedTransport, ARoutineWaitsForATransfer)
{
    HeadlessRunner runner;
    ScriptedTransport transport;
    transport.Push(ScriptedReply::Reply(200, "done", 0.25));
    std::string seen;
    struct Host : Behaviour {};
    auto* host = GameObject::Create("host")->AddComponent<Host>();
    // The lambda captures nothing and takes the pointer as a parameter: parameters are copied into
    // the coroutine, while captures would die with this temporary.
    host->StartRoutine([](std::string* out) -> Routine {
        auto transfer = HttpClient::Send(Get("http://127.0.0.1/x"));
        co_await transfer;
        *out = transfer->Body();
    }(&seen));
    // 0.2 s is short of the 0.25 s delay; 0.3 s is past it.
    runner.StepSeconds(0.2);
    EXPECT_TRUE(seen.empty());
    runner.StepSeconds(0.1);
    EXPECT_EQ(seen, "done");
}

} // namespace
} // namespace engine::net
