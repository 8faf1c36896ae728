// A transport that answers from a script instead of the network, in frame time: each started
// transfer takes the next scripted reply (or asks the responder when the script is empty) and
// completes at the first step at least its delay of unscaled time after it started. A hanging
// reply never completes, so the request layer's time limits run their real course in simulated
// time. Addresses follow the same rule as the device's transport.
#pragma once

#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/net/http.h"

namespace engine::net {

struct ScriptedReply {
    enum class EKind { REPLY, HANG, DISCONNECT };

    EKind kind = EKind::REPLY;
    long status = 200;
    std::string body;
    double delaySeconds = 0.0; // unscaled seconds after the transfer started

    static ScriptedReply Reply(long status, std::string body, double delaySeconds = 0.0)
    {
        return {EKind::REPLY, status, std::move(body), delaySeconds};
    }
    static ScriptedReply Hang() { return {EKind::HANG, 0, {}, 0.0}; }
    static ScriptedReply Disconnect(double delaySeconds = 0.0) { return {EKind::DISCONNECT, 0, {}, delaySeconds}; }
};

class ScriptedTransport final : public IHttpTransport {
public:
    using Responder = std::function<ScriptedReply(const HttpRequest& request)>;

    // Installs itself as the client's transport for its lifetime.
    ScriptedTransport();
    ~ScriptedTransport() override;
    ScriptedTransport(const ScriptedTransport&) = delete;
    ScriptedTransport& operator=(const ScriptedTransport&) = delete;

    void Push(ScriptedReply reply) { m_script.push_back(std::move(reply)); }
    void PushRepeated(const ScriptedReply& reply, int count);
    // Answers once the script is used up; without one such a transfer disconnects.
    void SetResponder(Responder responder) { m_responder = std::move(responder); }

    // Every request started, in order (refused ones included).
    const std::vector<HttpRequest>& Requests() const { return m_requests; }
    int AbortedCount() const { return m_aborted; }

    std::shared_ptr<HttpTransfer> Start(HttpRequest request) override;
    void Step() override;
    bool HasTransfersInFlight() const override { return !m_inFlight.empty(); }

private:
    struct InFlight {
        std::shared_ptr<HttpTransfer> transfer;
        ScriptedReply reply;
        double due = 0.0;
    };

    std::deque<ScriptedReply> m_script;
    Responder m_responder;
    std::vector<HttpRequest> m_requests;
    std::vector<InFlight> m_inFlight;
    int m_aborted = 0;
    IHttpTransport* m_previous = nullptr;
};

} // namespace engine::net
