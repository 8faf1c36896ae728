// The stand-in backend's storage: one SQLite file with the players (login state), their saved
// records (one per user and table, the encoded text exactly as a save sent it), their mails and
// the ids of the mails they deleted.
// Every statement is prepared with bound values; nothing from a request becomes SQL text. Calls
// are serialised, so the server's worker threads may share one store.
#pragma once

#include <cstdint>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <utility>
#include <vector>

struct sqlite3;

namespace korvane::backend {

struct StoredMail {
    std::string mail_id;
    std::string user_id;
    std::string mail_title;
    std::string mail_body;
    std::int64_t expiration_date = 0;
    std::string mail_items = "[]"; // the items as a JSON array
};

// ALREADY_DELETED: the user's own mail, deleted by an earlier request (kept for good, so that a
// delete sent again after its reply was lost reads as done); FAILED: the store did not change.
enum class EDeleteMail { DELETED, ALREADY_DELETED, NOT_FOUND, FOREIGN, FAILED };

class BackendStore {
public:
    // Opens (creating) the database at path (":memory:" for one in memory); null with the reason.
    static std::unique_ptr<BackendStore> Open(const std::string& path, std::string* error);
    ~BackendStore();
    BackendStore(const BackendStore&) = delete;
    BackendStore& operator=(const BackendStore&) = delete;

    bool SetLoggedIn(const std::string& user, bool loggedIn);
    std::optional<bool> IsLoggedIn(const std::string& user);
    // The stored record of the table, or none.
    std::optional<std::string> Load(const std::string& user, const std::string& table);
    // Stores every (table, data) pair in one transaction: all or nothing.
    bool Save(const std::string& user, const std::vector<std::pair<std::string, std::string>>& records);
    std::vector<StoredMail> Mails(const std::string& user);
    EDeleteMail DeleteMail(const std::string& user, const std::string& mailId);
    bool AddMail(const StoredMail& mail);

private:
    explicit BackendStore(sqlite3* db) : m_db(db) {}
    bool Execute(const char* sql);

    sqlite3* m_db = nullptr;
    std::mutex m_mutex;
};

} // namespace korvane::backend
