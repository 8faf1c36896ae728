// Clients that connect and then send their request a byte at a time: they hold a connection of the
// stand-in only until their request is late, and never keep a normal request from its answer.
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <httplib.h>

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <memory>
#include <thread>
#include <vector>

#include "app/backend/guarded_server.h"
#include "tests/app/backend/backend_fixture.h"

namespace korvane::backend {
namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

// One connection to the server that has sent the start of a request and sends one more byte of
// its headers at each Drip.
class SlowClient {
public:
    explicit SlowClient(int port)
    {
        m_fd = socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_port = htons(static_cast<std::uint16_t>(port));
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        if (m_fd >= 0 && connect(m_fd, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0)
            Send("GET /api/getMailList?userId=slow HTTP/1.1\r\nHost: 127.0.0.1\r\nX-Slow: ");
    }
    ~SlowClient()
    {
        if (m_fd >= 0)
            close(m_fd);
    }
    SlowClient(const SlowClient&) = delete;
    SlowClient& operator=(const SlowClient&) = delete;

    void Drip() { Send("a"); }
    // Whether the server closed the connection within the time given.
    bool ClosedWithin(std::chrono::milliseconds wait)
    {
        const Clock::time_point end = Clock::now() + wait;
        while (Clock::now() < end) {
            pollfd fd{m_fd, POLLIN, 0};
            if (poll(&fd, 1, 20) > 0) {
                char byte = 0;
                if (recv(m_fd, &byte, 1, MSG_DONTWAIT) <= 0)
                    return true;
            }
        }
        return false;
    }

private:
    void Send(const std::string& text)
    {
        if (m_fd >= 0)
            send(m_fd, text.data(), text.size(), MSG_NOSIGNAL | MSG_DONTWAIT);
    }

    int m_fd = -1;
};

// Keeps a set of slow clients dripping every 100 ms on a thread of its own, for at most 15 s.
class Dripper {
public:
    explicit Dripper(std::vector<std::unique_ptr<SlowClient>>& clients) :
          m_thread([this, &clients] {
              const Clock::time_point end = Clock::now() + 15s;
              while (!m_stop && Clock::now() < end) {
                  for (auto& client : clients)
                      client->Drip();
                  std::this_thread::sleep_for(100ms);
              }
          })
    {}
    ~Dripper()
    {
        m_stop = true;
        m_thread.join();
    }
    Dripper(const Dripper&) = delete;
    Dripper& operator=(const Dripper&) = delete;

private:
    std::atomic<bool> m_stop{false};
    std::thread m_thread;
};

class SlowClientsTest : public testing::BackendFixture {
protected:
    std::vector<std::unique_ptr<SlowClient>> Open(int count)
    {
        std::vector<std::unique_ptr<SlowClient>> clients;
        for (int i = 0; i < count; ++i)
            clients.push_back(std::make_unique<SlowClient>(port));
        return clients;
    }
    // A normal request; its status (-1 without an answer) and how long the answer took.
    std::pair<int, Clock::duration> Normal()
    {
        httplib::Client client("127.0.0.1", port);
        client.set_connection_timeout(5, 0);
        client.set_read_timeout(5, 0);
        const Clock::time_point start = Clock::now();
        const httplib::Result result = client.Post("/api/serverStatus");
        return {result ? result->status : -1, Clock::now() - start};
    }
};

TEST_F(SlowClientsTest, ANormalRequestIsAnsweredWhileSixteenAndMoreSlowClientsHoldConnections)
{
    auto slow = Open(24);
    const Dripper dripper(slow);
    std::this_thread::sleep_for(200ms); // the server has taken them in
    const auto [status, took] = Normal();
    EXPECT_EQ(status, 200);
    // The goal is well under a second; the bound leaves room for a loaded machine.
    EXPECT_LT(took, 3s);
}

TEST_F(SlowClientsTest, ALateRequestIsClosedAndAConnectionBeyondTheLimitAtOnce)
{
    const ConnectionLimits limits;
    auto slow = Open(limits.maxConnections);
    const Dripper dripper(slow);
    std::this_thread::sleep_for(200ms);
    SlowClient beyond(port);
    EXPECT_TRUE(beyond.ClosedWithin(1s));
    for (auto& client : slow)
        EXPECT_TRUE(client->ClosedWithin(limits.requestReadTimeout + 3s));
    std::this_thread::sleep_for(200ms); // their threads are free again
    EXPECT_EQ(Normal().first, 200);
}

} // namespace
} // namespace korvane::backend
