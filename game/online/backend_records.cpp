/*
 * Turns backend request records into HttpRequest objects with their method, address and body, and
 * holds the single table of protocol objects that GameNetwork hands out. The accessors go through
 * Built, which fills the table on first use, so no explicit Initialize call is needed beforehand.
 * Initialize and Reset both replace the table's contents, which destroys the objects that earlier
 * accessor calls returned references to.
 */
#include "game/online/backend_records.h"

#include "engine/codec/json_record.h"
#include "engine/net/url.h"
#include "game/online/compress_util.h"
#include "game/online/game_network.h"
#include "game/online/network_manager.h"

namespace korvane {
namespace {

// Requests without a payload leave the body at its empty default; of the records here only
// RequestSave passes one.
engine::net::HttpRequest Make(engine::net::EHttpMethod method, std::string url, std::string body = {})
{
    engine::net::HttpRequest request;
    request.method = method;
    request.url = std::move(url);
    request.body = std::move(body);
    return request;
}

} // namespace

engine::net::HttpRequest RequestLogin::WebRequest(const std::string& apiUrl) const
{
    return Make(engine::net::EHttpMethod::POST, apiUrl);
}

engine::net::HttpRequest RequestLogout::WebRequest(const std::string& apiUrl) const
{
    return Make(engine::net::EHttpMethod::POST, apiUrl);
}

engine::net::HttpRequest RequestLoad::WebRequest(const std::string& apiUrl) const
{
    // The parameter is joined with '&', so apiUrl must already carry a query string. Encoding
    // keeps characters such as '&' or '=' in the table name from splitting the query.
    return Make(engine::net::EHttpMethod::GET, apiUrl + "&tableName=" + engine::net::PercentEncode(tableName));
}

RequestSaveContainer RequestSaveContainer::FromRecord(std::string table, std::string_view recordJson)
{
    // The JSON is compressed at this point, so the container holds the packed form and not the
    // text passed in.
    return {std::move(table), CompressUtil::Compress(recordJson)};
}

std::string RequestSave::Body() const { return engine::codec::WriteJson(saveData); }

engine::net::HttpRequest RequestSave::WebRequest(const std::string& apiUrl) const
{
    return Make(engine::net::EHttpMethod::PUT, apiUrl, Body());
}

engine::net::HttpRequest RequestMail::WebRequest(const std::string& apiUrl) const
{
    return Make(engine::net::EHttpMethod::GET, apiUrl);
}

engine::net::HttpRequest RequestDelMail::WebRequest(const std::string& apiUrl) const
{
    return Make(engine::net::EHttpMethod::POST, apiUrl + "&mailId=" + engine::net::PercentEncode(mailId));
}

engine::net::HttpRequest RequestServerStatus::WebRequest(const std::string& apiUrl) const
{
    // Unlike in the other records, apiUrl is only the last part of the path here, and the front of
    // the address comes from the settings. The full address is kept in m_serverStatusAddr, which
    // is rewritten on each call.
    m_serverStatusAddr = NetworkManager::Settings().ServerStatusUrl() + "/api/" + apiUrl;
    return Make(engine::net::EHttpMethod::POST, m_serverStatusAddr);
}

namespace {

struct Protocols {
    std::unique_ptr<GameNetwork::PingProtocol> ping;
    std::unique_ptr<GameNetwork::ServerStatusProtocolType> serverStatus;
    std::unique_ptr<GameNetwork::SaveProtocol> save;
    std::unique_ptr<GameNetwork::LoadProtocol> load;
    std::unique_ptr<GameNetwork::LoginProtocol> login;
    std::unique_ptr<GameNetwork::LogoutProtocol> logout;
    std::unique_ptr<GameNetwork::MailProtocol> mail;
    std::unique_ptr<GameNetwork::DelMailProtocol> delMail;
};

Protocols& Table()
{
    static Protocols protocols;
    return protocols;
}

// Built on first use when nothing built them yet.
Protocols& Built()
{
    // The save pointer stands for the whole table, because Initialize fills every pointer and
    // Reset clears them all together. A new protocol must be added to Initialize too, or its
    // accessor would dereference null.
    if (!Table().save)
        GameNetwork::Initialize();
    return Table();
}

} // namespace

void GameNetwork::Initialize()
{
    Protocols& table = Table();
    table.ping = std::make_unique<PingProtocol>("ping");
    table.serverStatus = std::make_unique<ServerStatusProtocolType>("serverStatus");
    table.save = std::make_unique<SaveProtocol>("saveData");
    table.load = std::make_unique<LoadProtocol>("loadData");
    table.login = std::make_unique<LoginProtocol>("login");
    table.logout = std::make_unique<LogoutProtocol>("logout");
    table.mail = std::make_unique<MailProtocol>("getMailList");
    table.delMail = std::make_unique<DelMailProtocol>("delMail");
}

// The next accessor call builds a fresh set.
void GameNetwork::Reset() { Table() = Protocols{}; }

GameNetwork::PingProtocol& GameNetwork::Ping() { return *Built().ping; }
GameNetwork::ServerStatusProtocolType& GameNetwork::ServerStatus() { return *Built().serverStatus; }
GameNetwork::SaveProtocol& GameNetwork::Save() { return *Built().save; }
GameNetwork::LoadProtocol& GameNetwork::Load() { return *Built().load; }
GameNetwork::LoginProtocol& GameNetwork::Login() { return *Built().login; }
GameNetwork::LogoutProtocol& GameNetwork::Logout() { return *Built().logout; }
GameNetwork::MailProtocol& GameNetwork::Mail() { return *Built().mail; }
GameNetwork::DelMailProtocol& GameNetwork::DelMail() { return *Built().delMail; }

} // namespace korvane
