#pragma once
// The protocols of the backend: one per endpoint, each building the processes of its requests.
// A game protocol fixes its query ("/api/<name>?userId=<id>", the id percent-encoded) when it is
// built, so GameNetwork::Initialize runs again after sign-in; its address puts the runner's API
// host in front, read each time.

#include <memory>
#include <string>
#include <type_traits>

#include "engine/net/url.h"
#include "game/online/backend_records.h"
#include "game/online/network_manager.h"
#include "game/online/network_process.h"

namespace Vessa::Network {

template <class TRequest, class TResponse> class Protocol {
public:
    using Process = NetworkProcess<TRequest, TResponse>;

    explicit Protocol(std::string address) : m_address(std::move(address)) {}
    virtual ~Protocol() = default;
    virtual std::string Address() const { return m_address; }

    std::shared_ptr<Process> Send(TRequest request, korvane::NetworkProcessCore::OnComplete onComplete,
                                  bool isHandleError)
    {
        return Send(std::move(request), false, std::move(onComplete), isHandleError);
    }
    std::shared_ptr<Process> Send(TRequest request, bool isMustWait, korvane::NetworkProcessCore::OnComplete onComplete,
                                  bool isHandleError)
    {
        auto process =
            std::make_shared<Process>(Address(), std::move(request), isMustWait, std::move(onComplete), isHandleError);
        korvane::NetworkManager::Enqueue(process);
        return process;
    }
    std::shared_ptr<Process> SendImmediate(TRequest request)
    {
        auto process = std::make_shared<Process>(Address(), std::move(request), false, nullptr, true);
        korvane::NetworkManager::RunBeside(process->RoutineProcess());
        return process;
    }
    std::shared_ptr<Process> SendWithoutResponse(TRequest request)
    {
        auto process = std::make_shared<Process>(Address(), std::move(request), false, nullptr, true);
        korvane::NetworkManager::RunBeside(process->RoutineProcessWithoutResponse());
        return process;
    }

private:
    std::string m_address;
};

} // namespace Vessa::Network

namespace korvane {

template <class TRequest, class TResponse> class GameProtocol {
public:
    using Process = GameNetworkProcess<TRequest, TResponse>;

    explicit GameProtocol(const std::string& api) :
          m_api("/api/" + api + "?userId=" + engine::net::PercentEncode(NetworkManager::Settings().Uuid()))
    {}
    virtual ~GameProtocol() = default;
    virtual std::string Address() const { return NetworkManager::ApiUrl() + m_api; }

    std::shared_ptr<Process> Send(TRequest request, NetworkProcessCore::OnComplete onComplete, bool isHandleError)
    {
        return Send(std::move(request), false, std::move(onComplete), isHandleError);
    }
    std::shared_ptr<Process> Send(TRequest request, bool isMustWait, NetworkProcessCore::OnComplete onComplete,
                                  bool isHandleError)
    {
        auto process =
            std::make_shared<Process>(Address(), std::move(request), isMustWait, std::move(onComplete), isHandleError);
        NetworkManager::Enqueue(process);
        return process;
    }
    std::shared_ptr<Process> SendImmediate(TRequest request)
    {
        auto process = std::make_shared<Process>(Address(), std::move(request), false, nullptr, true);
        NetworkManager::RunBeside(process->RoutineProcess());
        return process;
    }
    std::shared_ptr<Process> SendWithoutResponse(TRequest request)
    {
        auto process = std::make_shared<Process>(Address(), std::move(request), false, nullptr, true);
        NetworkManager::RunBeside(process->RoutineProcessWithoutResponse());
        return process;
    }

protected:
    GameProtocol() = default;

private:
    std::string m_api;
};

// The status endpoint has a host of its own: its address is the endpoint name alone, and the
// request builds the full address from the settings.
template <class TRequest, class TResponse> class ServerStatusProtocol final : public GameProtocol<TRequest, TResponse> {
public:
    explicit ServerStatusProtocol(std::string api) : m_api(std::move(api)) {}
    std::string Address() const override { return m_api; }

private:
    std::string m_api;
};

class GameNetwork {
public:
    using PingProtocol = GameProtocol<RequestLogin, Response>;
    using ServerStatusProtocolType = ServerStatusProtocol<RequestServerStatus, ResponseServerStatus>;
    using SaveProtocol = GameProtocol<RequestSave, Response>;
    using LoadProtocol = GameProtocol<RequestLoad, ResponseLoad>;
    using LoginProtocol = GameProtocol<RequestLogin, ResponseLogin>;
    using LogoutProtocol = GameProtocol<RequestLogout, Response>;
    using MailProtocol = GameProtocol<RequestMail, ResponseMail>;
    using DelMailProtocol = GameProtocol<RequestDelMail, Response>;

    // Builds the eight protocols with the user id the settings hold now, replacing the old ones.
    static void Initialize();
    static void Reset();

    static PingProtocol& Ping();
    static ServerStatusProtocolType& ServerStatus();
    static SaveProtocol& Save();
    static LoadProtocol& Load();
    static LoginProtocol& Login();
    static LogoutProtocol& Logout();
    static MailProtocol& Mail();
    static DelMailProtocol& DelMail();
};

// The processes of the eight protocols are made once, in network_process.cpp; their operations
// read and write JSON (network_process_impl.h), which the files that send need not see.
extern template class GameNetworkProcess<RequestLogin, Response>;
extern template class GameNetworkProcess<RequestServerStatus, ResponseServerStatus>;
extern template class GameNetworkProcess<RequestSave, Response>;
extern template class GameNetworkProcess<RequestLoad, ResponseLoad>;
extern template class GameNetworkProcess<RequestLogin, ResponseLogin>;
extern template class GameNetworkProcess<RequestLogout, Response>;
extern template class GameNetworkProcess<RequestMail, ResponseMail>;
extern template class GameNetworkProcess<RequestDelMail, Response>;

} // namespace korvane
