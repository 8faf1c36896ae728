/*
 * Plays back prepared replies in unscaled frame time. Start records the request, checks its
 * address, picks a reply and queues it with a due time; Step later completes or drops what is
 * queued. The object is the client's transport from construction to destruction, so nested ones
 * must be destroyed in reverse order for the right predecessor to come back.
 */
#include "engine/net/scripted_transport.h"

#include "engine/net/url.h"
#include "engine/runtime/time.h"

namespace engine::net {

ScriptedTransport::ScriptedTransport() : m_previous(HttpClient::SetTransport(this)) {}

ScriptedTransport::~ScriptedTransport() { HttpClient::SetTransport(m_previous); }

void ScriptedTransport::PushRepeated(const ScriptedReply& reply, int count)
{
    for (int i = 0; i < count; ++i)
        Push(reply);
}

std::shared_ptr<HttpTransfer> ScriptedTransport::Start(HttpRequest request)
{
    // Copied before the move below, so refused requests are recorded too.
    m_requests.push_back(request);
    auto transfer = std::make_shared<HttpTransfer>(std::move(request));
    std::string reason;
    if (!IsAllowedUrl(transfer->Request().url, &reason)) {
        transfer->Complete(ETransferResult::CONNECTION_ERROR, 0, {}, "refused: " + reason);
        return transfer;
    }
    // This stands when the script is empty and no responder is set. A refused address returned
    // earlier and so uses up no scripted reply.
    ScriptedReply reply = ScriptedReply::Disconnect();
    if (!m_script.empty()) {
        reply = std::move(m_script.front());
        m_script.pop_front();
    } else if (m_responder) {
        reply = m_responder(transfer->Request());
    }
    const double due = Time::UnscaledTime() + reply.delaySeconds;
    m_inFlight.push_back({transfer, std::move(reply), due});
    return transfer;
}

void ScriptedTransport::Step()
{
    const double now = Time::UnscaledTime();
    for (std::size_t i = 0; i < m_inFlight.size();) {
        InFlight& entry = m_inFlight[i];
        // A use count of 1 means only this list still holds the transfer, so nobody could read its
        // reply. Checked before the due time, so an abandoned transfer is dropped even when its
        // reply is ready.
        if (entry.transfer->IsAborted() || entry.transfer.use_count() == 1) {
            ++m_aborted;
            m_inFlight.erase(m_inFlight.begin() + static_cast<std::ptrdiff_t>(i));
            continue;
        }
        // A hanging entry leaves the list only through the abandon check above.
        if (entry.reply.kind == ScriptedReply::EKind::HANG || now < entry.due) {
            ++i;
            continue;
        }
        if (entry.reply.kind == ScriptedReply::EKind::DISCONNECT)
            entry.transfer->Complete(ETransferResult::CONNECTION_ERROR, 0, {}, "the connection was closed");
        else if (entry.reply.body.size() > kMaxReplyBytes)
            entry.transfer->Complete(ETransferResult::DATA_PROCESSING_ERROR, entry.reply.status, {},
                                     "the reply is larger than the client accepts");
        else
            entry.transfer->Complete(ResultForStatus(entry.reply.status), entry.reply.status,
                                     std::move(entry.reply.body), {});
        // The index stays put after an erase, because the next entry has moved into this place.
        m_inFlight.erase(m_inFlight.begin() + static_cast<std::ptrdiff_t>(i));
    }
}

} // namespace engine::net
