#pragma once
// A backend request in flight: one object that builds the HTTP request, sends it with a time
// limit, tries again, reads the JSON reply, records what went wrong and routes failures to the
// error handler. A process is also a wait condition: a routine that co_awaits it resumes once the
// process has finished and then reads IsSuccess.
//
// Every process finishes. One that never leaves (the account is marked logged out, the runner
// dropped it or was off when it was queued) finishes failed and unsent; a reply that does not
// read finishes failed, marks the account logged out and reaches the error handler as a system
// error (JsonParseFail, or EmptyResponse for an empty or null body).
//
// Tries (the runner's limits, NetworkManager::Limits): up to 20 (1 when sent once), each waiting
// at most 3 s of unscaled time for its reply, 1 s of real time apart; the network-busy overlay
// shows from the first failed try on and hides at the end. A try fails on a client error, no
// reply in time, a status of 400 or more, or an empty body.

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/net/http.h"
#include "engine/routine/async_operation.h"
#include "engine/routine/routine.h"
#include "game/online/backend_records.h"

namespace korvane {

class INetworkProcess : public engine::IAsyncOperation {
public:
    virtual std::string Url() const = 0;
    virtual bool IsSaveRequest() const = 0;
    virtual bool IsRunning() const = 0;
    virtual bool IsSuccess() const = 0;
    virtual bool IsWebRequestError() const = 0;
    virtual bool IsParseFail() const = 0;
    // The outcome's code: an EErrorCode value, or the HTTP status of a reply other than 200.
    virtual int ParseFailCode() const = 0;
    virtual bool IsSystemError() const = 0;
    // The reply record; null without one.
    virtual const Response* ResponseData() const = 0;
    virtual const std::string& DownloadText() const = 0;
    // The HTTP request of the last try; null before the first.
    virtual const engine::net::HttpRequest* WebRequest() const = 0;
    virtual engine::Routine RoutineProcess() = 0;
    virtual engine::Routine RoutineProcessWithoutResponse() = 0;

    // For the runner: ends a process that will never run, failed and unsent.
    virtual void FinishUnsent() = 0;
    // For the runner: the process was dropped while it ran; it stops at its next wait.
    virtual void Drop() = 0;
    // The HTTP status of the reply that counted (0 without one).
    virtual long HttpStatus() const = 0;

    bool IsDone() const override { return !IsRunning(); }
};

// The shared work of both layers; a layer says how a try is built and how a reply reads.
class NetworkProcessCore : public INetworkProcess, public std::enable_shared_from_this<NetworkProcessCore> {
public:
    using OnComplete = std::function<void(INetworkProcess& process)>;

    std::string Url() const override { return m_url; }
    bool IsSaveRequest() const override;
    bool IsRunning() const override { return m_running; }
    bool IsSuccess() const override { return m_success; }
    bool IsWebRequestError() const override { return m_webRequestError; }
    bool IsParseFail() const override { return m_parseFail; }
    int ParseFailCode() const override { return m_parseFailCode; }
    bool IsSystemError() const override { return m_parseFail || m_webRequestError; }
    const std::string& DownloadText() const override { return m_downloadText; }
    const engine::net::HttpRequest* WebRequest() const override { return m_lastRequest ? &*m_lastRequest : nullptr; }
    long HttpStatus() const override { return m_status; }
    bool IsOnlyOneRequest() const { return m_isOnlyOneRequest; }
    bool IsHandleError() const { return m_isHandleError; }
    // Tries sent so far.
    int TriesSent() const { return m_triesSent; }
    // A reply with this status to a try that follows a failed one is the caller's to settle, not
    // the error handler's: the failed try may have reached the backend although its reply was
    // lost, so the status may tell what that try already did (a delete that finds nothing left).
    // Set before the first retry (right after Send does).
    void LeaveToCallerOnRetry(int status) { m_leftToCallerOnRetry = status; }
    // The reply that counted is such a reply.
    bool IsLeftToCaller() const
    {
        return m_success && m_leftToCallerOnRetry != 0 && m_status == m_leftToCallerOnRetry && m_triesSent > 1;
    }

    engine::Routine RoutineProcess() override;
    engine::Routine RoutineProcessWithoutResponse() override;
    void FinishUnsent() override;
    void Drop() override;

protected:
    enum class EParse { RECORD, NO_RECORD, FAILED };
    // The enciphered framework layer: form posts only, deciphered replies, no status routing.
    enum class ELayer { GAME, FRAMEWORK };

    NetworkProcessCore(ELayer layer, std::string url, bool isMustWait, OnComplete onComplete, bool isHandleError);

    // The request of one try; none when it cannot be built (the cipher refused).
    virtual std::optional<engine::net::HttpRequest> TryPost() const = 0;
    // The request record as JSON (for the enciphered form).
    virtual std::string RecordJson() const = 0;
    // Reads the reply body into the reply record. For the framework layer, success is the reply's own.
    virtual EParse ReadReply(const std::string& body, bool& success) = 0;
    // The enciphered form post of the request record ("data" = cipher of the compressed JSON).
    std::optional<engine::net::HttpRequest> EncipheredForm(const std::string& recordJson) const;

private:
    static engine::Routine Run(std::shared_ptr<NetworkProcessCore> self);
    static engine::Routine RunWithoutResponse(std::shared_ptr<NetworkProcessCore> self);
    bool TryFailed() const;
    void TakeReply();
    void Route();
    void CorrectClock() const;
    void Finish();

    ELayer m_layer;
    std::string m_url;
    bool m_isOnlyOneRequest = false;
    bool m_isHandleError = true;
    OnComplete m_onComplete;
    int m_leftToCallerOnRetry = 0;
    int m_triesSent = 0;

    bool m_running = true;
    bool m_started = false;
    bool m_dropped = false;
    bool m_success = false;
    bool m_webRequestError = false;
    bool m_parseFail = false;
    int m_parseFailCode = 0;
    long m_status = 0;
    std::string m_downloadText;
    std::shared_ptr<engine::net::HttpTransfer> m_transfer;
    std::optional<engine::net::HttpRequest> m_lastRequest;
};

// A request of the game: the record builds its own HTTP request; the reply is plain JSON. The
// template's operations are defined in network_process_impl.h.
template <class TRequest, class TResponse> class GameNetworkProcess final : public NetworkProcessCore {
public:
    GameNetworkProcess(std::string url, TRequest request, bool isMustWait, OnComplete onComplete, bool isHandleError) :
          NetworkProcessCore(ELayer::GAME, std::move(url), isMustWait, std::move(onComplete), isHandleError),
          m_request(std::move(request))
    {}

    const TRequest& Request() const { return m_request; }
    // The reply record, when the reply read.
    const TResponse* Response() const { return m_response ? &*m_response : nullptr; }
    const korvane::Response* ResponseData() const override { return Response(); }

protected:
    std::optional<engine::net::HttpRequest> TryPost() const override;
    std::string RecordJson() const override;
    EParse ReadReply(const std::string& body, bool& success) override;

private:
    TRequest m_request;
    std::optional<TResponse> m_response;
};

} // namespace korvane

namespace Vessa::Network {

// A request of the framework layer: the record travels as the enciphered form field "data", and
// the reply is an enciphered ResponseContainer. No request of the game uses it.
template <class TRequest, class TResponse> class NetworkProcess final : public korvane::NetworkProcessCore {
public:
    NetworkProcess(std::string url, TRequest request, bool isMustWait, OnComplete onComplete, bool isHandleError) :
          NetworkProcessCore(ELayer::FRAMEWORK, std::move(url), isMustWait, std::move(onComplete), isHandleError),
          m_request(std::move(request))
    {}

    const TResponse* Response() const { return m_container ? &m_container->rcpt : nullptr; }
    const korvane::Response* ResponseData() const override { return Response(); }

protected:
    std::optional<engine::net::HttpRequest> TryPost() const override { return EncipheredForm(RecordJson()); }
    std::string RecordJson() const override;
    EParse ReadReply(const std::string& body, bool& success) override;

private:
    TRequest m_request;
    std::optional<korvane::ResponseContainer<TResponse>> m_container;
};

} // namespace Vessa::Network
