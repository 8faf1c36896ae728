/*
 * Keeps one installed transport, or libcurl's when none is installed, and steps it from the
 * frame's input phase. Send goes through Transport, which registers the step callback before it
 * hands out a transport, so a transfer cannot start without something to move it on. A transport
 * then ends each transfer through Complete, which fills in the fields that callers read.
 */
#include "engine/net/http.h"

#include <algorithm>
#include <cctype>

#include "engine/core/frame_systems.h"
#include "engine/net/curl_transport.h"

namespace engine::net {
namespace {

bool SameName(std::string_view a, std::string_view b)
{
    // The sizes must match first, because std::equal reads as many characters from b as a has. The
    // casts keep tolower defined for bytes above 127, which can be negative as plain char.
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
           });
}

IHttpTransport*& Installed()
{
    static IHttpTransport* transport = nullptr;
    return transport;
}

IHttpTransport& DefaultTransport()
{
    // Made on first use and kept for the process: libcurl's handles outlive every test's runner.
    static auto* curl = new CurlTransport();
    return *curl;
}

// Set once Transport has handed out the default, so that stepping a frame never builds a libcurl
// transport nobody asked for.
bool& DefaultInUse()
{
    static bool used = false;
    return used;
}

// The transport is stepped first thing in the frame, so routines resumed later in the frame see
// the replies that arrived.
void RegisterStep()
{
    // A static initializer runs once, so repeated calls leave a single callback.
    static const int id = FrameSystems::Register(EFramePhase::INPUT, -1000, "http transport", [] {
        if (IHttpTransport* transport = Installed())
            transport->Step();
        else if (DefaultInUse())
            DefaultTransport().Step();
    });
    (void)id;
}

} // namespace

void HttpRequest::SetHeader(std::string name, std::string value)
{
    for (auto& [key, existing] : headers)
        if (SameName(key, name)) {
            // The first spelling and position stay: setting "content-type" after "Content-Type"
            // changes only the value.
            existing = std::move(value);
            return;
        }
    headers.emplace_back(std::move(name), std::move(value));
}

const std::string* HttpRequest::Header(std::string_view name) const
{
    for (const auto& [key, value] : headers)
        if (SameName(key, name))
            return &value;
    // A found pointer points into headers, so it holds only until the list next changes.
    return nullptr;
}

const char* TransferResultName(ETransferResult result)
{
    switch (result) {
    case ETransferResult::IN_PROGRESS:
        return "InProgress";
    case ETransferResult::SUCCESS:
        return "Success";
    case ETransferResult::CONNECTION_ERROR:
        return "ConnectionError";
    case ETransferResult::PROTOCOL_ERROR:
        return "ProtocolError";
    case ETransferResult::DATA_PROCESSING_ERROR:
        return "DataProcessingError";
    }
    return "Unknown";
}

ETransferResult ResultForStatus(long status)
{
    // A 302 counts as success here, since redirects are delivered rather than followed; 404 is a
    // protocol error.
    return status >= 400 ? ETransferResult::PROTOCOL_ERROR : ETransferResult::SUCCESS;
}

void HttpTransfer::Complete(ETransferResult result, long status, std::string body, std::string error)
{
    // The first result wins. IN_PROGRESS is turned away because it would store a reply while
    // IsDone still says false.
    if (IsDone() || result == ETransferResult::IN_PROGRESS)
        return;
    m_result = result;
    m_status = status;
    m_body = std::move(body);
    m_error = std::move(error);
}

IHttpTransport& HttpClient::Transport()
{
    RegisterStep();
    if (IHttpTransport* transport = Installed())
        return *transport;
    DefaultInUse() = true;
    return DefaultTransport();
}

IHttpTransport* HttpClient::SetTransport(IHttpTransport* transport)
{
    RegisterStep();
    return std::exchange(Installed(), transport);
}

std::shared_ptr<HttpTransfer> HttpClient::Send(HttpRequest request) { return Transport().Start(std::move(request)); }

} // namespace engine::net
