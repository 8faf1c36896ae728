/*
 * Keeps users, records and mails in SQLite through a single connection. Open creates the
 * connection and the tables, and the store closes it when destroyed. Each public operation takes
 * m_mutex, prepares its own Statement, binds the values and steps it; operations that change
 * several rows wrap the steps in a transaction through Execute. The mutex is not recursive, so
 * these methods must not call each other, and Execute takes no lock itself.
 */
#include "app/backend/backend_store.h"

#include <sqlite3.h>

namespace korvane::backend {
namespace {

// A prepared statement, finalised at the end of its scope.
class Statement {
public:
    // A failed prepare leaves m_statement null. Nothing is reported here: Step then returns
    // SQLITE_ERROR, so callers that compare its result with the code they expect need no separate
    // check.
    Statement(sqlite3* db, const char* sql) { sqlite3_prepare_v2(db, sql, -1, &m_statement, nullptr); }
    ~Statement() { sqlite3_finalize(m_statement); }
    // A copy would finalise the same sqlite3_stmt twice.
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;

    bool Ok() const { return m_statement != nullptr; }
    // Parameters count from 1, while the columns read by Text and Int count from 0.
    // SQLITE_TRANSIENT makes SQLite copy the text, so it need not live until Step. Returning the
    // statement lets binds and the step be chained.
    Statement& Bind(int index, const std::string& text)
    {
        sqlite3_bind_text(m_statement, index, text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT);
        return *this;
    }
    Statement& Bind(int index, std::int64_t value)
    {
        sqlite3_bind_int64(m_statement, index, value);
        return *this;
    }
    int Step() { return m_statement ? sqlite3_step(m_statement) : SQLITE_ERROR; }
    // Valid only after Step returned SQLITE_ROW. The length comes from sqlite3_column_bytes, so a
    // text with a NUL inside is kept whole; an SQL NULL reads as an empty text.
    std::string Text(int column) const
    {
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(m_statement, column));
        return text ? std::string(text, static_cast<std::size_t>(sqlite3_column_bytes(m_statement, column))) : "";
    }
    std::int64_t Int(int column) const { return sqlite3_column_int64(m_statement, column); }

private:
    sqlite3_stmt* m_statement = nullptr;
};

// Run at every Open; IF NOT EXISTS leaves the tables and rows of an existing database as they are.
// The composite key of records is what the upsert in Save relies on to keep one row per user and
// table.
const char* kSchema = R"(
CREATE TABLE IF NOT EXISTS users (user_id TEXT PRIMARY KEY, logged_in INTEGER NOT NULL DEFAULT 0);
CREATE TABLE IF NOT EXISTS records (
  user_id TEXT NOT NULL, table_name TEXT NOT NULL, data TEXT NOT NULL, PRIMARY KEY (user_id, table_name));
CREATE TABLE IF NOT EXISTS mails (
  mail_id TEXT PRIMARY KEY, user_id TEXT NOT NULL, mail_title TEXT NOT NULL, mail_body TEXT NOT NULL,
  expiration_date INTEGER NOT NULL, mail_items TEXT NOT NULL, added INTEGER NOT NULL);
CREATE TABLE IF NOT EXISTS deleted_mails (mail_id TEXT PRIMARY KEY, user_id TEXT NOT NULL);
)";

} // namespace

std::unique_ptr<BackendStore> BackendStore::Open(const std::string& path, std::string* error)
{
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_FULLMUTEX,
                        nullptr) != SQLITE_OK) {
        // SQLite usually hands back a connection even when opening fails; it holds the reason and
        // still has to be closed. It is null only when no memory was left for it.
        if (error)
            *error = db ? sqlite3_errmsg(db) : "out of memory";
        sqlite3_close(db);
        return nullptr;
    }
    // Another process, such as one adding mails, may hold the database lock; a statement waits up
    // to 2 s for it before it fails as busy.
    sqlite3_busy_timeout(db, 2000);
    // The constructor is private, so make_unique cannot reach it. From here on the store owns db,
    // and the failing return below closes it, which is why the message is copied first.
    std::unique_ptr<BackendStore> store(new BackendStore(db));
    if (!store->Execute(kSchema)) {
        if (error)
            *error = sqlite3_errmsg(db);
        return nullptr;
    }
    return store;
}

BackendStore::~BackendStore() { sqlite3_close(m_db); }

bool BackendStore::Execute(const char* sql) { return sqlite3_exec(m_db, sql, nullptr, nullptr, nullptr) == SQLITE_OK; }

// An upsert: the first call for a user inserts the row, later ones change only the flag.
bool BackendStore::SetLoggedIn(const std::string& user, bool loggedIn)
{
    // Declared before the Statement, so that the statement is finalised before the lock is
    // released.
    std::lock_guard lock(m_mutex);
    Statement statement(m_db,
                        "INSERT INTO users (user_id, logged_in) VALUES (?1, ?2) "
                        "ON CONFLICT (user_id) DO UPDATE SET logged_in = excluded.logged_in");
    return statement.Bind(1, user).Bind(2, std::int64_t{loggedIn ? 1 : 0}).Step() == SQLITE_DONE;
}

// Three outcomes: none for a user without a row, false for one logged out, true for one logged in.
// A failed query also reads as none.
std::optional<bool> BackendStore::IsLoggedIn(const std::string& user)
{
    std::lock_guard lock(m_mutex);
    Statement statement(m_db, "SELECT logged_in FROM users WHERE user_id = ?1");
    if (statement.Bind(1, user).Step() != SQLITE_ROW)
        return std::nullopt;
    return statement.Int(0) != 0;
}

std::optional<std::string> BackendStore::Load(const std::string& user, const std::string& table)
{
    std::lock_guard lock(m_mutex);
    Statement statement(m_db, "SELECT data FROM records WHERE user_id = ?1 AND table_name = ?2");
    if (statement.Bind(1, user).Bind(2, table).Step() != SQLITE_ROW)
        return std::nullopt;
    return statement.Text(0);
}

bool BackendStore::Save(const std::string& user, const std::vector<std::pair<std::string, std::string>>& records)
{
    std::lock_guard lock(m_mutex);
    // IMMEDIATE takes the write lock at the start, so a busy database is noticed here, before a
    // record is written.
    if (!Execute("BEGIN IMMEDIATE"))
        return false;
    for (const auto& [table, data] : records) {
        // When one save names the same table twice, the later entry overwrites the earlier one.
        Statement statement(m_db,
                            "INSERT INTO records (user_id, table_name, data) VALUES (?1, ?2, ?3) "
                            "ON CONFLICT (user_id, table_name) DO UPDATE SET data = excluded.data");
        if (statement.Bind(1, user).Bind(2, table).Bind(3, data).Step() != SQLITE_DONE) {
            // Undoes the records this call already wrote and ends the transaction; left open, it
            // would make the next BEGIN fail.
            Execute("ROLLBACK");
            return false;
        }
    }
    return Execute("COMMIT");
}

std::vector<StoredMail> BackendStore::Mails(const std::string& user)
{
    std::lock_guard lock(m_mutex);
    std::vector<StoredMail> mails;
    // added gives the order in which the mails came in; mail_id settles ties, so the list has the
    // same order on each request.
    Statement statement(m_db,
                        "SELECT mail_id, user_id, mail_title, mail_body, expiration_date, mail_items "
                        "FROM mails WHERE user_id = ?1 ORDER BY added, mail_id");
    statement.Bind(1, user);
    while (statement.Step() == SQLITE_ROW)
        mails.push_back({statement.Text(0), statement.Text(1), statement.Text(2), statement.Text(3), statement.Int(4),
                         statement.Text(5)});
    return mails;
}

EDeleteMail BackendStore::DeleteMail(const std::string& user, const std::string& mailId)
{
    std::lock_guard lock(m_mutex);
    std::optional<std::string> owner;
    {
        // The inner scope finalises this query before the transaction below begins.
        Statement find(m_db, "SELECT user_id FROM mails WHERE mail_id = ?1");
        if (find.Bind(1, mailId).Step() == SQLITE_ROW)
            owner = find.Text(0);
    }
    if (!owner) {
        // The user is part of the condition, so a mail that someone else deleted reads as
        // NOT_FOUND and not as already done.
        Statement deleted(m_db, "SELECT 1 FROM deleted_mails WHERE mail_id = ?1 AND user_id = ?2");
        return deleted.Bind(1, mailId).Bind(2, user).Step() == SQLITE_ROW ? EDeleteMail::ALREADY_DELETED
                                                                          : EDeleteMail::NOT_FOUND;
    }
    if (*owner != user)
        return EDeleteMail::FOREIGN;
    // The mark and the removal together: a delete is remembered exactly when it happened.
    if (!Execute("BEGIN IMMEDIATE"))
        return EDeleteMail::FAILED;
    // REPLACE covers an id that was deleted, added again and is now deleted a second time; a plain
    // INSERT would fail on the old mark.
    Statement mark(m_db, "INSERT OR REPLACE INTO deleted_mails (mail_id, user_id) VALUES (?1, ?2)");
    Statement remove(m_db, "DELETE FROM mails WHERE mail_id = ?1 AND user_id = ?2");
    if (mark.Bind(1, mailId).Bind(2, user).Step() != SQLITE_DONE ||
        remove.Bind(1, mailId).Bind(2, user).Step() != SQLITE_DONE || !Execute("COMMIT")) {
        // Reached also when COMMIT itself fails, so the transaction is not left open for the next
        // call.
        Execute("ROLLBACK");
        return EDeleteMail::FAILED;
    }
    return EDeleteMail::DELETED;
}

bool BackendStore::AddMail(const StoredMail& mail)
{
    std::lock_guard lock(m_mutex);
    // added becomes one more than the largest present: 1 in an empty table, 8 when the largest is
    // 7. A mail_id already in the table breaks the primary key, so the call returns false and the
    // stored mail stays as it was.
    Statement statement(m_db,
                        "INSERT INTO mails (mail_id, user_id, mail_title, mail_body, expiration_date, "
                        "mail_items, added) VALUES (?1, ?2, ?3, ?4, ?5, ?6, "
                        "(SELECT COALESCE(MAX(added), 0) + 1 FROM mails))");
    return statement.Bind(1, mail.mail_id)
               .Bind(2, mail.user_id)
               .Bind(3, mail.mail_title)
               .Bind(4, mail.mail_body)
               .Bind(5, mail.expiration_date)
               .Bind(6, mail.mail_items)
               .Step() == SQLITE_DONE;
}

} // namespace korvane::backend
