/*
 * Runs HTTP requests through one libcurl multi handle. Start checks the address, configures an
 * easy handle and queues it; the transfer then advances only while Step is called. Step drops
 * abandoned transfers, lets libcurl work, and hands each finished reply to its HttpTransfer. An
 * Entry owns the curl objects and the reply buffer of one request from Start until Remove.
 */
#include "engine/net/curl_transport.h"

#include "engine/net/curl_api.h"

#include <cctype>
#include <string>
#include <string_view>

#include "engine/log/log.h"
#include "engine/net/url.h"

namespace engine::net {
namespace {

CURLM* Multi(void* handle) { return static_cast<CURLM*>(handle); }

void GlobalInit()
{
    // A static, so libcurl is initialised once however many transports are made. A failure is
    // logged for each transport, and construction continues.
    static const bool ready = [] { return curl_global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK; }();
    if (!ready)
        Log::Error("libcurl did not initialise; no request can be sent");
}

ETransferResult ResultForCode(CURLcode code, long status)
{
    switch (code) {
    case CURLE_OK:
        return ResultForStatus(status);
    case CURLE_WRITE_ERROR:
    case CURLE_FILESIZE_EXCEEDED:
    case CURLE_BAD_CONTENT_ENCODING:
    case CURLE_RECV_ERROR:
        // A status means the server had already answered, so the body is at fault: a receive error
        // after a 200 is a processing error, one before any status a connection error.
        return status > 0 ? ETransferResult::DATA_PROCESSING_ERROR : ETransferResult::CONNECTION_ERROR;
    default:
        return ETransferResult::CONNECTION_ERROR;
    }
}

// Whether the address names https; anything else that was let through is plain http.
bool IsHttps(std::string_view url)
{
    constexpr std::string_view kScheme = "https://";
    if (url.size() < kScheme.size())
        return false;
    for (std::size_t i = 0; i < kScheme.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(url[i])) != kScheme[i])
            return false;
    return true;
}

} // namespace

// libcurl keeps raw pointers to this object and its error buffer, so it must not move; m_entries
// therefore holds it by pointer.
struct CurlTransport::Entry {
    std::shared_ptr<HttpTransfer> transfer;
    CURL* easy = nullptr;
    curl_slist* headers = nullptr;
    std::string reply;
    std::size_t maxReplyBytes = kMaxReplyBytes;
    bool overflow = false;
    char errorBuffer[CURL_ERROR_SIZE] = {};

    ~Entry()
    {
        // The handle goes first, since it still refers to the header list.
        if (easy)
            curl_easy_cleanup(easy);
        if (headers)
            curl_slist_free_all(headers);
    }

    static std::size_t Write(char* data, std::size_t size, std::size_t count, void* user)
    {
        auto* entry = static_cast<Entry*>(user);
        const std::size_t bytes = size * count;
        // The chunk that crosses the limit is refused whole: with a limit of 100 and 90 held, 20
        // more are rejected while 10 would fit.
        if (entry->reply.size() + bytes > entry->maxReplyBytes) {
            entry->overflow = true;
            return 0; // ends the transfer with CURLE_WRITE_ERROR
        }
        entry->reply.append(data, bytes);
        return bytes;
    }
};

CurlTransport::CurlTransport(CurlTransportOptions options) : m_options(options)
{
    GlobalInit();
    m_multi = curl_multi_init();
}

CurlTransport::~CurlTransport()
{
    // Every easy handle must leave the multi handle before that is cleaned up. Removing from the
    // back shifts no other entries.
    while (!m_entries.empty())
        Remove(m_entries.size() - 1);
    if (m_multi)
        curl_multi_cleanup(Multi(m_multi));
}

// Always returns a transfer; one that is refused or cannot start comes back already completed with
// CONNECTION_ERROR.
std::shared_ptr<HttpTransfer> CurlTransport::Start(HttpRequest request)
{
    auto transfer = std::make_shared<HttpTransfer>(std::move(request));
    const HttpRequest& req = transfer->Request();
    std::string reason;
    if (!IsAllowedUrl(req.url, &reason)) {
        transfer->Complete(ETransferResult::CONNECTION_ERROR, 0, {}, "refused: " + reason);
        return transfer;
    }
    auto entry = std::make_unique<Entry>();
    entry->transfer = transfer;
    entry->maxReplyBytes = m_options.maxReplyBytes;
    entry->easy = curl_easy_init();
    if (!m_multi || !entry->easy) {
        transfer->Complete(ETransferResult::CONNECTION_ERROR, 0, {}, "the HTTP client is not available");
        return transfer;
    }
    CURL* easy = entry->easy;
    curl_easy_setopt(easy, CURLOPT_URL, req.url.c_str());
    // The loopback rule checks the address's own host, so plain http must not go through a proxy
    // the environment names (http_proxy, ALL_PROXY): the empty text turns those off. https may,
    // since its peer is verified end to end.
    if (!IsHttps(req.url))
        curl_easy_setopt(easy, CURLOPT_PROXY, "");
    curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
    // Only the original address passed IsAllowedUrl, so redirects are not followed.
    curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 0L);
    curl_easy_setopt(easy, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(easy, CURLOPT_SSL_VERIFYHOST, 2L);
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    // Covers replies that announce their size; Entry::Write enforces the limit on the bytes that
    // arrive.
    curl_easy_setopt(easy, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(m_options.maxReplyBytes));
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &Entry::Write);
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, entry.get());
    curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, entry->errorBuffer);
    switch (req.method) {
    case EHttpMethod::GET:
        curl_easy_setopt(easy, CURLOPT_HTTPGET, 1L);
        break;
    case EHttpMethod::POST:
    case EHttpMethod::PUT:
        // The size must precede COPYPOSTFIELDS, which copies that many bytes at once; without it
        // the body would end at its first zero byte.
        curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(req.body.size()));
        curl_easy_setopt(easy, CURLOPT_COPYPOSTFIELDS, req.body.c_str());
        // The body options select POST; this replaces only the method name sent.
        if (req.method == EHttpMethod::PUT)
            curl_easy_setopt(easy, CURLOPT_CUSTOMREQUEST, "PUT");
        break;
    }
    // No "Expect: 100-continue" round trip for larger bodies.
    entry->headers = curl_slist_append(entry->headers, "Expect:");
    for (const auto& [name, value] : req.headers)
        entry->headers = curl_slist_append(entry->headers, (name + ": " + value).c_str());
    curl_easy_setopt(easy, CURLOPT_HTTPHEADER, entry->headers);
    curl_easy_setopt(easy, CURLOPT_PRIVATE, entry.get());
    if (curl_multi_add_handle(Multi(m_multi), easy) != CURLM_OK) {
        transfer->Complete(ETransferResult::CONNECTION_ERROR, 0, {}, "the transfer could not be started");
        return transfer;
    }
    // Stored only after libcurl accepted the handle; on the earlier returns the unique_ptr frees
    // everything.
    m_entries.push_back(std::move(entry));
    return transfer;
}

void CurlTransport::Step()
{
    DropAbandoned();
    if (m_entries.empty())
        return;
    Perform();
    // Nothing is left to wait for, so the poll is skipped.
    if (m_entries.empty())
        return;
    int ready = 0;
    // Waits for activity for at most pollMilliseconds, so Step can block its caller that long.
    curl_multi_poll(Multi(m_multi), nullptr, 0, m_options.pollMilliseconds, &ready);
    Perform();
}

void CurlTransport::Perform()
{
    int running = 0;
    curl_multi_perform(Multi(m_multi), &running);
    FinishDone();
}

// A transfer nobody holds any more, or one its owner aborted, is dropped unfinished.
void CurlTransport::DropAbandoned()
{
    // Counts down so that erasing an entry skips none. A use count of 1 means only the entry still
    // holds the transfer.
    for (std::size_t i = m_entries.size(); i-- > 0;) {
        const auto& transfer = m_entries[i]->transfer;
        if (transfer->IsAborted() || transfer.use_count() == 1)
            Remove(i);
    }
}

void CurlTransport::FinishDone()
{
    int left = 0;
    while (CURLMsg* message = curl_multi_info_read(Multi(m_multi), &left)) {
        if (message->msg != CURLMSG_DONE)
            continue;
        for (std::size_t i = 0; i < m_entries.size(); ++i) {
            Entry& entry = *m_entries[i];
            if (entry.easy != message->easy_handle)
                continue;
            long status = 0;
            curl_easy_getinfo(entry.easy, CURLINFO_RESPONSE_CODE, &status);
            // Copied before Remove, because the message does not outlive the handle's removal from
            // the multi handle.
            const CURLcode code = message->data.result;
            std::string error;
            // Checked first, since libcurl itself reports only a general write error here.
            if (entry.overflow)
                error = "the reply is larger than the client accepts";
            else if (code != CURLE_OK)
                error = entry.errorBuffer[0] ? entry.errorBuffer : curl_easy_strerror(code);
            const ETransferResult result =
                entry.overflow ? ETransferResult::DATA_PROCESSING_ERROR : ResultForCode(code, status);
            entry.transfer->Complete(result, status, std::move(entry.reply), std::move(error));
            Remove(i);
            break;
        }
    }
}

void CurlTransport::Remove(std::size_t index)
{
    Entry& entry = *m_entries[index];
    // Must come before the erase, whose Entry destructor cleans up the easy handle.
    if (m_multi && entry.easy)
        curl_multi_remove_handle(Multi(m_multi), entry.easy);
    m_entries.erase(m_entries.begin() + static_cast<std::ptrdiff_t>(index));
}

} // namespace engine::net
