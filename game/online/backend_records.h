#pragma once
// The records of the backend API: what each request carries and what each reply holds, with the
// exact member names the backend reads and writes. Every game request builds its own HTTP request
// (RequestGame::WebRequest) from the protocol's address; replies are plain JSON objects that
// always carry serverTime.

#include <optional>
#include <string>
#include <vector>

#include "engine/codec/json_fields.h"
#include "engine/net/http.h"
#include "game/online/mail_records.h"

namespace korvane {

struct RequestEmpty {
    virtual ~RequestEmpty() = default;
};

struct Request : RequestEmpty {};

struct RequestGame : Request {
    // The HTTP request for the protocol address apiUrl.
    virtual engine::net::HttpRequest WebRequest(const std::string& apiUrl) const = 0;
};

struct RequestLogin : RequestGame {
    engine::net::HttpRequest WebRequest(const std::string& apiUrl) const override;
};

struct RequestLogout : RequestGame {
    engine::net::HttpRequest WebRequest(const std::string& apiUrl) const override;
};

struct RequestLoad : RequestGame {
    std::string tableName;
    explicit RequestLoad(std::string name = {}) : tableName(std::move(name)) {}
    engine::net::HttpRequest WebRequest(const std::string& apiUrl) const override;
};

// One saved table of a save request: data is the record's JSON, gzip-compressed and Base64-encoded.
struct RequestSaveContainer {
    std::string tableName;
    std::string data;
    ENGINE_JSON_FIELDS(tableName, data)

    RequestSaveContainer() = default;
    RequestSaveContainer(std::string table, std::string encoded) : tableName(std::move(table)), data(std::move(encoded))
    {}
    // A container for the record text recordJson (compressed here).
    static RequestSaveContainer FromRecord(std::string table, std::string_view recordJson);
};

struct RequestSave : RequestGame {
    std::vector<RequestSaveContainer> saveData;
    explicit RequestSave(std::vector<RequestSaveContainer> data = {}) : saveData(std::move(data)) {}
    // The body: a JSON array of the containers, in batch order.
    std::string Body() const;
    engine::net::HttpRequest WebRequest(const std::string& apiUrl) const override;
};

struct RequestMail : RequestGame {
    engine::net::HttpRequest WebRequest(const std::string& apiUrl) const override;
};

struct RequestDelMail : RequestGame {
    std::string mailId;
    explicit RequestDelMail(std::string id = {}) : mailId(std::move(id)) {}
    explicit RequestDelMail(const Mail& mail) : mailId(mail.mail_id) {}
    engine::net::HttpRequest WebRequest(const std::string& apiUrl) const override;
};

// The status endpoint lives on a host of its own: the address is built from the settings.
struct RequestServerStatus : RequestGame {
    engine::net::HttpRequest WebRequest(const std::string& apiUrl) const override;
    const std::string& ServerStatusAddr() const { return m_serverStatusAddr; }

private:
    mutable std::string m_serverStatusAddr;
};

struct Response {
    virtual ~Response() = default;
    std::string serverTime;
    ENGINE_JSON_FIELDS(serverTime)
};

struct ResponseLogin : Response {
    ENGINE_JSON_FIELDS(serverTime)
};

// data: the stored record, as the encoded text a save stored or as the record object itself (its
// JSON text here; LoadRecordText reads it).
struct ResponseLoad : Response {
    engine::codec::JsonText data;
    ENGINE_JSON_FIELDS(serverTime, data)
};

// data: absent or null when the reply carries no list.
struct ResponseMail : Response {
    std::optional<std::vector<Mail>> data;
    ENGINE_JSON_FIELDS(serverTime, data)
};

// data: expected to be an array of server status entries (its JSON text here).
struct ResponseServerStatus : Response {
    engine::codec::JsonText data;
    ENGINE_JSON_FIELDS(serverTime, data)
};

struct ResponseGame : Response {
    std::string data;
    ENGINE_JSON_FIELDS(serverTime, data)
};

// One entry of the server-status list; only is_maintenance is read by the game.
struct ServerStatusData {
    std::string end_time;
    bool is_maintenance = false;
    std::string server_name;
    std::string start_time;
    std::string url;
    ENGINE_JSON_FIELDS(end_time, is_maintenance, server_name, start_time, url)
};

// The reply envelope of the enciphered framework layer.
template <class TResponse> struct ResponseContainer {
    bool success = false;
    TResponse rcpt;
    ENGINE_JSON_FIELDS(success, rcpt)
};

} // namespace korvane
