/*
 * Turns HTTP requests into BackendStore calls and their results into JSON replies. The constructor
 * sets the body limit and registers the routes; the owner then calls Bind and Listen in that
 * order, and Stop from another thread, since Listen blocks. User routes go through one wrapper in
 * Route that checks maintenance and the user id; the handler then checks its own input, calls the
 * store and ends in Answer. Handlers may run on several threads at once and share just the store
 * and a maintenance flag that stays as constructed.
 */
#include "app/backend/backend_server.h"

#include <httplib.h>

#include <array>
#include <chrono>
#include <cstdio>
#include <ctime>
#include <regex>

#include "app/backend/guarded_server.h"
#include "engine/codec/json.h"

namespace korvane::backend {
namespace {

// The names are matched exactly, case included: "Shop" passes, "shop" does not. A new table needs
// the array size raised with it; a size larger than the list would leave null pointers for
// IsSaveTable to compare with.
constexpr std::array<const char*, 20> kSaveTables = {
    "KorvanePlayer",
    "Formation",
    "Feature",
    "SlotEffectGacha",
    "Chapter",
    "Challenge",
    "GradeChallenge",
    "AccountLevelReward",
    "SpecialAbility",
    "CoordLock",
    "Dungeon",
    "Tutorial",
    "Mission",
    "Boost",
    "DiceInfo",
    "Inventory",
    "Shop",
    "Dice",
    "Ads",
    "Mail",
};

// These values go out as the HTTP status itself, not as a field of the body, so a client reads the
// outcome from the status line.
enum EStatus {
    OK = 200,
    NO_USER_DATA = 201,
    BAD_REQUEST = 249,
    SYSTEM_MAINTENANCE = 250,
    TABLE_NOT_FOUND = 251,
    MISSING_DATA_INFORMATION = 270,
    UNKNOWN_ERROR = 273,
    NOT_REGISTERED_USERS = 290,
    NOT_UUID = 310,
};

// withData separates a reply without a data key from one whose data is null: a ping carries just
// serverTime, while a load that finds no record carries "data": null.
void Answer(httplib::Response& response, int status, engine::Json data = engine::Json(), bool withData = false)
{
    engine::Json body = engine::Json::object();
    body["serverTime"] = ServerTimeNow();
    if (withData)
        body["data"] = std::move(data);
    response.status = status;
    response.set_content(engine::codec::DumpJson(body), "application/json");
}

// The store keeps mail_items as JSON text, so it is parsed here to go out as a real array and not
// as a quoted string. Text that does not parse becomes an empty list, and the rest of the mail is
// still delivered.
engine::Json MailJson(const StoredMail& mail)
{
    engine::Json items = engine::codec::ParseJson(mail.mail_items).value_or(engine::Json::array());
    return engine::Json{{"mail_id", mail.mail_id},
                        {"user_id", mail.user_id},
                        {"mail_title", mail.mail_title},
                        {"mail_body", mail.mail_body},
                        {"expiration_date", mail.expiration_date},
                        {"mail_items", std::move(items)}};
}

// The save body: a JSON array of objects whose tableName and data are texts.
std::optional<std::vector<std::pair<std::string, std::string>>> ReadSaveBody(const std::string& body, bool& badTable)
{
    const std::optional<engine::Json> json = engine::codec::ParseJson(body);
    if (!json || !json->is_array())
        return std::nullopt;
    std::vector<std::pair<std::string, std::string>> records;
    for (const engine::Json& entry : *json) {
        // One malformed entry rejects the whole body, so a save is never stored in part because of
        // its shape.
        if (!entry.is_object() || !entry.contains("tableName") || !entry.contains("data") ||
            !entry["tableName"].is_string() || !entry["data"].is_string())
            return std::nullopt;
        const std::string table = entry["tableName"].get<std::string>();
        // An unknown table does not end the loop: a later malformed entry must still return
        // nullopt. A body with both faults therefore answers 249, not 251.
        if (!IsSaveTable(table))
            badTable = true;
        records.emplace_back(table, entry["data"].get<std::string>());
    }
    return records;
}

} // namespace

bool IsValidUserId(const std::string& text)
{
    // Built once, on the first call, and only read afterwards. regex_match must cover the whole
    // text, so "ab/c" fails although "ab" alone would match; an empty text fails too.
    static const std::regex pattern("[A-Za-z0-9_-]{1,128}");
    return std::regex_match(text, pattern);
}

bool IsSaveTable(const std::string& text)
{
    for (const char* table : kSaveTables)
        if (text == table)
            return true;
    return false;
}

std::string ServerTimeNow()
{
    const auto now = std::chrono::system_clock::now();
    const std::time_t seconds = std::chrono::system_clock::to_time_t(now);
    // Taken from the same instant as the seconds, so the two parts cannot disagree around a
    // second's change. The remainder is padded to three digits: 7 ms prints as ".007Z".
    const auto millis = std::chrono::duration_cast<std::chrono::milliseconds>(now.time_since_epoch()).count() % 1000;
    std::tm utc{};
    // gmtime_r fills the caller's struct; gmtime would share one static buffer between the handler
    // threads.
    gmtime_r(&seconds, &utc);
    char text[96];
    // tm_year counts from 1900 and tm_mon from 0, so 125 and 0 print as "2025-01".
    std::snprintf(text, sizeof text, "%04d-%02d-%02dT%02d:%02d:%02d.%03dZ", utc.tm_year + 1900, utc.tm_mon + 1,
                  utc.tm_mday, utc.tm_hour, utc.tm_min, utc.tm_sec, static_cast<int>(millis));
    return text;
}

BackendServer::BackendServer(BackendStore& store, bool maintenance) :
      m_store(store),
      m_maintenance(maintenance),
      m_server(std::make_unique<GuardedServer>(ConnectionLimits{}))
{
    m_server->set_payload_max_length(kMaxBodyBytes);
    Route();
}

// Defaulted here, where GuardedServer is a complete type; the header only declares it, and
// unique_ptr needs the full type to delete it.
BackendServer::~BackendServer() = default;

int BackendServer::Bind(int port)
{
    const int bound =
        port == 0 ? m_server->bind_to_any_port("127.0.0.1") : (m_server->bind_to_port("127.0.0.1", port) ? port : -1);
    // The backlog can only be widened on a socket that exists, so this waits for a successful
    // bind.
    if (bound > 0)
        m_server->WidenBacklog();
    return bound;
}

bool BackendServer::Listen() { return m_server->listen_after_bind(); }

bool BackendServer::IsRunning() const { return m_server->is_running(); }

void BackendServer::Stop() { m_server->stop(); }

void BackendServer::Route()
{
    // Runs a user request once its user id and the maintenance flag are checked.
    auto user = [this](auto handler) {
        // The handler is captured by value because the route outlives this call to Route. The
        // captured this stays valid since the object owns m_server and cannot be copied.
        return [this, handler](const httplib::Request& request, httplib::Response& response) {
            // Maintenance is tested first, so a request with a bad user id gets 250 then, not 310.
            if (m_maintenance)
                return Answer(response, SYSTEM_MAINTENANCE);
            // A missing parameter reads as an empty text, which IsValidUserId refuses, so it needs
            // no check of its own.
            const std::string userId = request.get_param_value("userId");
            if (!IsValidUserId(userId))
                return Answer(response, NOT_UUID);
            handler(userId, request, response);
        };
    };

    // Registered without the wrapper: it must answer without a user id and during maintenance,
    // when it is what reports is_maintenance as true. The data is a list holding one server entry.
    m_server->Post("/api/serverStatus", [this](const httplib::Request&, httplib::Response& response) {
        engine::Json entry{{"end_time", ""},
                           {"is_maintenance", m_maintenance},
                           {"server_name", "stand-in"},
                           {"start_time", ""},
                           {"url", ""}};
        Answer(response, OK, engine::Json::array({entry}), true);
    });
    m_server->Post("/api/ping", user([](const std::string&, const httplib::Request&, httplib::Response& response) {
                       Answer(response, OK);
                   }));
    m_server->Post("/api/login",
                   user([this](const std::string& id, const httplib::Request&, httplib::Response& response) {
                       // The first login also creates the user's row, which loadData and saveData
                       // require.
                       Answer(response, m_store.SetLoggedIn(id, true) ? OK : UNKNOWN_ERROR);
                   }));
    m_server->Post("/api/logout",
                   user([this](const std::string& id, const httplib::Request&, httplib::Response& response) {
                       Answer(response, m_store.SetLoggedIn(id, false) ? OK : UNKNOWN_ERROR);
                   }));
    m_server->Get("/api/loadData",
                  user([this](const std::string& id, const httplib::Request& request, httplib::Response& response) {
                      // Only the presence of the row counts, not the flag in it, so a user who
                      // logged out can still load.
                      if (!m_store.IsLoggedIn(id).has_value())
                          return Answer(response, NOT_REGISTERED_USERS);
                      const std::string table = request.get_param_value("tableName");
                      if (!IsSaveTable(table))
                          return Answer(response, TABLE_NOT_FOUND);
                      const std::optional<std::string> data = m_store.Load(id, table);
                      if (!data)
                          return Answer(response, NO_USER_DATA, engine::Json(), true);
                      // The record goes out as a JSON string holding the saved text, not as parsed
                      // JSON. A record saved as an empty text is still found and answers 200, not
                      // 201.
                      Answer(response, OK, engine::Json(*data), true);
                  }));
    m_server->Put("/api/saveData",
                  user([this](const std::string& id, const httplib::Request& request, httplib::Response& response) {
                      if (!m_store.IsLoggedIn(id).has_value())
                          return Answer(response, NOT_REGISTERED_USERS);
                      bool badTable = false;
                      const auto records = ReadSaveBody(request.body, badTable);
                      if (!records)
                          return Answer(response, BAD_REQUEST);
                      // Tested only after the shape is known to be good, and before Save, so an
                      // unknown table among valid ones stores nothing.
                      if (badTable)
                          return Answer(response, TABLE_NOT_FOUND);
                      Answer(response, m_store.Save(id, *records) ? OK : UNKNOWN_ERROR);
                  }));
    m_server->Get("/api/getMailList",
                  user([this](const std::string& id, const httplib::Request&, httplib::Response& response) {
                      engine::Json list = engine::Json::array();
                      for (const StoredMail& mail : m_store.Mails(id))
                          list.push_back(MailJson(mail));
                      Answer(response, OK, std::move(list), true);
                  }));
    m_server->Post("/api/delMail",
                   user([this](const std::string& id, const httplib::Request& request, httplib::Response& response) {
                       const std::string mailId = request.get_param_value("mailId");
                       if (mailId.empty())
                           return Answer(response, BAD_REQUEST);
                       switch (m_store.DeleteMail(id, mailId)) {
                       case EDeleteMail::DELETED:
                       case EDeleteMail::ALREADY_DELETED:
                           return Answer(response, OK);
                       case EDeleteMail::NOT_FOUND:
                       // Both cases give the same reply, so a client cannot tell another user's
                       // mail from one that does not exist.
                       case EDeleteMail::FOREIGN:
                           return Answer(response, MISSING_DATA_INFORMATION);
                       case EDeleteMail::FAILED:
                           break;
                       }
                       Answer(response, UNKNOWN_ERROR);
                   }));
}

} // namespace korvane::backend
