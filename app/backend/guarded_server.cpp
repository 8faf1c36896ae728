#include "app/backend/guarded_server.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <condition_variable>
#include <cstring>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace korvane::backend {
namespace {

using Clock = std::chrono::steady_clock;

// Set while the accept thread runs a connection it turned away: the connection is closed unserved.
thread_local bool t_turnedAway = false;

// One thread per connection slot, all started with the server: a connection taken in always finds
// a thread waiting for it. A connection beyond the slots is handed back to the accept thread
// marked as turned away, since httplib's job is the only thing that holds its socket.
class ConnectionPool final : public httplib::TaskQueue {
public:
    explicit ConnectionPool(int slots) : m_slots(std::max(1, slots))
    {
        m_threads.reserve(static_cast<std::size_t>(m_slots));
        for (int i = 0; i < m_slots; ++i)
            m_threads.emplace_back([this] { Work(); });
    }
    ~ConnectionPool() override { shutdown(); }

    void enqueue(std::function<void()> job) override
    {
        {
            const std::lock_guard lock(m_mutex);
            if (m_busy < m_slots && !m_shutdown) {
                ++m_busy;
                m_jobs.push_back(std::move(job));
                m_ready.notify_one();
                return;
            }
        }
        t_turnedAway = true;
        job();
        t_turnedAway = false;
    }

    // Serves what was taken in already, then ends the threads.
    void shutdown() override
    {
        {
            const std::lock_guard lock(m_mutex);
            m_shutdown = true;
        }
        m_ready.notify_all();
        for (std::thread& thread : m_threads)
            if (thread.joinable())
                thread.join();
    }

private:
    void Work()
    {
        while (true) {
            std::function<void()> job;
            {
                std::unique_lock lock(m_mutex);
                m_ready.wait(lock, [this] { return m_shutdown || !m_jobs.empty(); });
                if (m_jobs.empty())
                    return;
                job = std::move(m_jobs.front());
                m_jobs.pop_front();
            }
            job();
            const std::lock_guard lock(m_mutex);
            --m_busy;
        }
    }

    const int m_slots;
    int m_busy = 0; // connections taken in and not yet closed
    bool m_shutdown = false;
    std::mutex m_mutex;
    std::condition_variable m_ready;
    std::deque<std::function<void()>> m_jobs;
    std::vector<std::thread> m_threads;
};

// Rounded up, so that a wait ends at the deadline and not just before it.
int MillisecondsUntil(Clock::time_point deadline)
{
    const auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - Clock::now()).count();
    return static_cast<int>(std::clamp<long long>(left, 0, 60000));
}

// Waits until the socket is ready for events or the deadline passed.
bool WaitFor(int sock, short events, Clock::time_point deadline)
{
    while (true) {
        pollfd fd{sock, events, 0};
        const int ready = poll(&fd, 1, MillisecondsUntil(deadline));
        if (ready > 0)
            return (fd.revents & (events | POLLHUP | POLLERR)) != 0;
        if (ready == 0 || errno != EINTR)
            return false;
    }
}

std::string AddressText(const sockaddr_storage& address, int& port)
{
    char text[INET6_ADDRSTRLEN] = {};
    if (address.ss_family == AF_INET) {
        const auto& v4 = reinterpret_cast<const sockaddr_in&>(address);
        inet_ntop(AF_INET, &v4.sin_addr, text, sizeof text);
        port = ntohs(v4.sin_port);
    } else if (address.ss_family == AF_INET6) {
        const auto& v6 = reinterpret_cast<const sockaddr_in6&>(address);
        inet_ntop(AF_INET6, &v6.sin6_addr, text, sizeof text);
        port = ntohs(v6.sin6_port);
    }
    return text;
}

// A connection's socket as httplib reads and writes it. Reads of a request end at its deadline,
// however the bytes trickle in; a write waits at most the write timeout for room.
class DeadlineStream final : public httplib::Stream {
public:
    DeadlineStream(int sock, std::chrono::milliseconds writeTimeout) : m_sock(sock), m_writeTimeout(writeTimeout) {}

    void SetReadDeadline(Clock::time_point deadline)
    {
        m_readDeadline = deadline;
        m_late = false;
    }
    // A read of this request waited past its deadline, or failed.
    bool IsLate() const { return m_late; }
    bool HasBuffered() const { return m_offset < m_size; }

    bool is_readable() const override { return HasBuffered() || WaitFor(m_sock, POLLIN, m_readDeadline); }
    bool is_writable() const override { return WaitFor(m_sock, POLLOUT, Clock::now() + m_writeTimeout); }

    ssize_t read(char* ptr, size_t size) override
    {
        if (!HasBuffered()) {
            const ssize_t got = Receive();
            if (got <= 0)
                return got;
            m_offset = 0;
            m_size = static_cast<std::size_t>(got);
        }
        const std::size_t count = std::min(size, m_size - m_offset);
        std::memcpy(ptr, m_buffer + m_offset, count);
        m_offset += count;
        return static_cast<ssize_t>(count);
    }

    ssize_t write(const char* ptr, size_t size) override
    {
        const Clock::time_point deadline = Clock::now() + m_writeTimeout;
        while (WaitFor(m_sock, POLLOUT, deadline)) {
            const ssize_t sent = send(m_sock, ptr, size, MSG_NOSIGNAL | MSG_DONTWAIT);
            if (sent >= 0)
                return sent;
            if (errno != EAGAIN && errno != EWOULDBLOCK && errno != EINTR)
                return -1;
        }
        return -1;
    }

    void get_remote_ip_and_port(std::string& ip, int& port) const override
    {
        sockaddr_storage address{};
        socklen_t size = sizeof address;
        port = 0;
        ip = getpeername(m_sock, reinterpret_cast<sockaddr*>(&address), &size) == 0 ? AddressText(address, port) : "";
    }
    void get_local_ip_and_port(std::string& ip, int& port) const override
    {
        sockaddr_storage address{};
        socklen_t size = sizeof address;
        port = 0;
        ip = getsockname(m_sock, reinterpret_cast<sockaddr*>(&address), &size) == 0 ? AddressText(address, port) : "";
    }
    socket_t socket() const override { return m_sock; }

private:
    // What arrived before the read deadline: bytes, 0 when the client closed, -1 when late (or
    // when the socket failed, which ends the connection alike).
    ssize_t Receive()
    {
        while (WaitFor(m_sock, POLLIN, m_readDeadline)) {
            const ssize_t got = recv(m_sock, m_buffer, sizeof m_buffer, MSG_DONTWAIT);
            if (got >= 0)
                return got;
            if (errno != EAGAIN && errno != EWOULDBLOCK && errno != EINTR)
                return -1;
        }
        m_late = true;
        return -1;
    }

    int m_sock;
    std::chrono::milliseconds m_writeTimeout;
    Clock::time_point m_readDeadline = Clock::now();
    char m_buffer[4096] = {};
    std::size_t m_offset = 0;
    std::size_t m_size = 0;
    bool m_late = false;
};

// Waits for the first byte of a request in short steps, so that a stopped server does not wait
// out an idle connection.
bool WaitForRequest(DeadlineStream& stream, Clock::time_point deadline, const std::atomic<socket_t>& listening)
{
    constexpr auto kStep = std::chrono::milliseconds(50);
    while (!stream.HasBuffered()) {
        if (listening == INVALID_SOCKET)
            return false;
        const Clock::time_point now = Clock::now();
        if (now >= deadline)
            return false;
        if (WaitFor(stream.socket(), POLLIN, std::min(deadline, now + kStep)))
            return true;
    }
    return true;
}

} // namespace

GuardedServer::GuardedServer(const ConnectionLimits& limits) : m_limits(limits)
{
    new_task_queue = [slots = limits.maxConnections] { return new ConnectionPool(slots); };
}

void GuardedServer::WidenBacklog()
{
    if (svr_sock_ != INVALID_SOCKET)
        ::listen(svr_sock_, SOMAXCONN);
}

bool GuardedServer::process_and_close_socket(socket_t sock)
{
    bool served = false;
    if (!t_turnedAway)
        served = Serve(sock);
    shutdown(sock, SHUT_RDWR);
    close(sock);
    return served;
}

bool GuardedServer::Serve(socket_t sock)
{
    DeadlineStream stream(sock, m_limits.writeTimeout);
    bool served = false;
    for (int request = 1; request <= m_limits.requestsPerConnection; ++request) {
        const Clock::time_point deadline = Clock::now() + m_limits.requestReadTimeout;
        stream.SetReadDeadline(deadline);
        if (!WaitForRequest(stream, deadline, svr_sock_))
            break;
        bool clientCloses = false;
        const bool last = request == m_limits.requestsPerConnection;
        served = process_request(stream, last, clientCloses, nullptr);
        // A late request was answered 400 by httplib; its connection is not read again.
        if (!served || clientCloses || stream.IsLate())
            break;
    }
    return served;
}

} // namespace korvane::backend
