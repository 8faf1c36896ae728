// The stand-in backend's HTTP server, guarded against clients that connect and then send slowly or
// not at all: such a client holds a connection only until its request is late, and never the
// thread a normal request needs. cpp-httplib parses and routes; this server owns how connections
// are taken, read and closed.
#pragma once

#include <httplib.h>

#include <chrono>

namespace korvane::backend {

struct ConnectionLimits {
    // Connections served at once, each on a thread of its own; one beyond them is closed unserved.
    int maxConnections = 32;
    // From the moment the server waits for a request (the connection's start, or the end of the
    // previous reply on it) until that request's headers and body have all arrived.
    std::chrono::milliseconds requestReadTimeout{2000};
    // The longest wait for the client to take a part of the reply.
    std::chrono::milliseconds writeTimeout{2000};
    // Requests one connection carries before the server closes it.
    int requestsPerConnection = 5;
};

// A cpp-httplib server whose connections follow limits; routes are added to it as to any.
class GuardedServer final : public httplib::Server {
public:
    explicit GuardedServer(const ConnectionLimits& limits);

    // After a bind: the kernel holds a burst of new connections for the accept thread instead of
    // dropping them (a dropped connection is retried by the client only a second later).
    void WidenBacklog();

private:
    // Called by httplib for every connection it accepted, on the thread that serves it.
    bool process_and_close_socket(socket_t sock) override;
    bool Serve(socket_t sock);

    ConnectionLimits m_limits;
};

} // namespace korvane::backend
