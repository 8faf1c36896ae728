// The stand-in backend's HTTP side: every endpoint of the game's backend API on one port of
// 127.0.0.1 (never another address). Each request is checked before it touches the store: the
// user id ([A-Za-z0-9_-]{1,128}, else 310), the table name (one of the game's save tables, else
// 251), the body (a save is a JSON array of {tableName, data} texts, else 249) and the owner of a
// mail (a mail of another user, or none, 270; a mail its owner deleted already answers 200 again,
// so a delete retried after its reply was lost is still done), and that a load or a save comes from
// a user who logged in at least once (else 290). Bodies over 1 MiB are refused unread (413). Every
// reply carries serverTime in ISO-8601 UTC ("Z"); a table without a record answers 201 with a null
// data. In maintenance every endpoint but the server status answers 250.
//
// Slow clients cannot hold the server (ConnectionLimits): at most 32 connections are served at
// once, each on a thread that is ready for it (one beyond them is closed at once rather than
// queued behind the others), and a request must arrive whole, headers and body, within 2 s of the
// moment the server began to wait for it (an idle kept-alive connection is closed then too).
#pragma once

#include <cstddef>
#include <memory>
#include <string>

#include "app/backend/backend_store.h"

namespace korvane::backend {

class GuardedServer;

inline constexpr std::size_t kMaxBodyBytes = std::size_t{1} << 20;

// Whether text is a user id the backend accepts.
bool IsValidUserId(const std::string& text);
// Whether text names one of the game's save tables.
bool IsSaveTable(const std::string& text);
// The current UTC time as ISO-8601 with milliseconds and "Z".
std::string ServerTimeNow();

class BackendServer {
public:
    BackendServer(BackendStore& store, bool maintenance);
    ~BackendServer();
    BackendServer(const BackendServer&) = delete;
    BackendServer& operator=(const BackendServer&) = delete;

    // Binds 127.0.0.1:port (0: a free port); the port bound, or -1.
    int Bind(int port);
    // Serves until Stop (blocks).
    bool Listen();
    bool IsRunning() const;
    void Stop();

private:
    void Route();

    BackendStore& m_store;
    bool m_maintenance = false;
    std::unique_ptr<GuardedServer> m_server;
};

} // namespace korvane::backend
