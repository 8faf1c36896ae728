/*
 * Answers HTTP requests on a loopback port with replies a test has set up, using one background
 * thread that serves connections one after another. Each request that arrives whole is recorded,
 * then answered from the front of the pushed script, else by the handler, else with a 404. The
 * script, the handler and the recorded requests are shared with the test's thread under one mutex.
 * The destructor wakes the thread through a pipe and joins it before closing the descriptors it
 * used.
 */
#include "tests/support/net/loopback_server.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <cstring>

namespace korvane::testing {
namespace {

// Limits each wait for more data, not the whole request, so a slow but steady client may take
// longer.
constexpr int kReadTimeoutMs = 2000;

std::string Lower(std::string text)
{
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

// Reads until the headers are complete and the body of Content-Length has arrived.
bool ReadRequest(int client, ServedRequest& request)
{
    std::string data;
    std::size_t headerEnd = std::string::npos;
    std::size_t length = 0;
    char buffer[4096];
    while (true) {
        // The 4 is the blank line's "\r\n\r\n": with headerEnd at 60 and a length of 10, reading
        // stops once 74 bytes are in.
        if (headerEnd != std::string::npos && data.size() >= headerEnd + 4 + length)
            break;
        pollfd fd{client, POLLIN, 0};
        if (poll(&fd, 1, kReadTimeoutMs) <= 0)
            return false;
        const ssize_t got = recv(client, buffer, sizeof buffer, 0);
        if (got <= 0)
            return false;
        data.append(buffer, static_cast<std::size_t>(got));
        // Searches all data so far, so a terminator split across two reads is still found; the
        // headers are parsed just once.
        if (headerEnd == std::string::npos && (headerEnd = data.find("\r\n\r\n")) != std::string::npos) {
            std::size_t lineEnd = data.find("\r\n");
            const std::string first = data.substr(0, lineEnd);
            const std::size_t space1 = first.find(' ');
            const std::size_t space2 = first.find(' ', space1 + 1);
            request.method = first.substr(0, space1);
            request.target = first.substr(space1 + 1, space2 - space1 - 1);
            std::size_t at = lineEnd + 2;
            while (at < headerEnd) {
                const std::size_t end = data.find("\r\n", at);
                const std::string line = data.substr(at, end - at);
                const std::size_t colon = line.find(':');
                if (colon != std::string::npos) {
                    std::string value = line.substr(colon + 1);
                    // For a value of nothing but spaces the search gives npos, and the erase
                    // empties it.
                    value.erase(0, value.find_first_not_of(' '));
                    request.headers.emplace_back(line.substr(0, colon), value);
                }
                at = end + 2;
            }
            const std::string contentLength = request.Header("Content-Length");
            length = contentLength.empty() ? 0 : std::strtoul(contentLength.c_str(), nullptr, 10);
        }
    }
    request.body = data.substr(headerEnd + 4, length);
    return true;
}

void WriteAll(int client, const std::string& text)
{
    std::size_t sent = 0;
    while (sent < text.size()) {
        // send may take part of the text, hence the loop. MSG_NOSIGNAL turns a closed peer into an
        // error instead of a SIGPIPE that would end the test process.
        const ssize_t n = send(client, text.data() + sent, text.size() - sent, MSG_NOSIGNAL);
        if (n <= 0)
            return;
        sent += static_cast<std::size_t>(n);
    }
}

} // namespace

std::string ServedRequest::Header(const std::string& name) const
{
    // Names match in any case and the first match wins; a missing header and an empty one both
    // give an empty string.
    for (const auto& [key, value] : headers)
        if (Lower(key) == Lower(name))
            return value;
    return {};
}

LoopbackServer::LoopbackServer()
{
    m_listen = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    // Port 0 lets the system pick a free port, which getsockname reads back below.
    address.sin_port = 0;
    socklen_t size = sizeof address;
    if (m_listen < 0 || bind(m_listen, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
        listen(m_listen, 16) != 0 || getsockname(m_listen, reinterpret_cast<sockaddr*>(&address), &size) != 0 ||
        pipe(m_wake) != 0) {
        if (m_listen >= 0)
            close(m_listen);
        // Keeps the destructor from closing the socket a second time; the thread is never started
        // on this path.
        m_listen = -1;
        return;
    }
    m_port = ntohs(address.sin_port);
    m_thread = std::thread([this] { Run(); });
}

LoopbackServer::~LoopbackServer()
{
    // Set before the wake byte is written, so the thread sees it when its endless poll returns.
    m_stop = true;
    if (m_wake[1] >= 0) {
        const char byte = 0;
        (void)!write(m_wake[1], &byte, 1);
    }
    if (m_thread.joinable())
        m_thread.join();
    // The server thread fills m_held without the lock, so this must follow the join.
    for (const int fd : m_held)
        close(fd);
    for (const int fd : {m_listen, m_wake[0], m_wake[1]})
        if (fd >= 0)
            close(fd);
}

std::string LoopbackServer::BaseUrl() const { return "http://127.0.0.1:" + std::to_string(m_port); }

void LoopbackServer::Push(ServedReply reply)
{
    std::lock_guard lock(m_mutex);
    m_script.push_back(std::move(reply));
}

void LoopbackServer::PushRepeated(const ServedReply& reply, int count)
{
    for (int i = 0; i < count; ++i)
        Push(reply);
}

void LoopbackServer::SetHandler(Handler handler)
{
    std::lock_guard lock(m_mutex);
    m_handler = std::move(handler);
}

std::vector<ServedRequest> LoopbackServer::Requests() const
{
    std::lock_guard lock(m_mutex);
    return m_requests;
}

ServedReply LoopbackServer::Next(const ServedRequest& request)
{
    std::lock_guard lock(m_mutex);
    // Recorded before the reply is chosen, so a client that has its answer will find its request
    // in Requests().
    m_requests.push_back(request);
    if (!m_script.empty()) {
        ServedReply reply = std::move(m_script.front());
        m_script.pop_front();
        return reply;
    }
    // The handler runs with the mutex held, so Push() and Requests() on other threads wait for it.
    if (m_handler)
        return m_handler(request);
    return ServedReply::Reply(404, "");
}

void LoopbackServer::Run()
{
    while (!m_stop) {
        pollfd fds[2] = {{m_listen, POLLIN, 0}, {m_wake[0], POLLIN, 0}};
        if (poll(fds, 2, -1) <= 0 || m_stop)
            continue;
        if (fds[0].revents & POLLIN) {
            const int client = accept(m_listen, nullptr, nullptr);
            // Served on this same thread; later clients wait in the listen queue meanwhile.
            if (client >= 0)
                Serve(client);
        }
    }
}

void LoopbackServer::Serve(int client)
{
    ServedRequest request;
    if (!ReadRequest(client, request)) {
        close(client);
        return;
    }
    const ServedReply reply = Next(request);
    switch (reply.kind) {
    case ServedReply::EKind::HANG:
        // Left open and unanswered until the destructor closes it, so the client has to give up by
        // itself.
        m_held.push_back(client);
        return;
    case ServedReply::EKind::DISCONNECT:
        close(client);
        return;
    case ServedReply::EKind::REPLY:
        break;
    }
    std::string text = "HTTP/1.1 " + std::to_string(reply.status) + " Scripted\r\n";
    for (const auto& [name, value] : reply.headers)
        text += name + ": " + value + "\r\n";
    text += "Content-Length: " + std::to_string(reply.body.size()) + "\r\nConnection: close\r\n\r\n" + reply.body;
    WriteAll(client, text);
    close(client);
}

} // namespace korvane::testing
