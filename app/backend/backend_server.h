// The stand-in backend's HTTP side: every endpoint of the game's backend API on one port of
// 127.0.0.1 (never another address). Each request is checked before it touches the store: the
// user id ([A-Za-z0-9_-]{1,128}, else 310), the table name (one of the game's save tables, else
// 251), the body (a save is a JSON array of {tableName, data} texts, else 249) and the owner of a
// mail (a mail of another user, or none, 270). Bodies over 1 MiB are refused unread (413). Every
// reply carries serverTime in ISO-8601 UTC ("Z"); a table without a record answers 201 with a null
// data. In maintenance every endpoint but the server status answers 250.
#pragma once

#include <memory>
#include <string>

#include "app/backend/backend_store.h"

namespace httplib {
class Server;
} // namespace httplib

namespace korvane::backend {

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
    std::unique_ptr<httplib::Server> m_server;
};

} // namespace korvane::backend
