#pragma once
// Where the failures the game does not continue from end: the request runner hands over the
// requests that failed, the game clock its -1008, the entry sequence its -1009. Each case goes to
// one delegate; the game's, NetworkErrorHandler, stops the request runner and the game clock and
// shows the error popup with the code's name (localised), whose confirmation quits. The only code
// it lets pass is 201 (no user data). GameError shows the toast of a failed game operation.

#include <memory>

#include "engine/net/http.h"
#include "game/core/results/e_result.h"

namespace korvane {

class INetworkProcess;

class IErrorHandlerDelegate {
public:
    virtual ~IErrorHandlerDelegate() = default;
    // A request that finished with a code but without a system error.
    virtual void Process(INetworkProcess& process) = 0;
    // A request that failed by a system error (its transfer or its reply), with its code.
    virtual void Process(const engine::net::HttpRequest* request, int localSystemError) = 0;
    // A code without a request.
    virtual void Process(int code) = 0;
};

class ErrorHandler {
public:
    static void Initialize(std::shared_ptr<IErrorHandlerDelegate> delegate);
    // A system error goes on as Process(request, code), anything else to the delegate.
    static void Process(INetworkProcess& process);
    static void Process(const engine::net::HttpRequest* request, int localSystemError);
    // Stops the request runner and the game clock, then hands the code to the delegate.
    static void Process(int code);
    // The failed request's path (never its query, which names the user) to the debug log.
    static void LogError(const INetworkProcess& process);
    static void GameError(EResult error);

    // Makes the core services' error route end here, with the game's delegate installed.
    static void Install();
    static void Reset();

private:
    static inline std::shared_ptr<IErrorHandlerDelegate> s_delegator;
};

class NetworkErrorHandler final : public IErrorHandlerDelegate {
public:
    void Process(INetworkProcess& process) override;
    void Process(const engine::net::HttpRequest* request, int localSystemError) override;
    void Process(int code) override;

    // The runner and the clock stop and the error popup opens with the code's name.
    static void ShowError(int code);
};

} // namespace korvane
