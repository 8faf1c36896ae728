/*
 * Carries one backend request through building, sending, waiting and retrying, then reads the
 * reply, routes the outcome and finishes. Run drives those steps in order; RunWithoutResponse
 * makes a single try and never reads a reply. Both take a shared_ptr to the process, so it
 * outlives its routine even if the caller lets go. m_running ties the ends together: Finish clears
 * it once, runs the completion callback and then hands control back to NetworkManager.
 */
#include "game/online/network_process.h"

#include "engine/codec/guid.h"
#include "engine/log/log.h"
#include "engine/routine/waits.h"
#include "engine/runtime/time.h"
#include "engine/text/iso8601.h"
#include "game/core/time/time_manager.h"
#include "game/online/compress_util.h"
#include "game/online/e_error_code.h"
#include "game/online/encrypt_utility.h"
#include "game/online/error_handler.h"
#include "game/online/game_network.h"
#include "game/online/network_manager.h"
#include "game/online/network_process_impl.h"
#include "game/ui/ui_controller.h"

namespace korvane {
namespace {

void ShowBusy(bool shown)
{
    if (UiController* ui = UiController::instance())
        ui->ActiveNetWorking(shown);
}

} // namespace

NetworkProcessCore::NetworkProcessCore(ELayer layer, std::string url, bool isMustWait, OnComplete onComplete,
                                       bool isHandleError) :
      m_layer(layer),
      m_url(std::move(url)),
      m_isOnlyOneRequest(isMustWait),
      m_isHandleError(isHandleError),
      m_onComplete(std::move(onComplete))
{}

bool NetworkProcessCore::IsSaveRequest() const { return m_url == GameNetwork::Save().Address(); }

// shared_from_this needs a shared_ptr owner already in place; a process created on the stack would
// throw here.
engine::Routine NetworkProcessCore::RoutineProcess() { return Run(shared_from_this()); }

engine::Routine NetworkProcessCore::RoutineProcessWithoutResponse() { return RunWithoutResponse(shared_from_this()); }

// Skips Route, so no error is logged or displayed, and the error flags keep their values; the
// completion callback still runs.
void NetworkProcessCore::FinishUnsent()
{
    if (!m_running)
        return;
    m_success = false;
    Finish();
}

// Only marks and aborts. Run notices the mark when it next resumes and finishes there, so the
// callback does not run inside this call.
void NetworkProcessCore::Drop()
{
    m_dropped = true;
    if (m_transfer)
        m_transfer->Abort();
}

std::optional<engine::net::HttpRequest> NetworkProcessCore::EncipheredForm(const std::string& recordJson) const
{
    // Compression comes first because enciphered data hardly compresses.
    const std::optional<std::string> data = EncryptUtility::Encrypt(CompressUtil::Compress(recordJson));
    if (!data)
        return std::nullopt;
    // A fresh GUID keeps the boundary from turning up inside the data, which would cut the field
    // short.
    const std::string boundary = "korvane-" + engine::codec::NewGuid();
    engine::net::HttpRequest request;
    request.method = engine::net::EHttpMethod::POST;
    request.url = m_url;
    request.body = "--" + boundary + "\r\nContent-Disposition: form-data; name=\"data\"\r\n\r\n" + *data + "\r\n--" +
        boundary + "--\r\n";
    request.SetHeader("Content-Type", "multipart/form-data; boundary=" + boundary);
    return request;
}

bool NetworkProcessCore::TryFailed() const
{
    if (!m_transfer || !m_transfer->IsDone())
        return true; // still running when its time was up
    // An empty body fails the try even on a successful transfer, so it is retried before it can
    // end as EmptyResponse.
    return !m_transfer->Error().empty() || m_transfer->Result() != engine::net::ETransferResult::SUCCESS ||
        m_transfer->Body().empty();
}

engine::Routine NetworkProcessCore::Run(std::shared_ptr<NetworkProcessCore> self)
{
    // A second start, or a start after FinishUnsent, does nothing, so the callback cannot run
    // twice.
    if (self->m_started || !self->m_running)
        co_return;
    self->m_started = true;
    const NetworkLimits limits = NetworkManager::Limits();
    int triesLeft = self->m_isOnlyOneRequest ? 1 : std::max(1, limits.tries);
    while (true) {
        // Checked before each try, so a logout or drop during the retry delay ends the process
        // without another send.
        if (NetworkManager::IsAccountLogout() || self->m_dropped) {
            self->FinishUnsent();
            co_return;
        }
        // A try that ran out of time may still be in flight; it is aborted before its replacement
        // goes out.
        if (self->m_transfer)
            self->m_transfer->Abort();
        self->m_transfer.reset();
        std::optional<engine::net::HttpRequest> request = self->TryPost();
        // Leaves m_transfer null, which TakeReply treats as a failed transfer.
        if (!request) {
            // Nothing can be sent (the cipher refused): no try would do better.
            self->m_lastRequest.reset();
            break;
        }
        if (self->m_layer == ELayer::GAME)
            request->SetHeader("Content-Type", "application/json");
        self->m_lastRequest = *request;
        self->m_transfer = engine::net::HttpClient::Send(std::move(*request));
        ++self->m_triesSent;
        const double deadline = engine::Time::UnscaledTime() + limits.tryTimeoutSeconds;
        // Unscaled time keeps the limit working while the game is paused. A process sent only once
        // ignores the deadline and waits until the transfer is done or dropped.
        while (!self->m_transfer->IsDone() && !self->m_dropped &&
               (self->m_isOnlyOneRequest || !(deadline < engine::Time::UnscaledTime())))
            co_await engine::WaitForEndOfFrame();
        // Must precede TryFailed: otherwise the abort made by Drop would count as a failed try and
        // be retried.
        if (self->m_dropped) {
            self->FinishUnsent();
            co_return;
        }
        if (!self->TryFailed())
            break;
        if (self->m_layer == ELayer::GAME)
            ShowBusy(true);
        // Counted before the delay, so the last failure does not wait. With 20 tries of 3 s and 1
        // s between them, a silent backend takes about 20 * 3 + 19 * 1 = 79 s.
        if (--triesLeft <= 0)
            break;
        co_await engine::WaitForSecondsRealtime(limits.retryDelaySeconds);
    }
    if (self->m_layer == ELayer::GAME)
        ShowBusy(false);
    // Route depends on the flags TakeReply sets, and Finish releases the transfer TakeReply reads,
    // so this order is fixed.
    self->TakeReply();
    self->Route();
    self->Finish();
}

// Reads the last try. A reply that does not read marks the account logged out.
void NetworkProcessCore::TakeReply()
{
    const bool transferred = m_transfer && m_transfer->IsDone() &&
        m_transfer->Result() == engine::net::ETransferResult::SUCCESS && m_transfer->Error().empty();
    if (!transferred) {
        // The mark outlasts this process: later ones entering Run finish unsent until AccountLogin
        // clears it.
        NetworkManager::AccountLogout();
        m_webRequestError = true;
        m_success = false;
        return;
    }
    m_status = m_transfer->Status();
    m_downloadText = m_transfer->Body();
    bool replySuccess = false;
    switch (ReadReply(m_downloadText, replySuccess)) {
    case EParse::RECORD:
        // A framework reply can read well and still report failure; that is no parse failure and
        // leaves the account logged in.
        m_success = replySuccess;
        return;
    case EParse::NO_RECORD:
        m_parseFailCode = static_cast<int>(EErrorCode::EmptyResponse);
        break;
    case EParse::FAILED:
        m_parseFailCode = static_cast<int>(EErrorCode::JsonParseFail);
        break;
    }
    m_parseFail = true;
    m_success = false;
    NetworkManager::AccountLogout();
}

void NetworkProcessCore::Route()
{
    if (m_success) {
        if (m_layer == ELayer::FRAMEWORK)
            return;
        // m_success stays true here: a readable reply with status 202 gives ParseFailCode 202, and
        // the clock is still corrected.
        if (m_status != 200) {
            m_parseFailCode = static_cast<int>(m_status);
            if (!IsLeftToCaller())
                ErrorHandler::Process(*this);
        }
        CorrectClock();
        return;
    }
    // A parse failure keeps the code TakeReply chose.
    if (!m_parseFail && m_layer == ELayer::GAME)
        m_parseFailCode = static_cast<int>(EErrorCode::Fail_Connection);
    ErrorHandler::LogError(*this);
    if (m_isHandleError)
        ErrorHandler::Process(*this);
}

// The reply's server time is read as UTC (a zone designator is converted); a reply without one,
// or with one that does not read, leaves the clock as it is.
void NetworkProcessCore::CorrectClock() const
{
    const Response* response = ResponseData();
    if (!response || response->serverTime.empty())
        return;
    const std::optional<engine::DateTime> utc = engine::ParseIso8601(response->serverTime);
    if (!utc) {
        engine::Log::Warning("a reply's serverTime is not an ISO-8601 time; the clock is left as it is");
        return;
    }
    TimeManager::SetTime(*utc);
}

void NetworkProcessCore::Finish()
{
    if (!m_running)
        return;
    if (m_transfer)
        m_transfer->Abort();
    m_transfer.reset();
    // Cleared before the callback, so the callback sees a finished process and a nested Finish
    // returns at once. The runner is told last, after the callback has handled the result.
    m_running = false;
    if (m_onComplete)
        m_onComplete(*this);
    NetworkManager::OnProcessFinished(*this);
}

// m_success stays false even when the post arrives; IsWebRequestError tells the outcome. The
// logged-out mark is not consulted.
engine::Routine NetworkProcessCore::RunWithoutResponse(std::shared_ptr<NetworkProcessCore> self)
{
    if (self->m_started || !self->m_running)
        co_return;
    self->m_started = true;
    std::optional<engine::net::HttpRequest> request = self->EncipheredForm(self->RecordJson());
    if (!request) {
        self->m_webRequestError = true;
        self->Finish();
        co_return;
    }
    self->m_lastRequest = *request;
    self->m_transfer = engine::net::HttpClient::Send(std::move(*request));
    const double deadline = engine::Time::UnscaledTime() + NetworkManager::Limits().tryTimeoutSeconds;
    while (!self->m_transfer->IsDone() && !(deadline < engine::Time::UnscaledTime()))
        co_await engine::WaitForEndOfFrame();
    self->m_webRequestError =
        !self->m_transfer->IsDone() || self->m_transfer->Result() != engine::net::ETransferResult::SUCCESS;
    self->Finish();
}

// The processes of GameNetwork's protocols (declared in game_network.h).
template class GameNetworkProcess<RequestLogin, Response>;
// The template members are defined in network_process_impl.h, so a new record pair needs an
// instantiation here or in another file including that header.
template class GameNetworkProcess<RequestServerStatus, ResponseServerStatus>;
template class GameNetworkProcess<RequestSave, Response>;
template class GameNetworkProcess<RequestLoad, ResponseLoad>;
template class GameNetworkProcess<RequestLogin, ResponseLogin>;
template class GameNetworkProcess<RequestLogout, Response>;
template class GameNetworkProcess<RequestMail, ResponseMail>;
template class GameNetworkProcess<RequestDelMail, Response>;

} // namespace korvane
