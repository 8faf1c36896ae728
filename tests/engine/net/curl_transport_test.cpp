// libcurl's transport over real sockets, against the scripted loopback server.
#include "engine/net/curl_transport.h"

#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>

#include "tests/support/net/loopback_server.h"

namespace engine::net {
namespace {

using korvane::testing::LoopbackServer;
using korvane::testing::ServedReply;

// Gives each test its own server and transport. Nothing moves in the transport by itself: a test
// starts a transfer and then calls Step until it is done.
class CurlTransportTest : public ::testing::Test {
protected:
    // ASSERT in SetUp keeps the test body from running without a server to talk to.
    void SetUp() override { ASSERT_TRUE(server.IsListening()); }

    // Steps until the transfer is done (each step waits at most about a frame).
    bool StepUntilDone(const HttpTransfer& transfer, int maxSteps = 600)
    {
        // The bound turns a transfer that never ends into a failed test: 600 steps of about a
        // frame are roughly ten seconds.
        for (int i = 0; i < maxSteps && !transfer.IsDone(); ++i)
            transport.Step();
        return transfer.IsDone();
    }

    // Starts a request to the loopback server and returns without waiting. The target carries its
    // own query string, already encoded.
    std::shared_ptr<HttpTransfer> Send(EHttpMethod method, const std::string& target, std::string body = {})
    {
        HttpRequest request;
        request.method = method;
        request.url = server.BaseUrl() + target;
        request.body = std::move(body);
        request.SetHeader("Content-Type", "application/json");
        return transport.Start(std::move(request));
    }

    // Members are destroyed in reverse order, so the transport goes first, while the server it may
    // still be connected to exists.
    LoopbackServer server;
    CurlTransport transport;
};

TEST_F(CurlTransportTest, MethodsBodiesAndHeadersReachTheServerAndTheReplyComesBack)
{
    // Replies are handed out in the order they were pushed. Each transfer below is finished before
    // the next is sent, so the first reply belongs to the GET, the second to the PUT and the third
    // to the POST.
    server.Push(ServedReply::Reply(200, R"({"serverTime":"x"})"));
    server.Push(ServedReply::Reply(201, "{}"));
    server.Push(ServedReply::Reply(200, "ok"));
    auto get = Send(EHttpMethod::GET, "/api/loadData?userId=u1&tableName=Dice");
    ASSERT_TRUE(StepUntilDone(*get));
    auto put = Send(EHttpMethod::PUT, "/api/saveData?userId=u1", R"([{"tableName":"Dice","data":"H4s="}])");
    ASSERT_TRUE(StepUntilDone(*put));
    auto post = Send(EHttpMethod::POST, "/api/login?userId=u1");
    ASSERT_TRUE(StepUntilDone(*post));

    EXPECT_EQ(get->Result(), ETransferResult::SUCCESS);
    EXPECT_EQ(get->Status(), 200);
    EXPECT_EQ(get->Body(), R"({"serverTime":"x"})");
    EXPECT_TRUE(get->Error().empty());
    EXPECT_EQ(put->Status(), 201);
    EXPECT_EQ(post->Body(), "ok");

    // The server's own record shows what really went over the wire, which the transfers alone
    // could not tell.
    const auto requests = server.Requests();
    ASSERT_EQ(requests.size(), 3u);
    EXPECT_EQ(requests[0].method, "GET");
    EXPECT_EQ(requests[0].target, "/api/loadData?userId=u1&tableName=Dice");
    EXPECT_EQ(requests[1].method, "PUT");
    EXPECT_EQ(requests[1].body, R"([{"tableName":"Dice","data":"H4s="}])");
    EXPECT_EQ(requests[1].Header("Content-Type"), "application/json");
    EXPECT_EQ(requests[2].method, "POST");
    // A POST without a body must still be sent as a POST, with an empty body.
    EXPECT_EQ(requests[2].body, "");
    EXPECT_FALSE(transport.HasTransfersInFlight());
}

TEST_F(CurlTransportTest, FailuresAreToldApart)
{
    // One scripted reply with the result and status the transfer must report for it.
    struct Case {
        const char* name;
        ServedReply reply;
        ETransferResult result;
        long status;
    };
    // A 302 counts as a success here, and its Location header must have no effect on the
    // transport.
    ServedReply redirect = ServedReply::Reply(302, R"({"serverTime":"2026-01-01T00:00:00Z"})");
    redirect.headers.emplace_back("Location", "/elsewhere");
    const Case cases[] = {
        {"not found", ServedReply::Reply(404, "no"), ETransferResult::PROTOCOL_ERROR, 404},
        {"server error", ServedReply::Reply(503, ""), ETransferResult::PROTOCOL_ERROR, 503},
        {"disconnect", ServedReply::Disconnect(), ETransferResult::CONNECTION_ERROR, 0},
        {"redirect delivered as it is", redirect, ETransferResult::SUCCESS, 302},
    };
    for (const Case& c : cases) {
        server.Push(c.reply);
        auto transfer = Send(EHttpMethod::GET, "/api/x");
        ASSERT_TRUE(StepUntilDone(*transfer)) << c.name;
        EXPECT_EQ(transfer->Result(), c.result) << c.name;
        EXPECT_EQ(transfer->Status(), c.status) << c.name;
        // The error text belongs to transfers that failed below HTTP. A 404 or 503 is told by its
        // status, so its error stays empty, as it does on success.
        EXPECT_EQ(transfer->Error().empty(),
                  c.result == ETransferResult::SUCCESS || c.result == ETransferResult::PROTOCOL_ERROR)
            << c.name;
    }
    // The redirect was not followed: the server saw each request once and never "/elsewhere".
    for (const auto& request : server.Requests())
        EXPECT_EQ(request.target, "/api/x");
    // Four cases, four requests: a retry after the disconnect would show up as a fifth.
    EXPECT_EQ(server.Requests().size(), 4u);
}

TEST_F(CurlTransportTest, AReplyOverTheLimitIsRefused)
{
    // A transport of its own with a limit of 1000 bytes: a body of 999 passes and one of 5000 does
    // not.
    CurlTransport small({.pollMilliseconds = 16, .maxReplyBytes = 1000});
    server.Push(ServedReply::Reply(200, std::string(999, 'a')));
    server.Push(ServedReply::Reply(200, std::string(5000, 'a')));
    // The sizes follow the order of the two pushes above; they only choose which expectations
    // apply.
    for (const std::size_t size : {999u, 5000u}) {
        HttpRequest request;
        request.url = server.BaseUrl() + "/big";
        auto transfer = small.Start(request);
        for (int i = 0; i < 600 && !transfer->IsDone(); ++i)
            small.Step();
        ASSERT_TRUE(transfer->IsDone());
        if (size < 1000) {
            EXPECT_EQ(transfer->Result(), ETransferResult::SUCCESS);
            EXPECT_EQ(transfer->Body().size(), 999u);
        } else {
            EXPECT_EQ(transfer->Result(), ETransferResult::DATA_PROCESSING_ERROR);
            // Nothing of the oversized body may be left for a caller to take for a whole reply.
            EXPECT_TRUE(transfer->Body().empty());
        }
    }
}

TEST_F(CurlTransportTest, PlainHttpElsewhereNeverLeaves)
{
    // Plain HTTP to a host that is not loopback, a scheme other than HTTP, and a URL with no
    // scheme or host.
    for (const char* url : {"http://192.0.2.1:3355/api/login", "ftp://127.0.0.1/", "api/login"}) {
        HttpRequest request;
        request.url = url;
        auto transfer = transport.Start(request);
        EXPECT_TRUE(transfer->IsDone()) << url; // refused at once, without a connection attempt
        EXPECT_EQ(transfer->Result(), ETransferResult::CONNECTION_ERROR) << url;
        EXPECT_NE(transfer->Error().find("refused"), std::string::npos) << url;
    }
    // A refused request must not be left among the running transfers.
    EXPECT_FALSE(transport.HasTransfersInFlight());
}

// A listener on a free loopback port that never accepts: a client that connects stays in its
// backlog, where Connections() finds it.
class ProxyTrap {
public:
    // A failure at any call leaves the port at 0, which the test checks before it uses the trap.
    ProxyTrap()
    {
        m_fd = socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t size = sizeof address;
        // The address has port 0, so bind lets the system choose a free one and getsockname reads
        // back which it was.
        if (m_fd < 0 || bind(m_fd, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
            listen(m_fd, 16) != 0 || getsockname(m_fd, reinterpret_cast<sockaddr*>(&address), &size) != 0)
            return;
        m_port = ntohs(address.sin_port);
    }
    ~ProxyTrap()
    {
        if (m_fd >= 0)
            close(m_fd);
    }
    int Port() const { return m_port; }
    // The connections made to it so far.
    int Connections()
    {
        // A timeout of 0 makes poll return at once, so this collects the clients already waiting
        // and does not block in accept.
        pollfd fd{m_fd, POLLIN, 0};
        while (poll(&fd, 1, 0) > 0) {
            const int client = accept(m_fd, nullptr, nullptr);
            if (client < 0)
                break;
            close(client);
            // The count adds up over calls, so a connection seen once stays counted.
            ++m_connections;
        }
        return m_connections;
    }

private:
    int m_fd = -1;
    int m_port = 0;
    int m_connections = 0;
};

// Sets one environment variable for its lifetime and clears the other proxy variables.
class ProxyEnvironment {
public:
    // The name must be one of kVariables, as the destructor restores those and no others.
    ProxyEnvironment(const char* name, const std::string& value)
    {
        for (const char* variable : kVariables) {
            // The value is copied because the pointer from getenv may not outlive the unsetenv
            // below.
            if (const char* old = std::getenv(variable))
                m_saved.emplace_back(variable, std::string(old));
            else
                m_saved.emplace_back(variable, std::nullopt);
            unsetenv(variable);
        }
        // Set after the loop, which would otherwise clear it again.
        setenv(name, value.c_str(), 1);
    }
    ~ProxyEnvironment()
    {
        // A variable that did not exist before is removed, not set to an empty string.
        for (const auto& [variable, value] : m_saved) {
            if (value)
                setenv(variable, value->c_str(), 1);
            else
                unsetenv(variable);
        }
    }
    // A copy would restore the environment a second time, possibly after later changes.
    ProxyEnvironment(const ProxyEnvironment&) = delete;
    ProxyEnvironment& operator=(const ProxyEnvironment&) = delete;

private:
    // The no_proxy names are cleared too: a list that exempts loopback would hide a proxy being
    // used.
    static constexpr const char* kVariables[] = {"http_proxy", "HTTP_PROXY", "ALL_PROXY",
                                                 "all_proxy",  "no_proxy",   "NO_PROXY"};
    std::vector<std::pair<const char*, std::optional<std::string>>> m_saved;
};

TEST_F(CurlTransportTest, PlainHttpGoesToItsServerAndNeverToAProxyTheEnvironmentNames)
{
    ProxyTrap proxy;
    ASSERT_GT(proxy.Port(), 0);
    const std::string proxyUrl = "http://127.0.0.1:" + std::to_string(proxy.Port());
    const std::pair<const char*, std::string> cases[] = {
        {"http_proxy", proxyUrl},
        {"HTTP_PROXY", proxyUrl},
        {"ALL_PROXY", proxyUrl},
        {"all_proxy", "socks5h://127.0.0.1:" + std::to_string(proxy.Port())},
    };
    // The server's record grows over the cases, so the expected count rises by one in each.
    std::size_t served = 0;
    for (const auto& [variable, value] : cases) {
        // Built before the request starts and destroyed at the end of the case, so the next case
        // saves and clears the real environment.
        const ProxyEnvironment environment(variable, value);
        server.Push(ServedReply::Reply(200, "direct"));
        auto transfer = Send(EHttpMethod::GET, "/api/ping");
        // The loopback server answers within milliseconds; a proxy that never answers would hold
        // the transfer to the end of these steps (about 2 s).
        StepUntilDone(*transfer, 120);
        EXPECT_EQ(proxy.Connections(), 0) << variable;
        EXPECT_EQ(transfer->Result(), ETransferResult::SUCCESS) << variable;
        EXPECT_EQ(transfer->Body(), "direct") << variable;
        EXPECT_EQ(server.Requests().size(), ++served) << variable;
        // Lets go of a transfer that may still be waiting, so a failed case does not run on into
        // the next.
        transfer->Abort();
        transport.Step();
    }
}

TEST_F(CurlTransportTest, AnAbortedOrDroppedTransferIsLetGo)
{
    // Both requests get a reply that never comes, so neither can leave the transport by finishing.
    server.PushRepeated(ServedReply::Hang(), 2);
    auto aborted = Send(EHttpMethod::GET, "/hang");
    // The returned pointer is dropped at once.
    Send(EHttpMethod::GET, "/hang"); // nobody keeps this one
    transport.Step();
    EXPECT_TRUE(transport.HasTransfersInFlight());
    // Abort takes effect in the transport at the next step.
    aborted->Abort();
    transport.Step();
    EXPECT_FALSE(transport.HasTransfersInFlight());
    // An aborted transfer does not count as done, so a loop that waits for IsDone alone would not
    // end on it.
    EXPECT_FALSE(aborted->IsDone());
}

} // namespace
} // namespace engine::net
