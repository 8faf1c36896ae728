// A small HTTP/1.1 server on 127.0.0.1 and a free port, answering from a script on a thread of its
// own (tests only; the game itself has no threads). Each connection carries one request and gets
// the next scripted reply, or the handler's answer once the script is used up: a reply (closed
// after it), a disconnect (closed unanswered) or a hang (held open, unanswered, until the server
// stops). Without a script or a handler a request is answered 404.
#pragma once

#include <atomic>
#include <deque>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace korvane::testing {

struct ServedRequest {
    std::string method;
    std::string target; // path and query as sent
    std::vector<std::pair<std::string, std::string>> headers;
    std::string body;

    std::string Header(const std::string& name) const;
};

struct ServedReply {
    enum class EKind { REPLY, HANG, DISCONNECT };
    EKind kind = EKind::REPLY;
    int status = 200;
    std::string body;
    std::vector<std::pair<std::string, std::string>> headers;

    static ServedReply Reply(int status, std::string body) { return {EKind::REPLY, status, std::move(body), {}}; }
    static ServedReply Hang() { return {EKind::HANG, 0, {}, {}}; }
    static ServedReply Disconnect() { return {EKind::DISCONNECT, 0, {}, {}}; }
};

class LoopbackServer {
public:
    using Handler = std::function<ServedReply(const ServedRequest& request)>;

    LoopbackServer();
    ~LoopbackServer();
    LoopbackServer(const LoopbackServer&) = delete;
    LoopbackServer& operator=(const LoopbackServer&) = delete;

    bool IsListening() const { return m_listen >= 0; }
    int Port() const { return m_port; }
    // "http://127.0.0.1:PORT"
    std::string BaseUrl() const;

    void Push(ServedReply reply);
    void PushRepeated(const ServedReply& reply, int count);
    void SetHandler(Handler handler);
    std::vector<ServedRequest> Requests() const;

private:
    void Run();
    void Serve(int client);
    ServedReply Next(const ServedRequest& request);

    int m_listen = -1;
    int m_port = 0;
    int m_wake[2] = {-1, -1};
    std::atomic<bool> m_stop{false};
    mutable std::mutex m_mutex;
    std::deque<ServedReply> m_script;
    Handler m_handler;
    std::vector<ServedRequest> m_requests;
    std::vector<int> m_held;
    std::thread m_thread;
};

} // namespace korvane::testing
