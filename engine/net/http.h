// HTTP for the backend client: a request, the transfer that carries it over several frames, and
// the transport that runs transfers. Everything runs on the main thread: the installed transport
// is stepped once per frame, at the start of the frame, and a routine waits for a transfer with
// co_await (a transfer is an async operation).
//
// What leaves the device is limited the same way for every transport: no redirect is followed
// (a 3xx reply is delivered as it is), https is verified, plain http goes only to a loopback
// address and never through a proxy, and a reply body over kMaxReplyBytes ends the transfer as a
// data-processing error.
#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/routine/async_operation.h"

namespace engine::net {

inline constexpr std::size_t kMaxReplyBytes = std::size_t{16} << 20;

enum class EHttpMethod { GET, POST, PUT };

struct HttpRequest {
    EHttpMethod method = EHttpMethod::GET;
    std::string url;
    std::vector<std::pair<std::string, std::string>> headers;
    std::string body;

    // Sets a header, replacing one of the same name (names compare without case).
    void SetHeader(std::string name, std::string value);
    // The value of a header, or null.
    const std::string* Header(std::string_view name) const;
};

// How a transfer ended, in the terms the request layer reasons in.
enum class ETransferResult {
    IN_PROGRESS,
    SUCCESS,               // a reply arrived with a status below 400
    CONNECTION_ERROR,      // no reply: refused, reset, unreachable, not allowed to leave
    PROTOCOL_ERROR,        // a reply with status 400 or more
    DATA_PROCESSING_ERROR, // the reply could not be taken in (too large, broken encoding)
};

const char* TransferResultName(ETransferResult result);
// The result of a reply that arrived with this status.
ETransferResult ResultForStatus(long status);

class HttpTransfer final : public IAsyncOperation {
public:
    explicit HttpTransfer(HttpRequest request) : m_request(std::move(request)) {}

    bool IsDone() const override { return m_result != ETransferResult::IN_PROGRESS; }
    const HttpRequest& Request() const { return m_request; }
    ETransferResult Result() const { return m_result; }
    // The reply's HTTP status; 0 without a reply.
    long Status() const { return m_status; }
    const std::string& Body() const { return m_body; }
    // What the client reports when the transfer failed; empty otherwise.
    const std::string& Error() const { return m_error; }

    // Abandons the transfer: the transport drops it at its next step and it never completes.
    void Abort() { m_aborted = true; }
    bool IsAborted() const { return m_aborted; }

    // For transports: ends the transfer once (later calls are ignored).
    void Complete(ETransferResult result, long status, std::string body, std::string error);

private:
    HttpRequest m_request;
    ETransferResult m_result = ETransferResult::IN_PROGRESS;
    long m_status = 0;
    std::string m_body;
    std::string m_error;
    bool m_aborted = false;
};

class IHttpTransport {
public:
    virtual ~IHttpTransport() = default;
    // Starts a transfer; one that may not leave completes at once as a connection error.
    virtual std::shared_ptr<HttpTransfer> Start(HttpRequest request) = 0;
    // Moves the transfers on (once per frame); a transport may wait here up to one frame while a
    // transfer is in flight, so that time spent waiting for the network is real time.
    virtual void Step() = 0;
    virtual bool HasTransfersInFlight() const = 0;
};

class HttpClient {
public:
    // The installed transport; libcurl's unless one was installed.
    static IHttpTransport& Transport();
    // Installs a transport (not owned; nullptr goes back to libcurl's). Returns the previous one.
    static IHttpTransport* SetTransport(IHttpTransport* transport);
    static std::shared_ptr<HttpTransfer> Send(HttpRequest request);
};

} // namespace engine::net
